// The set of open windows: opens, finds and closes them, and decides when the game ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <typeindex>
#include <vector>

#include "context.h"

namespace gx {

class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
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
    // Ends the game at once: every window closes, nothing more runs.
    void exitGame();
    // Brings the game's window that the player used last up in front of other programs,
    // and the box open over it, if any, above it again.
    void bringToFront();

signals:
    // The last window has closed, or exitGame(): the program should end now.
    void gameEnded();

private:
    void track(std::type_index kind, QWidget* window);
    QWidget* findOpen(std::type_index kind) const;
    void checkEnd();
    void toFront(QWidget* window);
    void noteUsed(QWidget* window);

    Context* context_ = nullptr;
    std::map<std::type_index, QPointer<QWidget>> windows_;
    std::vector<QPointer<QWidget>> used_; // the open windows, the one used last at the back
    bool ended_ = false;
};

} // namespace gx
