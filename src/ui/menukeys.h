// The Alt key that opened a menu never closes it again.
//
// With a screen reader listening, every key goes to it first and comes back to the game a moment
// later, but Alt+F opens the File menu at once, from the menu bar's shortcut. A busy screen
// reader hands the Alt press back only after the menu has opened, and Alt pressed in an open
// menu closes it: the next key (N for a new game) then reaches no menu and is lost. So the one
// Alt press that came before the shortcut is set aside when it arrives after it; Alt pressed
// again, once released, closes the menu as ever.
#pragma once

namespace gx {

// Installs the rule for the whole program; more calls change nothing.
void keepMenusOpenedByAlt();

} // namespace gx
