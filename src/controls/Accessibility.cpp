// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "controls/ProgBar.h"

QString SpokenCaption(const QLabel& label)
{
    QString name = label.text();
    name.remove(QLatin1Char('&'));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void NameByLabel(QWidget& control, QLabel& label)
{
    control.setAccessibleName(SpokenCaption(label));
    label.setBuddy(&control);
}

void NameForReaders(QWidget& control, const QString& name, const QString& description)
{
    control.setAccessibleName(name);
    if (!description.isEmpty())
        control.setAccessibleDescription(description);
}

namespace {

const char* const kReadableFigure = "readableFigure";

// A screen reader that starts while the game runs finds the figures in the
// Tab order as well.
class ReaderWatch : public QAccessible::ActivationObserver {
public:
    ReaderWatch() { QAccessible::installActivationObserver(this); }
    ~ReaderWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        const QList<QWidget*> widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets)
            if (widget->property(kReadableFigure).toBool())
                widget->setFocusPolicy(Qt::TabFocus);
    }
};

} // namespace

void ShowAsReadableFigure(QWidget& figure, const QString& spokenName)
{
    // Tab reaches it while a screen reader listens, a click never: the panel
    // looks and answers the mouse as before, and with no reader the Tab order
    // is the one players know and a label that could take the keyboard (which
    // paints through a text layout, a quarter of a trip's time) costs nothing.
    if (!figure.property(kReadableFigure).toBool()) {
        static ReaderWatch watch;
        figure.setProperty(kReadableFigure, true);
        if (ReadersListen())
            figure.setFocusPolicy(Qt::TabFocus);
    }
    if (figure.accessibleName() != spokenName)
        figure.setAccessibleName(spokenName);
}

void ShowAsHealthBar(ProgBar& bar)
{
    bar.setAccessibleName(QCoreApplication::translate("Accessibility", "Health"));
    auto showTip = [&bar] {
        bar.setToolTip(QCoreApplication::translate("Accessibility", "Health: %1 %").arg(bar.percent()));
    };
    QObject::connect(&bar, &ProgBar::PropertyChanged, &bar, showTip);
    showTip();
}

QString SpokenScoreRow(const QString& row)
{
    QStringList parts;
    for (const QString& part : row.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

// Shows nothing and takes neither the mouse nor the keyboard; to assistive
// technology, a notification whose name is the latest announcement. Each
// announcement shows it afresh, and a screen reader reads a notification
// that shows ("notification Day 4. Maxi.").
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget& window)
        : QWidget(&window)
    {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // One pixel in the window's corner, painting nothing: a screen reader
        // passes over objects that are not on the screen.
        setGeometry(0, 0, 1, 1);
        hide();
    }

    const QString& said() const { return m_said; }
    void say(const QString& text)
    {
        m_said = text;
        hide();
        show();
        lower();
    }

private:
    QString m_said;
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->said();
        return QString();
    }
};

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

// A window's announcements: the text waiting to be said, and the announcer.
class Announcements : public QObject {
    Q_OBJECT
public:
    explicit Announcements(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("announcements"));
        static const bool factory = [] {
            QAccessible::installFactory(announcerAccessible);
            return true;
        }();
        Q_UNUSED(factory)
    }

    void add(const QString& text)
    {
        m_pending = m_pending.isEmpty() ? text : m_pending + QLatin1Char(' ') + text;
        if (m_waiting)
            return;
        // The window with the keyboard says it at once (a chase's shots, one
        // by one); another waits until it has the keyboard back, then says it
        // after the focus has come back, so that the reader says it last.
        if (QApplication::activeWindow() == &m_window || !m_window.isVisible()) {
            say();
            return;
        }
        m_waiting = true;
        m_window.installEventFilter(this);
    }

    QObject* announcer() const { return m_announcer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::WindowActivate) {
            m_window.removeEventFilter(this);
            sayLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void sayLater() { QTimer::singleShot(0, this, &Announcements::say); }

    void say()
    {
        m_waiting = false;
        const QString text = std::exchange(m_pending, QString());
        if (text.isEmpty())
            return;
        if (!m_announcer)
            m_announcer = new Announcer(m_window);
        m_announcer->say(text);
    }

    QWidget& m_window;
    QString m_pending;
    bool m_waiting = false;
    QPointer<Announcer> m_announcer;
};

Announcements* announcementsOf(const QWidget& window)
{
    return window.findChild<Announcements*>(QStringLiteral("announcements"), Qt::FindDirectChildrenOnly);
}

} // namespace

bool ReadersListen()
{
    return QAccessible::isActive() || qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}

void Announce(QWidget& inWindow, const QString& text)
{
    if (text.isEmpty() || !ReadersListen())
        return;
    QWidget& window = *inWindow.window();
    Announcements* announcements = announcementsOf(window);
    if (!announcements)
        announcements = new Announcements(window);
    announcements->add(text);
}

QObject* AnnouncerOf(const QWidget& window)
{
    const Announcements* announcements = announcementsOf(*window.window());
    return announcements ? announcements->announcer() : nullptr;
}

#include "Accessibility.moc"
