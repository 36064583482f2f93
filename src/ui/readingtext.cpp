/*
 * Turns a page's blocks into one string with tables of the offsets where lines and paragraphs
 * begin, then moves a caret over them and answers a screen reader from them. Offsets into that
 * string tie the parts together: setBlocks builds string and tables, and the lookups, the key
 * handling and the accessible interface read them. A caret move, whether from a key or the screen
 * reader, goes through setCaret, which clamps it, emits lineReached and then raises the
 * accessibility event. The accessible object keeps no text or caret of its own and asks the
 * ReadingText each time.
 */
#include "readingtext.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextLayout>

#include <algorithm>

#include "announcer.h"
#include "textpieces.h"

namespace gx {

namespace {
// The reading text as a screen reader reads it: a text it may not change, in lines and paragraphs.
class ReadingTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadingTextAccessible(ReadingText* reader) : QAccessibleWidget(reader, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the text interface may lie at another address
        // than this, and the caller gets only a void pointer to read as that interface.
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
    // Both ends are clamped, and an end before the start gives an empty string: a length of -1
    // would make mid return the whole rest of the text.
    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamp(startOffset);
        return reader()->text().mid(start, std::max(0, clamp(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(reader()->text().size()); }
    QRect characterRect(int offset) const override { return reader()->characterRect(clamp(offset)); }
    // Tries the characters one after another, in screen coordinates as characterRect gives them;
    // -1 means the point is on none of them.
    int offsetAtPoint(const QPoint& point) const override
    {
        for (const ReadingText::Line& line : reader()->lines())
            for (int i = line.start; i < line.end; ++i)
                if (reader()->characterRect(i).contains(point))
                    return i;
        return -1;
    }
    // Moving the caret is what scrolls: setCaret emits lineReached with the line's place. If the
    // caret is already at startIndex, nothing is emitted.
    void scrollToSubstring(int startIndex, int) override { reader()->setCaret(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    // The three queries by offset differ only in the step handed to pieceOf: -1 for before, +1 for
    // after, 0 for at.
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

    // The offsets that cut the text into pieces for pieceOf. For "Rules\nBet" in two lines,
    // LineBoundary collects 0 and 6, and the end is added to give 0, 6, 9. Sentences are cut as
    // paragraphs are, and NoBoundary makes the whole text one piece. Characters and words return
    // early, without the common ending below.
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
        case QAccessible::WordBoundary: return wordEdges(all);
        case QAccessible::LineBoundary:
            for (const ReadingText::Line& line : reader()->lines())
                result.push_back(line.start);
            break;
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary: result = reader()->paragraphStarts(); break;
        case QAccessible::NoBoundary: result.push_back(0); break;
        }
        if (result.empty() || result.front() != 0)
            result.insert(result.begin(), 0);
        // An empty text keeps the single edge 0 instead of getting it twice.
        if (length > 0)
            result.push_back(length);
        return result;
    }
};
} // namespace

// Makes a new object at each call and hands it to the caller.
QAccessibleInterface* newReadingTextAccessible(ReadingText* reader)
{
    return new ReadingTextAccessible(reader);
}

// The page is kept as a plain pointer, which characterRect uses to turn page coordinates into
// screen ones, so it has to be alive whenever that is called.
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
        // An empty block still yields one empty part, so it adds a paragraph and a line too.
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
            // Each line needs its width before the next is created, as the width decides where the
            // next one begins; an invalid line ends the loop.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(block.place.width());
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                // The layout counts from the paragraph's beginning, so start is added: in a
                // paragraph starting at 6, a line at 10 with 8 characters becomes 16 to 24.
                lines_.push_back({start + line.textStart(), start + line.textStart() + line.textLength(),
                                  QRect(block.place.left(), top, block.place.width(), metrics.height())});
                lineFonts_.push_back(block.font);
                top += metrics.height();
            }
            // Should the layout give no line, one is added by hand, so that lines_.back() below is
            // a line of this paragraph and not of the one before.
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
    // Set directly, not through setCaret, so new blocks emit no lineReached and raise no cursor
    // event.
    caret_ = 0;
}

// Searches from the end for the last line starting at or before offset, so an offset where two
// lines meet belongs to the later one. It also returns 0 when there are no lines, so callers check
// lines_ before using the index.
int ReadingText::lineAt(int offset) const
{
    for (int i = static_cast<int>(lines_.size()) - 1; i >= 0; --i)
        if (lines_[i].start <= offset)
            return i;
    return 0;
}

// upper_bound finds the first paragraph starting after offset, and the one before it is the
// answer: with starts 0 and 6, offset 5 gives 0 and offset 6 gives 1.
int ReadingText::paragraphAt(int offset) const
{
    const auto at = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), offset);
    return std::max(0, static_cast<int>(at - paragraphs_.begin()) - 1);
}

QString ReadingText::paragraphText(int index) const
{
    if (index < 0 || index >= static_cast<int>(paragraphs_.size()))
        return QString();
    const int end = index + 1 < static_cast<int>(paragraphs_.size()) ? paragraphs_[index + 1]
                                                                     : static_cast<int>(text_.size());
    return text_.mid(paragraphs_[index], end - paragraphs_[index]).trimmed();
}

// Expects an offset from 0 to the text's length. x is the width of the line's text before it,
// measured in the line's own font. A line break and the end of the text have no glyph to measure
// and get a width of 1.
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

// An offset out of range goes to the nearest end, and the text's length is a valid place. An
// unchanged caret is silent, so Left at 0 does nothing.
void ReadingText::setCaret(int offset)
{
    const int at = std::clamp(offset, 0, static_cast<int>(text_.size()));
    if (at == caret_)
        return;
    // Stored before the signal and the event, because whoever they reach may ask for the caret at
    // once.
    caret_ = at;
    if (!lines_.empty())
        emit lineReached(lines_[lineAt(caret_)].place);
    QAccessibleTextCursorEvent event(this, caret_);
    QAccessible::updateAccessibility(&event);
}

void ReadingText::keyPressEvent(QKeyEvent* event)
{
    // Without lines the tables are empty, and the lookups below would index into nothing.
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
    // One before end, since end itself is where the next line starts: for a line from 0 to 6 this
    // is 5, its break. The max keeps an empty line's caret from slipping into the line before.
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
            // From inside a paragraph the first press goes to its own start, the next to the
            // paragraph before: with starts 0 and 6, a caret at 8 goes to 6, then to 0.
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
        // Relies on ascending edges: to the right the first edge past the caret wins and ends the
        // loop, to the left the last one before it stays. With edges 0, 4, 9 and the caret at 4,
        // right gives 9 and left 0. With no such edge, the end or the start of the text is taken.
        for (int edge : words)
            if (right ? edge > caret_ : edge < caret_) {
                to = edge;
                if (right)
                    break;
            }
        setCaret(to);
        break;
    }
    // Returns at once, so the accept below does not undo the ignore.
    default: event->ignore(); return;
    }
    event->accept();
}

} // namespace gx
