// The frame the two main windows share, so the game's main window stays in place on the
// screen while it switches between idle and betting.
#pragma once

class QWidget;

namespace gx {

// The inner area below the menu bar, in twips: room for the logo under the dividing line.
inline constexpr int mainInnerWidth = 9180;
inline constexpr int mainInnerHeight = 5700;

// Gives window a layout with room for the menu bar, places it at the main windows' place
// (1320, 1680 twips from the screen's top left) and returns the fixed-size inner area in
// which controls stand at their twips positions.
QWidget* mainWindowInner(QWidget* window);

} // namespace gx
