// The help window: the page's texts, and where the scroll bar puts the page.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>
#include <QWheelEvent>

#include "rules/bets.h"
#include "support/fakes.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/readingtext.h"
#include "ui/look.h"
#include "windows/frmHelp.h"

using namespace gx;

namespace {

// Checks the help window from outside: every test opens it through a fresh fixture, moves the
// scroll bar or the caret, then compares widget places, texts or carets with fixed expectations.
// The table below gives each item's place in twips, and verifyPageAt turns a scroll position into
// the place each item must then have. Layout tests go through that check, while the reading tests
// work on the window's reader, whose lines and caret are offsets into one text. Both meet where
// reading on must scroll the page.
struct Item {
    const char* name;
    int left, top; // twips from the page's top left
};
// The nine page items and their places at scroll position 0.
constexpr Item items[] = {{"L", 120, 120},    {"L1", 120, 1320},   {"L2", 120, 2520},
                          {"L3a", 120, 3360}, {"P1", 1440, 4320},  {"L3b", 120, 6480},
                          {"P2", 1440, 7800}, {"L3c", 120, 10300}, {"L4", 120, 11900}};

// Looks the widget up by its object name, so the names in the table must match those the window
// sets. A name with no match gives null, which verifyPageAt checks before it uses the widget.
QWidget* item(frmHelp* w, const char* name)
{
    return w->findChild<QWidget*>(QString::fromLatin1(name));
}

// The item's place as the viewport shows it.
QRect inViewport(frmHelp* w, QWidget* item)
{
    // Mapping through Frame1 adds up the offsets of all parents between, so a moved page shows in
    // the result although the item's own position within the page stays the same.
    return QRect(item->mapTo(w->Frame1, QPoint(0, 0)), item->size());
}

// Every item stands 100 twips per step above its place at position 0.
void verifyPageAt(frmHelp* w, int steps)
{
    // At step 103 the page has moved 10300 twips: L3c, placed at 10300, must stand at the
    // viewport's top edge, and L4 at 11900 must stand 1600 twips below it. A failed check leaves
    // only this helper; the calling test runs on, but is still reported as failed.
    for (const Item& i : items) {
        QWidget* widget = item(w, i.name);
        QVERIFY2(widget, i.name);
        // The item's place and the page's shift are converted separately and then subtracted,
        // since the page moves as one piece. Converting the difference in one go could round to
        // another pixel.
        QCOMPARE(inViewport(w, widget).top(), twips(i.top) - twips(100 * steps));
        QCOMPARE(inViewport(w, widget).left(), twips(i.left));
    }
}

bool visible(frmHelp* w, const char* name)
{
    // An item counts as visible only when it lies wholly inside the viewport; one cut off at an
    // edge does not.
    return w->Frame1->rect().contains(inViewport(w, item(w, name)));
}

} // namespace

// Qt Test runs the private slots in their declared order and calls a slot ending in _data first to
// fill the rows of its namesake. Each test builds its own fixture, so no scroll position or caret
// carries over to the next.
class tst_frmHelp : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void textsFitTheirPlaces();
    void opensAtTheTop();
    void arrowAndTrackClicks_data();
    void arrowAndTrackClicks();
    void lastStepShowsTheEndOfSectionFour();
    void draggedThumbMovesThePage();
    void wheelAndKeysTurnTheScrollBar();
    void pictures();
    void openingAgainRaisesTheSameWindow();
    void readByLineAndParagraph();
    void readingMovesThePageAlong();
    void theReadingTellsWhatEveryBetPays();
    void escapeLeaves();
};

void tst_frmHelp::texts_data()
{
    // Holds the object name of the label to look up, not its text.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");

    QTest::newRow("title") << "Label1"
                           << "Gallivex - Help Index";
    QTest::newRow("contents") << "L"
                              << "1. System Requirements\n2. Foreword\n3. Playing the game\n4. Followers";
    QTest::newRow("1") << "L1"
                       << "1. System Requirements\nPentium min. 30MHz\nMicrosoft Windows 95/98\nMaus\n"
                          "Qt 6 run-time libraries";
    QTest::newRow("2") << "L2"
                       << "2. Foreword\nGallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The "
                          "sense of the game is to get the most money.";
    QTest::newRow("3a") << "L3a"
                        << "3. Playing the game\nAfter programstart you can see an info window and then the main "
                           "window. Start a new game by clicking 'New Game' in the 'File' folder. Enter now the "
                           "number of the human players and select their names.";
    QTest::newRow("3b") << "L3b"
                        << "What you see now is the Race Option window. Here you can enter your bets and insets. You "
                           "don't have to enter a higher inset as your own capital. If you have choosed the horse and "
                           "the place of it and the inset, click on 'Place Horse' to enter your second bet.\nNote: If "
                           "you don't want to make a bet, click on 'Ready with Placing' and your bets are finished.";
    // The comparison is exact to the character: the two spaces in "will  run" belong to the
    // expected text.
    QTest::newRow("3c") << "L3c"
                        << "In the next window 10 horses will  run to win the race. In the window 'Top Horses' you can "
                           "see which horse on which distance the best horse is. After the race you see the race "
                           "results and the new capital of every player. If a player has no money then he will be "
                           "shut from the game. If a player thinks he has got a lot of money he can add himself in the "
                           "High Score-list by clicking 'Add To High Score' in the 'File' folder.\nLot of fun by "
                           "playing whishes Brannoc.";
    QTest::newRow("4") << "L4"
                       << "4. Followers\nGallivex was long tested and checked on errors. If you discover on or if you "
                          "have a question to the game, contact:\nSee the readme file for details.";
}

void tst_frmHelp::texts()
{
    QFETCH(QString, item);
    QFETCH(QString, text);

    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    // The fetched variable hides the helper function of the same name here, so the label is looked
    // up directly. The search covers the whole window, which also finds the title, Label1, that is
    // not in the table of page items.
    auto* label = w->findChild<QLabel*>(item);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
}

void tst_frmHelp::textsFitTheirPlaces()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    for (const Item& i : items) {
        auto* label = qobject_cast<QLabel*>(item(w, i.name));
        if (!label)
            continue;
        // Wrapped at its width, no line of the text falls below the label's place.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2 of %3")
                                .arg(i.name)
                                .arg(label->heightForWidth(label->width()))
                                .arg(label->height())));
    }
    // The title is measured by its size hint, in both directions, as it has to fit its place
    // without being wrapped to a width.
    QVERIFY(w->Label1->sizeHint().height() <= w->Label1->height());
    QVERIFY(w->Label1->sizeHint().width() <= w->Label1->width());
}

void tst_frmHelp::opensAtTheTop()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    QCOMPARE(w->VScroll1->minimum(), 0);
    // With 100 twips a step, 103 steps move the page by 10300 twips at most.
    QCOMPARE(w->VScroll1->maximum(), 103);
    QCOMPARE(w->VScroll1->value(), 0);
    verifyPageAt(w, 0);
    QVERIFY(visible(w, "L"));
    QVERIFY(visible(w, "L1"));
    QVERIFY(visible(w, "L2"));
    // Section 3's text may already show in part; it must not be wholly inside the viewport yet.
    QVERIFY(!visible(w, "L3a"));
    // The viewport clips the page: every item lies inside it.
    for (const Item& i : items)
        QVERIFY(w->Frame1->isAncestorOf(item(w, i.name)));
}

void tst_frmHelp::arrowAndTrackClicks_data()
{
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<int>("steps");

    const int down = QAbstractSlider::SliderSingleStepAdd;
    const int up = QAbstractSlider::SliderSingleStepSub;
    const int trackDown = QAbstractSlider::SliderPageStepAdd;
    const int trackUp = QAbstractSlider::SliderPageStepSub;
    QTest::newRow("one down") << QList<int>{down} << 1;
    QTest::newRow("down and up again") << QList<int>{down, up} << 0;
    // The bar stops at its minimum, so a step up from 0 must neither give -1 nor shift the page
    // down.
    QTest::newRow("up at the top stays") << QList<int>{up} << 0;
    QTest::newRow("three down, one up") << QList<int>{down, down, down, up} << 2;
    // Two track clicks reach 2 only if the bar's page step is 1, the same as its single step.
    QTest::newRow("track click is one step") << QList<int>{trackDown, trackDown} << 2;
    QTest::newRow("track up") << QList<int>{down, down, trackUp} << 1;
}

void tst_frmHelp::arrowAndTrackClicks()
{
    QFETCH(QList<int>, actions);
    QFETCH(int, steps);

    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    for (int action : actions)
        w->VScroll1->triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(w->VScroll1->value(), steps);
    verifyPageAt(w, steps);
}

void tst_frmHelp::lastStepShowsTheEndOfSectionFour()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    for (int click = 0; click < 103; ++click)
        w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w->VScroll1->value(), 103);
    verifyPageAt(w, 103);
    QVERIFY(visible(w, "L4"));

    // One click beyond the range: the value stays at 103, and the page must not move on without
    // it.
    w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w->VScroll1->value(), 103);
    verifyPageAt(w, 103);
}

void tst_frmHelp::draggedThumbMovesThePage()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    // With tracking on, the value follows the thumb while it is still held. Without it the page
    // would move only when the thumb is let go.
    QVERIFY(w->VScroll1->hasTracking());

    // A drag delivers its positions one after the other, many steps apart.
    w->VScroll1->setSliderDown(true);
    w->VScroll1->setSliderPosition(50);
    w->VScroll1->setSliderDown(false);
    QCOMPARE(w->VScroll1->value(), 50);
    verifyPageAt(w, 50);

    // A single step after the jump shows that the page stands where the value says, with nothing
    // left over from the drag.
    w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    verifyPageAt(w, 51);

    // A jump backwards over 50 steps, from 51 to 1, must land as exactly as a single step.
    w->VScroll1->setValue(1);
    verifyPageAt(w, 1);
    w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    verifyPageAt(w, 0);

    w->VScroll1->setValue(103);
    verifyPageAt(w, 103);
    QVERIFY(visible(w, "L4"));
}

void tst_frmHelp::wheelAndKeysTurnTheScrollBar()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    // A turn of the wheel over the page comes up to the window from the text under it.
    const QPointF at = w->L2->mapTo(w, w->L2->rect().center());
    // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user, which
    // scrolls down.
    QWheelEvent down(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(w, &down);
    // How many steps a notch makes depends on the system's wheel setting, so the test only asks
    // for some movement and measures the keys from the value reached.
    const int afterWheel = w->VScroll1->value();
    QVERIFY(afterWheel > 0);
    verifyPageAt(w, afterWheel);

    QTest::keyClick(w->VScroll1, Qt::Key_PageDown);
    verifyPageAt(w, afterWheel + 1);
    QTest::keyClick(w->VScroll1, Qt::Key_Up);
    verifyPageAt(w, afterWheel);
}

void tst_frmHelp::pictures()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    QCOMPARE(w->P1->resource(), QStringLiteral(":/help/betting.svg"));
    QCOMPARE(w->P2->resource(), QStringLiteral(":/help/race.svg"));
    for (Picture* picture : {w->P1, w->P2}) {
        // The file is loaded a second time here, independent of the widget, to prove that the
        // resource exists and parses.
        QSvgRenderer svg(picture->resource());
        QVERIFY2(svg.isValid(), qPrintable(picture->resource()));
        // Drawn at its place's own shape, so nothing is stretched.
        const QSizeF shape = svg.viewBoxF().size();
        // Compares width divided by height, with a little room because the place is in whole
        // pixels. For example, a drawing of ratio 1.5 may fill 301 by 200 (1.505) but not 310 by
        // 200 (1.55). The cast to double keeps the second division from being done in integers.
        QVERIFY(qAbs(shape.width() / shape.height() - double(picture->width()) / picture->height()) < 0.02);
    }
}

void tst_frmHelp::openingAgainRaisesTheSameWindow()
{
    test::GameFixture f;
    auto* first = f.shell.open<frmHelp>();
    first->VScroll1->setValue(7);
    // The same pointer must come back, and step 7 must survive: opening an open window does not
    // reset its page.
    QCOMPARE(f.shell.open<frmHelp>(), first);
    verifyPageAt(first, 7);
    first->close();
    test::settle();
    // A new opening shows the page at its top.
    auto* second = f.shell.open<frmHelp>();
    // The position is checked rather than the pointer, since a new window may be given the address
    // of a deleted one.
    QCOMPARE(second->VScroll1->value(), 0);
    verifyPageAt(second, 0);
}

namespace {
QString lineAtCaret(ReadingText* reader)
{
    // Asks through the accessibility interface, as a screen reader would, instead of reading the
    // widget's own lines. The reader must offer an interface with text, as neither pointer is
    // checked.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(reader);
    int start = 0, end = 0;
    return iface->textInterface()->textAtOffset(reader->caret(), QAccessible::LineBoundary, &start, &end);
}
} // namespace

// The page is read in its own order, a line of the page at a time and a paragraph at a time: the
// lines tile the text, each no wider than its label, and Ctrl+Down says the next paragraph whole.
void tst_frmHelp::readByLineAndParagraph()
{
    installAccessibility();
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    w->show();
    ReadingText* reader = w->reader;
    QCOMPARE(w->focusWidget(), reader);
    QCOMPARE(QAccessible::queryAccessibleInterface(reader)->role(), QAccessible::EditableText);
    QVERIFY(QAccessible::queryAccessibleInterface(reader)->state().readOnly);
    // The line break belongs to the line it ends, which is why the expected text carries it.
    QCOMPARE(lineAtCaret(reader), QStringLiteral("Gallivex - Help Index\n"));
    QTest::keyClick(reader, Qt::Key_Down);
    QCOMPARE(lineAtCaret(reader), QStringLiteral("1. System Requirements\n"));

    const std::vector<ReadingText::Line>& lines = reader->lines();
    int expectedStart = 0;
    for (const ReadingText::Line& line : lines) {
        // Each line has to start where the one before ended, so there is neither a gap nor an
        // overlap. If the first line is the title with its line break, 22 characters, the second
        // must start at 22.
        QCOMPARE(line.start, expectedStart);
        QVERIFY(line.end >= line.start);
        expectedStart = line.end;
        QVERIFY(QFontMetrics(w->L->font())
                    .horizontalAdvance(reader->text().mid(line.start, line.end - line.start).trimmed())
                <= line.place.width());
    }
    // Closes the chain: the last line ends exactly at the end of the text, so no character is left
    // out.
    QCOMPARE(expectedStart, static_cast<int>(reader->text().size()));
    // Section 3's long first paragraph wraps into several lines, as on the page.
    const int foreword = static_cast<int>(reader->text().indexOf(QStringLiteral("After programstart")));
    // Both phrases stand in the same paragraph with no line break between them, so different line
    // numbers can only come from wrapping.
    QVERIFY(reader->lineAt(foreword) < reader->lineAt(reader->text().indexOf(QStringLiteral("Enter now"))));

    // Ctrl+Down: the next paragraph, said whole.
    reader->setCaret(foreword);
    QTest::keyClick(reader, Qt::Key_Down, Qt::ControlModifier);
    // None of the page's labels holds this text. On the page the item after L3a is the picture P1,
    // so the reading has words where a sighted reader sees a drawing.
    QCOMPARE(reader->caret(), static_cast<int>(reader->text().indexOf(QStringLiteral("The betting window"))));
    // The caret moves at once, but the speech may come later, so it is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(Announcer::of(w)->lastSaid(), QStringLiteral("The betting window"), 3000);
    QTest::keyClick(reader, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(reader->caret(), foreword);
    QTRY_VERIFY_WITH_TIMEOUT(Announcer::of(w)->lastSaid().startsWith(QStringLiteral("After programstart")), 3000);
    // End and Home stay on the line; Ctrl+End goes to the end.
    QTest::keyClick(reader, Qt::Key_End);
    // A line's end offset is also the start of the next line, so the line number is compared: End
    // must not let the caret slip onto the following line.
    QCOMPARE(reader->lineAt(reader->caret()), reader->lineAt(foreword));
    QTest::keyClick(reader, Qt::Key_Home);
    QCOMPARE(reader->caret(), foreword);
    QTest::keyClick(reader, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(reader->caret(), static_cast<int>(reader->text().size()));
}

// Reading on shows the line read: the scroll bar, and the page with it, follow in whole steps.
void tst_frmHelp::readingMovesThePageAlong()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    ReadingText* reader = w->reader;
    // The contents list at the top also names "4. Followers"; searching from the end finds the
    // section's own heading. The loop below presses Down until the caret reaches it, and relies on
    // each press moving the caret on.
    const int followers = static_cast<int>(reader->text().lastIndexOf(QStringLiteral("4. Followers\n")));
    while (reader->caret() < followers)
        QTest::keyClick(reader, Qt::Key_Down);
    QVERIFY(w->VScroll1->value() > 0);
    verifyPageAt(w, w->VScroll1->value());
    const QRect line = reader->lines()[reader->lineAt(reader->caret())].place;
    // The line's place is in page coordinates, and the page's y is negative once scrolled, so its
    // negation is the first page row in view. With the page at -300 and a viewport 200 high, the
    // line must lie between 300 and 500.
    QVERIFY(line.top() >= -w->Page->y());
    QVERIFY(line.bottom() <= -w->Page->y() + w->Frame1->height());
    QTest::keyClick(reader, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w->VScroll1->value(), 0);
    verifyPageAt(w, 0);
}

void tst_frmHelp::theReadingTellsWhatEveryBetPays()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHelp>();
    const QString text = w->reader->text();
    for (QLabel* label : {w->L, w->L1, w->L2, w->L3a, w->L3b, w->L3c, w->L4})
        QVERIFY2(text.contains(label->text()), qPrintable(label->objectName()));
    // The line breaks at both ends make this match a whole line. A winning stake of 10 brings back
    // 80, a gain of 70, because the stake is part of the payment.
    QVERIFY(text.contains(QStringLiteral("\nWin: pays 8 times the stake, the stake included.\n")));
    QVERIFY(text.contains(QStringLiteral("\nPool 1, places 7 to 8: pays 5 times the stake, the stake included.\n")));
    QVERIFY(text.contains(QStringLiteral("\nPool 2, places 4 to 6: pays 3 times the stake, the stake included.\n")));
    QVERIFY(text.contains(QStringLiteral("\nPool 3, places 6 to 10: pays 2 times the stake, the stake included.\n")));
    // Ties the text to the table of bet kinds: a kind added there without its own line here fails
    // the count, as would the same words used anywhere else in the text.
    QCOMPARE(text.count(QStringLiteral(": pays ")), static_cast<int>(betKinds.size()));
    QVERIFY(text.contains(QStringLiteral("A bet that loses costs its stake.")));
}

void tst_frmHelp::escapeLeaves()
{
    // From the text and from the scroll bar alike.
    for (bool fromScrollBar : {false, true}) {
        test::GameFixture f;
        // The guarded pointer turns null if the window is deleted on closing, so the wait below
        // can accept either a deleted or a hidden window.
        QPointer<frmHelp> w = f.shell.open<frmHelp>();
        w->show();
        // The cast gives both branches of the choice a common type, as the scroll bar and the
        // reader are different widget classes.
        QTest::keyClick(fromScrollBar ? static_cast<QWidget*>(w->VScroll1) : w->reader, Qt::Key_Escape);
        QTRY_VERIFY(!w || !w->isVisible());
    }
}

// Supplies the main function with the application object that widgets need. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(tst_frmHelp)
#include "tst_frmHelp.moc"
