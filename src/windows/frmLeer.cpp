#include "frmLeer.h"

#include <QVBoxLayout>

#include "frmInfo.h"
#include "mainwindow.h"
#include "ui/look.h"
#include "ui/shell.h"

namespace gx {

frmLeer::frmLeer(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true)
{
    QWidget* inner = mainWindowInner(this);
    menu = new GameMenu(ctx, this, GameMenu::Host::Idle);

    Line1 = new QWidget(inner);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(0, twips(4025) - 2, twips(mainInnerWidth), 4);
    paintBackground(Line1, Qt::black);

    Line2 = new QWidget(inner);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setGeometry(twips(2640) - 2, twips(4025), 4, twips(mainInnerHeight - 4025));
    paintBackground(Line2, Qt::black);

    Image1 = new Picture(QStringLiteral(":/logo.svg"), inner);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(30, 4080, 2550, 1560));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setAccessibleName(QStringLiteral("Gallivex"));
    connect(Image1, &Picture::clicked, this, &frmLeer::Image1_Click);
}

void frmLeer::Image1_Click()
{
    ctx.shell.open<frmInfo>();
}

} // namespace gx
