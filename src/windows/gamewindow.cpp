/*
 * Gives windows a fixed-size dialog frame, deletes them once closed, refuses the desktop's close
 * request where there is no close box, and lets Enter press a button.
 */
#include "gamewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/look.h"

namespace gx {

GameWindow::GameWindow(Context& context, const QString& caption, bool closeBox)
    : QWidget(nullptr), ctx(context), closeBox_(closeBox)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
}

void GameWindow::setInnerSizeTwips(int width, int height)
{
    setFixedSize(twips(width), twips(height));
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // Spontaneous events come from the window system, Alt+F4 for instance; close() called by the
    // program still goes through without a close box.
    if (!closeBox_ && event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace gx

namespace gx {

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button || !button->isEnabled()) {
        button = nullptr;
        // Reached when the focus is on no enabled button. The loop has no break, so the last match
        // in child order wins.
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
