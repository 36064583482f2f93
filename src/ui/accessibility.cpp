#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <QValidator>

#include "rules/payout.h"
#include "assistivehold.h"
#include "menukeys.h"
#include "translation.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gx {

namespace {

const char* const roleProperty = "gxWindowRole";

// Where the words of a text start: a word runs from its first letter to the next word's first
// letter, blanks included; blanks before the first word are a piece of their own. 0 and the
// length are edges too.
std::vector<int> wordEdges(const QString& all)
{
    const int length = static_cast<int>(all.size());
    std::vector<int> result{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, all);
    for (int i = 1; i < length; ++i) {
        finder.setPosition(i);
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            result.push_back(i);
    }
    if (length > 0)
        result.push_back(length);
    return result;
}

// The piece of the text between the edges that holds the offset (step 0), or the one before (-1)
// or after (+1) it. Characters are the pieces of CharBoundary.
QString pieceOf(const QString& all, const std::vector<int>& e, QAccessible::TextBoundaryType boundary, int offset,
                int step, int* startOffset, int* endOffset)
{
    const int length = static_cast<int>(all.size());
    const int at = std::clamp(offset, 0, length);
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
    return all.mid(*startOffset, *endOffset - *startOffset);
}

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
        // A box open over the window holds off a screen reader's edits below it, as it holds off typing.
        if (assistiveActionHeld(box()))
            return;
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
        if (assistiveActionHeld(box()))
            return;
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
        if (boundary == QAccessible::WordBoundary)
            return wordEdges(all);
        std::vector<int> result{0};
        if (boundary == QAccessible::CharBoundary) {
            for (int i = 1; i <= length; ++i)
                result.push_back(i);
        } else if (length > 0) {
            result.push_back(length); // one line, one sentence, one paragraph
        }
        return result;
    }

    QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset,
                  int* endOffset) const
    {
        return pieceOf(shown(), edges(boundary), boundary, offset, step, startOffset, endOffset);
    }
};

// The reading text as a screen reader reads it: a text it may not change, in lines and paragraphs.
class ReadingTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadingTextAccessible(ReadingText* reader) : QAccessibleWidget(reader, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return reader()->text();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return reader()->caret(); }
    void setCursorPosition(int position) override { reader()->setCaret(position); }
    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamp(startOffset);
        return reader()->text().mid(start, std::max(0, clamp(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(reader()->text().size()); }
    QRect characterRect(int offset) const override { return reader()->characterRect(clamp(offset)); }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (const ReadingText::Line& line : reader()->lines())
            for (int i = line.start; i < line.end; ++i)
                if (reader()->characterRect(i).contains(point))
                    return i;
        return -1;
    }
    void scrollToSubstring(int startIndex, int) override { reader()->setCaret(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return pieceOf(reader()->text(), edges(boundary), boundary, offset, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return pieceOf(reader()->text(), edges(boundary), boundary, offset, +1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return pieceOf(reader()->text(), edges(boundary), boundary, offset, 0, startOffset, endOffset);
    }

private:
    ReadingText* reader() const { return static_cast<ReadingText*>(widget()); }
    int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }

    std::vector<int> edges(QAccessible::TextBoundaryType boundary) const
    {
        const QString& all = reader()->text();
        const int length = static_cast<int>(all.size());
        std::vector<int> result;
        switch (boundary) {
        case QAccessible::CharBoundary:
            for (int i = 0; i <= length; ++i)
                result.push_back(i);
            return result;
        case QAccessible::WordBoundary:
            return wordEdges(all);
        case QAccessible::LineBoundary:
            for (const ReadingText::Line& line : reader()->lines())
                result.push_back(line.start);
            break;
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
            result = reader()->paragraphStarts();
            break;
        case QAccessible::NoBoundary:
            result.push_back(0);
            break;
        }
        if (result.empty() || result.front() != 0)
            result.insert(result.begin(), 0);
        if (length > 0)
            result.push_back(length);
        return result;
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
    if (className == QLatin1String("gx::ReadingText"))
        return new ReadingTextAccessible(static_cast<ReadingText*>(widget));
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
bool unheard(const QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(object)->window();
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        return !window->isVisible();
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
        return !window->isActiveWindow();
    default:
        return false;
    }
}

void sendHeard(QAccessibleEvent* event)
{
    if (unheard(event))
        return;
    // Sent on as the toolkit sends it, this handler set aside for the one call.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(sendHeard);
}

// What a window that closed was still to say, for the window that opens in its place.
struct HandedOver {
    QStringList words;
    QElapsedTimer since;
};
HandedOver handedOver;

// The last news said, for the key that says it again.
QString lastNewsSaid;

std::function<QString()> standingsSource;

// F2 and F3, in whatever window or box has the keyboard. A box's words are said by the window it
// stands over.
class SpeakingKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_F2 && key->key() != Qt::Key_F3) || key->modifiers() != Qt::NoModifier)
            return false;
        QWidget* window = QApplication::activeWindow();
        if (!window)
            return false;
        if (qobject_cast<QMessageBox*>(window) && window->parentWidget())
            window = window->parentWidget()->window();
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_F2)
                Announcer::of(window)->answer(standingsSource ? standingsSource() : QString());
            else if (lastNewsSaid.isEmpty())
                // F3 before anything was said.
                //: Spoken by a screen reader, never shown.
                Announcer::of(window)->answer(Announcer::tr("Nothing has been said yet."));
            else
                Announcer::of(window)->answer(lastNewsSaid);
        }
        return true;
    }
};

// When the last window or box went.
QElapsedTimer windowGone;

} // namespace

namespace {
std::optional<bool> listeningTaken;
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
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(sendHeard);
    keepMenusOpenedByAlt();
    static SpeakingKeys* keys = nullptr;
    if (!keys) {
        keys = new SpeakingKeys;
        keys->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
}

void setStandings(std::function<QString()> standings)
{
    standingsSource = std::move(standings);
}

QString speakingKeysText()
{
    // Also in the help's text for a screen reader.
    //: Spoken by a screen reader, never shown.
    return Announcer::tr("F2 says each player's money and whose turn it is, F3 says the last news again.");
}

QString spokenStandings(const std::array<QString, 4>& names, const std::array<int, 4>& money, int turn)
{
    QStringList each;
    for (int p = 0; p < 4; ++p)
        // A player's name and money in the standings.
        //: Spoken by a screen reader, never shown.
        each << Announcer::tr("%1, %2 dollars", nullptr, amountCount(money[p])).arg(names[p]).arg(money[p]);
    // Every player's money, in the players' order.
    //: Spoken by a screen reader, never shown.
    QString said = Announcer::tr("Standings: %1.").arg(each.join(QStringLiteral("; ")));
    if (turn >= 1 && turn <= 4)
        //: Spoken by a screen reader, never shown.
        said += QLatin1Char(' ') + Announcer::tr("%1's turn.").arg(names[turn - 1]);
    return said;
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

ReadingText::ReadingText(QWidget* parent, QWidget* page) : QWidget(parent), page_(page)
{
    setObjectName(QStringLiteral("reader"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadingText::setBlocks(const QList<Block>& blocks)
{
    text_.clear();
    lines_.clear();
    lineFonts_.clear();
    paragraphs_.clear();
    for (const Block& block : blocks) {
        const QFontMetrics metrics(block.font);
        int top = block.place.top();
        for (const QString& paragraph : block.text.split(QLatin1Char('\n'))) {
            const int start = static_cast<int>(text_.size());
            paragraphs_.push_back(start);
            text_ += paragraph + QLatin1Char('\n');
            // Wrapped as a label wraps its text at its width.
            QTextLayout layout(paragraph, block.font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(block.place.width());
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                lines_.push_back({start + line.textStart(), start + line.textStart() + line.textLength(),
                                  QRect(block.place.left(), top, block.place.width(), metrics.height())});
                lineFonts_.push_back(block.font);
                top += metrics.height();
            }
            if (layout.lineCount() == 0) {
                lines_.push_back({start, start, QRect(block.place.left(), top, block.place.width(), metrics.height())});
                lineFonts_.push_back(block.font);
                top += metrics.height();
            }
            lines_.back().end = static_cast<int>(text_.size()); // the break belongs to the last line
        }
    }
    // No empty line after the last: the end of the text is the end of its last line.
    if (text_.endsWith(QLatin1Char('\n'))) {
        text_.chop(1);
        lines_.back().end = static_cast<int>(text_.size());
    }
    caret_ = 0;
}

int ReadingText::lineAt(int offset) const
{
    for (int i = static_cast<int>(lines_.size()) - 1; i >= 0; --i)
        if (lines_[i].start <= offset)
            return i;
    return 0;
}

int ReadingText::paragraphAt(int offset) const
{
    const auto at = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), offset);
    return std::max(0, static_cast<int>(at - paragraphs_.begin()) - 1);
}

QString ReadingText::paragraphText(int index) const
{
    if (index < 0 || index >= static_cast<int>(paragraphs_.size()))
        return QString();
    const int end = index + 1 < static_cast<int>(paragraphs_.size()) ? paragraphs_[index + 1] : static_cast<int>(text_.size());
    return text_.mid(paragraphs_[index], end - paragraphs_[index]).trimmed();
}

QRect ReadingText::characterRect(int offset) const
{
    if (lines_.empty())
        return QRect(mapToGlobal(QPoint(0, 0)), QSize(1, 1));
    const int index = lineAt(offset);
    const Line& line = lines_[index];
    const QFontMetrics metrics(lineFonts_[index]);
    const int x = metrics.horizontalAdvance(text_.mid(line.start, offset - line.start));
    const int width = offset < static_cast<int>(text_.size()) && text_.at(offset) != QLatin1Char('\n')
                          ? metrics.horizontalAdvance(text_.at(offset))
                          : 1;
    return QRect(page_->mapToGlobal(line.place.topLeft() + QPoint(x, 0)), QSize(width, line.place.height()));
}

void ReadingText::setCaret(int offset)
{
    const int at = std::clamp(offset, 0, static_cast<int>(text_.size()));
    if (at == caret_)
        return;
    caret_ = at;
    if (!lines_.empty())
        emit lineReached(lines_[lineAt(caret_)].place);
    QAccessibleTextCursorEvent event(this, caret_);
    QAccessible::updateAccessibility(&event);
}

void ReadingText::keyPressEvent(QKeyEvent* event)
{
    if (lines_.empty()) {
        event->ignore();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int line = lineAt(caret_);
    const int lastLine = static_cast<int>(lines_.size()) - 1;
    const int paragraph = paragraphAt(caret_);
    const int lastParagraph = static_cast<int>(paragraphs_.size()) - 1;
    const int pageLines = 5;
    const auto lineEnd = [&](int i) { return std::max(lines_[i].start, lines_[i].end - 1); };
    switch (event->key()) {
    case Qt::Key_Down:
        if (ctrl) {
            const int next = std::min(paragraph + 1, lastParagraph);
            setCaret(paragraphs_[next]);
            Announcer::of(window())->say(paragraphText(next));
        } else {
            setCaret(lines_[std::min(line + 1, lastLine)].start);
        }
        break;
    case Qt::Key_Up:
        if (ctrl) {
            const int previous = caret_ > paragraphs_[paragraph] ? paragraph : std::max(paragraph - 1, 0);
            setCaret(paragraphs_[previous]);
            Announcer::of(window())->say(paragraphText(previous));
        } else {
            setCaret(lines_[std::max(line - 1, 0)].start);
        }
        break;
    case Qt::Key_PageDown: setCaret(lines_[std::min(line + pageLines, lastLine)].start); break;
    case Qt::Key_PageUp: setCaret(lines_[std::max(line - pageLines, 0)].start); break;
    case Qt::Key_Home: setCaret(ctrl ? 0 : lines_[line].start); break;
    case Qt::Key_End: setCaret(ctrl ? static_cast<int>(text_.size()) : lineEnd(line)); break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool right = event->key() == Qt::Key_Right;
        if (!ctrl) {
            setCaret(caret_ + (right ? 1 : -1));
            break;
        }
        const std::vector<int> words = wordEdges(text_);
        int to = right ? static_cast<int>(text_.size()) : 0;
        for (int edge : words)
            if (right ? edge > caret_ : edge < caret_) {
                to = edge;
                if (right)
                    break;
            }
        setCaret(to);
        break;
    }
    default:
        event->ignore();
        return;
    }
    event->accept();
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
            markWindowGone();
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
    for (const QString& text : std::exchange(staying_, {}))
        pending_.removeOne(text);
    if (pending_.isEmpty())
        return;
    if (handedOver.since.isValid() && handedOver.since.hasExpired(handOverTime))
        handedOver.words.clear();
    handedOver.words.append(std::exchange(pending_, {}));
    answers_.clear();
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

void Announcer::sayWhileOpen(const QString& text)
{
    if (text.isEmpty())
        return;
    staying_.append(text);
    say(text);
}

void Announcer::answer(const QString& text)
{
    if (text.isEmpty())
        return;
    answers_.append(text);
    say(text);
}

QString Announcer::lastNews()
{
    return lastNewsSaid;
}

void Announcer::speak()
{
    if (pending_.isEmpty())
        return;
    QStringList news;
    for (const QString& text : pending_)
        if (!answers_.removeOne(text))
            news << text;
    if (!news.isEmpty())
        lastNewsSaid = news.join(QLatin1Char(' '));
    // Each showing is read once: hidden and shown again, the same words are read again.
    hide();
    setAccessibleName(pending_.join(QLatin1Char(' ')));
    pending_.clear();
    staying_.clear();
    show();
}

Announcer* Announcer::of(QWidget* window)
{
    if (auto* existing = window->findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(window);
}

} // namespace gx
