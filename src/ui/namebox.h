// The name boxes the dialogs share: a name typed in any alphabet, kept as the state files hold it.
#pragma once

#include <QList>
#include <QString>

class QLineEdit;

namespace gx {

// A name as the state files can hold it: one byte of Latin-1 a letter.
struct Latin1Name {
    QString kept;    // every letter in Latin-1, each other one written as its nearest Latin-1 letter(s)
    QString refused; // the letters that have no such form (a Chinese letter, an emoji), in order
    struct Written {
        QString letter, form;
        bool operator==(const Written&) const = default;
    };
    QList<Written> written; // each letter outside Latin-1 that took another form, once, in order
};
// "Iris İşığı é" is kept as "Iris Isigi é", "Łódź" as "Lódz"; "Ann 山" keeps "Ann " and refuses
// "山". A mark without its letter, an invisible format character and a control character (a
// tab, a line break) leave without a word, and so do blanks before the first letter, which the
// files do not read back. With room given, no more letters than that are kept, and the letters
// after them are neither kept nor refused.
Latin1Name latin1Form(const QString& text, qsizetype room = -1);

// A name box: at most 15 characters, shown as they will be stored while they are typed. A
// letter the files cannot hold takes its nearest Latin-1 form, which a screen reader is told
// ("Ł is written as L."); one without such a form is left out, a note beside the box (and to a
// screen reader) says which, and the typing goes on.
void makeNameBox(QLineEdit* box);

} // namespace gx
