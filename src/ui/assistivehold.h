// Assistive technology keeps to the modal rule too.
//
// A screen reader, voice control or a switch acts on a control through the accessibility
// layer, not with the mouse: it presses a button, toggles an option button, chooses a menu item,
// sets a scroll bar. Qt holds off a click on a window below a modal box, but not such an action,
// so the control's handler would run under the box (and a window closed that way would be
// destroyed under its own box). While a box is open, an action on a control, a menu item or a
// window outside the box does nothing, as a click there would; the box's own buttons act.
//
// The hook is an accessibility factory, installed once (installAccessibility() does it, after
// the game's own factory): for buttons, menu bars, menus and their items, scroll bars and
// sliders, and the game's windows, it wraps the interface Qt (or the game's factory) builds and passes everything through except the
// actions and value changes, which it holds off under a box. Text boxes are left to whichever
// interface the game gives them; an action of theirs that changes their text should ask
// assistiveActionHeld() first.
#pragma once

class QObject;
class QWidget;

namespace gx {

// Installs the hold; more calls change nothing.
void holdAssistiveActionsUnderBoxes();

// True while an assistive action on this control (or menu item, or window) must do nothing:
// a box is open and the control is not part of it.
bool assistiveActionHeld(const QWidget* control);

} // namespace gx
