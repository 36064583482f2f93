// A text box as a screen reader reads it: the game answers every text call of a QLineEdit itself.
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace gx {

// The interface the game's accessibility factory gives a text box.
QAccessibleInterface* newTextBoxAccessible(QLineEdit* box);

// The accessible interface of a text box, for the tests: answers as a screen reader sees it.
QAccessibleInterface* textBoxAccessible(QLineEdit* box);

} // namespace gx
