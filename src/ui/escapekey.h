// The Escape key of the dialogs that close or cancel on it.
#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace gx {

// Runs action when Escape (key code 27) is pressed while one of these controls has the focus;
// the shift state is not looked at, and every other key does its ordinary work.
void onEscape(std::initializer_list<QWidget*> controls, std::function<void()> action);

} // namespace gx
