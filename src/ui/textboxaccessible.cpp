#include "textboxaccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <vector>

#include "assistivehold.h"
#include "textpieces.h"

namespace gx {

namespace {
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

    QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset, int* endOffset) const
    {
        return pieceOf(shown(), edges(boundary), boundary, offset, step, startOffset, endOffset);
    }
};
} // namespace

QAccessibleInterface* newTextBoxAccessible(QLineEdit* box)
{
    return new TextBoxAccessible(box);
}

QAccessibleInterface* textBoxAccessible(QLineEdit* box)
{
    return QAccessible::queryAccessibleInterface(box);
}

} // namespace gx
