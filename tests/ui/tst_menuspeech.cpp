// What a screen reader reads of the menus beside their captions: a menu names itself with its
// first item as it opens, and an item that opens a submenu says so.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include "ui/assistivehold.h"
#include "ui/menuspeech.h"

namespace {
// The description a screen reader reads of the menu's item.
QString description(QMenu* menu, int item)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    return iface->child(item)->text(QAccessible::Description);
}
} // namespace

class tst_MenuSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gx::holdAssistiveActionsUnderBoxes(); }

    void menusNameThemselvesAndTheirSubmenus()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QMenuBar(&window);
        layout->setMenuBar(bar);
        QMenu* options = bar->addMenu(QStringLiteral("Racing &Options"));
        QAction* disabled = options->addAction(QStringLiteral("&Player Names..."));
        disabled->setEnabled(false);
        options->addAction(QStringLiteral("Choosing: &Automatic"));
        QMenu* speed = options->addMenu(QStringLiteral("&Racing Speed"));
        speed->addAction(QStringLiteral("Slow"));
        speed->addAction(QStringLiteral("Medium"));
        gx::nameMenusAloud(bar);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(description(options, 2), QStringLiteral("submenu, Right opens it"));
        QCOMPARE(description(options, 1), QString());
        // Opened, the first item the keyboard lands on carries the menu's name (a disabled one is passed).
        bar->setActiveAction(options->menuAction());
        QTRY_VERIFY(options->isVisible());
        QCOMPARE(description(options, 0), QString());
        QCOMPARE(description(options, 1), QStringLiteral("Racing Options menu"));
        // Moving on, it is read plain; the submenu's item still says what it opens.
        options->setActiveAction(speed->menuAction());
        QCOMPARE(description(options, 1), QString());
        QCOMPARE(description(options, 2), QStringLiteral("submenu, Right opens it"));
        // The submenu names itself too as it opens.
        QTest::keyClick(options, Qt::Key_Right);
        QTRY_VERIFY(speed->isVisible());
        QCOMPARE(description(speed, 0), QStringLiteral("Racing Speed menu"));
        // Left out of it, its first item is read plain again; the submenu's item says what it opens.
        QTest::keyClick(speed, Qt::Key_Left);
        QTRY_VERIFY(!speed->isVisible());
        QCOMPARE(description(speed, 0), QString());
        QCOMPARE(options->activeAction(), speed->menuAction());
        QCOMPARE(description(options, 2), QStringLiteral("submenu, Right opens it"));
        // Nothing of it is drawn: the captions are as they were.
        QCOMPARE(options->actions().at(2)->text(), QStringLiteral("&Racing Speed"));
    }
};

QTEST_MAIN(tst_MenuSpeech)
#include "tst_menuspeech.moc"
