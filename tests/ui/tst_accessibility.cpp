// What a screen reader gets: text boxes that answer every text call, window roles, the voice.
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include "support/fakes.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/textboxaccessible.h"
#include "ui/namebox.h"
#include "ui/messages.h"

using namespace gx;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

struct Piece {
    QString text;
    int start = -1;
    int end = -1;
};

enum class Call { Before, At, After };

Piece ask(QAccessibleTextInterface* t, Call call, int offset, QAccessible::TextBoundaryType boundary)
{
    Piece p;
    switch (call) {
    case Call::Before: p.text = t->textBeforeOffset(offset, boundary, &p.start, &p.end); break;
    case Call::At: p.text = t->textAtOffset(offset, boundary, &p.start, &p.end); break;
    case Call::After: p.text = t->textAfterOffset(offset, boundary, &p.start, &p.end); break;
    }
    return p;
}

const QList<QAccessible::TextBoundaryType> boundaries = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                         QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                         QAccessible::LineBoundary,     QAccessible::NoBoundary};

} // namespace

// Runs a step as its widget takes the focus, inside the toolkit's focus change.
class FocusInHook : public QObject {
public:
    FocusInHook(QWidget* widget, std::function<void()> step) : step_(std::move(step))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            step_();
        return false;
    }

private:
    std::function<void()> step_;
};

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installAccessibility(); }

    // Every call at every offset, before, at and after the text, comes back with a piece of
    // the text that lies inside it and says where it stands; the pieces at the offsets tile
    // the text without a gap. The toolkit's own answer to the word call never came back.
    void everyCallAnswersWithAPieceOfTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << QStringLiteral("7");
        QTest::newRow("a stake") << QStringLiteral("100");
        QTest::newRow("a default name") << QStringLiteral("Human 1");
        QTest::newRow("blanks around and between") << QStringLiteral("  Anne   Marie ");
        QTest::newRow("only blanks") << QStringLiteral("   ");
        QTest::newRow("punctuation") << QStringLiteral("E.T. & co.");
        QTest::newRow("fifteen letters") << QStringLiteral("\u00c4\u00e4\u00f6\u00fc\u00df abcdefghi");
    }
    void everyCallAnswersWithAPieceOfTheText()
    {
        QFETCH(QString, text);
        QLineEdit box;
        box.setText(text);
        QAccessibleInterface* iface = textBoxAccessible(&box);
        QVERIFY(iface);
        QAccessibleTextInterface* t = iface->textInterface();
        QVERIFY(t);
        const int length = static_cast<int>(text.size());
        QCOMPARE(t->characterCount(), length);
        for (QAccessible::TextBoundaryType boundary : boundaries) {
            int covered = 0;
            for (int offset = -1; offset <= length + 1; ++offset) {
                for (Call call : {Call::Before, Call::At, Call::After}) {
                    const Piece p = ask(t, call, offset, boundary);
                    QVERIFY2(p.start >= 0 && p.start <= p.end && p.end <= length,
                             qPrintable(
                                 QStringLiteral("%1 at %2: %3..%4").arg(boundary).arg(offset).arg(p.start).arg(p.end)));
                    QCOMPARE(p.text, text.mid(p.start, p.end - p.start));
                }
                const Piece at = ask(t, Call::At, offset, boundary);
                if (offset >= 0 && offset < length) {
                    QVERIFY(at.start <= offset && offset < at.end);
                    if (at.start == covered)
                        covered = at.end;
                }
            }
            QCOMPARE(covered, length);
        }
    }

    // What a screen reader reads at the caret: the whole line at the end of the box (the
    // toolkit read "10" for "100"), the word the caret stands in or after, one character.
    void readsAtTheCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("after");
        using A = QAccessible;
        QTest::newRow("line at the end") << "100" << 3 << A::LineBoundary << ""
                                         << "100"
                                         << "";
        QTest::newRow("line at the start") << "100" << 0 << A::LineBoundary << ""
                                           << "100"
                                           << "";
        QTest::newRow("word at the start") << "Human 1" << 0 << A::WordBoundary << ""
                                           << "Human "
                                           << "1";
        QTest::newRow("word in the blank") << "Human 1" << 5 << A::WordBoundary << ""
                                           << "Human "
                                           << "1";
        QTest::newRow("word at the last") << "Human 1" << 6 << A::WordBoundary << "Human "
                                          << "1"
                                          << "";
        QTest::newRow("word at the end") << "Human 1" << 7 << A::WordBoundary << "Human "
                                         << "1"
                                         << "";
        QTest::newRow("leading blanks") << "  Anne" << 1 << A::WordBoundary << ""
                                        << "  "
                                        << "Anne";
        QTest::newRow("character") << "100" << 1 << A::CharBoundary << "1"
                                   << "0"
                                   << "0";
        QTest::newRow("character at the end") << "100" << 3 << A::CharBoundary << "0"
                                              << ""
                                              << "";
        QTest::newRow("empty box") << "" << 0 << A::LineBoundary << ""
                                   << ""
                                   << "";
    }
    void readsAtTheCaret()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(QString, before);
        QFETCH(QString, at);
        QFETCH(QString, after);
        QLineEdit box;
        box.setText(text);
        QAccessibleTextInterface* t = textBoxAccessible(&box)->textInterface();
        QCOMPARE(ask(t, Call::Before, offset, boundary).text, before);
        QCOMPARE(ask(t, Call::At, offset, boundary).text, at);
        QCOMPARE(ask(t, Call::After, offset, boundary).text, after);
    }

    // A screen reader's edits go through the box's own rule: a name box keeps a letter as the
    // files will hold it and takes none that has no one-byte form, and the caret and selection
    // are the box's.
    void editsKeepTheBoxRules()
    {
        QLineEdit box;
        makeNameBox(&box);
        QAccessibleInterface* iface = textBoxAccessible(&box);
        QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
        QVERIFY(edit);
        edit->replaceText(0, 0, QStringLiteral("Anna"));
        QCOMPARE(box.text(), QStringLiteral("Anna"));
        edit->insertText(4, QStringLiteral("\u4e00"));
        QCOMPARE(box.text(), QStringLiteral("Anna"));
        edit->insertText(4, QStringLiteral(" \u0141"));
        QCOMPARE(box.text(), QStringLiteral("Anna L"));
        QCOMPARE(iface->textInterface()->cursorPosition(), 6);
        edit->deleteText(4, 6);
        QCOMPARE(box.text(), QStringLiteral("Anna"));
        iface->textInterface()->setSelection(0, 1, 3);
        int start = 0, end = 0;
        iface->textInterface()->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        QCOMPARE(iface->textInterface()->selectionCount(), 1);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Anna"));
        QVERIFY(iface->state().editable);
        QCOMPARE(iface->role(), QAccessible::EditableText);
    }

    // While a box is open, a screen reader's or voice control's edits of a text box below it are
    // held off, as typing is: the stake set under a box does not stay in it. Once the box has been
    // answered, edits go through again.
    void noEditBelowABox()
    {
        BoxMessages messages;
        QWidget window;
        auto* box = new QLineEdit(&window);
        window.show();
        QAccessibleInterface* iface = textBoxAccessible(box);
        QStringList underTheBox;
        QTimer::singleShot(50, [&] {
            iface->editableTextInterface()->replaceText(0, 0, QStringLiteral("100"));
            iface->editableTextInterface()->insertText(0, QStringLiteral("9"));
            iface->setText(QAccessible::Value, QStringLiteral("250"));
            underTheBox << box->text();
            QApplication::activeModalWidget()->close();
        });
        messages.info(QStringLiteral("Choose a horse !"));
        QCOMPARE(underTheBox, QStringList{QString()});
        iface->setText(QAccessible::Value, QStringLiteral("250"));
        QCOMPARE(box->text(), QStringLiteral("250"));
    }

    void windowsTakeTheirRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("expected");
        QTest::newRow("dialog") << int(WindowRole::Dialog) << int(QAccessible::Dialog);
        QTest::newRow("frame") << int(WindowRole::Frame) << int(QAccessible::Window);
    }
    void windowsTakeTheirRole()
    {
        QFETCH(int, role);
        QFETCH(int, expected);
        QWidget window;
        setScreenReaderRole(&window, static_cast<WindowRole>(role));
        window.setWindowTitle(QStringLiteral("Gallivex Version 1.00"));
        window.setAccessibleName(QStringLiteral("Next Race"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(int(iface->role()), expected);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Next Race"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Gallivex Version 1.00"));
    }

    // A box that opens as the window or box before it goes is often taken by a screen reader
    // without a word but for its focused button: then its buttons say the box's text too. A box
    // opened with nothing gone before it is read as a box, and its buttons say only what they are.
    void aBoxAfterOneGoneCarriesItsTextOnItsButtons_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("afterOneWent");
        QTest::newRow("a box after a box") << false << true;
        QTest::newRow("the quit question after a box") << true << true;
        QTest::newRow("a box long after") << false << false;
    }
    void aBoxAfterOneGoneCarriesItsTextOnItsButtons()
    {
        QFETCH(bool, question);
        QFETCH(bool, afterOneWent);
        BoxMessages messages;
        if (afterOneWent)
            markWindowGone();
        else
            QTest::qWait(1600); // longer than a screen reader takes to hear a key
        const QString text = QStringLiteral("Player Four bets...");
        QStringList descriptions;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                descriptions << b->accessibleDescription();
            box->buttons().first()->click();
        });
        if (question)
            messages.ask(text);
        else
            messages.info(text);
        QCOMPARE(descriptions.size(), question ? 2 : 1);
        for (const QString& d : descriptions)
            QCOMPARE(d, afterOneWent ? text : QString());
        // The box gone, the next one follows it.
        QVERIFY(windowJustWent());
    }

    // What a window says as it opens waits till it has settled and is said as one; later it is
    // said at once. The voice is a notification of no size.
    void theVoiceWaitsForTheWindowThenSpeaksAtOnce()
    {
        QWidget window;
        auto* voice = new Announcer(&window);
        window.resize(200, 100);
        window.show();
        QCOMPARE(Announcer::of(&window), voice);
        QCOMPARE(QAccessible::queryAccessibleInterface(voice)->role(), QAccessible::Notification);
        voice->say(QStringLiteral("Betting for the race at Boston."));
        voice->say(QStringLiteral("Anna, your turn: 5000 dollars."));
        QVERIFY(voice->lastSaid().isEmpty());
        QVERIFY(voice->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(
            voice->lastSaid(), QStringLiteral("Betting for the race at Boston. Anna, your turn: 5000 dollars."), 3000);
        QVERIFY(voice->isVisible());
        QCOMPARE(voice->size(), QSize(0, 0));
        // Settled, it speaks on the next pass of the event loop.
        voice->say(QStringLiteral("100 dollars on Floyd to win."));
        QCOMPARE(voice->lastSaid(), QStringLiteral("Betting for the race at Boston. Anna, your turn: 5000 dollars."));
        QTest::qWait(0);
        QCOMPARE(voice->lastSaid(), QStringLiteral("100 dollars on Floyd to win."));
    }

    // Words the next window says itself (the next race's venue) are said while their window is
    // open, and not handed on with the rest when it closes first.
    void wordsSaidWhileOpenStayBehind()
    {
        QWidget next;
        auto* voice = new Announcer(&next);
        next.show();
        voice->sayWhileOpen(QStringLiteral("Next Race is: Boston 1 Mile"));
        voice->say(QStringLiteral("Dora bets 300 dollars on Simon to win."));
        next.close();
        QWidget betting;
        auto* after = new Announcer(&betting);
        betting.show();
        after->say(QStringLiteral("Betting for the race at Boston 1 Mile."));
        QTRY_VERIFY_WITH_TIMEOUT(!after->lastSaid().isEmpty(), 3000);
        QCOMPARE(after->lastSaid(),
                 QStringLiteral("Dora bets 300 dollars on Simon to win. Betting for the race at Boston 1 Mile."));
        // Left open long enough, the window says them itself.
        QWidget again;
        auto* own = new Announcer(&again);
        again.show();
        own->sayWhileOpen(QStringLiteral("Next Race is: Boston 1 Mile"));
        QTRY_COMPARE_WITH_TIMEOUT(own->lastSaid(), QStringLiteral("Next Race is: Boston 1 Mile"), 3000);
    }

    // A window that closes as it speaks hands what was not yet read to the window opening in its place.
    void aClosingWindowsWordsAreSaidByTheNext_data()
    {
        QTest::addColumn<bool>("settled");    // the first window had settled when it spoke
        QTest::addColumn<int>("beforeClose"); // ms between its words and its end; -1: in the same pass
        QTest::addColumn<bool>("closed");     // closed, or only hidden
        QTest::addColumn<int>("beforeNext");  // ms between its end and the next window
        QTest::addColumn<QString>("expected");
        const QString both = QStringLiteral("Dora bets 300 dollars on Simon to win. The race is on.");
        const QString own = QStringLiteral("The race is on.");
        QTest::newRow("shown as it closes") << true << -1 << true << 0 << both;
        QTest::newRow("still waiting to be said") << false << -1 << true << 0 << both;
        QTest::newRow("shown a pass before") << true << 0 << true << 0 << own;
        QTest::newRow("shown long before") << true << 500 << true << 0 << own;
        QTest::newRow("hidden, not closed") << true << -1 << false << 0 << own;
        QTest::newRow("no window in its place") << true << -1 << true << Announcer::handOverTime + 200 << own;
    }

    void aClosingWindowsWordsAreSaidByTheNext()
    {
        QFETCH(bool, settled);
        QFETCH(int, beforeClose);
        QFETCH(bool, closed);
        QFETCH(int, beforeNext);
        QFETCH(QString, expected);
        QWidget betting;
        auto* voice = new Announcer(&betting);
        betting.resize(200, 100);
        betting.show();
        if (settled)
            QTest::qWait(Announcer::settleTime + 100);
        voice->say(QStringLiteral("Dora bets 300 dollars on Simon to win."));
        QVERIFY(voice->lastSaid().isEmpty());
        if (beforeClose >= 0)
            QTest::qWait(beforeClose);
        if (closed)
            betting.close();
        else
            betting.hide();
        QTest::qWait(beforeNext);

        QWidget race;
        auto* next = new Announcer(&race);
        race.resize(200, 100);
        race.show();
        next->say(QStringLiteral("The race is on."));
        QTRY_VERIFY_WITH_TIMEOUT(!next->lastSaid().isEmpty(), 3000);
        QCOMPARE(next->lastSaid(), expected);
        // The words are said once: the window after that one, closed a while later, hears none.
        QTest::qWait(100);
        race.close();
        QWidget results;
        auto* third = new Announcer(&results);
        results.show();
        QTest::qWait(Announcer::settleTime + 200);
        QVERIFY(third->lastSaid().isEmpty());
    }
    // Tab from box to box: the box left drops its selection and the box reached selects its text
    // before its focus news; neither is said, so the box is read once, by its focus news. Once
    // it has gone, the box's caret and selection are news again.
    void aBoxIsReadOnceAsTheFocusComes()
    {
        QWidget window;
        auto* first = new QLineEdit(QStringLiteral("Human 1"), &window);
        auto* second = new QLineEdit(QStringLiteral("Computer 1"), &window);
        second->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::TabFocusReason);
        QAccessibleEvent focusFirst(first, QAccessible::Focus);
        QVERIFY(passToScreenReader(&focusFirst));

        // The two boxes' selection news goes out as the box reached takes the focus, before the
        // toolkit's focus news (which a newer toolkit sends from within setFocus itself).
        QList<bool> passedOnFocusIn;
        FocusInHook hook(second, [&] {
            QAccessibleTextSelectionEvent leftUnselected(first, 0, 0);
            QAccessibleTextSelectionEvent reachedSelected(second, 0, 10);
            QAccessibleTextCursorEvent reachedCaret(second, 10);
            passedOnFocusIn = {passToScreenReader(&leftUnselected), passToScreenReader(&reachedSelected),
                               passToScreenReader(&reachedCaret)};
        });
        second->setFocus(Qt::TabFocusReason);
        QCOMPARE(passedOnFocusIn, (QList<bool>{false, false, false}));
        QAccessibleEvent focusSecond(second, QAccessible::Focus);
        QVERIFY(passToScreenReader(&focusSecond));
        QAccessibleTextCursorEvent caretMoved(second, 3);
        QVERIFY(passToScreenReader(&caretMoved));
        QAccessibleTextSelectionEvent selected(second, 0, 3);
        QVERIFY(passToScreenReader(&selected));
        // What the box left shows still reaches the screen reader: only its selection is not news.
        QAccessibleTextUpdateEvent changed(first, 0, QStringLiteral("Human 1"), QStringLiteral("Anna"));
        QVERIFY(passToScreenReader(&changed));
    }
    // A window opening for the first time sends no news of its controls showing or taking their
    // captions: the screen reader reads it whole as it becomes active. Its own news and its
    // voice's go out, and once it has been active its controls' news does too.
    void aWindowOpeningSendsNoNewsOfItsControls()
    {
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Next Race is:"), &window);
        Announcer* voice = Announcer::of(&window);
        const auto sent = [](QObject* object, QAccessible::Event type) {
            QAccessibleEvent event(object, type);
            return passToScreenReader(&event);
        };
        QVERIFY(!sent(label, QAccessible::NameChanged)); // not shown yet
        window.show();
        QVERIFY(!sent(label, QAccessible::ObjectShow));
        QVERIFY(!sent(label, QAccessible::NameChanged));
        QVERIFY(sent(&window, QAccessible::ObjectShow));
        QVERIFY(sent(&window, QAccessible::NameChanged));
        QVERIFY(sent(voice, QAccessible::ObjectShow));
        QVERIFY(sent(voice, QAccessible::NameChanged));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAccessibleEvent focus(&window, QAccessible::Focus);
        QVERIFY(passToScreenReader(&focus));
        QVERIFY(sent(label, QAccessible::NameChanged));
        // Inactive again (a box over it), its controls' news still goes out.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(sent(label, QAccessible::ObjectShow));
        QVERIFY(sent(label, QAccessible::NameChanged));
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
