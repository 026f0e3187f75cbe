// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The game in the player's language: which translation is chosen, that the
// windows and messages read in it, and that no translation gives two controls
// of a window the same Alt key.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTreeWidget>
#include <memory>
#include <tuple>

#include "TestGame.h"
#include "challenge/frmChallengeResult.h"
#include "challenge/frmScoreBoard.h"
#include "challenge/frmSendResult.h"
#include "core/Figures.h"
#include "core/Journal.h"
#include "encounters/frmDoctor.h"
#include "encounters/frmManager.h"
#include "encounters/frmPolice.h"
#include "encounters/frmStore.h"
#include "platform/Language.h"
#include "scores/frmName.h"
#include "scores/frmScores.h"
#include "trade/frmBuy.h"
#include "trade/frmFinances.h"
#include "trade/frmSell.h"
#include "trade/frmSteal.h"
#include "views/frmChart.h"
#include "views/frmHistory.h"
#include "views/frmHowToPlay.h"
#include "views/frmJournal.h"
#include "views/frmSplash.h"
#include "views/frmSummary.h"
#include "views/frmWatch.h"

namespace {

QString menuTitle(const frmMain& main, const char* name)
{
    return main.findChild<QMenu*>(QString::fromLatin1(name))->title();
}

QString buttonText(const QWidget& window, const char* name)
{
    return window.findChild<QAbstractButton*>(QString::fromLatin1(name))->text();
}

// The Alt keys of one window: "Alt+F" -> the object names that claim it.
using Keys = QMap<QString, QStringList>;

void claim(Keys& keys, const QString& text, const QString& owner)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        keys[key.toString()] << owner;
}

// Buttons and labels that lead to a control (a label's Alt key moves there).
Keys windowKeys(const QWidget& window)
{
    Keys keys;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window)
            claim(keys, button->text(), button->objectName());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->window() == &window && label->buddy())
            claim(keys, label->text(), label->objectName());
    if (const auto* main = qobject_cast<const QMainWindow*>(&window))
        for (const QAction* menu : main->menuBar()->actions())
            claim(keys, menu->text(), menu->menu()->objectName());
    return keys;
}

Keys menuKeys(const QMenu& menu)
{
    Keys keys;
    for (const QAction* action : menu.actions())
        claim(keys, action->text(), action->menu() ? action->menu()->objectName() : action->objectName());
    return keys;
}

// Every Alt key claimed twice, as "window Alt+X: a, b".
QStringList clashes(const QString& window, const Keys& keys)
{
    QStringList found;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().size() > 1) {
            QStringList owners = it.value();
            owners.sort();
            found << window + QLatin1Char(' ') + it.key() + QStringLiteral(": ") + owners.join(QStringLiteral(", "));
        }
    }
    return found;
}

// The clashes of every window and menu of a game in the language installed.
QStringList allClashes()
{
    TestGame g;
    QStringList found = clashes(QStringLiteral("frmMain"), windowKeys(*g.main));
    for (const QMenu* menu : g.main->menuBar()->findChildren<QMenu*>())
        found += clashes(menu->objectName(), menuKeys(*menu));

    Game& game = g.game();
    // A challenge played to its end, whose result can go to a score board.
    ChallengeRecord played;
    played.end = ChallengeRecord::End{1000, kLastDay};
    const std::vector<std::shared_ptr<QWidget>> windows{
        std::make_shared<frmBuy>(game, 1, g.main.get()),
        std::make_shared<frmSell>(game, 1, g.main.get()),
        std::make_shared<frmSteal>(game, 1, g.main.get()),
        std::make_shared<frmFinances>(game, g.main.get()),
        std::make_shared<frmDoctor>(game, g.main.get()),
        std::make_shared<frmStore>(game, g.main.get()),
        std::make_shared<frmPolice>(game, g.main.get()),
        std::make_shared<frmManager>(game, g.main.get()),
        std::make_shared<frmHistory>(g.state, qint16(1), g.main.get()),
        std::make_shared<frmChart>(game, 1, g.main.get()),
        std::make_shared<frmName>(g.state, g.fx, g.main.get()),
        std::make_shared<frmScores>(g.main.get()),
        std::make_shared<frmSplash>(g.main.get()),
        std::make_shared<frmHowToPlay>(g.main->actions(), g.main.get()),
        std::make_shared<frmSummary>(GameSummary{}, g.main.get()),
        std::make_shared<frmWatch>(ChallengeRecord{}, g.main.get()),
        std::make_shared<frmScoreBoard>(QString(), g.main.get()),
        std::make_shared<frmSendResult>(played, 1000, QUrl(QStringLiteral("http://localhost:8080")), g.main.get()),
        std::make_shared<frmChallengeResult>(played, std::vector<ChallengeScores::Entry>{}, -1, QString(), QString(),
                                             g.fx, QUrl(QStringLiteral("http://localhost:8080")), g.main.get()),
    };
    for (const auto& window : windows)
        found += clashes(window->objectName(), windowKeys(*window));
    Journal journal;
    frmJournal journalWindow(journal, g.main.get());
    found += clashes(journalWindow.objectName(), windowKeys(journalWindow));
    return found;
}

// A row for English and one for each translation the game carries.
void everyLanguage()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("en") << QStringLiteral("en");
    for (const QString& language : AvailableLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

// Plays in `language`: English needs no translation installed.
bool speak(const QString& language)
{
    return language == QLatin1String("en") || InstallLanguage(*QCoreApplication::instance(), language);
}

// A one-line label shows its text whole (an Alt key's & is not shown).
bool showsWhole(const QLabel& label)
{
    QString shown = label.text();
    shown.remove(QLatin1Char('&'));
    return label.fontMetrics().horizontalAdvance(shown) <= label.contentsRect().width();
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        RemoveLanguage(*QCoreApplication::instance());
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void carriesItsTranslations();
    void installsAndRemovesALanguage();
    void aGermanGameReadsInGerman();
    void financesFitTheirWindow_data();
    void financesFitTheirWindow();
    void journalAndChartShowTheirWordsWhole_data();
    void journalAndChartShowTheirWordsWhole();
    void aFigureHasOneNameInEachLanguage_data();
    void aFigureHasOneNameInEachLanguage();
    void tradeFiguresFitTheirWindow_data();
    void tradeFiguresFitTheirWindow();
    void guidesFitTheirWindows_data();
    void guidesFitTheirWindows();
    void noTranslationGivesTwoControlsOneKey_data();
    void noTranslationGivesTwoControlsOneKey();
};

void TestLanguage::choosesTheLanguage_data()
{
    QTest::addColumn<QString>("override");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    const QStringList german{"de-DE", "en-US"};
    QTest::addRow("the override over the system") << "fr" << german << "fr";
    QTest::addRow("the override with a country") << "de_AT.UTF-8" << QStringList{"es-ES"} << "de";
    QTest::addRow("the override in capitals, blanks around") << " ES " << german << "es";
    QTest::addRow("English asked over a German system") << "en" << german << "";
    QTest::addRow("the C locale asked") << "C" << german << "";
    QTest::addRow("an override without a translation: English") << "ja" << german << "";
    QTest::addRow("an empty override: the system") << "" << german << "de";
    QTest::addRow("the first of the system's with a translation")
        << "" << QStringList{"it-IT", "es-ES", "de-DE"} << "es";
    QTest::addRow("English preferred to German") << "" << QStringList{"en-GB", "de-DE"} << "";
    QTest::addRow("a C locale") << "" << QStringList{"C"} << "";
    QTest::addRow("nothing that fits") << "" << QStringList{"ja-JP", "pt-BR"} << "";
    QTest::addRow("no languages at all") << "" << QStringList() << "";
}

void TestLanguage::choosesTheLanguage()
{
    QFETCH(QString, override);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    const QStringList available{"de", "es", "fr"};
    QCOMPARE(ChooseLanguage(override, system, available), chosen);
}

// Every language the build lists is in the program and loads.
void TestLanguage::carriesItsTranslations()
{
    QVERIFY(AvailableLanguages().contains(QStringLiteral("de")));
    for (const QString& language : AvailableLanguages()) {
        QVERIFY2(InstallLanguage(*QCoreApplication::instance(), language), qPrintable(language));
        RemoveLanguage(*QCoreApplication::instance());
    }
}

// Installed, the texts are German; removed, English again, and a language
// the game has no translation for leaves it in English.
void TestLanguage::installsAndRemovesALanguage()
{
    QCoreApplication& app = *QCoreApplication::instance();
    const auto file = [] { return QCoreApplication::translate("frmMain", "&File"); };
    QVERIFY(!InstallLanguage(app, QStringLiteral("xx")));
    QCOMPARE(file(), QStringLiteral("&File"));
    QVERIFY(InstallLanguage(app, QStringLiteral("de")));
    QCOMPARE(file(), QStringLiteral("&Datei"));
    QCOMPARE(ShownFoodName(1), QStringLiteral("Aprikosen"));
    // The files keep the English names.
    QCOMPARE(FoodName(1), QStringLiteral("Apricots"));
    RemoveLanguage(app);
    QCOMPARE(file(), QStringLiteral("&File"));
    QCOMPARE(ShownFoodName(1), QStringLiteral("Apricots"));
}

void TestLanguage::aGermanGameReadsInGerman()
{
    QVERIFY(InstallLanguage(*QCoreApplication::instance(), QStringLiteral("de")));
    TestGame g;
    frmMain& main = *g.main;
    QCOMPARE((QStringList{menuTitle(main, "mnuFile"), menuTitle(main, "mnuTools"), menuTitle(main, "mnuOptions"),
                          menuTitle(main, "mnuHelpMenu")}),
             (QStringList{"&Datei", "E&xtras", "&Optionen", "&Hilfe"}));
    QCOMPARE(main.findChild<QAction*>("mnuNew")->text(), QStringLiteral("&Neues Spiel"));
    QCOMPARE(buttonText(main, "cmdBuy"), QStringLiteral("Kaufen >>"));
    QCOMPARE(buttonText(main, "cmdSell"), QStringLiteral("<< Verkaufen"));
    QCOMPARE(buttonText(main, "cmdColes"), QStringLiteral("&Coles"));
    QCOMPARE(g.text("lblPlace"), QStringLiteral("Du bist jetzt bei Coles"));
    QCOMPARE(g.text("lblDay"), QStringLiteral("Tag: 1 von 35"));
    QCOMPARE(main.foodList().topLevelItem(0)->text(0), QStringLiteral("Aprikosen"));
    // Money keeps the game's own way of writing it.
    QCOMPARE(g.text("lblCash"), QStringLiteral("1,000"));

    // A message, and a window with its figures.
    g.click("cmdSell");
    QCOMPARE(g.fx.messageTexts(), QStringList{"Du hast nichts zu verkaufen"});
    g.setPrice(1, 120);
    g.selectFood(1);
    QString title;
    QString total;
    g.fx.onModal("frmBuy", [&](QDialog& d) {
        title = d.windowTitle();
        d.findChild<QLineEdit*>("txtQty")->setText("3");
        total = d.findChild<QLabel*>("lblTotal")->text();
        d.reject();
    });
    g.click("cmdBuy");
    QCOMPARE(title, QStringLiteral("Kaufen"));
    QCOMPARE(total, QStringLiteral("Gesamt: 360"));

    // A count takes its plural form: three cops are after the player (the
    // draw 0.25 makes three); one cop is singular.
    g.fx.queueRandom(0.25);
    g.beginChase(Game::Chaser::Police);
    frmPolice police(g.game(), g.main.get());
    QVERIFY(police.findChild<QLabel*>("lblDetails")->text().startsWith(QStringLiteral("3 Polizisten sind hinter dir")));
    QVERIFY(QCoreApplication::translate("ChaseWindow", "%n cop(s) are after you. You better run while you still can.",
                                        nullptr, 1)
                .startsWith(QStringLiteral("1 Polizist ist hinter dir")));
}

// The bank's window names the cash and the debt as the status panel does:
// a player reading two words would look for two figures.
void TestLanguage::aFigureHasOneNameInEachLanguage_data()
{
    everyLanguage();
}

void TestLanguage::aFigureHasOneNameInEachLanguage()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    TestGame g;
    frmFinances finances(g.game(), g.main.get());
    auto caption = [](const QString& text) {
        QString word = text;
        word.remove(QLatin1Char(':'));
        return word.trimmed().remove(QChar(0xa0));
    };
    frmSummary summary(GameSummary{}, g.main.get());
    for (const auto& [panel, bank, ended] : {std::tuple{"dspCash", "lblCash", "lblSummaryCashCaption"},
                                             std::tuple{"dspDebit", "lblDept", "lblSummaryDebtCaption"}}) {
        const QString shown = g.main->findChild<QLabel*>(QString::fromLatin1(panel))->text();
        const QString named = finances.findChild<QLabel*>(QString::fromLatin1(bank))->text();
        QCOMPARE(caption(named), caption(shown));
        QCOMPARE(caption(summary.findChild<QLabel*>(QString::fromLatin1(ended))->text()), caption(shown));
    }
}

// The bank's figures fit their lines in every language, up to the largest
// debt the game holds.
void TestLanguage::financesFitTheirWindow_data()
{
    everyLanguage();
}

void TestLanguage::financesFitTheirWindow()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    TestGame g;
    g.state.Debit = 2147483647;
    g.state.Cash = 2147483647;
    frmFinances finances(g.game(), g.main.get());
    QStringList cut;
    for (const QLabel* label : finances.findChildren<QLabel*>()) {
        if (!showsWhole(*label))
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The journal's lines and the chart's explanation are never cut, in any
// language, with the largest figures the game holds: a line wraps in its row,
// the explanation has the lines it needs for every food.
void TestLanguage::journalAndChartShowTheirWordsWhole_data()
{
    everyLanguage();
}

void TestLanguage::journalAndChartShowTheirWordsWhole()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    TestGame g;
    QStringList cut;

    // Enough days of the longest lines to need the scroll bar, which takes
    // its width from the lines.
    constexpr qint32 most = 2147483647;
    Journal journal;
    for (qint16 day = 32; day <= 35; ++day) {
        journal.record(day, {Happened::Trip{Store::Franklins, Store::Safeway, most, most}});
        journal.record(day, {Happened::Sale{13, 32767, most, 2147483647.5}});
        journal.record(day, {Happened::Theft{13, 32767, Happened::Theft::Outcome::Fined, 1e9}});
        journal.record(day, {Happened::Loan{most, most}});
        journal.record(day, {Happened::Payment{most, most}});
        journal.record(day, {Happened::BankDemand{most}});
        journal.record(day, {Happened::Bankrupt{most, -1e12}});
        journal.record(day, {Happened::TruckOffer{32767, 1e9, true}});
    }
    frmJournal window(journal, g.main.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = window.findChild<QTreeView*>(QStringLiteral("lvJournal"));
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int cell = 0; cell < journal.rowCount() * Journal::ColumnCount; ++cell) {
        const QModelIndex index = journal.index(cell / Journal::ColumnCount, cell % Journal::ColumnCount);
        if (index.data().toString().isEmpty())
            continue;
        QFont font = view->font();
        font.setBold(index.data(Journal::DayOpensRole).toBool());
        const QRect shown = view->visualRect(index);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, shown.width() - margin, 1 << 20),
                                                             Qt::TextWordWrap, index.data().toString());
        if (needed.height() > shown.height() || needed.width() > shown.width() - margin)
            cut << index.data().toString();
    }

    for (int food = 1; food <= kFoodCount; ++food) {
        frmChart chart(g.game(), food, g.main.get());
        const auto* legend = chart.findChild<QLabel*>(QStringLiteral("lblLevels"));
        if (legend->heightForWidth(legend->width()) > legend->height() || !chart.rect().contains(legend->geometry()))
            cut << legend->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Buy, Sell and Steal name the food beside its price: every food at its
// highest price fits the line, in every language.
void TestLanguage::tradeFiguresFitTheirWindow_data()
{
    everyLanguage();
}

void TestLanguage::tradeFiguresFitTheirWindow()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    TestGame g;
    QStringList cut;
    auto check = [&cut](QDialog& window) {
        for (const char* name : {"lblPrice", "lblTotal"}) {
            const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
            if (!showsWhole(*label))
                cut << label->text();
        }
    };
    for (int food = 1; food <= kFoodCount; ++food) {
        g.setPrice(food, NewsPriceRange(food).highest);
        g.load(food, 1, 1);
        frmBuy buy(g.game(), food, g.main.get());
        check(buy);
        frmSell sell(g.game(), food, g.main.get());
        check(sell);
        frmSteal steal(g.game(), food, g.main.get());
        check(steal);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// How to Play shows each page whole without scrolling, and its topics and
// buttons whole; the summary shows its longest figures whole, in every
// language.
void TestLanguage::guidesFitTheirWindows_data()
{
    everyLanguage();
}

void TestLanguage::guidesFitTheirWindows()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    TestGame g;
    QStringList cut;
    auto buttonsFit = [&cut](const QWidget& window) {
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            if (button->fontMetrics().horizontalAdvance(text) + 8 > button->width())
                cut << button->objectName() + QStringLiteral(": ") + button->text();
        }
    };

    frmHowToPlay rules(g.main->actions(), g.main.get());
    rules.show();
    const auto* topics = rules.findChild<QListWidget*>(QStringLiteral("lstTopics"));
    const auto* page = rules.findChild<QTextBrowser*>(QStringLiteral("txtPage"));
    for (int row = 0; row < topics->count(); ++row) {
        const QString title = topics->item(row)->text();
        if (topics->visualItemRect(topics->item(row)).left() + topics->fontMetrics().horizontalAdvance(title)
            > topics->viewport()->width())
            cut << QStringLiteral("topic: ") + title;
    }
    for (int row = 0; row < rules.pageCount(); ++row) {
        rules.showPage(row);
        QCoreApplication::processEvents();
        if (page->verticalScrollBar()->maximum() > 0)
            cut << QStringLiteral("page: ") + rules.titles().at(row);
    }
    buttonsFit(rules);

    GameSummary longest;
    longest.cash = 2147483647.0 * 100;
    longest.debt = 2147483647;
    longest.worth = -2147483647.0 * 100;
    longest.days = kLastDay;
    longest.chases = longest.chasesWon = longest.chasesEscaped = 35;
    for (int food = 1; food <= kFoodCount; ++food) {
        const double price = NewsPriceRange(food).highest;
        longest.best = TradeResult{food, kBiggestTruck, price, qint32(price), kBiggestTruck * price};
        longest.worst = TradeResult{food, kBiggestTruck, price, qint32(price), -kBiggestTruck * price};
        frmSummary summary(longest, g.main.get());
        for (const QLabel* label : summary.findChildren<QLabel*>())
            if (!showsWhole(*label))
                cut << label->objectName() + QStringLiteral(": ") + label->text();
        buttonsFit(summary);
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestLanguage::noTranslationGivesTwoControlsOneKey_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : AvailableLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

// Only the clashes the English windows already have are allowed (Franklins
// shares F with the File menu, which keeps it; the bank's Loan caption and
// button both read "Loan").
void TestLanguage::noTranslationGivesTwoControlsOneKey()
{
    QFETCH(QString, language);
    const QStringList english = allClashes();
    QVERIFY(InstallLanguage(*QCoreApplication::instance(), language));
    QStringList added;
    for (const QString& clash : allClashes()) {
        const QString where = clash.section(QLatin1Char(' '), 0, 0);
        const QString owners = clash.section(QStringLiteral(": "), 1);
        const bool inEnglish = std::any_of(english.begin(), english.end(), [&](const QString& e) {
            return e.section(QLatin1Char(' '), 0, 0) == where && e.section(QStringLiteral(": "), 1) == owners;
        });
        if (!inEnglish)
            added << clash;
    }
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
