// What a screen reader says of the menus beyond their captions. Orca names a menu of a Qt menu
// bar nowhere and takes an item that opens a submenu for a plain one, since the toolkit gives
// them the roles of plain items; so the game says it in the items' descriptions (which nothing
// draws): a menu, as it opens, names itself with its first item ("New Game. File menu."), and an
// item that opens a submenu says so ("Racing Speed. submenu, Right opens it.").
#pragma once

class QAction;
class QMenuBar;
class QString;

namespace gx {

// Gives the menus of the bar, and their submenus, those words.
void nameMenusAloud(QMenuBar* bar);

// What a screen reader reads as the item's description: kept in its status tip, which the game's
// windows, having no status bar, never show.
QString spokenDescription(const QAction* item);

} // namespace gx
