// What a screen reader, voice control or a switch does to the game while one of its boxes is
// open: its actions on the windows below the box run nothing, as a click there would not, and
// no window is destroyed under its box. The box's own buttons act.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/unsavedreport.h"
#include "rules/racecard.h"
#include "tst_frmHaupt_fixture.h"
#include "ui/accessibility.h"
#include "windows/frmHelp.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmNextRace.h"
#include "windows/frmRennergebnisse.h"
#include "windows/gamemenu.h"
#include "windows/frmLeer.h"
#include "windows/frmSelectingNames.h"

using namespace gx;
using namespace gx::test;

namespace {

// The node named so under root in the accessibility tree, as assistive technology finds it.
QAccessibleInterface* findNamed(QAccessibleInterface* root, const QString& name, int depth = 0)
{
    if (!root || depth > 12)
        return nullptr;
    if (root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = findNamed(root->child(i), name, depth + 1))
            return found;
    return nullptr;
}

// The interface the hold wraps: the other one registered for the same object just before it.
QAccessibleInterface* wrappedBy(QAccessibleInterface* held)
{
    const QAccessible::Id heldId = QAccessible::uniqueId(held);
    for (QAccessible::Id id = heldId - 1; id + 16 > heldId; --id)
        if (QAccessibleInterface* other = QAccessible::accessibleInterface(id);
            other && other != held && other->object() == held->object())
            return other;
    return nullptr;
}

// What assistive technology sends: an action by name, or a new value.
void act(QAccessibleInterface* target, const QString& action)
{
    if (action == QLatin1String("value")) {
        QAccessibleValueInterface* value = target->valueInterface();
        QVERIFY(value);
        value->setCurrentValue(value->maximumValue());
        return;
    }
    QAccessibleActionInterface* actions = target->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(',')));
    actions->doAction(action);
}

// Runs `underBox` as soon as a box is open, lets it stand long enough for a pressed button to
// come up (a button pressed this way clicks a moment later), then runs `look` and closes the
// box. Polls on a plain timer, since the call that opens the box returns only once it has closed.
class UnderTheBox : public QObject {
public:
    UnderTheBox(std::function<void()> underBox, std::function<void()> look)
        : underBox_(std::move(underBox)), look_(std::move(look))
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!acted_) {
                acted_ = true;
                open_.start();
                underBox_();
                return;
            }
            if (open_.elapsed() < 300)
                return;
            poll_.stop();
            look_();
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start(5);
    }
    bool acted() const { return acted_; }

private:
    std::function<void()> underBox_, look_;
    QTimer poll_;
    QElapsedTimer open_;
    bool acted_ = false;
};

void writeResults()
{
    writeBettingFiles(BettingFiles{});
    state::writeFinishingOrder(raceCard(1));
    state::writeBetSlot(1, 1, Bet{1, "E.T.", 1, 1, 100});
}

} // namespace

class tst_AssistiveHold : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installAccessibility(); }
    void init() { QAccessible::setActive(true); }

    // Each action under a box a handler of the window shows (the betting window's refusal), or
    // a box that stands over the window: nothing runs, the window stays, and once the box has
    // closed the same action does what it says.
    void actionUnderABoxRunsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        const QString press = QAccessibleActionInterface::pressAction();
        QTest::newRow("New Game in the betting window's menu") << "betting"
                                                               << "New Game" << press;
        QTest::newRow("File on the betting window's menu bar")
            << "betting"
            << "File" << QAccessibleActionInterface::showMenuAction();
        QTest::newRow("Place Horse") << "betting"
                                     << "cmdPlaceHorse" << press;
        QTest::newRow("a horse's option button toggled") << "betting"
                                                         << "optHorse" << QAccessibleActionInterface::toggleAction();
        QTest::newRow("Placing Finished") << "betting"
                                          << "cmdReady" << press;
        QTest::newRow("OK, go to next Race") << "results"
                                             << "cmdGoToNextRace" << press;
        QTest::newRow("the help window's scroll bar") << "help"
                                                      << "VScroll1"
                                                      << "value";
    }
    void actionUnderABoxRunsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, target);
        QFETCH(QString, action);
        RealGame game;
        QPointer<QWidget> w;
        if (window == "betting") {
            writeBettingFiles(BettingFiles{});
            game.random.pushDraw(1, 3);
            auto* betting = game.shell.open<frmHaupt>();
            QTRY_VERIFY(!betting->optHorse[1]->text().isEmpty());
            w = betting;
        } else if (window == "results") {
            writeResults();
            w = game.shell.open<frmRennergebnisse>();
        } else {
            w = game.shell.open<frmHelp>();
        }
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w.data());

        QAccessibleInterface* iface = nullptr;
        QObject* control = nullptr;
        if (auto* child = w->findChild<QWidget*>(target == "optHorse" ? "optHorse3" : target)) {
            control = child;
            iface = QAccessible::queryAccessibleInterface(child);
        } else {
            iface = findNamed(QAccessible::queryAccessibleInterface(w.data()), target);
            control = iface ? iface->object() : nullptr;
        }
        QVERIFY(iface && control);
        std::unique_ptr<QSignalSpy> ran;
        if (auto* item = qobject_cast<QAction*>(control); item && item->menu())
            ran = std::make_unique<QSignalSpy>(item->menu(), &QMenu::aboutToShow); // a menu bar's item opens its menu
        else if (item)
            ran = std::make_unique<QSignalSpy>(item, &QAction::triggered);
        else if (auto* bar = qobject_cast<QScrollBar*>(control))
            ran = std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged);
        else if (action == QAccessibleActionInterface::toggleAction())
            ran = std::make_unique<QSignalSpy>(static_cast<QAbstractButton*>(control), &QAbstractButton::toggled);
        else
            ran = std::make_unique<QSignalSpy>(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked);
        const QStringList filesBefore = game.folder.files();

        int ranUnderTheBox = -1;
        bool windowStood = false;
        QStringList windowsUnderTheBox;
        UnderTheBox watcher([&] { act(iface, action); },
                            [&] {
                                ranUnderTheBox = ran->count();
                                windowStood = w && w->isVisible();
                                windowsUnderTheBox = visibleWindows();
                            });
        if (auto* betting = qobject_cast<frmHaupt*>(w.data()))
            betting->cmdPlaceHorse->click(); // no horse chosen: its handler refuses with a box
        else
            game.messages.info(QStringLiteral("\"money.dat\" could not be saved."));
        QVERIFY(watcher.acted());
        QCOMPARE(ranUnderTheBox, 0);
        QVERIFY(windowStood);
        QCOMPARE(windowsUnderTheBox,
                 (QStringList{QStringLiteral("QMessageBox"), QString::fromLatin1(w->metaObject()->className())}));
        QVERIFY(w);
        QCOMPARE(game.folder.files(), filesBefore);

        // The box has closed: the same action acts (a box it brings is answered at once).
        QTimer answer;
        connect(&answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        answer.start(5);
        act(iface, action);
        QTRY_VERIFY(ran->count() > 0);
    }

    // A pressed button shows itself down for a moment before it clicks. A box that opens in that
    // moment holds the click off, as it would a click of the mouse then: it never comes.
    void pressJustBeforeABoxNeverClicks()
    {
        RealGame game;
        writeBettingFiles(BettingFiles{});
        game.random.pushDraw(1, 3);
        QPointer<frmHaupt> w = game.shell.open<frmHaupt>();
        QTRY_VERIFY(!w->optHorse[1]->text().isEmpty());
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w.data());
        QSignalSpy clicked(w->cmdReady, &QAbstractButton::clicked);
        act(QAccessible::queryAccessibleInterface(w->cmdReady), QAccessibleActionInterface::pressAction());
        QVERIFY(w->cmdReady->isDown());
        QCOMPARE(clicked.count(), 0);
        bool upUnderTheBox = false;
        UnderTheBox watcher([] {}, [&] { upUnderTheBox = !w->cmdReady->isDown(); });
        game.messages.info(QStringLiteral("    -Game Paused-    "));
        QVERIFY(upUnderTheBox);
        QTest::qWait(200);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player One:"));
    }

    // The toolkit lets the interfaces go in an order of its own (all of them as the program
    // ends): the wrapped one may go before the one that holds it off, or after it.
    void interfacesGoInEitherOrder_data()
    {
        QTest::addColumn<bool>("wrappedFirst");
        QTest::newRow("the wrapped interface first") << true;
        QTest::newRow("the holding interface first") << false;
    }
    void interfacesGoInEitherOrder()
    {
        QFETCH(bool, wrappedFirst);
        QPushButton button(QStringLiteral("Place Horse"));
        QAccessibleInterface* held = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(held);
        const QAccessible::Id heldId = QAccessible::uniqueId(held);
        // The interface the toolkit built for the button, registered just before.
        QAccessibleInterface* wrapped = wrappedBy(held);
        QVERIFY(wrapped);
        const QAccessible::Id wrappedId = QAccessible::uniqueId(wrapped);
        for (QAccessible::Id id : wrappedFirst ? QList{wrappedId, heldId} : QList{heldId, wrappedId})
            QAccessible::deleteAccessibleInterface(id);
        QVERIFY(!QAccessible::accessibleInterface(heldId));
        QVERIFY(!QAccessible::accessibleInterface(wrappedId));
        // Asked again, the button has an interface that acts.
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QAccessibleInterface* again = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(again && again->actionInterface());
        again->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(clicked.count(), 1);
    }

    // The hold wraps the interface the game's own factory gives a window (its role as a frame or
    // a dialog): were the game's factory asked first, the windows would escape the hold.
    void theHoldWrapsTheGamesWindows_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::newRow("the idle window, a frame") << true;
        QTest::newRow("the count dialog") << false;
    }
    void theHoldWrapsTheGamesWindows()
    {
        QFETCH(bool, mainWindow);
        RealGame game;
        QWidget* w = mainWindow ? static_cast<QWidget*>(game.shell.open<frmLeer>())
                                : game.shell.open<frmHowManyPlayers>();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->role(), mainWindow ? QAccessible::Window : QAccessible::Dialog);
        QAccessibleInterface* wrapped = wrappedBy(iface);
        QVERIFY(wrapped);
        QCOMPARE(wrapped->role(), iface->role());
    }

    // The box's own buttons are what assistive technology answers it with.
    void theBoxsOwnButtonActs()
    {
        RealGame game;
        QString pressed;
        UnderTheBox watcher(
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QAccessibleInterface* yes = QAccessible::queryAccessibleInterface(box->button(QMessageBox::Yes));
                pressed = yes->text(QAccessible::Name);
                yes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            },
            [] { QFAIL("the box is still open after its own Yes was pressed"); });
        QVERIFY(game.messages.ask(QStringLiteral("All human Players have no money. Do you want to quit now?")));
        QCOMPARE(pressed, QStringLiteral("&Yes").remove('&'));
    }

    // A box told with words of its own for a screen reader shows its text and is heard by those.
    void aToldBoxIsHeardAsTold()
    {
        RealGame game;
        QString shown, heard;
        UnderTheBox watcher(
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                shown = box->text();
                QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(box);
                QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Bert has no money!"));
                QAccessibleInterface* label = QAccessible::queryAccessibleInterface(
                    box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
                QVERIFY(label);
                heard = label->text(QAccessible::Name);
                // What it shows stays in the tree, for the tools that read what a box shows.
                QCOMPARE(label->text(QAccessible::Description), shown);
            },
            [] {});
        game.messages.tell(QStringLiteral("Player Tow has no money !"), QStringLiteral("Bert has no money!"));
        QCOMPARE(shown, QStringLiteral("Player Tow has no money !"));
        QCOMPARE(heard, QStringLiteral("Bert has no money!"));
    }

    // The box that says a new game's names and money could not be saved opens after the
    // names dialog's handler has returned, from a pass of no window's timer: its OK answers a
    // press as any box's does.
    void theUnsavedBoxAnswersAPress()
    {
        RealGame game;
        UnsavedReport report(game.messages);
        report.hearStateFiles();
        game.shell.open<frmLeer>();
        auto* count = game.shell.open<frmHowManyPlayers>();
        QTest::mouseClick(count->cmdPL[1], Qt::LeftButton);
        auto* dialog = game.shell.find<frmSelectingNames>();
        QVERIFY(dialog);
        dialog->Timer1_Timer();
        QString shown;
        bool answered = false;
        UnderTheBox watcher(
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                shown = box->text();
                QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(box->button(QMessageBox::Ok));
                ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            },
            [] { QFAIL("the box is still open after its own OK was pressed"); });
        {
            test::FileSizeLimit full(20);
            QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        }
        QTimer::singleShot(0, [&] { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(watcher.acted() && answered && !QApplication::activeModalWidget(), 5000);
        QVERIFY2(shown.startsWith(QStringLiteral("Gallivex could not save namen.dat, money.dat")), qPrintable(shown));
    }

    // A window closed while its box is open, whatever closed it, goes once the box has closed:
    // the box and the handler waiting for its answer keep their window until then.
    void windowClosedUnderItsBoxGoesAfterIt()
    {
        RealGame game;
        writeResults();
        QPointer<QWidget> w = game.shell.open<frmRennergebnisse>();
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w.data());
        bool stoodUnderTheBox = false;
        QPointer<QWidget> boxParent;
        UnderTheBox watcher(
            [&] {
                boxParent = QApplication::activeModalWidget()->parentWidget();
                w->close();
            },
            [&] {
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                stoodUnderTheBox = w != nullptr;
            });
        game.messages.info(QStringLiteral("\"money.dat\" could not be saved."));
        QCOMPARE(boxParent.data(), w.data());
        QVERIFY(stoodUnderTheBox);
        QTRY_VERIFY(!w);
    }
};

QTEST_MAIN(tst_AssistiveHold)
#include "tst_assistivehold.moc"
