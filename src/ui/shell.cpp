#include "shell.h"

#include <QTimer>

namespace gx {

Shell::Shell() = default;

void Shell::track(std::type_index kind, QWidget* window)
{
    windows_[kind] = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Checked once the handler that closed the window has returned, so a hand-over
    // (close this window, open that one) never ends the game half-way.
    connect(window, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, &Shell::checkEnd);
    });
}

QWidget* Shell::findOpen(std::type_index kind) const
{
    auto it = windows_.find(kind);
    if (it == windows_.end() || !it->second || !it->second->isVisible())
        return nullptr;
    return it->second;
}

bool Shell::anyOpen() const
{
    for (const auto& [kind, window] : windows_)
        if (window && window->isVisible())
            return true;
    return false;
}

void Shell::exitGame()
{
    for (auto& [kind, window] : windows_) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    windows_.clear();
    if (!ended_) {
        ended_ = true;
        emit gameEnded();
    }
}

void Shell::checkEnd()
{
    if (ended_ || anyOpen())
        return;
    ended_ = true;
    emit gameEnded();
}

} // namespace gx
