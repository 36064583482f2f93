// "Come to the front": a second start in the folder of a running game asks that game to
// bring its window up, since the player who started it wants to see the game.
#pragma once

#include <QObject>

#include <string>

class QSocketNotifier;

namespace gx {

// A local socket in the abstract namespace, named after the game's folder (its folder lock's
// key), so it leaves no file in any folder and goes with the process. A connection is the
// whole request: nothing is read from it, so nobody can tell the game anything else this way.
class FrontRequests : public QObject {
    Q_OBJECT
public:
    // Listens for requests to the game in the folder with this key.
    explicit FrontRequests(const std::string& folderKey, QObject* parent = nullptr);
    ~FrontRequests() override;
    // False when another process listens under this key already.
    bool listening() const { return fd_ >= 0; }

    // Asks the game in the folder with this key to come to the front, without waiting for it;
    // false when no game listens there.
    static bool ask(const std::string& folderKey);

signals:
    // Once for the requests that came together.
    void requested();

private:
    void acceptAll();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace gx
