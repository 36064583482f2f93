// The frame the two main windows share, so the game's main window stays in place on the
// screen while it switches between idle and betting.
#pragma once

class QWidget;

namespace gx {

class Picture;

// The inner area below the menu bar, in twips: room for the logo under the dividing line.
inline constexpr int mainInnerWidth = 9180;
inline constexpr int mainInnerHeight = 5700;

// Gives window a layout with room for the menu bar, places it at the main windows' place
// (1320, 1680 twips from the screen's top left) and returns the fixed-size inner area in
// which controls stand at their twips positions.
QWidget* mainWindowInner(QWidget* window);

// The dividing lines and the logo that both main windows show in the inner area's lower left.
struct MainFrame {
    QWidget* Line1;  // across the whole window, 4025 twips from the top
    QWidget* Line2;  // from Line1 down to the bottom, 2640 twips from the left
    Picture* Image1; // the game's logo; a click on it opens the info window
};
MainFrame buildMainFrame(QWidget* inner);

} // namespace gx
