// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "TestGame.h"

class tst_game : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOnDayOneInColes()
    {
        TestGame g;
        QCOMPARE(g.main->Day, qint16(1));
        QCOMPARE(g.text("lblCash"), QStringLiteral("1,000"));
        QCOMPARE(g.text("lblDebit"), QStringLiteral("3,000"));
        QCOMPARE(g.text("lblItems"), QStringLiteral("Items: 0 of 200"));
        QVERIFY(g.consistent());
    }
};

QTEST_MAIN(tst_game)
#include "tst_game.moc"
