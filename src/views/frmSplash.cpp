// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmSplash.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <utility>

#include "controls/Fonts.h"
#include "controls/GameDialog.h"
#include "platform/AppInfo.h"
#include "platform/WindowFocus.h"

namespace {

// "Version 1.00": the major version, then the minor one in two digits.
QString versionText()
{
    //: %1 is the major version, %2 the minor one.
    return frmSplash::tr("Version %1.%2").arg(kAppVersionMajor).arg(kAppVersionMinor, 2, 10, QLatin1Char('0'));
}

// Drawing works in 1/1440 inch, 15 units to a pixel at 96 dots per inch.
constexpr int kUnitsPerPixel = 15;

// The pixel that holds a position given in units: the nearest one, as a
// raster fill of a unit-sized strip lands on the pixel whose centre it
// covers. 15 is odd, so no position lies halfway between two pixels.
int toPixel(int units)
{
    return (units + kUnitsPerPixel / 2) / kUnitsPerPixel;
}

// One colour part of a band: rounded to the nearest whole number with halves
// to even, as a single-precision value becomes a whole one, and capped at 255.
// Parts below 0 were already raised to 0.
int colourPart(float value)
{
    const int part = int(std::nearbyint(value));
    return part > 255 ? 255 : part;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint at)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    return l;
}

QLabel* picture(QWidget* parent, const char* name, const QString& file, QRect geometry)
{
    auto* p = new QLabel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setPixmap(QPixmap(file));
    p->setScaledContents(true);
    p->setGeometry(geometry);
    return p;
}

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Marlowick"));
    setFixedSize(322, 203);
    setFocusPolicy(Qt::StrongFocus);

    using R = ColourRole;
    auto coloured = [this](QLabel* l, ColourRole role) {
        m_coloured.append({l, role});
        return l;
    };
    //: The About panel's tagline, letters spaced out; keep about this length.
    QLabel* tagline = coloured(label(this, "Label1", frmSplash::tr("F O O D   T R A D I N G   G A M E"),
                                     GameFont(QStringLiteral("Arial"), 14.25, true), {17, 88}),
                               R::AboutTagline);
    tagline->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tagline->resize(291, tagline->height());

    const QList<QWidget*> labelsAndPictures = {
        coloured(label(this, "lblCo", QStringLiteral("Quenbury"),
                       GameFont(QStringLiteral("Arial Black"), 18, false, true), {32, 8}),
                 R::AboutCompany),
        coloured(label(this, "lblTitle", QStringLiteral("Marlowick"),
                       GameFont(QStringLiteral("Arial"), 20.25, true, true), {16, 35}),
                 R::AboutTitle),
        picture(this, "imgKey", QStringLiteral(":/icons/key.png"), {248, 16, 55, 48}),
        tagline,
        picture(this, "imgLogo", QStringLiteral(":/icons/marlowick-64.png"), {48, 128, 32, 32}),
        coloured(
            label(this, "lblVer", versionText(), GameFont(QStringLiteral("MS Sans Serif"), 8.25, true), {152, 144}),
            R::AboutVersion),
        coloured(label(this, "lblCo1", QStringLiteral("QUENBURY"),
                       GameFont(QStringLiteral("MS Sans Serif"), 13.5, true, true), {8, 168}),
                 R::AboutCompanyLarge),
        coloured(label(this, "lblWarning", QStringLiteral("Copyright \u00A9 2026 Quenbury"),
                       GameFont(QStringLiteral("Times New Roman"), 8.25), {152, 176}),
                 R::AboutCopyright),
    };
    // The labels and pictures take their own presses: a press on them does
    // not close the panel. The line is only drawn on the panel, so a press
    // on it is a press on the panel.
    for (QWidget* w : labelsAndPictures)
        w->installEventFilter(this);

    // A line 3 pixels wide centred on y = 80, from x = 8 to x = 312.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(8, 79, 305, 3);
    line->setAutoFillBackground(true);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_coloured.append({line, R::AboutLine});

    // Centred on the screen, not on the main window.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    showColours();
    connect(&Contrast::instance(), &Contrast::changed, this, &frmSplash::showColours);
}

void frmSplash::showColours()
{
    // The texts' ink, the line's fill.
    for (const auto& [widget, role] : std::as_const(m_coloured)) {
        QPalette palette = widget->palette();
        palette.setColor(widget->autoFillBackground() ? QPalette::Window : QPalette::WindowText, GameColour(role));
        widget->setPalette(palette);
    }
    const Gradient g = AboutGradient();
    NewGradient(g.r1, g.g1, g.b1, g.r2, g.g2, g.b2, *this, 0, 0);
}

void frmSplash::NewGradient(qint16 R1, qint16 G1, qint16 B1, qint16 R2, qint16 G2, qint16 B2, QWidget& obj,
                            qint16 WhichWay, qint16 TopOrBottom)
{
    const int width = obj.width() * kUnitsPerPixel;
    const int height = obj.height() * kUnitsPerPixel;
    const int N = WhichWay == 0 ? height : WhichWay == 1 ? width : 0;
    if (N <= 0)
        return;

    // The picture persists on obj: a new gradient is drawn over the last one.
    QImage image = obj.palette().brush(QPalette::Window).textureImage();
    if (image.size() != obj.size()) {
        image = QImage(obj.size(), QImage::Format_RGB32);
        image.fill(obj.palette().color(QPalette::Window));
    }

    // Each channel runs between its larger and its smaller value.
    float first[3] = {float(R1), float(G1), float(B1)};
    float second[3] = {float(R2), float(G2), float(B2)};
    float step[3];
    for (int c = 0; c < 3; ++c) {
        if (first[c] < second[c])
            std::swap(first[c], second[c]);
        step[c] = first[c] != second[c] ? (first[c] - second[c]) / float(N) : 0.0f;
    }

    QPainter painter(&image);
    float acc[3] = {0, 0, 0};
    float v[3] = {0, 0, 0};
    for (int i = 1; i <= N; ++i) {
        for (int c = 0; c < 3; ++c) {
            if (TopOrBottom == 0) {
                acc[c] += step[c];
                v[c] = first[c] - acc[c];
            } else if (TopOrBottom == 1) {
                v[c] += step[c];
            }
            if (v[c] < 0)
                v[c] = 0;
        }
        const QColor colour(colourPart(v[0]), colourPart(v[1]), colourPart(v[2]));
        // A strip one unit across; a pixel shows the last band drawn on it.
        const QRect band = WhichWay == 0 ? QRect(QPoint(toPixel(1), toPixel(i)), QPoint(toPixel(width), toPixel(i)))
                                         : QRect(QPoint(toPixel(i), toPixel(1)), QPoint(toPixel(i), toPixel(height)));
        painter.fillRect(band, colour);
    }
    painter.end();

    QPalette palette = obj.palette();
    palette.setBrush(QPalette::Window, QBrush(image));
    obj.setPalette(palette);
    obj.setAutoFillBackground(true);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Any key that produces a character closes the panel; Enter, Escape and
    // Space are named for platforms that send them without text.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        accept();
        return;
    default:
        break;
    }
    if (!event->text().isEmpty()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSplash::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        ReturnFocusToOwner(*this);
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
