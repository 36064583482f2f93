// Names typed by players and read from the state files are shown as they are, character for
// character: never as markup, and an "&" never turns into an access key.
#include <QAccessible>
#include <QTest>

#include "rules/racecard.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "tst_frmHaupt_fixture.h"
#include "windows/frmHighScore.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"

using namespace gx;
using gx::test::GameFixture;

namespace {

// What the player sees in a label or on a button, as a screen reader reads it out: the text
// with markup rendered and access key marks taken away.
QString shown(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

RaceCard cardOf(const std::string& name)
{
    RaceCard card;
    card.fill(name);
    return card;
}

} // namespace

class tst_PlayerTexts : public QObject {
    Q_OBJECT
private slots:
    void shownAsTyped_data();
    void shownAsTyped();
};

void tst_PlayerTexts::shownAsTyped_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("text"); // Latin-1, as the file holds it
    const QList<QByteArray> texts{QByteArray("<i>A&amp;B</i>"), QByteArray("&Ann & B\xF6 && <b>")};
    for (const char* label : {"betting lblName", "betting lblPlacing1", "race lblPlatz1 running",
                              "race lblPlatz1 finished", "results lblErgebnis1", "high score lbl1"})
        for (int t = 0; t < texts.size(); ++t)
            QTest::addRow("%s, text %d", label, t + 1) << QString::fromLatin1(label) << texts[t];
}

void tst_PlayerTexts::shownAsTyped()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, text);
    const std::string name = text.toStdString();
    QString expected = QString::fromLatin1(text);
    GameFixture f;
    QWidget* showing = nullptr;

    if (label == "betting lblName") {
        test::BettingFiles game;
        game.names[0] = name;
        test::writeBettingFiles(game);
        showing = test::openBetting(f)->lblName;
    } else if (label == "betting lblPlacing1") {
        test::writeBettingFiles(test::BettingFiles{});
        frmHaupt* w = test::openBetting(f);
        // The bet names the horse as "horses.dat" holds it.
        state::writeRaceCard(cardOf(name));
        test::enterBet(w, 1, 0, QStringLiteral("10"));
        QTest::mouseClick(w->cmdPlaceHorse, Qt::LeftButton);
        QVERIFY(f.messages.boxes.isEmpty());
        showing = w->lblPlacing[1];
        expected += QStringLiteral("  Win  $10");
    } else if (label.startsWith("race")) {
        state::writeSpeed(3);
        state::writeVenue(1);
        state::writeRaceCard(cardOf(name));
        auto* w = f.shell.open<frmRennen>();
        w->tmrPferdeRichtigSetzen_Timer();
        w->tmrRenner_Timer();
        if (label.endsWith("finished"))
            for (int tick = 0; tick < 100 && !w->race.over; ++tick)
                w->tmrRenner_Timer();
        QCOMPARE(w->race.over, label.endsWith("finished"));
        showing = w->lblPlatz[1];
    } else if (label == "results lblErgebnis1") {
        state::writeMoney({5000, 5000, 5000, 5000});
        state::emptyAllBetSlots();
        state::writeFinishingOrder(cardOf(name));
        showing = f.shell.open<frmRennergebnisse>()->lblErgebnis[1];
    } else if (label == "high score lbl1") {
        HighscoreList list = clearedHighscore();
        list[0] = {name, 9000};
        state::writeHighscore(list);
        auto* w = f.shell.open<frmHighScore>();
        w->tmrStandLaden_Timer();
        showing = w->lbl[1];
    }

    QVERIFY(showing);
    QCOMPARE(shown(showing), expected);
}

QTEST_MAIN(tst_PlayerTexts)
#include "tst_playertexts.moc"
