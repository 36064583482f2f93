// One run of the game: its services, the failure report for the state files, the first window.
#pragma once

#include <QObject>
#include <QStringList>

#include "state/folderlock.h"
#include "ui/clockrandom.h"
#include "ui/context.h"
#include "ui/gametimer.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx {

// Names the program to the desktop, gives it its icon and installs the translation for the
// desktop's language; call right after the QApplication.
void prepareApplication();

class Game : public QObject {
    Q_OBJECT
public:
    // Needs the QApplication; ends it when the game ends. Takes the working folder for this
    // run: one game per folder, so no other start there writes over this game's files.
    Game();
    // Opens the start window, whose load writes the start values. False when another game
    // runs in this folder: then nothing is written, the player is told, the running game is
    // asked to come to the front, and this run has nothing more to do.
    [[nodiscard]] bool start();
    Shell& shell() { return shell_; }

private:
    void reportUnsaved(const QString& file);
    void showUnsaved();

    state::FolderLock folder_;    // taken first, held for the whole run
    ClockRandom random_;
    BoxMessages messages_;
    Shell shell_;
    Context context_{shell_, messages_, random_};
    QStringList unsaved_;         // files not saved since the last report
    GameTimer* reportTimer_;      // shows the report once no box is open
};

} // namespace gx
