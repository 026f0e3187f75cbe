// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmHowToPlay.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>

#include "controls/NamedWidgets.h"
#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Rules.h"

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 380;
constexpr int kListWidth = 140;
constexpr int kButtonTop = kHeight - 8 - 25;

QString percentOf(double share)
{
    return QString::number(qRound(share * 100));
}

QString paragraphs(const QStringList& texts)
{
    QString html;
    for (const QString& text : texts)
        html += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

// A command's words in the menu, without its Alt key or an ellipsis.
QString commandName(const QAction& action)
{
    QString name = action.text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name;
}

} // namespace

frmHowToPlay::frmHowToPlay(const QList<QAction*>& commands, QWidget* parent)
    : ToolWindow(parent, "frmHowToPlay", tr("How to Play"), {kWidth, kHeight})
{
    buildPages(commands);

    m_topics = Named<QListWidget>(*this, "lstTopics", {8, 8, kListWidth, kButtonTop - 16});
    m_topics->addItems(m_titles);
    m_topics->setAccessibleName(tr("Topics"));
    m_text = Named<QTextBrowser>(*this, "txtPage", {8 + kListWidth + 8, 8, kWidth - kListWidth - 24, kButtonTop - 16});
    m_text->setAccessibleName(tr("Rules"));
    // Tab leaves the page for the buttons (it would otherwise stay inside to
    // visit the page's links, and there are none).
    m_text->setTabChangesFocus(true);
    m_text->setOpenLinks(false);

    m_back = NamedButton(*this, "cmdBack", tr("< &Back"), {kWidth - 8 - 3 * 81 - 2 * 6, kButtonTop, 81, 25});
    m_next = NamedButton(*this, "cmdNext", tr("&Next >"), {kWidth - 8 - 2 * 81 - 6, kButtonTop, 81, 25});
    m_close = NamedButton(*this, "cmdClose", tr("&Close"), {kWidth - 8 - 81, kButtonTop, 81, 25});
    for (QPushButton* button : {m_back, m_next, m_close})
        button->setAutoDefault(true);
    connect(m_back, &QPushButton::clicked, this, [this] { showPage(page() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(page() + 1); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_topics, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_pages.size())
            m_text->setHtml(m_pages.at(row));
        showButtons();
    });
    setTabOrder(m_topics, m_text);
    setTabOrder(m_text, m_back);
    setTabOrder(m_back, m_next);
    setTabOrder(m_next, m_close);

    showPage(0);
    m_topics->setFocus();
}

int frmHowToPlay::pageCount() const
{
    return int(m_pages.size());
}

int frmHowToPlay::page() const
{
    return m_topics->currentRow();
}

QStringList frmHowToPlay::titles() const
{
    return m_titles;
}

QString frmHowToPlay::pageText(int page) const
{
    return m_pages.value(page);
}

void frmHowToPlay::showPage(int page)
{
    if (page >= 0 && page < pageCount())
        m_topics->setCurrentRow(page);
}

// Enter reads on: Next is the default button until the last page, then Close.
void frmHowToPlay::showButtons()
{
    const bool last = page() >= pageCount() - 1;
    m_back->setEnabled(page() > 0);
    m_next->setEnabled(!last);
    m_next->setDefault(!last);
    m_close->setDefault(last);
}

void frmHowToPlay::buildPages(const QList<QAction*>& commands)
{
    const TruckOnOffer& bigTruck = kTrucksOnOffer[0];
    const TruckOnOffer& biggestTruck = kTrucksOnOffer[1];

    m_titles << tr("The aim");
    m_pages << paragraphs({
        //: %1 the days a game lasts, %2 the cash and %3 the debt a game starts with.
        tr("You drive a food truck between six supermarkets for %1 days. You start with %2 in cash "
           "and a debt of %3 to the bank.")
            .arg(kLastDay)
            .arg(MoneyText(kStartCash), MoneyText(kStartDebit)),
        //: %1 the last day.
        tr("When the trip of day %1 is done, your score is the cash you have. The debt is not taken "
           "from the score, but it grows with every trip and the bank can end your game: pay it back "
           "in time.")
            .arg(kLastDay),
        //: %1 the day before the last.
        tr("On day %1 the supermarkets' buttons read FINISH. Sell all your food before the last trip: "
           "the game does not end while food is left on the truck.")
            .arg(kFinishDay),
    });

    m_titles << tr("The market");
    m_pages << paragraphs({
        //: %1 the number of foods.
        tr("Each of the six supermarkets sells the same %1 foods, and every day brings new prices. Buy "
           "where a food is cheap and sell it where it is dear.")
            .arg(kFoodCount),
        tr("Pick a food in the supermarket's list and press Buy, or one of your items and press Sell. "
           "An arrow beside a price shows whether it is above or below the usual price."),
        //: %1 how many times a price jumps or falls with the news.
        tr("Now and then the news tells of a price that jumped or fell %1 times over: buy after a fall, "
           "sell into a jump. The price history, the price chart and the journal help you remember.")
            .arg(kPriceEventFactor),
    });

    m_titles << tr("Your truck");
    m_pages << paragraphs({
        //: %1 the items the first truck holds.
        tr("Your truck holds %1 items; Items in the panel shows how many you carry.").arg(kSmallTruck),
        //: %1 and %3 the items the bigger trucks hold, %2 and %4 their prices.
        tr("On the way you may be offered a bigger truck: one for %1 items at %2 once you have more cash "
           "than that, later one for %3 items at %4.")
            .arg(bigTruck.capacity)
            .arg(MoneyText(bigTruck.price))
            .arg(biggestTruck.capacity)
            .arg(MoneyText(biggestTruck.price)),
        //: %1 the first day of stealing, %2 the chance (1 in %2), %3 the fine in per cent.
        tr("From day %1 you may steal food instead of buying it. One try in %2 works; a thief who is "
           "caught pays %3 % of the cash, and the third time you are caught you are arrested and the "
           "game is over.")
            .arg(kFirstStealDay)
            .arg(kStealSides)
            .arg(kStealFineTenths * 10),
    });

    m_titles << tr("The bank");
    m_pages << paragraphs({
        //: %1 the debt a game starts with, %2 the interest in per cent.
        tr("You start owing the bank %1, and the debt grows by %2 % with every trip.")
            .arg(MoneyText(kStartDebit), percentOf(kInterestPerTrip)),
        //: %1 the most the player may owe after a loan.
        tr("Press Finances to borrow more, up to a debt of %1, or to pay back what you owe.")
            .arg(MoneyText(kLoanLimit)),
        //: %1 the debt the bank warns about, %2 the debt it calls in.
        tr("Over %1 the bank warns you. Over %2 it wants its money at once: if your cash cannot pay it, "
           "you are bankrupt and the game is over.")
            .arg(MoneyText(kWarnDebtAbove), MoneyText(kCallInDebtAbove)),
    });

    m_titles << tr("Dangers");
    m_pages << paragraphs({
        tr("Some days bring trouble. Muggers take a third of your cash. Once you have sold food, a "
           "supermarket's manager may come after you; once you have stolen or fought, the police may."),
        tr("In a chase you can run, stand still (the manager lets a truck without food go) or fight with "
           "a weapon you own. Shooting down the last cop pays a reward."),
        //: %1 the price of one point of health.
        tr("Every hit costs health, and at none the game is over. The Doctor gives health back at %1 a "
           "point.")
            .arg(MoneyText(kDoctorPointPrice)),
    });

    m_titles << tr("The weapon store");
    QStringList weapons;
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon)
        //: A weapon on offer: %1 its name, %2 its price.
        weapons << tr("%1 for %2").arg(ShownWeaponName(weapon), MoneyText(WeaponAt(weapon).price));
    m_pages << paragraphs({
        //: %1 the weapons on offer, each with its price.
        tr("The Store sells weapons for the chases: %1.").arg(weapons.join(QStringLiteral("; "))),
        tr("A dearer weapon hits more often, and the two biggest can take down several cops with one "
           "shot. A weapon is bought once and kept for the rest of the game."),
    });

    m_titles << tr("Keys");
    QString keys = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const QAction* command : commands) {
        if (command->shortcut().isEmpty())
            continue;
        keys += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(command->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                         commandName(*command).toHtmlEscaped());
    }
    keys += QStringLiteral("</table>");
    m_pages << paragraphs({
                   tr("Tab moves between the controls, Enter presses the button that has the focus and "
                      "Escape closes a window. Alt and a supermarket's underlined letter drives there."),
               })
            + keys;
}
