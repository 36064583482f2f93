#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <utility>
#include <vector>

namespace gx {

namespace {

const char* const roleProperty = "gxWindowRole";

// A text box as a screen reader reads it. The toolkit's own interface loops forever when asked
// for the word at the caret and reads a box one character short when the caret stands at its
// end, so the game answers every text call itself: a box holds one line, its words start where
// the text's word boundaries say, and no answer takes more steps than the text has characters.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // As typed: a text the box's rule refuses is not taken.
        QString newText = text;
        if (const QValidator* validator = box()->validator()) {
            int pos = 0;
            if (validator->validate(newText, pos) != QValidator::Acceptable)
                return;
        }
        box()->setText(newText);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        if (box()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        return s;
    }

    // -- QAccessibleTextInterface ------------------------------------------------------
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int start = clamp(startOffset);
        box()->setSelection(start, clamp(endOffset) - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(clamp(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamp(startOffset);
        return shown().mid(start, std::max(0, clamp(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QRect characterRect(int offset) const override
    {
        // Where the character stands on the screen, as the box lays out one line from its left.
        const QString all = shown();
        const int at = clamp(offset);
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int x = inside.left() + 2 + metrics.horizontalAdvance(all.left(at));
        const int width = at < all.size() ? metrics.horizontalAdvance(all.at(at)) : 1;
        const int top = inside.top() + (inside.height() - metrics.height()) / 2;
        return QRect(box()->mapToGlobal(QPoint(x, top)), QSize(width, metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local))
            return -1;
        return box()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int endIndex) override { box()->setCursorPosition(clamp(endIndex)); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return piece(offset, boundary, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return piece(offset, boundary, +1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return piece(offset, boundary, 0, startOffset, endOffset);
    }

    // -- QAccessibleEditableTextInterface ----------------------------------------------
    void deleteText(int startOffset, int endOffset) override
    {
        const int start = clamp(startOffset);
        setText(QAccessible::Value, shown().remove(start, std::max(0, clamp(endOffset) - start)));
    }
    void insertText(int offset, const QString& text) override
    {
        setText(QAccessible::Value, shown().insert(clamp(offset), text));
        box()->setCursorPosition(clamp(offset + static_cast<int>(text.size())));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const int start = clamp(startOffset);
        setText(QAccessible::Value, shown().replace(start, std::max(0, clamp(endOffset) - start), text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    QString shown() const { return box()->displayText(); }
    int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The edges of the pieces the text falls into for this boundary, from 0 to its length.
    std::vector<int> edges(QAccessible::TextBoundaryType boundary) const
    {
        const QString all = shown();
        const int length = static_cast<int>(all.size());
        std::vector<int> result{0};
        if (boundary == QAccessible::CharBoundary) {
            for (int i = 1; i <= length; ++i)
                result.push_back(i);
        } else if (boundary == QAccessible::WordBoundary) {
            // A word runs from its first letter to the next word's first letter, blanks included;
            // blanks before the first word are a piece of their own.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Word, all);
            for (int i = 1; i < length; ++i) {
                finder.setPosition(i);
                if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                    result.push_back(i);
            }
            if (length > 0)
                result.push_back(length);
        } else if (length > 0) {
            result.push_back(length); // one line, one sentence, one paragraph
        }
        return result;
    }

    // The piece at the offset (step 0), or the one before (-1) or after (+1) it.
    QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset,
                  int* endOffset) const
    {
        const int length = characterCount();
        const int at = clamp(offset);
        const std::vector<int> e = edges(boundary);
        const int pieces = static_cast<int>(e.size()) - 1;
        // The piece holding the offset; at the end of the text that is the last piece, so the
        // line, or the word, the caret stands after is read whole.
        int index = static_cast<int>(std::upper_bound(e.begin(), e.end(), at) - e.begin()) - 1;
        if (boundary == QAccessible::CharBoundary) {
            index = at; // the character after the caret; none at the end
        } else if (index >= pieces) {
            index = pieces - 1;
        }
        index += step;
        if (pieces <= 0 || index < 0 || index >= pieces) {
            const int edge = (step < 0 || pieces <= 0) ? 0 : length;
            *startOffset = *endOffset = (step == 0 && boundary == QAccessible::CharBoundary) ? at : edge;
            return QString();
        }
        *startOffset = e[index];
        *endOffset = e[index + 1];
        return shown().mid(*startOffset, *endOffset - *startOffset);
    }
};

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
        return new TextBoxAccessible(static_cast<QLineEdit*>(widget));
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

// What a window that closed was still to say, for the window that opens in its place.
struct HandedOver {
    QStringList words;
    QElapsedTimer since;
};
HandedOver handedOver;

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
}

void setScreenReaderRole(QWidget* window, WindowRole role)
{
    window->setProperty(roleProperty, static_cast<int>(role));
}

QAccessibleInterface* textBoxAccessible(QLineEdit* box)
{
    return QAccessible::queryAccessibleInterface(box);
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    window->installEventFilter(this);
    if (window->isVisible())
        windowShown_.start();
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &Announcer::speak);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Show:
            windowShown_.start();
            closing_ = false;
            takeOver();
            break;
        // Only a window closed hands its words on: one hidden as the game ends, or minimised,
        // leaves nothing to open in its place.
        case QEvent::Close:
            closing_ = true;
            break;
        case QEvent::Hide:
            if (closing_ && !event->spontaneous())
                handOver();
            closing_ = false;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::handOver()
{
    settle_.stop();
    if (pending_.isEmpty())
        return;
    if (handedOver.since.isValid() && handedOver.since.hasExpired(handOverTime))
        handedOver.words.clear();
    handedOver.words.append(std::exchange(pending_, {}));
    handedOver.since.start();
}

void Announcer::takeOver()
{
    if (handedOver.words.isEmpty())
        return;
    const QStringList words = std::exchange(handedOver.words, {});
    if (handedOver.since.hasExpired(handOverTime))
        return;
    // Said first, as they came first, once this window has settled.
    pending_ = words + pending_;
    if (!settle_.isActive())
        settle_.start(settleTime);
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty())
        return;
    pending_.append(text);
    // A window that opens floods the screen reader with news of its controls, and a screen reader
    // drops what comes amid such a flood: what the window says as it opens waits till it has
    // settled, and is read as one, since a second notification would cut the first off.
    // Once settled, the words are shown on the next pass of the event loop: a window that closes
    // in this pass (the betting window after the last bet) hands them on instead, where a shown
    // notification would die with its window and be read empty.
    const qint64 settled = windowShown_.isValid() ? settleTime - windowShown_.elapsed() : settleTime;
    if (!settle_.isActive())
        settle_.start(static_cast<int>(std::max<qint64>(settled, 0)));
}

void Announcer::speak()
{
    if (pending_.isEmpty())
        return;
    // Each showing is read once: hidden and shown again, the same words are read again.
    hide();
    setAccessibleName(pending_.join(QLatin1Char(' ')));
    pending_.clear();
    show();
}

Announcer* Announcer::of(QWidget* window)
{
    if (auto* existing = window->findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(window);
}

} // namespace gx
