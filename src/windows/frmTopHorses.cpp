// The top horses window: a fixed table of best times, ruled into five columns.
#include "frmTopHorses.h"

#include "ui/announcer.h"

#include <QPainter>

#include "ui/escapekey.h"
#include "ui/look.h"

namespace gx {

namespace {

// One row of the table. The times stay text and are shown as written, so nothing here parses,
// compares or sorts them, and the rows appear in the order of the array.
struct TopHorse {
    const char* name;
    const char* times[3]; // 1, 2 and 3 miles: minutes, a colon, a blank, two digits
};

// Best times of the game's own legend: the race does not read them.
constexpr TopHorse topHorses[10] = {
    {"Barbie Girl", {"1: 36", "1: 55", "1: 52"}}, {"Black Woman", {"1: 11", "1: 17", "2: 27"}},
    {"Dark Marry", {"2: 28", "2: 18", "1: 55"}},  {"E.T.", {"2: 10", "2: 10", "2: 10"}},
    {"Floyd", {"1: 29", "1: 49", "2: 00"}},       {"Flying Queen", {"2: 05", "1: 10", "1: 50"}},
    {"Louis", {"2: 17", "2: 32", "2: 32"}},       {"Outbreak", {"2: 18", "2: 22", "1: 08"}},
    {"Simon", {"1: 59", "2: 02", "2: 12"}},       {"The Duke", {"1: 30", "1: 31", "1: 35"}},
};

// Column edges in twips from the table's left: row number, name, three times.
constexpr int columnLeft[6] = {0, 540, 2340, 3300, 4260, 5220};
constexpr int headHeight = 330; // twips
constexpr int rowTop = 360;     // twips: top of row 1, below the rule under the heads
constexpr int rowHeight = 240;  // twips
// The head takes 360 twips and ten rows of 240 take 2400; the last 30 keep row ten off the bottom
// frame, 2790 in all.
constexpr int tableHeight = rowTop + 10 * rowHeight + 30;

const QColor paper{250, 250, 240};
const QColor ink{32, 32, 32};

// The table's ground and its thin rules.
class RuledTable : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), paper);
        painter.setPen(QPen(ink, 1));
        // Only the four inner edges, 540 to 4260, are ruled here; the outer edges 0 and 5220
        // belong to the frame drawn last.
        for (int c = 1; c < 5; ++c)
            painter.drawLine(twips(columnLeft[c]), 0, twips(columnLeft[c]), height());
        painter.drawLine(0, twips(headHeight), width(), twips(headHeight));
        // A one-pixel pen draws a rectangle's right and bottom sides one pixel beyond its size, so
        // without the -1 both would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* cell(QWidget* table, const QString& text, int column, int top, int height, Qt::Alignment align,
             const QFont& font)
{
    const int pad = 75; // twips between a rule and the text beside it
    return makeLabel(table, text,
                     {.place = twipsRect(columnLeft[column] + pad, top,
                                         columnLeft[column + 1] - columnLeft[column] - 2 * pad, height),
                      .font = font,
                      .colour = ink,
                      .alignment = align | Qt::AlignVCenter});
}

} // namespace

frmTopHorses::frmTopHorses(Context& context) : GameWindow(context, gameCaption(), true)
{
    setInnerSizeTwips(columnLeft[5] + 480, 840 + tableHeight + 840);
    setAccessibleName(tr("Top Horses")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    Label1 = new QLabel(tr("Top Horses"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 120, columnLeft[5] + 240, 660));
    Label1->setAlignment(Qt::AlignCenter);
    makeTitle(Label1, 20);

    Table1 = new RuledTable(this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Table1->setGeometry(twipsRect(240, 840, columnLeft[5], tableHeight));

    QFont rowFont = font();
    rowFont.setPointSizeF(9);
    QFont headFont = rowFont;
    headFont.setBold(true);

    lblHead[0] = lblRow[0] = lblHorse[0] = nullptr;
    lblTime[0].fill(nullptr);
    static const char* const heads[4] = {nullptr, QT_TR_NOOP("1 Mile"), QT_TR_NOOP("2 Miles"), QT_TR_NOOP("3 Miles")};
    for (int mile = 1; mile <= 3; ++mile) {
        lblHead[mile] = cell(Table1, tr(heads[mile]), mile + 1, 0, headHeight, Qt::AlignHCenter, headFont);
        lblHead[mile]->setObjectName(QStringLiteral("lblHead[%1]").arg(mile));
    }
    for (int row = 1; row <= 10; ++row) {
        const TopHorse& horse = topHorses[row - 1];
        const int top = rowTop + (row - 1) * rowHeight;
        lblRow[row] = cell(Table1, QStringLiteral("%1.").arg(row), 0, top, rowHeight, Qt::AlignRight, headFont);
        lblRow[row]->setObjectName(QStringLiteral("lblRow[%1]").arg(row));
        lblHorse[row] = cell(Table1, QString::fromLatin1(horse.name), 1, top, rowHeight, Qt::AlignLeft, rowFont);
        lblHorse[row]->setObjectName(QStringLiteral("lblHorse[%1]").arg(row));
        lblTime[row][0] = nullptr;
        for (int mile = 1; mile <= 3; ++mile) {
            lblTime[row][mile] = cell(Table1, QString::fromLatin1(horse.times[mile - 1]), mile + 1, top, rowHeight,
                                      Qt::AlignHCenter, rowFont);
            lblTime[row][mile]->setObjectName(QStringLiteral("lblTime[%1][%2]").arg(row).arg(mile));
        }
    }

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(240 + columnLeft[5] / 2 - 720, 840 + tableHeight + 240, 1440, 420));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmTopHorses::cmdOK_Click);
    onEscape({cmdOK}, [this] { close(); });

    // A screen reader reads the title and the button as the window opens: the table is said too.
    QStringList rows;
    for (int row = 1; row <= 10; ++row)
        //: Spoken by a screen reader, never shown.
        rows << tr("%1 %2: %3, %4, %5")
                    .arg(lblRow[row]->text(), lblHorse[row]->text(), lblTime[row][1]->text(), lblTime[row][2]->text(),
                         lblTime[row][3]->text());
    //: Spoken by a screen reader, never shown.
    Announcer::of(this)->say(
        tr("Best times at %1, %2 and %3: %4.")
            .arg(lblHead[1]->text(), lblHead[2]->text(), lblHead[3]->text(), rows.join(QStringLiteral("; "))));
}

void frmTopHorses::cmdOK_Click()
{
    close();
}

} // namespace gx
