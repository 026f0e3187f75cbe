// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QList>
#include <QObject>

// Every colour the game sets itself, in one place: each role has the colour
// the game has always shown and a high-contrast one, in which every text
// stands out from what it is drawn on by a contrast ratio of at least 4.5:1
// (the relative luminance of the web's accessibility guidelines). The
// windows ask here for their colours and follow `Contrast::changed`, so that
// the option applies at once to the windows that are open. Colours a window
// takes from the palette (the lists, the dialogs, the price chart) follow the
// desktop and are not here.
enum class ColourRole {
    // The status panel of the main window.
    PanelBack,
    Cash,
    Debit,
    // Day, Items and the Health caption.
    PanelText,
    HealthBar,
    HealthBack,
    // A chase: the health bar and the line that tells the chase.
    ChaseHealthBar,
    ChaseHealthBack,
    ChaseStatusBack,
    ChaseStatusText,
    // The About panel: the ends of its gradient (bottom and top), its line and
    // its texts, top to bottom.
    AboutBottom,
    AboutTop,
    AboutLine,
    AboutCompany,
    AboutTitle,
    AboutTagline,
    AboutVersion,
    AboutCompanyLarge,
    AboutCopyright,
    // The market's trend icons, drawn on the list's white.
    ListBack,
    TrendUp,
    TrendDown,
    TrendLevel,
};

// The colour a role has in either look. An invalid colour means the role has
// no colour of its own in that look: the control keeps its palette's.
QColor GameColour(ColourRole role, bool highContrast);
// The colour a role has in the look now shown.
QColor GameColour(ColourRole role);
// A role's name, for tests and messages ("Debit").
QString ColourRoleName(ColourRole role);

// A text or a mark and what it is drawn on: the pairs the high-contrast look
// keeps at 4.5:1 or more. The About panel's texts are paired with the end of
// its gradient nearer to them.
struct ColourPair {
    ColourRole front;
    ColourRole back;
};
const QList<ColourPair>& ColourPairs();

// The About panel's gradient, as its painting routine takes it: from the
// bottom colour up to the top one. The normal top's blue runs on past full
// (324): the painting caps it at 255, which keeps the top fifth full blue.
struct Gradient {
    qint16 r1, g1, b1, r2, g2, b2;
};
Gradient AboutGradient();

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// A colour as a health bar stores it (red + 256 * green + 65536 * blue).
quint32 StoredColour(const QColor& colour);

// Whether the desktop asks for high contrast: its GTK theme's name says
// HighContrast (GTK_THEME), or the application's palette draws its window
// and button texts at almost pure black on white or white on black (a
// contrast of 19.5 or more, where an ordinary light theme's grey window gives
// about 18). It decides the option until the player chooses.
bool DesktopWantsHighContrast();

// The look now shown: one for the whole program, set from the player's
// option by the main window.
class Contrast : public QObject {
    Q_OBJECT
public:
    static Contrast& instance();
    bool high() const { return m_high; }
    void setHigh(bool on);

Q_SIGNALS:
    void changed(bool high);

private:
    Contrast() = default;
    bool m_high = false;
};
