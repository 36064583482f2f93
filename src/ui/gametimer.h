// A game timer: a QTimer that keeps still while a message box is open.
//
// One handler at a time: while a box is open no timer pass of the game starts; a timer that
// fell due meanwhile fires once after the last box has closed, after the handler that showed
// the box has returned. This is the one place that knows the rule.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace gx {

class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent, int intervalMs = 0, bool running = false);

    // Setting the interval it already has leaves a running timer alone: QTimer would restart
    // it, and a race that sets its tick interval every tick would add each tick's lateness.
    void setInterval(int ms)
    {
        if (ms != timer_.interval())
            timer_.setInterval(ms);
    }
    int interval() const { return timer_.interval(); }
    void start() { timer_.start(); }
    void start(int ms) { timer_.start(ms); }
    void stop();
    bool isActive() const { return timer_.isActive(); }
    // The window whose timer pass is running now, or nullptr outside a pass: a box that a
    // pass shows belongs to that window, whichever window the player has brought forward.
    static QWidget* passWindow();

signals:
    void timeout();

private:
    void fire();
    void fireDue();
    QTimer timer_;
    bool due_ = false;
    friend class ModalGuard;
};

// Held around every modal box: while one is held, game timers keep still.
class ModalGuard {
public:
    ModalGuard();
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
    // True while any box is open.
    static bool anyOpen();
};

} // namespace gx
