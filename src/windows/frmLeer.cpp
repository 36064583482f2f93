#include "frmLeer.h"

#include <QVBoxLayout>

#include "frmInfo.h"
#include "ui/mainwindow.h"
#include "ui/look.h"
#include "ui/shell.h"

namespace gx {

frmLeer::frmLeer(Context& context) : GameWindow(context, gameCaption(), true)
{
    QWidget* inner = mainWindowInner(this);
    setAccessibleName(tr("Gallivex, no game")); // what a screen reader calls the window
    menu = new GameMenu(ctx, this, GameMenu::Host::Idle);

    const MainFrame frame = buildMainFrame(inner);
    Line1 = frame.Line1;
    Line2 = frame.Line2;
    Image1 = frame.Image1;
    connect(Image1, &Picture::clicked, this, &frmLeer::Image1_Click);
    // The one control of the window holds the focus, so that a player who comes here (after the
    // start, a lost game or the menus) is somewhere, and Enter shows the info as a click does.
    Image1->setFocusPolicy(Qt::StrongFocus);
    //: Spoken by a screen reader, never shown.
    Image1->setAccessibleDescription(tr("Enter shows the info. The menus open with Alt."));
    Image1->setFocus();
}

void frmLeer::Image1_Click()
{
    ctx.shell.open<frmInfo>();
}

} // namespace gx
