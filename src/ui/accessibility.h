// What a screen reader reads of the game, beside what is drawn: the windows' roles, text boxes
// whose text calls answer correctly, and a voice for what happens.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QAccessibleInterface;
class QLineEdit;

namespace gx {

// How a screen reader announces a window: a dialog, or the frame of a main window.
enum class WindowRole { Dialog, Frame };

// Installs the game's own accessible interfaces; called once, before the first window.
// Windows take the role given by setScreenReaderRole; every QLineEdit answers the word, line and
// character calls of a screen reader itself, since the toolkit's own answer can loop forever.
void installAccessibility();

// A box that opens as the window or box before it goes is often taken silently by a screen reader,
// which then reads only the button that has the focus: markWindowGone() when a window or box has
// gone, windowJustWent() says whether one went a moment ago.
void markWindowGone();
bool windowJustWent();

// Whether assistive technology (a screen reader) listens to the game now. A test without a
// display that could carry one says whether to take one as listening; nullopt: ask the toolkit.
bool screenReaderListens();
void takeScreenReaderAsListening(std::optional<bool> listening);

// The role a screen reader gives this window (a top-level widget); set before it is shown.
void setScreenReaderRole(QWidget* window, WindowRole role);

// Speaks what just happened, once: each say() shows a notification with the text that a screen
// reader reads out, whatever has the focus. Nothing of it is drawn. One voice per window, made
// with the window. The words are shown on the next pass of the event loop at the soonest; what
// a window has not shown when it closes is said by the window that opens in its place.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    void say(const QString& text);
    // Says what the window shows, if it is still open by then: the window opening in its place
    // says as much itself, and would otherwise say it twice (the next race's venue).
    void sayWhileOpen(const QString& text);
    // Says what a player asked for (the standings, the last news again): never itself the last news.
    void answer(const QString& text);
    // The last news said in any window, as it was said; empty before the first.
    static QString lastNews();
    // What was said last, once it has been said; empty before.
    QString lastSaid() const { return accessibleName(); }
    // The window's voice.
    static Announcer* of(QWidget* window);
    // How long after its window shows an announcement waits, in ms.
    static constexpr int settleTime = 700;
    // How long words handed over wait for the window opening in the closed one's place, in ms.
    static constexpr int handOverTime = 1000;
    // How long a screen reader takes to say a text at its usual pace, names and numbers with their
    // pauses: about a tenth of a second a character, in ms.
    static constexpr int spokenMsPerCharacter = 100;
    static int speakingTime(const QString& text) { return int(text.size()) * spokenMsPerCharacter; }

protected:
    void paintEvent(QPaintEvent*) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speak();
    void handOver();
    void takeOver();
    QStringList pending_;
    QStringList answers_; // of pending_, what was asked for
    QStringList staying_; // of pending_, what is not handed on
    QElapsedTimer windowShown_;
    bool closing_ = false;
    QTimer settle_;
};

// The keys that speak in every window and box: F2 the standings, F3 the last news again. Neither
// is an access key or a letter a text box takes. Installed with the game's accessible interfaces;
// the game hands in where the standings come from.
void setStandings(std::function<QString()> standings);
// What the two keys do, as the betting window and the help say it.
QString speakingKeysText();
// The standings as said: each player's name and money, and whose turn it is (turn 0: nobody's).
QString spokenStandings(const std::array<QString, 4>& names, const std::array<int, 4>& money, int turn);

// The arrow keys move within these buttons in the order given, as a screen reader reads them,
// not by where they stand: Down and Right to the next, Up and Left to the one before, round at
// the ends. The focus moves; a button that was chosen hands its choice on, as the toolkit does.
void arrowsInOrder(const QList<QAbstractButton*>& buttons);

// What a bet kind pays, as a screen reader says it: "pays 8 times the stake, the stake included".
QString spokenPay(int low, int high);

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
        int start; // the offset of its first character
        int end;   // the offset after its last, the line's break or blank included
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

// The accessible interface of a text box, for the tests: answers as a screen reader sees it.
QAccessibleInterface* textBoxAccessible(QLineEdit* box);

} // namespace gx
