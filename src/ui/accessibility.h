// How the game meets a screen reader, beside what is drawn: its accessible interfaces installed,
// the windows' roles, what reaches the screen reader and when, the arrow keys of a button group.
#pragma once

#include <QList>

#include <optional>

class QAbstractButton;
class QAccessibleEvent;
class QWidget;

namespace gx {

// How a screen reader announces a window: a dialog, or the frame of a main window.
enum class WindowRole { Dialog, Frame };

// Installs the game's own accessible interfaces and the hold of assistive actions under a box
// (assistivehold.h), in the order that lets the hold wrap the others, and the speaking keys;
// called once, before the first window. Windows take the role given by setScreenReaderRole;
// every QLineEdit answers the word, line and character calls of a screen reader itself, since
// the toolkit's own answer can loop forever.
void installAccessibility();

// The game's handler of the toolkit's accessibility news: sends the news on to the screen reader
// unless it is news a player cannot use (of a window not yet shown or active, a text box's
// selection as the focus moves); true when sent.
bool passToScreenReader(QAccessibleEvent* event);

// A box that opens as the window or box before it goes is often taken silently by a screen reader,
// which then reads only the button that has the focus: markWindowGone() when a window or box has
// gone, windowJustWent() says whether one went a moment ago.
void markWindowGone();
bool windowJustWent();

// Whether assistive technology (a screen reader) listens to the game now. A test without a
// display that could carry one says whether to take one as listening; nullopt: ask the toolkit.
bool screenReaderListens();
void takeScreenReaderAsListening(std::optional<bool> listening);

// The role a screen reader gives this window (a top-level widget); set before it is shown.
void setScreenReaderRole(QWidget* window, WindowRole role);

// The arrow keys move within these buttons in the order given, as a screen reader reads them,
// not by where they stand: Down and Right to the next, Up and Left to the one before, round at
// the ends. The focus moves; a button that was chosen hands its choice on, as the toolkit does.
void arrowsInOrder(const QList<QAbstractButton*>& buttons);

// What a bet kind pays, as a screen reader says it: "pays 8 times the stake, the stake included".
QString spokenPay(int low, int high);

} // namespace gx
