// Small input helpers the dialogs share: the Escape key and name boxes that hold Latin-1 only.
#pragma once

#include <QValidator>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace gx {

// Runs action when Escape (key code 27) is pressed while one of these controls has the focus;
// the shift state is not looked at, and every other key does its ordinary work.
void onEscape(std::initializer_list<QWidget*> controls, std::function<void()> action);

// Refuses characters that one byte of Latin-1 cannot hold, so a stored name reads back as shown.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A name box: at most 15 characters, Latin-1 only.
void makeNameBox(QLineEdit* box);

} // namespace gx
