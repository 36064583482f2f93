// A game timer: a QTimer that keeps still while a message box is open (a ModalGuard is held).
//
// One handler at a time: while a box is open no timer pass of the game starts; a timer that
// fell due meanwhile fires once after the last box has closed, after the handler that showed
// the box has returned. This is the one place that knows the rule.
//
// A timer whose passes have nothing to do until its window moves on may rest: it stays on but
// wakes the processor no more until it is woken. A box makes a resting timer due as it would
// a running one, so it still fires once after the last box has closed.
//
// A running timer that falls due while a box is open is held: it stays on, but its clock stops
// until the last box has closed, so a box that waits for the player costs no wake-ups. Then it
// fires its one pass and runs on in its own rhythm.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace gx {

class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent, int intervalMs = 0, bool running = false);
    ~GameTimer() override;

    // Setting the interval it already has leaves a running timer alone: QTimer would restart
    // it, and a race that sets its tick interval every tick would add each tick's lateness.
    void setInterval(int ms)
    {
        if (ms != timer_.interval())
            timer_.setInterval(ms);
    }
    int interval() const { return timer_.interval(); }
    void start();
    void start(int ms);
    void stop();
    // The window whose timer pass is running now, or nullptr outside a pass: a box that a
    // pass shows belongs to that window, whichever window the player has brought forward.
    static QWidget* passWindow();
    // On: running, resting or held by a box.
    bool isActive() const { return timer_.isActive() || resting_ || held_; }
    // A running timer rests; a stopped one stays stopped.
    void rest();
    // A resting timer runs again, its next pass one interval from now. A running timer keeps
    // its rhythm and a stopped one stays stopped.
    void wake();
    bool isResting() const { return resting_; }
    // True while it is held by an open box, its one pass due after it.
    bool isHeld() const { return held_; }
    // Milliseconds until the next pass of a running timer; -1 when resting, held or stopped.
    int remainingTime() const { return timer_.remainingTime(); }
    // Stops every game timer there is: the game is ending, and no pass may run on meanwhile.
    static void stopAll();

signals:
    void timeout();

private:
    void fire();
    void fireDue();
    void markDue();
    void endRest();
    // The first box has opened: a resting timer would have fallen due under it, had it run.
    static void boxesOpened();
    // The last box has closed: each timer that fell due meanwhile fires once.
    static void boxesClosed();
    QTimer timer_;
    bool due_ = false;
    bool resting_ = false;
    bool held_ = false;
    friend class ModalGuard;
};

} // namespace gx
