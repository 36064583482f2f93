// The first-paint probe: an event filter on the window's paint events.
#include "probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace gx::bench {

namespace {

class PaintProbe : public QObject {
public:
    PaintProbe(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The window's own paint event comes before its children's: "painted" is said once
            // the whole pass has run, at the next turn of the event loop.
            QTimer::singleShot(0, this, [this] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                then_();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

} // namespace

void onFirstPaint(QWidget* window, std::function<void()> then)
{
    window->installEventFilter(new PaintProbe(window, std::move(then)));
}

void finish()
{
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace gx::bench
