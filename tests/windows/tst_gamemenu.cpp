// The game menu of the two main windows: its items, marks, options and actions.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "support/fakes.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmInfo.h"
#include "windows/frmLeer.h"
#include "windows/gamemenu.h"

using gx::GameMenu;
using gx::test::GameFixture;

namespace {
// One menu entry in flattened form. For a submenu the name is the object name of the QMenu itself,
// not of the action that opens it.
struct Row {
    QString text; // caption, "-" for a separator, ">" before a submenu's caption
    QString name;
    bool enabled;
};

// Walks the menu depth first and calls itself for a submenu, so the submenu's items follow its own
// row directly. Racing Speed gives four rows: ">&Racing Speed", "Slow", "Medium", "Fast". Nothing
// marks the end of a submenu, so an item placed after one would look like part of it.
QList<Row> rows(QMenu* menu)
{
    QList<Row> list;
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            list.append({">" + a->text(), a->menu()->objectName(), a->isEnabled()});
            list += rows(a->menu());
        } else {
            list.append({a->isSeparator() ? QStringLiteral("-") : a->text(), a->objectName(), a->isEnabled()});
        }
    }
    return list;
}

// A bare host window for the menu, as the betting window would carry it.
struct Host {
    QWidget window;
    GameMenu* menu;
    Host(gx::Context& ctx, GameMenu::Host host)
    {
        // The layout installs itself on the window, which then owns it. It comes first so that the
        // window already has a layout when the menu is built on it.
        new QVBoxLayout(&window);
        menu = new GameMenu(ctx, &window, host);
    }
};

// Gives the check marks as five characters in the order Slow, Medium, Fast, Automatic, Manuell.
// ".x.x." means medium speed and automatic choosing. A string shows a missing or doubled mark in a
// single comparison.
QString marks(GameMenu* m)
{
    QString s;
    for (QAction* a : {m->mnuSlow, m->mnuMedium, m->mnuFast, m->mnuChoosingA, m->mnuChoosingM})
        s += a->isChecked() ? 'x' : '.';
    return s;
}
} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// of the same name. Tests that need only the menu use the bare Host; those about focus, the logo
// or open windows go through the fixture's shell and a real idle window.
class tst_GameMenu : public QObject {
    Q_OBJECT
private slots:
    void itemsOnBothWindows_data()
    {
        QTest::addColumn<bool>("betting");
        QTest::newRow("idle") << false;
        QTest::newRow("betting") << true;
    }
    void itemsOnBothWindows()
    {
        QFETCH(bool, betting);
        GameFixture f;
        Host h(f.context, betting ? GameMenu::Host::Betting : GameMenu::Host::Idle);
        QStringList menus;
        for (QAction* a : h.menu->bar->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "Racing &Options", "&?"}));

        // The two windows differ here in where the ampersand stands in the pause caption, in the
        // object name of the add item, and in whether the two highscore items that write are
        // enabled. In the options menu only Player Names depends on the window.
        const QList<Row> file = {
            {"&New Game", "mnuNewGame", true},
            {"-", "tr1", true},
            {betting ? "Game &Paused" : "&Game Paused", "mnuGamePaused", true},
            {"See &Top Horses", "mnuSeeTopHorses", true},
            {"&See Highscore", "mnuSeeHighscore", true},
            {"&Add To Highscore", betting ? "mnuAddToHighscore" : "mnuAddInHighscore", betting},
            {"&Clear Highscore", "mnuClearHighscore", betting},
            {"-", "tr2", true},
            {"&Exit Game", "mnuExitGame", true},
        };
        const QList<Row> options = {
            {"Choosing: &Automatic", "mnuChoosingA", true},
            {"Choosing: &Manuell", "mnuChoosingM", true},
            {"&Player Names...", "mnuPlayerNames", betting},
            {">&Racing Speed", "mnuRacingSpeed", true},
            {"Slow", "mnuSlow", true},
            {"Medium", "mnuMedium", true},
            {"Fast", "mnuFast", true},
        };
        const QList<Row> help = {
            {"&Help Index", "mnuHelpIndex", true},
            {"-", "tr3", true},
            {"&Info...", "mnuInfo", true},
        };
        const QList<QList<Row>> expected = {file, options, help};
        const QList<QMenu*> menuList = {h.menu->mnuFile, h.menu->mnuRacingOptions, h.menu->mnuHelp};
        for (int m = 0; m < 3; ++m) {
            const QList<Row> got = rows(menuList[m]);
            // The sizes are compared first because QCOMPARE leaves the test when it fails. The
            // loop below can then index both lists by the same number.
            QCOMPARE(got.size(), expected[m].size());
            for (int i = 0; i < got.size(); ++i) {
                QCOMPARE(got[i].text, expected[m][i].text);
                QCOMPARE(got[i].name, expected[m][i].name);
                QCOMPARE(got[i].enabled, expected[m][i].enabled);
            }
        }
    }

    void marksReadFromTheFiles_data()
    {
        QTest::addColumn<QByteArray>("speed");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("marks"); // Slow Medium Fast Automatic Manuell
        // The files hold the number between two blanks, followed by CR LF. Speed 2 puts the mark
        // on the second place, mode 0 on the fourth.
        QTest::newRow("start values") << QByteArray(" 2 \r\n") << QByteArray(" 0 \r\n") << ".x.x.";
        QTest::newRow("slow") << QByteArray(" 1 \r\n") << QByteArray(" 0 \r\n") << "x..x.";
        QTest::newRow("fast, manual") << QByteArray(" 3 \r\n") << QByteArray(" 1 \r\n") << "..x.x";
        // A speed outside 1 to 3 matches no item and leaves the three speed places empty, while
        // the mode keeps its own mark. The mode has no such gap: 5 counts as manual just as 1
        // does.
        QTest::newRow("speed 0 marks none") << QByteArray(" 0 \r\n") << QByteArray(" 0 \r\n") << "...x.";
        QTest::newRow("speed 7 marks none") << QByteArray(" 7 \r\n") << QByteArray(" 0 \r\n") << "...x.";
        QTest::newRow("mode 5 is manual") << QByteArray(" 2 \r\n") << QByteArray(" 5 \r\n") << ".x..x";
    }
    void marksReadFromTheFiles()
    {
        QFETCH(QByteArray, speed);
        QFETCH(QByteArray, mode);
        QFETCH(QString, marks);
        GameFixture f;
        // Both files must be in place before the window opens, since its marks are compared
        // straight after that.
        f.folder.put("speed.dat", speed);
        f.folder.put("auto.dat", mode);
        auto* idle = f.shell.open<gx::frmLeer>();
        // The fetched variable hides the function of the same name, so the call needs the leading
        // colons.
        QCOMPARE(::marks(idle->menu), marks);
    }

    void optionItemsMarkThemselvesAndWrite()
    {
        GameFixture f;
        f.folder.put("speed.dat", " 2 \r\n");
        f.folder.put("auto.dat", " 0 \r\n");
        Host h(f.context, GameMenu::Host::Betting);
        // Choosing a speed must move the speed mark, leave the mode mark alone and write the file
        // at once, with no further step to confirm it.
        h.menu->mnuFast->trigger();
        QCOMPARE(marks(h.menu), "..xx.");
        QCOMPARE(f.folder.bytes("speed.dat"), QByteArray(" 3 \r\n"));
        // The second trigger hits an item that is already marked. A plain checkable action would
        // lose its mark then; the expected string requires that it stays and that the file still
        // holds 2.
        h.menu->mnuMedium->trigger();
        h.menu->mnuMedium->trigger();
        QCOMPARE(marks(h.menu), ".x.x.");
        QCOMPARE(f.folder.bytes("speed.dat"), QByteArray(" 2 \r\n"));
        h.menu->mnuSlow->trigger();
        QCOMPARE(f.folder.bytes("speed.dat"), QByteArray(" 1 \r\n"));
        h.menu->mnuChoosingM->trigger();
        // The first x is the slow speed chosen before, the last one the manual mode. The two
        // groups do not clear each other.
        QCOMPARE(marks(h.menu), "x...x");
        QCOMPARE(f.folder.bytes("auto.dat"), QByteArray(" 1 \r\n"));
        h.menu->mnuChoosingA->trigger();
        h.menu->mnuChoosingA->trigger();
        QCOMPARE(marks(h.menu), "x..x.");
        QCOMPARE(f.folder.bytes("auto.dat"), QByteArray(" 0 \r\n"));
    }

    void aChoiceOnOneWindowShowsOnTheNextOpening()
    {
        GameFixture f;
        f.folder.put("speed.dat", " 2 \r\n");
        f.folder.put("auto.dat", " 0 \r\n");
        {
            // The block ends the first window's life before the idle window opens, so the marks
            // seen below cannot be those of the first menu's own items.
            Host betting(f.context, GameMenu::Host::Betting);
            betting.menu->mnuFast->trigger();
            betting.menu->mnuChoosingM->trigger();
        }
        auto* idle = f.shell.open<gx::frmLeer>();
        QCOMPARE(marks(idle->menu), "..x.x");
    }

    void pauseShowsItsBoxAndChangesNothing()
    {
        GameFixture f;
        f.folder.put("speed.dat", " 2 \r\n");
        Host h(f.context, GameMenu::Host::Idle);
        const QStringList before = f.folder.files();
        h.menu->mnuGamePaused->trigger();
        // The count is checked before the first box is read, so a missing box fails here instead
        // of indexing an empty list.
        QCOMPARE(f.messages.boxes.size(), 1);
        QCOMPARE(f.messages.boxes[0].text, QStringLiteral("    -Game Paused-    "));
        QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Game Paused"));
        // This compares the names of the files, not their bytes: pausing must neither add a file
        // nor remove one.
        QCOMPARE(f.folder.files(), before);
    }

    void exitEndsTheGameWithWindowsOpen()
    {
        GameFixture f;
        auto* idle = f.shell.open<gx::frmLeer>();
        // A second window is opened so that the exit has more to close than the window its menu
        // sits on.
        f.shell.open<gx::frmInfo>();
        idle->menu->mnuExitGame->trigger();
        QVERIFY(f.ended);
        QVERIFY(!f.shell.anyOpen());
    }

    void newGameOnTheIdleWindowOpensTheCountDialog()
    {
        GameFixture f;
        auto* idle = f.shell.open<gx::frmLeer>();
        idle->menu->mnuNewGame->trigger();
        QVERIFY(f.shell.find<gx::frmHowManyPlayers>());
        // The same pointer must come back: the count dialog opens beside the idle window, which is
        // neither closed nor replaced.
        QCOMPARE(f.shell.find<gx::frmLeer>(), idle);
    }

    void logoOpensTheInfoWindow()
    {
        GameFixture f;
        auto* idle = f.shell.open<gx::frmLeer>();
        QTest::mouseClick(idle->Image1, Qt::LeftButton);
        QVERIFY(f.shell.find<gx::frmInfo>());
    }

    // The idle window is never without the focus (after the start, a lost game, the menus): its
    // logo holds it, and the keys that press a button press it.
    void theIdleWindowsFocusIsOnItsLogo_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opensInfo");
        // Qt has separate codes for Return on the main keys and Enter on the keypad, so both have
        // a row. The letter shows that not just any key opens the window.
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("a letter") << int(Qt::Key_N) << false;
    }
    void theIdleWindowsFocusIsOnItsLogo()
    {
        QFETCH(int, key);
        QFETCH(bool, opensInfo);
        GameFixture f;
        auto* idle = f.shell.open<gx::frmLeer>();
        idle->activateWindow();
        // QApplication reports a focus widget only while one of its windows is active, so the
        // focus check has to wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(idle));
        QCOMPARE(QApplication::focusWidget(), idle->Image1);
        // The logo can take the focus, so it needs a description that a screen reader can speak.
        QVERIFY(!idle->Image1->accessibleDescription().isEmpty());
        QTest::keyClick(idle->Image1, Qt::Key(key));
        QCOMPARE(f.shell.find<gx::frmInfo>() != nullptr, opensInfo);
    }
};

QTEST_MAIN(tst_GameMenu)
#include "tst_gamemenu.moc"
