#include "gamewindow.h"

#include <QCloseEvent>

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
    if (!closeBox_ && event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace gx
