// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/ProgBar.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The bar as assistive technology sees it: a progress bar whose value can be
// read, not changed.
class ProgBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgBarAccessible(ProgBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void*, and this base lies at another address than the object
        // itself, so the cast must come before the conversion.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // Spoken as a share, not as the raw number: Value 30 between 20 and 60 reads "25 %".
        if (t == QAccessible::Value)
            return QCoreApplication::translate("ProgBar", "%1 %").arg(bar()->percent());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->Value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->Max(); }
    QVariant minimumValue() const override { return bar()->Min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast holds because the constructor takes nothing but a ProgBar.
    ProgBar* bar() const { return static_cast<ProgBar*>(widget()); }
};

// Qt asks with the class name of the object and then of its base classes, so a subclass of ProgBar
// is served too. A null result lets Qt try its other factories.
QAccessibleInterface* progBarAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ProgBar") && object && object->isWidgetType())
        return new ProgBarAccessible(static_cast<ProgBar*>(object));
    return nullptr;
}

} // namespace

ProgBar::ProgBar(QWidget* parent)
    : QWidget(parent)
{
    // A static local is initialised once per process, so the factory is installed with the first
    // bar and not again with later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(progBarAccessible);
        return true;
    }();
    Q_UNUSED(accessible)
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Emits PropertyChanged for each property, but nobody can be connected yet while the
    // constructor runs.
    InitProperties();
}

int ProgBar::percent() const
{
    // Min 20, Max 60 and Value 30 give 100 * 10 / 40 = 25. The floor of 1 prevents a division by
    // zero while both limits are still 0, as they are before InitProperties.
    return qRound(100.0 * (m_value - m_min) / qMax(1, m_max - m_min));
}

// The setters call this last, once the field is stored, so a listener that reads the property back
// gets the new value. It is emitted even when the value stayed the same.
void ProgBar::changed(const char* name)
{
    Q_EMIT PropertyChanged(QString::fromLatin1(name));
}

void ProgBar::setBackColor(quint32 NewColor)
{
    m_backColor = NewColor;
    update();
    changed("BackColor");
}

void ProgBar::setBarColor(quint32 NewColor)
{
    m_barColor = NewColor;
    update();
    changed("BarColor");
}

void ProgBar::setVertical(bool val)
{
    m_vertical = val;
    update();
    changed("Vertical");
}

// Together with setMin this keeps 0 <= Min < Max. With Min 10, a Max of 5 becomes 11; the addition
// cannot overflow, since setMin holds Min below the old Max.
void ProgBar::setMax(qint32 val)
{
    qint32 m = val;
    if (m < 1)
        m = 1;
    if (m <= m_min)
        m = m_min + 1;
    m_max = m;
    // m_max must be stored first, because setValue clamps against it. Listeners hear of "Value"
    // before "Max" here.
    if (m_value > m_max)
        setValue(m_max);
    update();
    changed("Max");
}

// Too large a Min gives way to Max: with Max 100, asking for 100 stores 99. Negative input becomes
// 0, which is still below Max because Max is at least 1.
void ProgBar::setMin(qint32 val)
{
    qint32 m = val;
    if (m >= m_max)
        m = m_max - 1;
    if (m < 0)
        m = 0;
    m_min = m;
    if (m_value < m_min)
        setValue(m_min);
    update();
    changed("Min");
}

void ProgBar::setValue(qint32 val)
{
    qint32 v = val;
    if (v > m_max)
        v = m_max;
    if (v < m_min)
        v = m_min;
    m_value = v;
    update();
    if (QAccessible::isActive()) {
        // Carries the clamped value, not the one asked for.
        QAccessibleValueChangeEvent event(this, m_value);
        QAccessible::updateAccessibility(&event);
    }
    changed("Value");
}

void ProgBar::setBorderStyle(qint32 val)
{
    m_borderStyle = qBound(0, val, 1);
    update();
    changed("BorderStyle");
}

// Value has to follow Max: in a new bar Max is still 0, and setValue(50) would be cut to 0.
void ProgBar::InitProperties()
{
    setBackColor(kButtonFace);
    setBarColor(kHighlight);
    setVertical(false);
    setMax(100);
    setMin(0);
    setValue(50);
    setBorderStyle(1);
}

namespace {

// Reads a saved value of type T, or the default when none is saved; an
// unreadable value is skipped, as a designer's file may hold anything.
template <typename T> bool readValue(const QVariantMap& bag, const char* key, T fallback, T& out)
{
    const auto it = bag.constFind(QString::fromLatin1(key));
    if (it == bag.constEnd()) {
        out = fallback;
        return true;
    }
    const QVariant& v = *it;
    if (!v.canConvert<T>())
        return false;
    if constexpr (std::is_same_v<T, bool>) {
        out = v.toBool();
        return true;
    } else {
        // The number is read in 64 bits and then checked against T, so -1 or 4294967296 is refused
        // for a quint32 colour instead of wrapping round. On refusal `out` stays untouched and the
        // caller skips its setter.
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(n);
        return true;
    }
}

} // namespace

void ProgBar::ReadProperties(const QVariantMap& bag)
{
    quint32 colour = 0;
    if (readValue<quint32>(bag, "BackColor", kButtonFace, colour))
        setBackColor(colour);
    if (readValue<quint32>(bag, "BarColor", kHighlight, colour))
        setBarColor(colour);
    bool vertical = false;
    if (readValue<bool>(bag, "Vertical", false, vertical))
        setVertical(vertical);
    qint32 n = 0;
    // Max goes before Min, and Value last, as each is clamped by those already set. For a new bar
    // and a saved 200 to 500 at 300, setting Min first would cut 200 to 99, below the default Max
    // of 100.
    if (readValue<qint32>(bag, "Max", 100, n))
        setMax(n);
    if (readValue<qint32>(bag, "Min", 0, n))
        setMin(n);
    if (readValue<qint32>(bag, "Value", 50, n))
        setValue(n);
    if (readValue<qint32>(bag, "BorderStyle", 1, n))
        setBorderStyle(n);
}

void ProgBar::WriteProperties(QVariantMap& bag) const
{
    // Colours are saved unresolved, so a system colour still follows the palette after loading.
    // The keys must match those in ReadProperties.
    bag.insert(QStringLiteral("BackColor"), m_backColor);
    bag.insert(QStringLiteral("BarColor"), m_barColor);
    bag.insert(QStringLiteral("Vertical"), m_vertical);
    bag.insert(QStringLiteral("Max"), m_max);
    bag.insert(QStringLiteral("Min"), m_min);
    bag.insert(QStringLiteral("Value"), m_value);
    bag.insert(QStringLiteral("BorderStyle"), m_borderStyle);
}

QColor ProgBar::resolveColour(quint32 value) const
{
    // The top bit selects a palette lookup by the low byte: kHighlight gives 13. Otherwise red is
    // the lowest byte, so 255 is pure red.
    if (value & kSystemColour) {
        switch (value & 0xFFu) {
        case 5:
            return palette().color(QPalette::Base);
        case 8:
            return palette().color(QPalette::WindowText);
        case 13:
            return palette().color(QPalette::Highlight);
        case 14:
            return palette().color(QPalette::HighlightedText);
        case 15:
            return palette().color(QPalette::Button);
        case 16:
            return palette().color(QPalette::Dark);
        case 18:
            return palette().color(QPalette::ButtonText);
        default:
            return palette().color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

// Leaves a one-pixel ring for the frame: 200 by 20 becomes 198 by 18.
QRect ProgBar::inner() const
{
    return m_borderStyle == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
}

void ProgBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

// Qt does not clear an opaque widget first, so the two fills and the frame must cover every pixel
// between them. At Value 50 of 0 to 100 and an inner width of 198, the bar takes 99 pixels and the
// background starts right after them.
void ProgBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = inner();
    // The drawing scale makes both inner sides Max - Min units long.
    const double range = double(m_max) - double(m_min);
    const double d = double(m_value) - double(m_min);
    const QColor back = resolveColour(m_backColor);
    const QColor bar = resolveColour(m_barColor);
    if (m_vertical) {
        const int barHeight = range > 0 ? int(std::lround(d * area.height() / range)) : 0;
        p.fillRect(QRect(area.left(), area.top(), area.width(), area.height() - barHeight), back);
        if (d > 0)
            p.fillRect(QRect(area.left(), area.bottom() - barHeight + 1, area.width(), barHeight), bar);
    } else {
        const int barWidth = range > 0 ? int(std::lround(d * area.width() / range)) : 0;
        p.fillRect(QRect(area.left() + barWidth, area.top(), area.width() - barWidth, area.height()), back);
        if (d > 0)
            p.fillRect(QRect(area.left(), area.top(), barWidth, area.height()), bar);
    }
    if (m_borderStyle == 1) {
        p.setPen(palette().color(QPalette::Shadow));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ProgBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the bar after pressing on it does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
    QWidget::mouseReleaseEvent(event);
}
