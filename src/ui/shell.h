// The set of open windows: opens, finds and closes them, and decides when the game ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "context.h"

namespace gx {

class ModalGuard;

class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;
    void setContext(Context& context) { context_ = &context; }

    // A new window of this kind, or the open one raised to the front.
    template <class W> W* open()
    {
        if (W* w = find<W>()) {
            toFront(w);
            return w;
        }
        W* w = new W(*context_);
        track(typeid(W), w);
        w->show();
        return w;
    }
    // The open window of this kind, or nullptr.
    template <class W> W* find() const { return static_cast<W*>(findOpen(typeid(W))); }
    // Closes the window of this kind if it is open.
    template <class W> void close()
    {
        if (QWidget* w = findOpen(typeid(W)))
            w->close();
    }
    // True while any window of the game is open.
    bool anyOpen() const;
    // Ends the game: every window closes, nothing more runs. With a screen reader listening the
    // game first says good-bye, standing still meanwhile (no timer pass, no key or click, no
    // assistive action acts); without one it ends at once.
    void exitGame();
    // True from exitGame() on.
    bool ending() const { return ending_ || ended_; }
    // Brings the game's window that the player used last up in front of other programs,
    // and the box open over it, if any, above it again.
    void bringToFront();

signals:
    // The last window has closed, or exitGame(): the program should end now.
    void gameEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeAll();
    // The window the player used last that is still open, or nullptr.
    QWidget* frontWindow() const;
    // How long the good-bye stands beyond its own speaking time, in ms: the screen reader takes
    // it up a moment after it is shown.
    static constexpr int endingMargin = 700;
    void track(std::type_index kind, QWidget* window);
    QWidget* findOpen(std::type_index kind) const;
    void checkEnd();
    void toFront(QWidget* window);
    void noteUsed(QWidget* window);

    Context* context_ = nullptr;
    std::map<std::type_index, QPointer<QWidget>> windows_;
    std::vector<QPointer<QWidget>> used_; // the open windows, the one used last at the back
    bool ended_ = false;
    bool ending_ = false;
    std::unique_ptr<ModalGuard> endingHold_; // assistive actions do nothing while the game ends
};

} // namespace gx
