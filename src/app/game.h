// One run of the game: its services, the failure report for the state files, the first window.
#pragma once

#include <QObject>
#include <QStringList>

#include "state/folderlock.h"
#include "ui/clockrandom.h"
#include "ui/context.h"
#include "ui/messages.h"
#include "ui/shell.h"
#include "unsavedreport.h"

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
    ~Game() override;
    // Opens the start window, whose load writes the start values. False when another game
    // runs in this folder: then nothing is written, the running game is asked to come to the
    // front, the player is told, and this run has nothing more to do.
    [[nodiscard]] bool start();
    Shell& shell() { return shell_; }

private:
    // What the standings key says: every player's name and money, and in the betting window whose turn.
    QString standings() const;
    state::FolderLock folder_; // taken first, held for the whole run
    ClockRandom random_;
    BoxMessages messages_;
    Shell shell_;
    Context context_{shell_, messages_, random_};
    UnsavedReport unsaved_{messages_};
};

} // namespace gx
