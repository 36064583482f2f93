#include "messages.h"

#include <QApplication>
#include <QMessageBox>

#include "gametimer.h"

namespace gx {

namespace {
// The box stands over the game's window in front, so it is read where the player looks.
QWidget* owner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* front = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w))
            front = w;
    return front;
}

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    ModalGuard guard;
    QMessageBox box(icon, title, text, buttons, owner());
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
