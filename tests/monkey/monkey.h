// The monkey: random but plausible input to whatever window of the game is open, with the
// game's own timers and boxes running, and the game's invariants checked after every event.
#pragma once

#include <QApplication>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace gx::monkey {

// One event, described relative to what is open when it comes, so that a list of events
// replays with any of them dropped: a is "which window" (and the pause after the event),
// b is "which control, key, text or wait" among those the window offers at that moment.
// A bet is one player's whole gesture on the betting window: a horse, a kind, a stake typed into
// its box and Place Horse, each a real click or key, now and then with a step left out.
// An assist is what a screen reader, voice control or a switch does: an action of the
// accessibility layer on a control, menu item or window (or a new value for a scroll bar),
// while a box is open mostly on a window below it, where it must run nothing.
enum class Kind { Click, Menu, Key, Text, Scroll, Close, Wait, Bet, Assist };
struct Event {
    Kind kind = Kind::Wait;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    bool operator==(const Event&) const = default;
};

// A seed and the events played on it: what a failure leaves behind, and what a replay plays.
struct Script {
    std::uint32_t seed = 0;
    std::vector<Event> events;
};
QString scriptText(const Script& script, const QString& note);
std::optional<Script> readScript(const QString& path);
bool writeScript(const QString& path, const Script& script, const QString& note);

struct Options {
    std::uint32_t seed = 1;                     // the game's chance and the monkey's choices
    const std::vector<Event>* replay = nullptr; // play these instead of drawing events
    int maxEvents = 4000;                       // drawn events per seed at most
    qint64 deadline = 0;                        // and none drawn after this (ms since the epoch); 0: none
    QString logPath;                            // each event appended as it is played, for a crash
    bool trace = false;                         // after each event, print what is open and what is in front
};

struct Outcome {
    bool failed = false;
    QString category; // "files", "money", "names", "boxes", "timer", "window", "end"
    QString message;
    std::vector<Event> events; // played, up to the failure
    int settlements = 0;       // races settled and checked
    int humanBets = 0;         // bets of human players among them
    int bets = 0;              // all bets among them, the computer players' too
    int newGames = 0;
    int runs = 0;                    // program runs: a game ended and the next started
    int boxes = 0;                   // boxes answered
    std::map<QString, int> windows;  // how often each kind of window opened
    std::map<QString, int> eventsOn; // how many events each kind of window (or a box, a menu) got
};

// Plays one seed in a fresh folder, in this process; needs a MonkeyApplication.
Outcome play(const Options& options);

// Sees every event the game's objects get: the monkey learns of windows, boxes and game
// timers as they come, and of what was open when a timer pass began.
class MonkeyApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace gx::monkey
