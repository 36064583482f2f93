// The player names dialog: shows the names of "namen.dat" and writes them back on OK.
#include "frmPlayerNames.h"

#include "state/statefiles.h"
#include "ui/announcer.h"
#include "ui/escapekey.h"
#include "ui/namebox.h"
#include "ui/look.h"

namespace gx {

frmPlayerNames::frmPlayerNames(Context& context) : GameWindow(context, gameCaption(), true)
{
    setInnerSizeTwips(4800, 3600);
    setAccessibleName(tr("Player Names")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    Label1 = new QLabel(tr("Player Names"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 120, 4560, 660));
    Label1->setAlignment(Qt::AlignCenter);
    makeTitle(Label1, 20);

    static const char* const captions[4] = {QT_TR_NOOP("Player One:"), QT_TR_NOOP("Player Two:"),
                                            QT_TR_NOOP("Player Three:"), QT_TR_NOOP("Player Four:")};
    QFont rowFont = font();
    rowFont.setPointSizeF(10);
    QFont captionFont = rowFont;
    captionFont.setBold(true);
    txt[0] = nullptr;
    for (int i = 0; i < 4; ++i) {
        const int top = 960 + i * 480;
        QLineEdit* box = txt[i + 1] = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt%1").arg(i + 1));
        box->setGeometry(twipsRect(1860, top, 2700, 360));
        box->setFont(rowFont);
        makeNameBox(box);
        Label2[i] = makeLabel(this, tr(captions[i]),
                              {.name = QStringLiteral("Label2[%1]").arg(i),
                               .place = twipsRect(240, top, 1560, 360),
                               .font = captionFont,
                               .colour = Qt::white,
                               .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                               .captionOf = box});
    }

    cmdNameaenderung = new QPushButton(tr("OK"), this);
    cmdNameaenderung->setObjectName(QStringLiteral("cmdName\u00e4nderung"));
    cmdNameaenderung->setGeometry(twipsRect(840, 2940, 1320, 420));
    cmdNameaenderung->setDefault(true);
    connect(cmdNameaenderung, &QPushButton::clicked, this, &frmPlayerNames::cmdNameaenderung_Click);

    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(2640, 2940, 1320, 420));
    connect(Command2, &QPushButton::clicked, this, &frmPlayerNames::Command2_Click);

    setTabOrder(txt[1], txt[2]);
    setTabOrder(txt[2], txt[3]);
    setTabOrder(txt[3], txt[4]);
    setTabOrder(txt[4], cmdNameaenderung);
    setTabOrder(cmdNameaenderung, Command2);
    txt[1]->setFocus();
    // Escape leaves the dialog open, as it always has; by ear a key that does nothing is a
    // puzzle, so the two ways out are said.
    onEscape({txt[1], txt[2], txt[3], txt[4], cmdNameaenderung, Command2}, [this] {
        //: Spoken by a screen reader, never shown.
        Announcer::of(this)->answer(tr("OK keeps the names, Cancel leaves them."));
    });

    Form_Load();
}

void frmPlayerNames::Form_Load()
{
    const state::Names names = state::readNames();
    for (int p = 1; p <= 4; ++p) {
        const std::string& name = names[p - 1];
        // The length is passed along, so the whole string is taken, even past a zero byte.
        txt[p]->setText(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
}

void frmPlayerNames::cmdNameaenderung_Click()
{
    // Taken as they stand: an empty name is the player's choice.
    state::Names names;
    // The reverse of Form_Load: box p goes back to names[p - 1] as Latin-1. All four are gathered
    // before the single write, including those left unchanged.
    for (int p = 1; p <= 4; ++p)
        names[p - 1] = txt[p]->text().toLatin1().toStdString();
    state::writeNames(names);
    close();
}

void frmPlayerNames::Command2_Click()
{
    // Nothing is written, so the stored names stay and the edits are dropped with the window.
    close();
}

} // namespace gx
