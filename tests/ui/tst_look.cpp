// The windows' labels: how their place follows the text, what they show of a text, and the
// control a caption names.
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ui/accessibility.h"
#include "ui/look.h"

using namespace gx;

// Builds labels through makeLabel with one set of options at a time and compares the resulting
// QLabel with what was asked: its geometry, its face, how it treats markup and which control it
// belongs to. The geometry test runs once for each row of its _data function. The tests share no
// window or label, so they can run alone or in any order once initTestCase has run.
class tst_Look : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installAccessibility(); }

    void theLabelTakesItsPlaceAsTold_data()
    {
        // Height follows the text only under FitText. AtLeastText changes the width alone, so a
        // place of 8 by 40 becomes text width by 40, and one of 400 by 40 stays as it is.
        QTest::addColumn<LabelLook::Size>("size");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("widthIsText");  // else the place's own
        QTest::addColumn<bool>("heightIsText"); // else the place's own
        QTest::newRow("as placed, text too wide") << LabelLook::Size::Place << QRect(10, 20, 8, 40) << false << false;
        QTest::newRow("fit to the text") << LabelLook::Size::FitText << QRect(10, 20, 400, 40) << true << true;
        QTest::newRow("widened to a wider text")
            << LabelLook::Size::AtLeastText << QRect(10, 20, 8, 40) << true << false;
        QTest::newRow("wide enough already")
            << LabelLook::Size::AtLeastText << QRect(10, 20, 400, 40) << false << false;
    }

    void theLabelTakesItsPlaceAsTold()
    {
        QFETCH(LabelLook::Size, size);
        QFETCH(QRect, place);
        QFETCH(bool, widthIsText);
        QFETCH(bool, heightIsText);
        QWidget window;
        QFont face = window.font();
        face.setPointSizeF(14);
        QLabel* label = makeLabel(&window, QStringLiteral("New Konto:"),
                                  {.name = QStringLiteral("caption"), .place = place, .size = size, .font = face});
        const QSize text = label->sizeHint();
        // The rows rest on this: 8 must be too narrow for the text and 400 more than enough. With
        // a font that broke either bound, the expected widths below would mean nothing.
        QVERIFY(text.width() > 8 && text.width() < 400);
        QCOMPARE(label->pos(), place.topLeft());
        QCOMPARE(label->width(), widthIsText ? text.width() : place.width());
        QCOMPARE(label->height(), heightIsText ? text.height() : place.height());
        QCOMPARE(label->objectName(), QStringLiteral("caption"));
        QCOMPARE(label->font().pointSizeF(), 14.0);
    }

    // The title face comes from the program itself, in its own name; a face that could not be
    // read would leave the titles in the plain face.
    void theTitlesHaveTheStencilFace()
    {
        const QFont title = titleFont(24);
        // QFontInfo reports the face actually matched, whereas QFont::family() would return the
        // requested name even if that face were not there.
        QCOMPARE(QFontInfo(title).family(), QStringLiteral("Saira Stencil One"));
        QVERIFY(title.italic());
        QCOMPARE(title.pointSizeF(), 24.0);
    }

    void aSizeChangesTheLabelsOwnFace()
    {
        QWidget window;
        QFont italic = window.font();
        italic.setItalic(true);
        // Set before the label is made and not passed to makeLabel, so the italic checked below
        // can only come from the window's face.
        window.setFont(italic);
        QLabel* label = makeLabel(&window, QStringLiteral("Money: $"), {.pointSize = 11, .bold = true});
        QCOMPARE(label->font().pointSizeF(), 11.0);
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        QCOMPARE(label->textFormat(), Qt::AutoText);
    }

    void aPlayersTextIsShownAsItIs()
    {
        QWidget window;
        QLabel* label = makeLabel(
            &window, QStringLiteral("<b>Bob</b> & Ann"),
            {.colour = look::red, .alignment = Qt::AlignRight | Qt::AlignTop, .plainText = true, .wordWrap = true});
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // text() returns the string as set in either format, so the PlainText check above is what
        // shows that the tags are not taken as markup.
        QCOMPARE(label->text(), QStringLiteral("<b>Bob</b> & Ann"));
        QCOMPARE(label->palette().color(QPalette::WindowText), look::red);
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTop);
        QVERIFY(label->wordWrap());
    }

    void aCaptionNamesItsControl()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        QLabel* caption = makeLabel(&window, QStringLiteral("Player &One:"), {.captionOf = box});
        QLabel* loose = makeLabel(&window, QStringLiteral("Player Two:"), {});
        QCOMPARE(caption->buddy(), box);
        QCOMPARE(loose->buddy(), nullptr);
        // A screen reader reads the caption as the box's label.
        const auto relations = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        // Qt derives this relation from the buddy, so a caption without one would leave the list
        // empty.
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), caption);
        // Its access key moves to the box.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sent to the window, not the box: Alt+O is matched as a shortcut, from the "&O" in the
        // caption.
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(box->hasFocus());
    }
};

QTEST_MAIN(tst_Look)
#include "tst_look.moc"
