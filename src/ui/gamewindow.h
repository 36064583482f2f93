// What every window of the game shares: its services, its fixed size and its close box.
#pragma once

#include <QWidget>

#include "ui/context.h"

namespace gx {

class GameWindow : public QWidget {
    Q_OBJECT
public:
    // closeBox: whether the title bar offers a close box. A window without one refuses
    // to be closed by the player (Alt+F4 too); the game closes it with close().
    GameWindow(Context& context, const QString& caption, bool closeBox);
    // The caption of most of the game's windows, "Gallivex Version 1.00" in the player's language.
    static QString gameCaption();

protected:
    // Fixes the size of the window's inner area, in twips.
    void setInnerSizeTwips(int width, int height);
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the focused button, else the window's default button, as in a dialog box.
    void keyPressEvent(QKeyEvent* event) override;
    // A window that did not place itself opens over the middle of the main window's place.
    void showEvent(QShowEvent* event) override;

    Context& ctx;

private:
    bool closeBox_;
};

} // namespace gx
