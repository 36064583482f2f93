// The front requests over a local socket. Plain POSIX sockets: Qt Network, loaded for this one
// connection, would add about 2 MB to the game's resident memory and a millisecond or two to
// its start-up.
#include "frontrequests.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace gx {

namespace {

// The abstract name: a leading NUL byte, then the text, no terminating NUL.
socklen_t address(const std::string& folderKey, sockaddr_un& a)
{
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    const std::string name = "net.gallivex.Gallivex/front/" + folderKey;
    const std::size_t length = std::min(name.size(), sizeof a.sun_path - 1);
    std::memcpy(a.sun_path + 1, name.data(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

} // namespace

FrontRequests::FrontRequests(const std::string& folderKey, QObject* parent) : QObject(parent)
{
    sockaddr_un a;
    const socklen_t length = address(folderKey, a);
    fd_ = newSocket();
    if (fd_ < 0)
        return;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&a), length) != 0 || ::listen(fd_, 8) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FrontRequests::acceptAll);
}

FrontRequests::~FrontRequests()
{
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

void FrontRequests::acceptAll()
{
    int accepted = 0;
    for (int c; (c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++accepted)
        ::close(c);
    if (accepted > 0)
        emit requested();
}

bool FrontRequests::ask(const std::string& folderKey)
{
    sockaddr_un a;
    const socklen_t length = address(folderKey, a);
    const int fd = newSocket();
    if (fd < 0)
        return false;
    // A local connection is made at once, or refused at once when nobody listens (or the
    // listener's queue is full): the second start never waits on the running game.
    const bool made = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), length) == 0;
    ::close(fd);
    return made;
}

} // namespace gx
