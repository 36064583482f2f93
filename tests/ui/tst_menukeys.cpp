// The Alt press that made a menu bar's shortcut, handed back late (as a listening screen reader
// hands keys back), leaves the menu it opened open; Alt pressed again closes it.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui/menukeys.h"

namespace {
// A key as a screen reader hands it back: posted, not from the keyboard itself.
void handBack(QWidget* to, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, key, modifiers, key == Qt::Key_N ? QStringLiteral("n") : QString());
    QApplication::sendEvent(to, &event);
}
} // namespace

class tst_MenuKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gx::keepMenusOpenedByAlt(); }

    // Each row: the keys handed back after Alt+F opened the menu, and whether N then starts a new game.
    void altAfterTheShortcut_data()
    {
        QTest::addColumn<bool>("lateAltPress");
        QTest::addColumn<bool>("altPressedAgain");
        QTest::addColumn<bool>("newGame");
        QTest::newRow("Alt back in time") << false << false << true;
        QTest::newRow("Alt back after the menu opened") << true << false << true;
        QTest::newRow("Alt pressed again closes the menu") << true << true << false;
    }
    void altAfterTheShortcut()
    {
        QFETCH(bool, lateAltPress);
        QFETCH(bool, altPressedAgain);
        QFETCH(bool, newGame);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QMenuBar(&window);
        layout->setMenuBar(bar);
        QMenu* file = bar->addMenu(QStringLiteral("&File"));
        QAction* newGameItem = file->addAction(QStringLiteral("&New Game"));
        QSignalSpy triggered(newGameItem, &QAction::triggered);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        if (!lateAltPress)
            handBack(&window, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        // F with Alt held goes to the shortcuts at once, as the keyboard's does (keyClick would
        // press and release Alt around it itself).
        QVERIFY(qt_sendShortcutOverrideEvent(&window, 0, Qt::Key_F, Qt::AltModifier, QStringLiteral("f")));
        QTRY_VERIFY(file->isVisible());
        QWidget* popup = QApplication::activePopupWidget();
        QCOMPARE(popup, file);
        if (lateAltPress)
            handBack(popup, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        handBack(popup, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        if (altPressedAgain)
            handBack(popup, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(file->isVisible(), !altPressedAgain);
        if (QWidget* open = QApplication::activePopupWidget())
            handBack(open, QEvent::KeyPress, Qt::Key_N, Qt::NoModifier);
        QCOMPARE(triggered.count(), newGame ? 1 : 0);
    }
};

QTEST_MAIN(tst_MenuKeys)
#include "tst_menukeys.moc"
