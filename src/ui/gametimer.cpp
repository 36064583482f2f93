#include "gametimer.h"

#include <QPointer>

#include <vector>

namespace gx {

namespace {
int openBoxes = 0;
std::vector<QPointer<GameTimer>> dueTimers;
} // namespace

GameTimer::GameTimer(QObject* parent, int intervalMs, bool running) : QObject(parent)
{
    // Race ticks are measured against the clock, so no coarse rounding of intervals.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::fire);
    if (running)
        timer_.start();
}

void GameTimer::stop()
{
    timer_.stop();
    due_ = false;
}

void GameTimer::fire()
{
    if (openBoxes > 0) {
        if (!due_) {
            due_ = true;
            dueTimers.emplace_back(this);
        }
        return;
    }
    emit timeout();
}

void GameTimer::fireDue()
{
    if (!due_)
        return;
    due_ = false;
    if (timer_.isActive() && openBoxes == 0)
        emit timeout();
}

ModalGuard::ModalGuard()
{
    ++openBoxes;
}

ModalGuard::~ModalGuard()
{
    if (--openBoxes > 0)
        return;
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

bool ModalGuard::anyOpen()
{
    return openBoxes > 0;
}

} // namespace gx
