// The first-paint probe: an event filter on the window's paint events.
#include "probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

void printMemory(const char* step)
{
    long rss = 0, hwm = 0, anon = 0, file = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                rss = std::atol(line + 6);
            else if (std::strncmp(line, "VmHWM:", 6) == 0)
                hwm = std::atol(line + 6);
            else if (std::strncmp(line, "RssAnon:", 8) == 0)
                anon = std::atol(line + 8);
            else if (std::strncmp(line, "RssFile:", 8) == 0)
                file = std::atol(line + 8);
        }
        std::fclose(f);
    }
    std::printf("memory %s %ld %ld %ld %ld\n", step, rss, hwm, anon, file);
    // For a look at where it goes: the whole memory map at each step, into that folder.
    if (const char* folder = std::getenv("GX_BENCH_SMAPS")) {
        const std::string to = std::string(folder) + "/" + step + ".smaps";
        if (std::FILE* in = std::fopen("/proc/self/smaps", "r")) {
            if (std::FILE* out = std::fopen(to.c_str(), "w")) {
                char buf[4096];
                size_t n;
                while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
                    std::fwrite(buf, 1, n, out);
                std::fclose(out);
            }
            std::fclose(in);
        }
    }
}

void finish()
{
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace gx::bench
