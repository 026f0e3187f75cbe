// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QVariantMap>
#include <QWidget>

// A solid bar showing Value between Min and Max, left to right or bottom to
// top. Colours are stored as 32-bit values: red + 256 * green + 65536 * blue,
// or 2^31 + the index of a system colour (15 button face, 13 highlight),
// resolved from the palette when painting. Assistive technology reads it as
// a progress bar with a value (Min, Max, Value, and the percentage as text).
class ProgBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 BarColor READ BarColor WRITE setBarColor)
    Q_PROPERTY(bool Vertical READ Vertical WRITE setVertical)
    Q_PROPERTY(qint32 Max READ Max WRITE setMax)
    Q_PROPERTY(qint32 Min READ Min WRITE setMin)
    Q_PROPERTY(qint32 Value READ Value WRITE setValue)
    Q_PROPERTY(qint32 BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    static constexpr quint32 kSystemColour = 0x80000000u;
    static constexpr quint32 kButtonFace = kSystemColour + 15;
    static constexpr quint32 kHighlight = kSystemColour + 13;

    explicit ProgBar(QWidget* parent = nullptr);

    quint32 BackColor() const { return m_backColor; }
    quint32 BarColor() const { return m_barColor; }
    bool Vertical() const { return m_vertical; }
    qint32 Max() const { return m_max; }
    qint32 Min() const { return m_min; }
    qint32 Value() const { return m_value; }
    qint32 BorderStyle() const { return m_borderStyle; }

    void setBackColor(quint32 NewColor);
    void setBarColor(quint32 NewColor);
    void setVertical(bool val);
    void setMax(qint32 val);
    void setMin(qint32 val);
    void setValue(qint32 val);
    void setBorderStyle(qint32 val);

    // The container's hooks: defaults for a new instance, and loading and
    // saving the properties by name, in the order of the setters.
    void InitProperties();
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;

    // A stored colour value as the colour it stands for.
    QColor resolveColour(quint32 value) const;
    // How full the bar is, in whole percent of the way from Min to Max.
    int percent() const;

Q_SIGNALS:
    void Click();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void changed(const char* name);
    QRect inner() const;

    quint32 m_backColor = kButtonFace;
    quint32 m_barColor = kHighlight;
    bool m_vertical = false;
    qint32 m_max = 0;
    qint32 m_min = 0;
    qint32 m_value = 0;
    qint32 m_borderStyle = 1;
};
