// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/StorePanel.h"

#include <QPushButton>

#include "controls/Accessibility.h"
#include "controls/NamedWidgets.h"
#include "core/Game.h"

namespace {

struct StoreButton {
    const char* name;
    QPoint at;
};
// In catalogue order.
constexpr std::array<StoreButton, kStoreCount> kStoreButtons = {{
    {"cmdColes", {8, 16}},
    {"cmdMaxi", {104, 16}},
    {"cmdSafeway", {8, 48}},
    {"cmdIGA", {104, 48}},
    {"cmdFranklins", {8, 80}},
    {"cmdBILO", {104, 80}},
}};

} // namespace

StorePanel::StorePanel(Game& game, QWidget* parent)
    : QFrame(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("Picture2"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    //: The panel of supermarket buttons, as a screen reader names it.
    NameForReaders(*this, tr("Supermarkets"));
    for (int s = 0; s < kStoreCount; ++s) {
        const Store store = Store(s);
        const StoreButton& place = kStoreButtons[std::size_t(s)];
        QPushButton* button = NamedButton(*this, place.name, StoreCaption(store), QRect(place.at, QSize(89, 25)));
        // Ordinary push buttons, not the flat look of a picture panel; Enter
        // presses the one that has the focus.
        button->setFlat(false);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, &m_game, [this, store] {
            m_game.travelTo(store);
            Q_EMIT tripTaken();
        });
        m_stores[std::size_t(s)] = button;
    }
    connect(&m_game, &Game::buttonsChanged, this, &StorePanel::showStores);
}

void StorePanel::showStores()
{
    for (int s = 0; s < kStoreCount; ++s) {
        const Store store = Store(s);
        QPushButton* button = m_stores[std::size_t(s)];
        //: On every supermarket button on the last days: pressing one ends the game.
        button->setText(m_game.finishing() ? tr("FINISH") : StoreCaption(store));
        // A caption that is a place says what pressing it does.
        button->setAccessibleDescription(m_game.finishing() ? tr("End the game")
                                                            //: %1 is a supermarket.
                                                            : tr("Drive to %1").arg(StoreName(store)));
        button->setEnabled(!m_game.isOver() && store != m_game.storeHere());
    }
}
