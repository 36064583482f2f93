// Small input helpers the dialogs share: the Escape key and the name boxes.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace gx {

class Messages;

// Runs action when Escape (key code 27) is pressed while one of these controls has the focus;
// the shift state is not looked at, and every other key does its ordinary work.
void onEscape(std::initializer_list<QWidget*> controls, std::function<void()> action);

// A name as the state files can hold it: one byte of Latin-1 a letter.
struct Latin1Name {
    QString kept;    // every letter in Latin-1, each other one written as its nearest Latin-1 letter(s)
    QString refused; // the letters that have no such form (a Chinese letter, an emoji), in order
};
// "Iris İşığı é" is kept as "Iris Isigi é", "Łódź" as "Lódz"; "Ann 山" keeps "Ann " and refuses
// "山". A mark without its letter, and an invisible format character, leave without a word.
Latin1Name latin1Form(const QString& text);

// A name box: at most 15 characters, shown as they will be stored while they are typed. A
// letter the files cannot hold takes its nearest Latin-1 form; one without such a form is not
// taken, and a box through messages says which, once the typing handler has returned and no
// other box is open.
void makeNameBox(QLineEdit* box, Messages& messages);

} // namespace gx
