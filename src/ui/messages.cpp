#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "gametimer.h"

namespace gx {

namespace {
bool canOwnBox(const QWidget* w)
{
    return w && w->isVisible() && !qobject_cast<const QMessageBox*>(w);
}

// The window a box belongs to and stands over: the window whose handler shows it. A timer
// pass is its timer's window's, whichever window the player has brought forward meanwhile;
// a click or a key is the active window's. A handler that closed its own window and opened
// the next one shows its box over the one it opened.
QWidget* owner()
{
    if (QWidget* pass = GameTimer::passWindow(); canOwnBox(pass))
        return pass;
    if (QWidget* active = QApplication::activeWindow(); canOwnBox(active))
        return active;
    QWidget* front = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (canOwnBox(w))
            front = w;
    return front;
}

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    ModalGuard guard;
    QMessageBox box(icon, title, text, buttons, owner());
    // The buttons speak the game's language even where Qt's own translations are missing.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QCoreApplication::translate("gx::Messages", "OK"));
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("gx::Messages", "&Yes"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QCoreApplication::translate("gx::Messages", "&No"));
    box.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void BoxMessages::info(const QString& text, const QString& title)
{
    showBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

bool BoxMessages::ask(const QString& text)
{
    return showBox(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace gx
