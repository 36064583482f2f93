// What a screen reader reads of the game, beside what is drawn: the windows' roles, text boxes
// whose text calls answer correctly, and a voice for what happens.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAccessibleInterface;
class QLineEdit;

namespace gx {

// How a screen reader announces a window: a dialog, or the frame of a main window.
enum class WindowRole { Dialog, Frame };

// Installs the game's own accessible interfaces; called once, before the first window.
// Windows take the role given by setScreenReaderRole; every QLineEdit answers the word, line and
// character calls of a screen reader itself, since the toolkit's own answer can loop forever.
void installAccessibility();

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
    // What was said last, once it has been said; empty before.
    QString lastSaid() const { return accessibleName(); }
    // The window's voice.
    static Announcer* of(QWidget* window);
    // How long after its window shows an announcement waits, in ms.
    static constexpr int settleTime = 700;
    // How long words handed over wait for the window opening in the closed one's place, in ms.
    static constexpr int handOverTime = 1000;

protected:
    void paintEvent(QPaintEvent*) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speak();
    void handOver();
    void takeOver();
    QStringList pending_;
    QElapsedTimer windowShown_;
    bool closing_ = false;
    QTimer settle_;
};

// The accessible interface of a text box, for the tests: answers as a screen reader sees it.
QAccessibleInterface* textBoxAccessible(QLineEdit* box);

} // namespace gx
