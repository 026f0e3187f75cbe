// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/Colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace {

// Gives each colour role its colour in the normal or the high-contrast look, and measures how far
// two colours stand apart. One static table holds both colours of a role, except the two ends of
// the About gradient, which are worked out from the gradient's own numbers. The calls that name no
// look take it from the one Contrast object, whose signal tells windows to ask again. The contrast
// ratio does not depend on the table and also serves to judge the desktop's palette.
struct Entry {
    ColourRole role;
    const char* name;
    QColor normal;
    QColor high;
};

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);
// Red and blue lightened until they read on black.
const QColor kLightRed(255, 128, 128);
const QColor kLightBlue(128, 192, 255);

// The gradient ends are not listed: they come from the gradient itself.
const QList<Entry>& entries()
{
    // A role without a row here gets an invalid colour and an empty name from the lookups below,
    // with no error, so a new role needs its row.
    static const QList<Entry> table = {
        {ColourRole::PanelBack, "PanelBack", QColor(0, 64, 0), kBlack},
        {ColourRole::Cash, "Cash", kLime, kLime},
        {ColourRole::Debit, "Debit", QColor(255, 0, 0), kLightRed},
        {ColourRole::PanelText, "PanelText", kYellow, kYellow},
        {ColourRole::HealthBar, "HealthBar", QColor(0, 0, 255), QColor(96, 160, 255)},
        {ColourRole::HealthBack, "HealthBack", QColor(0, 64, 0), kBlack},
        // The chase's bar lies on the button colour of the palette.
        {ColourRole::ChaseHealthBar, "ChaseHealthBar", kYellow, kYellow},
        {ColourRole::ChaseHealthBack, "ChaseHealthBack", QColor(), kBlack},
        {ColourRole::ChaseStatusBack, "ChaseStatusBack", kWhite, kWhite},
        {ColourRole::ChaseStatusText, "ChaseStatusText", kBlack, kBlack},
        {ColourRole::AboutLine, "AboutLine", kBlack, kWhite},
        {ColourRole::AboutCompany, "AboutCompany", kBlack, kWhite},
        {ColourRole::AboutTitle, "AboutTitle", QColor(0, 0, 128), kLightBlue},
        {ColourRole::AboutTagline, "AboutTagline", QColor(255, 0, 0), kLightRed},
        {ColourRole::AboutVersion, "AboutVersion", kWhite, kWhite},
        {ColourRole::AboutCompanyLarge, "AboutCompanyLarge", kBlack, kWhite},
        {ColourRole::AboutCopyright, "AboutCopyright", kWhite, kWhite},
        // The lists' base, white in the game's look; the icons are drawn on it.
        {ColourRole::ListBack, "ListBack", kWhite, kWhite},
        {ColourRole::TrendUp, "TrendUp", QColor(0, 192, 0), QColor(0, 112, 0)},
        {ColourRole::TrendDown, "TrendDown", QColor(64, 0, 255), QColor(64, 0, 255)},
        {ColourRole::TrendLevel, "TrendLevel", QColor(0, 0, 128), QColor(0, 0, 128)},
    };
    return table;
}

// The first three numbers are the bottom's red, green and blue, the last three the top's.
Gradient aboutGradient(bool highContrast)
{
    // High contrast: one flat black, on which every text is light.
    return highContrast ? Gradient{0, 0, 0, 0, 0, 0} : Gradient{10, 0, 30, 40, 192, 324};
}

// QColor is invalid with a part above 255, so the parts are capped first: the normal top (40, 192,
// 324) becomes (40, 192, 255).
int capped(qint16 part)
{
    return qBound(0, int(part), 255);
}

// Undoes the sRGB curve so that the parts can be added as light: 0 gives 0, 255 gives 1, but 128
// gives about 0.22, not a half.
double linear(int part)
{
    const double c = part / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black has 0 and white 1; pure green alone has 0.7152, pure blue only
// 0.0722.
double luminance(const QColor& c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

} // namespace

QColor GameColour(ColourRole role, bool highContrast)
{
    const Gradient g = aboutGradient(highContrast);
    switch (role) {
    case ColourRole::AboutBottom:
        return QColor(capped(g.r1), capped(g.g1), capped(g.b1));
    case ColourRole::AboutTop:
        return QColor(capped(g.r2), capped(g.g2), capped(g.b2));
    default:
        break;
    }
    for (const Entry& e : entries())
        if (e.role == role)
            return highContrast ? e.high : e.normal;
    return {};
}

QColor GameColour(ColourRole role)
{
    return GameColour(role, Contrast::instance().high());
}

QString ColourRoleName(ColourRole role)
{
    switch (role) {
    case ColourRole::AboutBottom:
        return QStringLiteral("AboutBottom");
    case ColourRole::AboutTop:
        return QStringLiteral("AboutTop");
    default:
        break;
    }
    for (const Entry& e : entries())
        if (e.role == role)
            return QString::fromLatin1(e.name);
    return {};
}

// In the normal look ChaseHealthBack is an invalid colour, which ContrastRatio reads as black, so
// that pair's ratio means something only in high contrast.
const QList<ColourPair>& ColourPairs()
{
    using R = ColourRole;
    static const QList<ColourPair> pairs = {
        {R::Cash, R::PanelBack},
        {R::Debit, R::PanelBack},
        {R::PanelText, R::PanelBack},
        {R::HealthBar, R::HealthBack},
        {R::ChaseHealthBar, R::ChaseHealthBack},
        {R::ChaseStatusText, R::ChaseStatusBack},
        {R::AboutCompany, R::AboutTop},
        {R::AboutTitle, R::AboutTop},
        {R::AboutLine, R::AboutTop},
        {R::AboutTagline, R::AboutTop},
        {R::AboutVersion, R::AboutBottom},
        {R::AboutCompanyLarge, R::AboutBottom},
        {R::AboutCopyright, R::AboutBottom},
        {R::TrendUp, R::ListBack},
        {R::TrendDown, R::ListBack},
        {R::TrendLevel, R::ListBack},
    };
    return pairs;
}

Gradient AboutGradient()
{
    return aboutGradient(Contrast::instance().high());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, white and black 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The alpha is dropped. Light red (255, 128, 128) gives 255 + 32768 + 8388608 = 8421631.
quint32 StoredColour(const QColor& colour)
{
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

bool DesktopWantsHighContrast()
{
    if (qEnvironmentVariable("GTK_THEME").contains(QLatin1String("HighContrast"), Qt::CaseInsensitive))
        return true;
    const QPalette palette = QGuiApplication::palette();
    // Black text passes on a grey of 247 (about 19.6) and fails on 246 (about 19.4).
    constexpr double kNearlyPure = 19.5;
    return ContrastRatio(palette.color(QPalette::Window), palette.color(QPalette::WindowText)) >= kNearlyPure
        && ContrastRatio(palette.color(QPalette::Button), palette.color(QPalette::ButtonText)) >= kNearlyPure;
}

Contrast& Contrast::instance()
{
    static Contrast contrast;
    return contrast;
}

void Contrast::setHigh(bool on)
{
    if (on == m_high)
        return;
    // Set before the signal: a handler that asks GameColour for a role's colour must already get
    // the new look.
    m_high = on;
    Q_EMIT changed(on);
}
