// The help window: the page's offset always follows the scroll bar, however the value changed.
#include "frmHelp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include "rules/bets.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/look.h"
#include "frmHaupt.h"

namespace gx {

namespace {

const QColor paper{255, 253, 240};
const QColor ink{24, 24, 24};

// A rectangle with a border 7 pixels wide drawn round the outside of its place.
class BorderShape : public QWidget {
public:
    static constexpr int border = 7;
    using QWidget::QWidget;
    void setPlace(const QRect& place) { setGeometry(place.adjusted(-border, -border, border, border)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor shade = look::teal.darker(250);
        painter.fillRect(0, 0, width(), border, shade);
        painter.fillRect(0, height() - border, width(), border, shade);
        painter.fillRect(0, 0, border, height(), shade);
        painter.fillRect(width() - border, 0, border, height(), shade);
    }
};

QLabel* pageText(QWidget* page, const char* name, int left, int top, int width, int height, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8);
    return makeLabel(page, text,
                     {.name = QString::fromLatin1(name),
                      .place = twipsRect(left, top, width, height),
                      .font = font,
                      .colour = ink,
                      .alignment = Qt::AlignLeft | Qt::AlignTop,
                      .plainText = true,
                      .wordWrap = true});
}

Picture* pagePicture(QWidget* page, const char* name, const QString& resource, int left, int top, int width, int height,
                     const QString& description)
{
    auto* picture = new Picture(resource, page);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(twipsRect(left, top, width, height));
    picture->setAccessibleName(description);
    return picture;
}

} // namespace

frmHelp::frmHelp(Context& context) : GameWindow(context, gameCaption(), true)
{
    setInnerSizeTwips(6960, 4080);
    setAccessibleName(tr("Help Index")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    Label1 = new QLabel(tr("Gallivex - Help Index"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // A little taller than the old face needed: the stencil face's line is higher.
    Label1->setGeometry(twipsRect(240, 120, 6615, 480));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    makeTitle(Label1, 14, Qt::black);

    auto* shape = new BorderShape(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setPlace(twipsRect(120, 720, 6735, 3255));
    Shape1 = shape;

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 720, 6495, 3255));
    paintBackground(Frame1, paper);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(twipsRect(6600, 720, 255, 3255));
    VScroll1->setFocusPolicy(Qt::StrongFocus); // arrow and page keys step the page too
    VScroll1->setAccessibleName(tr("Scroll the help page"));

    Page = new QWidget(Frame1);
    Page->setObjectName(QStringLiteral("Page"));
    Page->setGeometry(twipsRect(0, 0, 6495, 13600));

    // As wide as section 1 below it: its longest heading is one line in this face too.
    L = pageText(Page, "L", 120, 120, 2175, 855,
                 tr("1. System Requirements\n2. Foreword\n3. Playing the game\n4. Followers"));
    L1 = pageText(Page, "L1", 120, 1320, 2175, 1095,
                  tr("1. System Requirements\nPentium min. 30MHz\nMicrosoft Windows 95/98\nMaus\n"
                     "Qt 6 run-time libraries"));
    L2 = pageText(Page, "L2", 120, 2520, 5775, 615,
                  tr("2. Foreword\nGallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. "
                     "The sense of the game is to get the most money."));
    L3a = pageText(Page, "L3a", 120, 3360, 5535, 855,
                   tr("3. Playing the game\nAfter programstart you can see an info window and then the "
                      "main window. Start a new game by clicking 'New Game' in the 'File' folder. Enter "
                      "now the number of the human players and select their names."));
    //: The help page's picture of the betting window, drawn with the window's texts in this language.
    P1 = pagePicture(Page, "P1", tr(":/help/betting.svg"), 1440, 4320, 3015, 2055, tr("The betting window"));
    L3b = pageText(Page, "L3b", 120, 6480, 5295, 1215,
                   tr("What you see now is the Race Option window. Here you can enter your bets and "
                      "insets. You don't have to enter a higher inset as your own capital. If you have "
                      "choosed the horse and the place of it and the inset, click on 'Place Horse' to "
                      "enter your second bet.\nNote: If you don't want to make a bet, click on 'Ready "
                      "with Placing' and your bets are finished."));
    //: The help page's picture of the race window, drawn with the window's texts in this language.
    P2 = pagePicture(Page, "P2", tr(":/help/race.svg"), 1440, 7800, 3015, 2295, tr("The race window"));
    L3c = pageText(Page, "L3c", 120, 10300, 5295, 1455,
                   tr("In the next window 10 horses will  run to win the race. In the window 'Top "
                      "Horses' you can see which horse on which distance the best horse is. After the "
                      "race you see the race results and the new capital of every player. If a player "
                      "has no money then he will be shut from the game. If a player thinks he has got a "
                      "lot of money he can add himself in the High Score-list by clicking 'Add To High "
                      "Score' in the 'File' folder.\nLot of fun by playing whishes Brannoc."));
    L4 = pageText(Page, "L4", 120, 11900, 5535, 1575,
                  tr("4. Followers\nGallivex was long tested and checked on errors. If you discover on or "
                     "if you have a question to the game, contact:\nSee the readme file for details."));

    connect(VScroll1, &QScrollBar::valueChanged, this, &frmHelp::VScroll1_Change);
    buildReader();
    Form_Load();
}

void frmHelp::buildReader()
{
    // Over the viewport, drawn nowhere: the page in reading order, the pictures by what they show,
    // and after it what the page leaves out, what each bet kind pays and the keys that speak.
    reader = new ReadingText(this, Page);
    reader->setGeometry(Frame1->geometry());
    //: Spoken by a screen reader, never shown.
    reader->setAccessibleName(tr("Help text"));
    Label1->setBuddy(reader); // the title is the text's caption
    const auto block = [this](const QWidget* item, const QString& text) {
        return ReadingText::Block{text, item->geometry(), L->font()};
    };
    QList<ReadingText::Block> blocks;
    // The title is read first, as the top of the page.
    blocks << ReadingText::Block{Label1->text(), QRect(L->x(), 0, L->width(), L->y()), L->font()};
    for (QLabel* label : {L, L1, L2, L3a})
        blocks << block(label, label->text());
    blocks << block(P1, P1->accessibleName());
    blocks << block(L3b, L3b->text());
    blocks << block(P2, P2->accessibleName());
    for (QLabel* label : {L3c, L4})
        blocks << block(label, label->text());
    //: Spoken by a screen reader, never shown.
    QStringList pays{tr("What the bets pay:")};
    for (const BetKind& kind : betKinds)
        // A bet kind and what it pays.
        //: Spoken by a screen reader, never shown.
        pays << tr("%1: %2.").arg(frmHaupt::spokenKind(kind), spokenPay(kind.low, kind.high));
    //: Spoken by a screen reader, never shown.
    pays << tr("A bet that loses costs its stake.");
    QRect below = L4->geometry();
    below.moveTop(below.bottom() + 1);
    pays << speakingKeysText();
    blocks << ReadingText::Block{pays.join(QLatin1Char('\n')), below, L->font()};
    reader->setBlocks(blocks);
    connect(reader, &ReadingText::lineReached, this, &frmHelp::showLine);
    reader->setFocus();
    setTabOrder(reader, VScroll1);
}

void frmHelp::showLine(const QRect& place)
{
    // The page follows the line being read, in whole steps, as far as the scroll bar goes.
    const auto offset = [](int value) { return twips(stepTwips * value); };
    int value = VScroll1->value();
    while (value > VScroll1->minimum() && place.top() < offset(value))
        --value;
    while (value < VScroll1->maximum() && place.bottom() > offset(value) + Frame1->height())
        ++value;
    VScroll1->setValue(value);
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the help, as it leaves the game's other small windows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    GameWindow::keyPressEvent(event);
}

void frmHelp::Form_Load()
{
    // One step for an arrow and for a click into the track alike: 100 twips each.
    VScroll1->setRange(0, 103);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(0);
    VScroll1_Change(0);
}

void frmHelp::wheelEvent(QWheelEvent* event)
{
    // The wheel over the page turns the scroll bar, which moves the page.
    QCoreApplication::sendEvent(VScroll1, event);
}

void frmHelp::VScroll1_Change(int value)
{
    // Follows every change, dragged thumb included, so the page never drifts from the bar.
    Page->move(0, -twips(stepTwips * value));
}

} // namespace gx
