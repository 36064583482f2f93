#include "messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "accessibility.h"
#include "gametimer.h"
#include "modalguard.h"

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

// Held over the window a box stands over: a window closed while its box is open goes only once
// the box has closed, so neither the box nor the handler waiting for its answer loses its window.
// The window's own deletion is swallowed and asked for again through a fresh object, whose
// deletion comes when the window's would have: back in the loop of the handler that showed the
// box. The window itself cannot ask twice: since Qt 6.7 a second deleteLater() posts nothing.
class KeepWhileBoxOpen : public QObject {
public:
    explicit KeepWhileBoxOpen(QWidget* window) : window_(window)
    {
        if (window)
            window->installEventFilter(this);
    }
    ~KeepWhileBoxOpen() override
    {
        if (!window_)
            return;
        window_->removeEventFilter(this);
        if (!deleteWanted_)
            return;
        auto* standIn = new QObject;
        connect(standIn, &QObject::destroyed, [window = window_] { delete window.data(); });
        standIn->deleteLater();
    }
    KeepWhileBoxOpen(const KeepWhileBoxOpen&) = delete;
    KeepWhileBoxOpen& operator=(const KeepWhileBoxOpen&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::DeferredDelete)
            return false;
        deleteWanted_ = true;
        return true;
    }

private:
    QPointer<QWidget> window_;
    bool deleteWanted_ = false;
};

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons, const QString& spoken = QString())
{
    ModalGuard guard;
    QWidget* window = owner();
    KeepWhileBoxOpen keep(window);
    // Owned by its window and watched: were the window to go all the same, the box would go
    // with it and the answer be "none", never freed twice.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, window);
    // The buttons speak the game's language even where Qt's own translations are missing.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->setText(QCoreApplication::translate("gx::Messages", "OK"));
    if (QAbstractButton* yes = box->button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("gx::Messages", "&Yes"));
    if (QAbstractButton* no = box->button(QMessageBox::No))
        no->setText(QCoreApplication::translate("gx::Messages", "&No"));
    // A box opening as the last one closes is often taken by a screen reader without a word but for
    // its focused button: the buttons carry the box's text, so the text is heard either way.
    const QString heard = spoken.isEmpty() ? text : spoken;
    // Words of its own for a screen reader: on the text and on a box without a title, which is
    // announced by its text. The text as shown stays in the tree as the label's description,
    // which assistive tools read as what the box shows.
    if (!spoken.isEmpty()) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setAccessibleName(spoken);
            label->setAccessibleDescription(text);
        }
        if (title.isEmpty())
            box->setAccessibleName(spoken);
    }
    if (windowJustWent())
        for (QAbstractButton* button : box->buttons())
            button->setAccessibleDescription(heard);
    box->setWindowModality(Qt::ApplicationModal);
    const int answer = box->exec();
    delete box.data();
    markWindowGone();
    return static_cast<QMessageBox::StandardButton>(answer);
}
} // namespace

void BoxMessages::info(const QString& text, const QString& title)
{
    showBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void BoxMessages::tell(const QString& text, const QString& spoken)
{
    showBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, spoken);
}

bool BoxMessages::ask(const QString& text)
{
    return showBox(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace gx
