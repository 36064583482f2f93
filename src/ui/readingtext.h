// A page of labels as a screen reader reads it, beside the page.
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QAccessibleInterface;

namespace gx {

// A text a screen reader reads line by line and paragraph by paragraph, drawn nowhere: what a page
// of labels says, in reading order, beside the page. Its lines are laid out as the page's labels
// lay out theirs, so a line read is a line seen. It takes the focus; the arrow, page, Home and End
// keys move its caret (Ctrl with Up and Down by paragraph, which it says itself, as a screen
// reader says nothing for such a move); every other key goes on to its window.
class ReadingText : public QWidget {
    Q_OBJECT
public:
    // A piece of the page: its text, each line of which begins a paragraph, and where it stands.
    struct Block {
        QString text;
        QRect place; // on the page, in pixels; the lines wrap at its width
        QFont font;
    };
    struct Line {
        int start;   // the offset of its first character
        int end;     // the offset after its last, the line's break or blank included
        QRect place; // on the page
    };
    ReadingText(QWidget* parent, QWidget* page);
    void setBlocks(const QList<Block>& blocks);
    QString text() const { return text_; }
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<int>& paragraphStarts() const { return paragraphs_; }
    int caret() const { return caret_; }
    void setCaret(int offset);
    // Where a character stands on the screen.
    QRect characterRect(int offset) const;
    int lineAt(int offset) const;
    int paragraphAt(int offset) const;
    QString paragraphText(int index) const;

signals:
    // The caret's line, where it stands on the page: the page brings it into view.
    void lineReached(const QRect& place);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override {}

private:
    QWidget* page_;
    QString text_;
    std::vector<Line> lines_;
    std::vector<QFont> lineFonts_;
    std::vector<int> paragraphs_;
    int caret_ = 0;
};

// The interface the game's accessibility factory gives the reading text.
QAccessibleInterface* newReadingTextAccessible(ReadingText* reader);

} // namespace gx
