// One run of the game: its services, the failure report for the state files, the first window.
#pragma once

#include <QObject>
#include <QStringList>

#include "ui/clockrandom.h"
#include "ui/context.h"
#include "ui/gametimer.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx {

// Names the program to the desktop and gives it its icon; call right after the QApplication.
void prepareApplication();

class Game : public QObject {
    Q_OBJECT
public:
    // Needs the QApplication; ends it when the game ends.
    Game();
    // Opens the start window, whose load writes the start values.
    void start();
    Shell& shell() { return shell_; }

private:
    void reportUnsaved(const QString& file);
    void showUnsaved();

    ClockRandom random_;
    BoxMessages messages_;
    Shell shell_;
    Context context_{shell_, messages_, random_};
    QStringList unsaved_;         // files not saved since the last report
    GameTimer* reportTimer_;      // shows the report once no box is open
};

} // namespace gx
