#include "frmChoosing.h"

#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "frmHaupt.h"
#include "rules/venues.h"
#include "state/statefiles.h"
#include "ui/look.h"
#include "ui/shell.h"
#include "ui/translation.h"

namespace gx {

namespace {

// Breaks a button caption into lines no wider than width. The blanks before the first word
// fill whole lines of their own, so they push the venue's name down below the picture; the
// words after them wrap at blanks, and every inner blank takes its width (the blanks
// between a name and its distance put the distance on a line of its own).
QStringList wrapCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    const QChar blank = QLatin1Char(' ');
    qsizetype lead = 0;
    while (lead < caption.size() && caption[lead] == blank)
        ++lead;
    const int blankLines = width > 0 ? (static_cast<int>(lead) * metrics.horizontalAdvance(blank) + width - 1) / width
                                     : 0;
    QStringList lines(blankLines, QString());

    QString line;
    bool full = false; // a blank did not fit: the next word starts a new line
    for (qsizetype i = lead; i < caption.size();) {
        if (caption[i] == blank) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + blank) <= width)
                line += blank;
            else if (!line.isEmpty())
                full = true;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < caption.size() && caption[end] != blank)
            ++end;
        const QString word = caption.mid(i, end - i);
        if (line.isEmpty()) {
            line = word;
        } else if (!full && metrics.horizontalAdvance(line + word) <= width) {
            line += word;
        } else {
            lines << line.trimmed();
            line = word;
        }
        full = false;
        i = end;
    }
    if (!line.isEmpty())
        lines << line.trimmed();
    return lines;
}

// A command button whose caption wraps inside it; QPushButton draws one line only. The
// caption stays the button's text, so keys and screen readers see the whole caption.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);

        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2 + 2;
        const QRect area = rect().adjusted(margin, margin, -margin, -margin);
        const QStringList lines = wrapCaption(text(), fontMetrics(), area.width());
        const int lineHeight = fontMetrics().lineSpacing();
        const int block = lineHeight * static_cast<int>(lines.size());
        // Centred like any button caption; a caption taller than the button loses its
        // leading blank lines, never the name at its end.
        int top = area.top() + (area.height() - block) / 2;
        if (block > area.height())
            top = area.bottom() + 1 - block;
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        for (const QString& line : lines) {
            painter.drawText(QRect(area.left(), top, area.width(), lineHeight), Qt::AlignCenter, line);
            top += lineHeight;
        }
    }
};

struct Place {
    int buttonLeft, buttonTop, pictureLeft, pictureTop;
};
// Venue n's button and picture, left and top in twips.
constexpr std::array<Place, 8> places = {{
    {0, 0, 0, 0},
    {120, 1320, 360, 1440},
    {1680, 1320, 1920, 1440},
    {3240, 1320, 3480, 1440},
    {4800, 1320, 5040, 1440},
    {840, 2760, 1080, 2900},
    {2400, 2760, 2640, 2900},
    {3960, 2760, 4200, 2900},
}};

} // namespace

frmChoosing::frmChoosing(Context& context) : GameWindow(context, gameCaption(), false)
{
    setInnerSizeTwips(6405, 4350);
    setAccessibleName(tr("Choosing the Place")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    //: Ten blanks end the first line: the label is just wide enough for the words before them.
    const QString caption = tr("Choose the Place for          the next Race");
    Label1 = new QLabel(caption, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    makeTitle(Label1, 20);
    // Just wide enough for its first line, so the ten blanks send "the next Race" to the second.
    const QFontMetrics title(Label1->font());
    const QString firstLine = caption.section(QString(10, QLatin1Char(' ')), 0, 0) + QStringLiteral("  ");
    const int titleWidth = title.horizontalAdvance(firstLine);
    Label1->setGeometry((twips(6405) - titleWidth) / 2, twips(120), titleWidth, twips(1080));

    QFont captionFont = font();
    captionFont.setPointSizeF(9.75);
    captionFont.setBold(true);
    for (int n = 1; n <= venueCount; ++n) {
        const Place& at = places[n];
        const QByteArray text = ruleText("gx::venues", *choosingButtonText(n)).toUtf8();
        cmd[n] = new WrappingButton(QString::fromStdString(choosingButtonCaption(n, text.toStdString())), this);
        cmd[n]->setObjectName(QStringLiteral("cmd%1").arg(n));
        cmd[n]->setFont(captionFont);
        cmd[n]->setGeometry(twipsRect(at.buttonLeft, at.buttonTop, 1485, n == 1 ? 1380 : 1365));
        connect(cmd[n], &QPushButton::clicked, this, [this, n] { venue_Click(n); });
    }
    // Made after the buttons, so each lies over its button and takes its own clicks.
    for (int n = 1; n <= venueCount; ++n) {
        const Place& at = places[n];
        Picture[n] = new gx::Picture(QStringLiteral(":/venues/venue%1.svg").arg(n), this);
        Picture[n]->setObjectName(QStringLiteral("Picture%1").arg(n));
        Picture[n]->setGeometry(twipsRect(at.pictureLeft, at.pictureTop, 975, 495));
        Picture[n]->setCursor(Qt::PointingHandCursor);
        Picture[n]->setAccessibleName(ruleText("gx::venues", *venueCaption(n)));
        connect(Picture[n], &gx::Picture::clicked, this, [this, n] { venue_Click(n); });
    }
    cmd[1]->setFocus();

    Form_Load();
}

void frmChoosing::Form_Load()
{
    // The next race's betting window opens afresh once the venue is picked.
    ctx.shell.close<frmHaupt>();
}

void frmChoosing::venue_Click(int n)
{
    // A race chosen by hand must not settle bets that an earlier game left in the slots.
    state::emptyAllBetSlots();
    state::writeVenue(n);
    close();
    ctx.shell.open<frmHaupt>();
}

} // namespace gx
