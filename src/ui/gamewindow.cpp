/*
 * Gives the game's windows their common frame and their dialog manners. The constructor's close
 * box choice decides the title bar flags and is kept, so that closeEvent can refuse the player's
 * other ways of closing. The first show places the window unless it was moved before, and Enter is
 * turned into a button click.
 */
#include "gamewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/look.h"

#include <QPoint>

namespace gx {

GameWindow::GameWindow(Context& context, const QString& caption, bool closeBox)
    : QWidget(nullptr), ctx(context), closeBox_(closeBox)
{
    // An accepted close deletes the window, so it must be created with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // A screen reader says "dialog" for every window but the main windows, which say "frame".
    setScreenReaderRole(this, WindowRole::Dialog);
    new Announcer(this);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
}

QString GameWindow::gameCaption()
{
    return tr("Gallivex Version 1.00");
}

void GameWindow::setInnerSizeTwips(int width, int height)
{
    setFixedSize(twips(width), twips(height));
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // A spontaneous close comes from the window system; the game's own close() is not spontaneous
    // and goes through.
    if (!closeBox_ && event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace gx

namespace gx {

void GameWindow::showEvent(QShowEvent* event)
{
    // move() sets WA_Moved, so a later show leaves the window where it is.
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        // The middle of the idle and betting windows (9300 x 5715 twips at 1320, 1680).
        const QPoint middle(twips(1320 + 9300 / 2), twips(1680 + 5715 / 2));
        // The middle is pixel (398, 302), so a window of 300 x 200 goes to (248, 202).
        move(middle - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button || !button->isEnabled()) {
        button = nullptr;
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->isDefault() && b->isVisible() && b->isEnabled())
                button = b;
    }
    if (button)
        button->click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace gx
