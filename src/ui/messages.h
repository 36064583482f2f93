// Every modal message box of the game goes through Messages; tests replace it with a recorder.
#pragma once

#include <QString>

namespace gx {

class Messages {
public:
    virtual ~Messages() = default;
    // A box with an OK button.
    virtual void info(const QString& text, const QString& title = QString()) = 0;
    // A box with an OK button, heard by a screen reader as `spoken` (a name where the box shows a
    // seat); where nothing is heard, it is the box of info().
    virtual void tell(const QString& text, const QString& spoken)
    {
        (void)spoken;
        info(text);
    }
    // A box with Yes and No; true for Yes.
    virtual bool ask(const QString& text) = 0;
};

// Application-modal QMessageBox boxes that keep the game's timers still while they are open,
// and, with the hold that installAccessibility() installs, keep what assistive technology does
// to the windows below them from happening.
class BoxMessages : public Messages {
public:
    void info(const QString& text, const QString& title = QString()) override;
    void tell(const QString& text, const QString& spoken) override;
    bool ask(const QString& text) override;
};

} // namespace gx
