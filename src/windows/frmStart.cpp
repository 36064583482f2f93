#include "frmStart.h"

#include <QGuiApplication>
#include <QScreen>

#include "frmLeer.h"
#include "state/statefiles.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx {

frmStart::frmStart(Context& context) : GameWindow(context, QStringLiteral(" "), true)
{
    setInnerSizeTwips(5040, 3480);
    setAccessibleName(tr("Gallivex")); // what a screen reader calls the window

    Label3 = new QLabel(tr("Gallivex is created in:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(240, 180, 4560, 360));
    QFont heading = Label3->font();
    heading.setPointSizeF(11);
    heading.setBold(true);
    Label3->setFont(heading);

    Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twipsRect(0, 720, 5040, 1800));
    paintBackground(Shape1, look::bandGrey);

    Image1 = new Picture(QStringLiteral(":/tools.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(240, 840, 2340, 1560));
    Image1->setAccessibleName(tr("C++ and Qt"));

    Label1 = new QLabel(QStringLiteral("C++20\nQt 6 Widgets"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(2760, 1080, 2160, 1080));
    QFont tools = Label1->font();
    tools.setPointSizeF(12);
    tools.setBold(true);
    Label1->setFont(tools);

    Command1 = new QPushButton(tr("Start"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1800, 2820, 1440, 450));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &frmStart::Command1_Click);

    // The first window of the game stands in the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

void frmStart::Form_Load()
{
    // Every run begins with no game, Medium speed and the venue chosen by chance; the high
    // score list and the other files keep what earlier runs left. A write cut short by a crash
    // left its temporary file behind; it goes now, before it could ever be mistaken for a file.
    state::removeLeftoverTemporaries();
    state::writeStartValues();
}

void frmStart::Command1_Click()
{
    close();
    ctx.shell.open<frmLeer>();
    ctx.messages.info(tr("Choose 'New Game' from the File-Menu to start a new game."));
}

} // namespace gx
