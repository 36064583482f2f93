// The info window: fixed text; OK, Enter or the close box close it (Escape does not).
#include "frmInfo.h"

#include "ui/announcer.h"

#include "ui/look.h"

namespace gx {

namespace {
QLabel* infoLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, double pointSize,
                  bool bold, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return makeLabel(parent, text,
                     {.name = QString::fromLatin1(name),
                      .place = place,
                      .pointSize = pointSize,
                      .bold = bold,
                      .colour = Qt::white,
                      .alignment = alignment});
}

// A rule across the window, drawn in the dark shade of the teal with a light edge below.
QWidget* rule(QWidget* parent, const char* name, int top)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    // Position and width are in twips, but the height is in pixels: the line stays two pixels
    // thick at whatever scale the twips are converted.
    line->setGeometry(twips(120), twips(top), twips(4800), 2);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, look::teal.darker(200));
    line->setPalette(palette);
    // A plain child widget does not fill its background by itself; without this the palette colour
    // would not show.
    line->setAutoFillBackground(true);
    auto* edge = new QWidget(parent);
    // Starts at the converted top plus the line's two pixels, so the light edge touches the dark
    // line without a gap.
    edge->setGeometry(twips(120), twips(top) + 2, twips(4800), 1);
    paintBackground(edge, look::teal.lighter(160));
    // The caller gets the dark line alone. The edge belongs to the parent and is deleted with it,
    // but it would not follow if the line were moved or hidden.
    return line;
}
} // namespace

frmInfo::frmInfo(Context& context) : GameWindow(context, tr("Info..."), true)
{
    setInnerSizeTwips(5040, 2880);
    setAccessibleName(tr("Info")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    Picture1 = new Picture(QStringLiteral(":/logo.svg"), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(120, 120, 1785, 1092)); // the logo's own 255 x 156 shape
    Picture1->setAccessibleName(QStringLiteral("Gallivex"));

    Label1 = infoLabel(this, "Label1", QStringLiteral("Gallivex"), twipsRect(2160, 90, 2760, 420), 15, true);
    Label2 = infoLabel(this, "Label2", tr("Version 1.00"), twipsRect(2160, 510, 2760, 240), 9, false);
    Label3 = infoLabel(this, "Label3", tr("December 2026"), twipsRect(2160, 750, 2760, 240), 9, false);
    Label5 = infoLabel(this, "Label5", tr("by the Gallivex developers"), twipsRect(2160, 990, 2760, 240), 9, false);

    Line1 = rule(this, "Line1", 1350);
    Label4 = infoLabel(this, "Label4", tr("Windows 95/98 Version"), twipsRect(120, 1440, 4800, 360), 10, true,
                       Qt::AlignCenter);
    Line2 = rule(this, "Line2", 1890);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(720, 2160, 3600, 450));
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &frmInfo::Command1_Click);
    // A screen reader reads only some of the lines as the window opens: they are said in their order.
    QStringList lines;
    for (const QLabel* label : {Label1, Label2, Label3, Label5, Label4})
        lines << label->text();
    Announcer::of(this)->say(lines.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

void frmInfo::Command1_Click()
{
    close();
}

} // namespace gx
