#include "shell.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "accessibility.h"
#include "announcer.h"
#include "gametimer.h"
#include "modalguard.h"

#include <algorithm>

namespace gx {

Shell::Shell()
{
    // The window that has the focus is the one the player is using.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        for (const auto& [kind, window] : windows_)
            if (window && focused && window->windowHandle() == focused)
                noteUsed(window);
    });
}

void Shell::track(std::type_index kind, QWidget* window)
{
    windows_[kind] = window;
    noteUsed(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Checked once the handler that closed the window has returned, so a hand-over
    // (close this window, open that one) never ends the game half-way.
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &Shell::checkEnd); });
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

Shell::~Shell() = default;

void Shell::exitGame()
{
    if (ending_)
        return;
    QWidget* front = frontWindow();
    if (!screenReaderListens() || !front) {
        closeAll();
        return;
    }
    // A word before the game ends, said by the window in front, which stays as it is meanwhile:
    // the game stands still first, so no betting timer runs on under the good-bye.
    ending_ = true;
    GameTimer::stopAll();
    endingHold_ = std::make_unique<ModalGuard>();
    qApp->installEventFilter(this);
    //: Spoken by a screen reader, never shown.
    const QString goodBye = tr("The game ends. Good bye.");
    Announcer::of(front)->say(goodBye);
    QTimer::singleShot(Announcer::speakingTime(goodBye) + endingMargin, this, &Shell::closeAll);
}

bool Shell::eventFilter(QObject* watched, QEvent* event)
{
    // While the good-bye is said, no key, click or shortcut reaches the game.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return QObject::eventFilter(watched, event);
    }
}

void Shell::closeAll()
{
    ending_ = false;
    qApp->removeEventFilter(this);
    for (auto& [kind, window] : windows_) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    windows_.clear();
    endingHold_.reset();
    if (!ended_) {
        ended_ = true;
        emit gameEnded();
    }
}

void Shell::noteUsed(QWidget* window)
{
    std::erase_if(used_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
    used_.emplace_back(window);
}

void Shell::toFront(QWidget* window)
{
    noteUsed(window);
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

QWidget* Shell::frontWindow() const
{
    const auto front = std::find_if(used_.rbegin(), used_.rend(),
                                    [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
    return front == used_.rend() ? nullptr : front->data();
}

void Shell::bringToFront()
{
    QWidget* front = frontWindow();
    if (!front)
        return;
    toFront(front);
    // A box stays above the window it asks over; the game waits for its answer.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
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
