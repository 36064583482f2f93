#include "messages.h"

#include <QApplication>
#include <QMessageBox>

#include "gametimer.h"

namespace gx {

namespace {
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    ModalGuard guard;
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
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
