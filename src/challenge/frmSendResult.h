// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QUrl>

#include "controls/GameDialog.h"
#include "core/Challenge.h"

// Before a result goes to a score board, what goes and where: the address
// the record is posted to, the code, the name, the score, the number of
// decisions and the record's size. Send or Cancel.
class frmSendResult : public GameDialog {
    Q_OBJECT
public:
    frmSendResult(const ChallengeRecord& record, qint64 recordSize, const QUrl& destination, QWidget* parent);
};
