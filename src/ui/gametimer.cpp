#include "gametimer.h"

#include "modalguard.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace gx {

namespace {
std::vector<QPointer<GameTimer>> dueTimers;
QPointer<QWidget> runningPassWindow;

// Held while a timer pass runs: the pass's window is the window the timer belongs to.
class PassScope {
public:
    explicit PassScope(const QObject* timer) : outer_(runningPassWindow)
    {
        QWidget* window = nullptr;
        for (QObject* o = timer->parent(); o && !window; o = o->parent())
            if (auto* widget = qobject_cast<QWidget*>(o))
                window = widget->window();
        runningPassWindow = window;
    }
    ~PassScope() { runningPassWindow = outer_; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    QPointer<QWidget> outer_;
};
std::vector<GameTimer*> restingTimers; // each leaves the list as it stops resting or is deleted
std::vector<GameTimer*> allTimers;     // each leaves the list as it is deleted
} // namespace

QWidget* GameTimer::passWindow()
{
    return runningPassWindow;
}

GameTimer::GameTimer(QObject* parent, int intervalMs, bool running) : QObject(parent)
{
    timer_.setParent(this);
    // Race ticks are measured against the clock, so no coarse rounding of intervals.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::fire);
    if (running)
        timer_.start();
    allTimers.push_back(this);
}

GameTimer::~GameTimer()
{
    endRest();
    std::erase(allTimers, this);
}

void GameTimer::stopAll()
{
    for (GameTimer* timer : allTimers)
        timer->stop();
}

void GameTimer::start()
{
    endRest();
    held_ = false;
    timer_.start();
}

void GameTimer::start(int ms)
{
    endRest();
    held_ = false;
    timer_.start(ms);
}

void GameTimer::stop()
{
    endRest();
    held_ = false;
    timer_.stop();
    due_ = false;
}

void GameTimer::rest()
{
    if (resting_ || !(timer_.isActive() || held_))
        return;
    held_ = false;
    timer_.stop();
    resting_ = true;
    restingTimers.push_back(this);
    // Had it run on, it would fall due while the box is open.
    if (ModalGuard::anyOpen())
        markDue();
}

void GameTimer::wake()
{
    if (!resting_)
        return;
    endRest();
    timer_.start();
}

void GameTimer::endRest()
{
    if (!resting_)
        return;
    resting_ = false;
    restingTimers.erase(std::find(restingTimers.begin(), restingTimers.end(), this));
}

void GameTimer::markDue()
{
    if (due_)
        return;
    due_ = true;
    dueTimers.emplace_back(this);
}

void GameTimer::fire()
{
    if (ModalGuard::anyOpen()) {
        // Its pass waits for the box; meanwhile its clock stops, so the box wakes nobody.
        timer_.stop();
        held_ = true;
        markDue();
        return;
    }
    PassScope pass(this);
    emit timeout();
}

void GameTimer::fireDue()
{
    if (!due_)
        return;
    due_ = false;
    if (ModalGuard::anyOpen()) {
        // Another box opened before this pass came round: it waits for that one too.
        markDue();
        return;
    }
    if (held_) {
        held_ = false;
        timer_.start();
    }
    if (isActive()) {
        PassScope pass(this);
        emit timeout();
    }
}

void GameTimer::boxesOpened()
{
    // A resting timer would have fallen due while the box is open, had it been running.
    for (GameTimer* timer : restingTimers)
        timer->markDue();
}

void GameTimer::boxesClosed()
{
    // Each timer that fell due while boxes were open fires once, queued, so it runs after
    // the handler that showed the box has returned. A timer whose window has closed is gone.
    std::vector<QPointer<GameTimer>> due;
    due.swap(dueTimers);
    for (const QPointer<GameTimer>& timer : due) {
        if (timer)
            QTimer::singleShot(0, timer.data(), [t = timer] {
                if (t)
                    t->fireDue();
            });
    }
}

} // namespace gx
