// Fakes for window tests: recorded message boxes and a whole game context in a fresh folder.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>

#include <deque>
#include <functional>

#include "filebytes.h"
#include "testcore.h"
#include "ui/context.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx::test {

// Records every box and answers questions from a queue (No once the queue is empty).
class RecordingMessages : public Messages {
public:
    struct Box {
        QString text;
        QString title;
        bool question = false;
        QString spoken; // what a screen reader hears instead of the text; empty: the text
    };
    void info(const QString& text, const QString& title = QString()) override;
    void tell(const QString& text, const QString& spoken) override;
    bool ask(const QString& text) override;

    QList<Box> boxes;
    std::deque<bool> answers;
    // Runs while a box is "open": a test looks at the game as the player would then.
    std::function<void(const Box&)> onBox;
    QStringList texts() const;
};

// A game context for one test: a fresh working folder, recorded boxes, scripted chance and
// a real Shell whose end is recorded instead of ending the test program.
struct GameFixture {
    GameFixture();
    // The game's chance from this generator instead of the script, for as long as the fixture lives.
    explicit GameFixture(Random& chance);
    ~GameFixture();
    WorkingFolder folder;
    RecordingMessages messages;
    ScriptedRandom random;
    Shell shell;
    Context context;
    bool ended = false;
};

// The game as the player runs it: real boxes, scripted chance, in a fresh folder.
struct RealGame {
    RealGame();
    ~RealGame();
    WorkingFolder folder;
    BoxMessages messages;
    ScriptedRandom random;
    Shell shell;
    Context context{shell, messages, random};
};

// "pl11.dat" … "pl43.dat" in the canonical order.
QStringList slotFiles();
// The class names of the game's windows the player can see, sorted.
QStringList visibleWindows();

// The note beside a name box that names the letters it left out; empty when none is shown.
QString refusalNote(const QWidget* box);

// Runs the event loop until every queued call and due zero-time timer has run.
void settle(int ms = 0);

} // namespace gx::test
