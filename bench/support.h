// What the in-process benchmarks share: a real game run whose boxes are answered at once.
#pragma once

#include <QString>

#include <functional>

#include "probe.h"
#include "ui/clockrandom.h"
#include "ui/context.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx::bench {

// Answers every box the moment it opens (questions with No) and counts them. No box stays
// open, so no event loop runs inside one and the timers never have to keep still.
class AnsweringMessages : public Messages {
public:
    void info(const QString&, const QString& = QString()) override { ++boxes; }
    bool ask(const QString&) override
    {
        ++boxes;
        return false;
    }
    int boxes = 0;
};

// The game's services as the real program builds them, with the answering boxes.
struct Session {
    Session();
    ClockRandom random;
    AnsweringMessages messages;
    Shell shell;
    Context context{shell, messages, random};
};

// Sets up the application as the real program's main does (name, icon, title face).
void setUpApplication();

// Runs the event loop until done() holds or timeoutMs have passed; false on the timeout.
bool waitFor(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for this long.
void runFor(int ms);
// CPU seconds (user + system) this process has used so far.
double cpuSeconds();
// Monotonic milliseconds.
double nowMs();

} // namespace gx::bench
