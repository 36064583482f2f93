#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "announcer.h"
#include "assistivehold.h"
#include "menukeys.h"
#include "readingtext.h"
#include "rules/payout.h"
#include "textboxaccessible.h"

namespace gx {

namespace {

const char* const roleProperty = "gxWindowRole";

// The window's voice: a notification, which a screen reader reads when it shows.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit"))
        return newTextBoxAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("gx::ReadingText"))
        return newReadingTextAccessible(static_cast<ReadingText*>(widget));
    if (className == QLatin1String("gx::Announcer"))
        return new AnnouncerAccessible(widget);
    if (className == QLatin1String("gx::Picture"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // A window is asked for by its own class first; its role stands on it from its making.
    if (widget->isWindow() && className == QLatin1String(object->metaObject()->className())) {
        const QVariant role = widget->property(roleProperty);
        if (role.isValid())
            return new QAccessibleWidget(widget, role.toInt() == static_cast<int>(WindowRole::Frame)
                                                     ? QAccessible::Window
                                                     : QAccessible::Dialog);
    }
    return nullptr;
}

// What reaches a screen reader from a window that a player cannot be in yet. A window that is being
// built sends the news of every caption it is given, and one that shows fills its boxes before it
// has been made the active one: amid that flood the screen reader drops the window's own name, or
// takes the box's news for the opening of the window and never says which window it is. Those
// words say nothing the screen reader would not read once the window is active, so they are not sent.
// Set on a window once it has been the active one.
const char* const beenActiveProperty = "gxBeenActive";

// The object whose focus news went out last.
QPointer<QObject> focusSaid;

// A window that opens for the first time tells of each of its controls showing and of the
// captions its first step gives them, most of the news it sends as it opens (86 of the betting
// window's 95): the screen reader reads the window whole when it becomes active, and dropped its
// name amid such a flood. Its own news and its voice's go out; once the window has been active,
// news of its controls is news.
bool notYetNews(const QObject* object, const QWidget* window)
{
    return object != window && !qobject_cast<const Announcer*>(object)
           && !window->property(beenActiveProperty).toBool();
}

bool unheard(const QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    QWidget* window = static_cast<QWidget*>(object)->window();
    // A window's focus news follows its activation at once: news enough that it has been active.
    if (window->isActiveWindow() && !window->property(beenActiveProperty).toBool())
        window->setProperty(beenActiveProperty, true);
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged: return !window->isVisible() || notYetNews(object, window);
    case QAccessible::ObjectShow: return notYetNews(object, window);
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        // A text box that the focus leaves drops its selection, and one that Tab brings it to
        // selects its text before its focus news goes out: the screen reader read each box twice
        // ("Text unselected. Computer 1 selected. Player Two: text. Computer 1 selected."). The
        // focus news reads the box whole; its caret and selection are news once it has gone.
        if (qobject_cast<const QLineEdit*>(object) && (QApplication::focusWidget() != object || focusSaid != object))
            return true;
        return !window->isActiveWindow();
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: return !window->isActiveWindow();
    default: return false;
    }
}

void sendHeard(QAccessibleEvent* event)
{
    passToScreenReader(event);
}

// When the last window or box went.
QElapsedTimer windowGone;

} // namespace

namespace {
std::optional<bool> listeningTaken;
}

bool passToScreenReader(QAccessibleEvent* event)
{
    if (unheard(event))
        return false;
    if (event->type() == QAccessible::Focus)
        focusSaid = event->object();
    // Sent on as the toolkit sends it, this handler set aside for the one call.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(sendHeard);
    return true;
}

bool screenReaderListens()
{
    return listeningTaken.value_or(QAccessible::isActive());
}

void takeScreenReaderAsListening(std::optional<bool> listening)
{
    listeningTaken = listening;
}

void markWindowGone()
{
    windowGone.start();
}

bool windowJustWent()
{
    // As long as a screen reader may take to hear the key that closed it, on a busy machine.
    constexpr qint64 moment = 1500; // ms
    return windowGone.isValid() && !windowGone.hasExpired(moment);
}

void installAccessibility()
{
    // Qt asks the factory installed last first. The hold goes last, so that it wraps what the
    // game's own factory builds (the windows, with their roles) as it wraps the toolkit's
    // controls; the other way round, the game's factory would answer first for its windows and
    // they would escape the hold.
    QAccessible::installFactory(factory);
    holdAssistiveActionsUnderBoxes();
    QAccessible::installUpdateHandler(sendHeard);
    keepMenusOpenedByAlt();
    installSpeakingKeys();
}

void setScreenReaderRole(QWidget* window, WindowRole role)
{
    window->setProperty(roleProperty, static_cast<int>(role));
}

namespace {
class ArrowsInOrder : public QObject {
public:
    ArrowsInOrder(const QList<QAbstractButton*>& buttons, QObject* parent) : QObject(parent)
    {
        for (QAbstractButton* b : buttons)
            buttons_.append(b);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        default: return false;
        }
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int at = static_cast<int>(buttons_.indexOf(qobject_cast<QAbstractButton*>(watched)));
        if (at < 0)
            return false;
        const int count = static_cast<int>(buttons_.size());
        for (int i = 1; i < count; ++i) {
            QAbstractButton* next = buttons_[((at + step * i) % count + count) % count];
            if (!next || !next->isEnabled() || !next->isVisible())
                continue;
            const bool chosen = buttons_[at] && buttons_[at]->isChecked();
            next->setFocus(Qt::TabFocusReason);
            if (chosen)
                next->click();
            break;
        }
        return true;
    }

private:
    QList<QPointer<QAbstractButton>> buttons_;
};
} // namespace

void arrowsInOrder(const QList<QAbstractButton*>& buttons)
{
    if (buttons.isEmpty())
        return;
    auto* filter = new ArrowsInOrder(buttons, buttons.first());
    for (QAbstractButton* b : buttons)
        b->installEventFilter(filter);
}

QString spokenPay(int low, int high)
{
    // What a winning bet of a kind pays.
    //: Spoken by a screen reader, never shown.
    return Announcer::tr("pays %1 times the stake, the stake included").arg(multiplier(low, high).value_or(0));
}

} // namespace gx
