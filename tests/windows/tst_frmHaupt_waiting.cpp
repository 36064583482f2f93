// The betting window while a human thinks: its timers rest, and nobody can tell the difference.
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QTest>

#include "tst_frmHaupt_fixture.h"
#include "windows/frmRennen.h"

using namespace gx;
using namespace gx::test;

namespace {

// Everything a pass of the window's timers could change.
struct Seen {
    QStringList boxes;
    QMap<QString, QByteArray> files;
    QString panel;
    QStringList placings;
    bool open = false;
    bool operator==(const Seen&) const = default;
};

Seen look(const GameFixture& f, const QPointer<frmHaupt>& w)
{
    Seen s;
    s.boxes = f.messages.texts();
    for (const QString& name : f.folder.files())
        s.files[name] = f.folder.bytes(name);
    s.open = w && w->isVisible();
    if (s.open) {
        s.panel = w->lblWhichPlayer->text() + " " + w->lblName->text() + " " + w->lblMoney->text();
        for (int k = 1; k <= 3; ++k)
            s.placings << w->lblPlacing[k]->text();
    }
    return s;
}

char* toString(const Seen& s)
{
    QStringList files;
    for (auto it = s.files.begin(); it != s.files.end(); ++it)
        files << it.key() + "=" + QString::fromLatin1(it.value().toPercentEncoding());
    return qstrdup(qPrintable(QStringLiteral("boxes [%1] panel [%2] placings [%3] open %4 files %5")
                                  .arg(s.boxes.join(" | "), s.panel, s.placings.join(" | "))
                                  .arg(s.open)
                                  .arg(files.join(" "))));
}

bool open(const QPointer<frmHaupt>& w)
{
    return w && w->isVisible();
}

// A scripted game: its files, and the player's actions in every human turn.
struct Script {
    BettingFiles game;
    int card = 1;
    bool damageFlagsBeforeEachPress = false; // the flags' file damaged while the human thinks
};

// One human turn as a player plays it: a bet refused, a bet placed, then "Placing Finished".
// `after` runs after each action: the time that passes before the player's next one.
void playHumanTurn(const QPointer<frmHaupt>& w, int turn, const Script& script, const std::function<void()>& after)
{
    w->txtEinsatz->setText(QStringLiteral("much"));
    w->cmdPlaceHorse->click(); // "Enter your money !" or the like: a box, no turn change
    after();
    if (!open(w))
        return;
    enterBet(w, turn % 10 + 1, turn % 11, QString::number(10 * turn));
    w->cmdPlaceHorse->click();
    after();
    if (!open(w))
        return;
    if (script.damageFlagsBeforeEachPress)
        QFile(QStringLiteral("pleite.dat")).open(QIODevice::WriteOnly | QIODevice::Truncate);
    w->cmdReady->click();
    after();
}

// Opens the betting window on the script's files and chance: the race card, then a bet for
// each computer player.
QPointer<frmHaupt> openScripted(GameFixture& f, const Script& script)
{
    writeBettingFiles(script.game);
    f.random.pushDraw(script.card, 3);
    for (int p = 2; p <= 4; ++p)
        scriptComputerBet(f.random, p + 3, p - 1, 5 - p);
    return f.shell.open<frmHaupt>();
}

// The game played the way the timers always ran: after each action, and once right after the
// race card, both passes run a few times, whether they rest or not.
QList<Seen> playedWithTimersAlwaysRunning(const Script& script)
{
    GameFixture f;
    QList<Seen> seen;
    QPointer<frmHaupt> w = openScripted(f, script);
    w->tmrOrt_Timer();
    const auto time = [&] {
        for (int i = 0; i < 3 && open(w); ++i) {
            w->tmrPlayerPleite_Timer();
            if (open(w))
                w->tmrPlayerZaehler_Timer();
        }
        seen << look(f, w);
    };
    time();
    for (int turn = 1; turn <= 4 && open(w); ++turn)
        playHumanTurn(w, turn, script, time);
    return seen;
}

// The same game on the window's own timers, in real time. Also counts the passes that ran
// after an action that left the turn where it was: the human still thinks, so none should.
QList<Seen> playedOnTheTimers(const Script& script, int* passesWhileThinking)
{
    GameFixture f;
    QList<Seen> seen;
    QPointer<frmHaupt> w = openScripted(f, script);
    int passes = 0;
    QObject::connect(w->tmrPlayerPleite, &GameTimer::timeout, [&] { ++passes; });
    QObject::connect(w->tmrPlayerZaehler, &GameTimer::timeout, [&] { ++passes; });
    *passesWhileThinking = 0;
    QString turnBefore;
    const auto time = [&] {
        const QString turn = open(w) ? w->lblWhichPlayer->text() : QString();
        settle(150); // three turn-order steps, seventy-five bankrupt checks
        if (open(w) && turn == turnBefore)
            *passesWhileThinking += passes;
        passes = 0;
        turnBefore = open(w) ? w->lblWhichPlayer->text() : QString();
        seen << look(f, w);
    };
    time();
    for (int turn = 1; turn <= 4 && open(w); ++turn)
        playHumanTurn(w, turn, script, time);
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(Script)

class tst_frmHauptWaiting : public QObject {
    Q_OBJECT
private slots:
    // Every turn state a betting round can reach: once both passes have run, the window has
    // closed or waits for a human with money, and then its timers rest and a pass changes nothing.
    void restingPassesChangeNothing()
    {
        for (int humans = 1; humans <= 4; ++humans) {
            for (int broke = 0; broke < 16; ++broke) {
                for (int told : {0, 1}) {
                    GameFixture f;
                    Script script;
                    script.game.humans = humans;
                    for (int p = 0; p < 4; ++p)
                        script.game.money[p] = (broke >> p) & 1 ? -p * 100 : 1 + p * 1000;
                    script.game.flags = {told, told, told, told};
                    const QByteArray row = QByteArray::number(humans) + " humans, broke " + QByteArray::number(broke, 2)
                                           + ", told " + QByteArray::number(told);
                    QPointer<frmHaupt> w = openScripted(f, script);
                    w->tmrOrt_Timer();
                    for (int step = 0; step < 5 && open(w); ++step) {
                        w->tmrPlayerPleite_Timer();
                        if (open(w))
                            w->tmrPlayerZaehler_Timer();
                        if (!open(w))
                            break;
                        QVERIFY2(w->tmrPlayerPleite->isResting() && w->tmrPlayerZaehler->isResting(), row);
                        QVERIFY2(w->cmdReady->isEnabled(), row); // the turn is a human's
                        const Seen before = look(f, w);
                        w->tmrPlayerPleite_Timer();
                        w->tmrPlayerZaehler_Timer();
                        QVERIFY2(look(f, w) == before, row);
                        w->cmdReady->click();
                        // The new turn is looked at within the timers' own intervals.
                        if (open(w)) {
                            QVERIFY2(!w->tmrPlayerPleite->isResting() && !w->tmrPlayerZaehler->isResting(), row);
                            QVERIFY2(w->tmrPlayerPleite->remainingTime() <= 2, row);
                            QVERIFY2(w->tmrPlayerZaehler->remainingTime() <= 50, row);
                        }
                    }
                    QVERIFY2(!open(w), row);
                }
            }
        }
    }

    void sameGameAsWithTimersAlwaysRunning_data()
    {
        QTest::addColumn<Script>("script");
        Script one;
        QTest::newRow("one human, three computer players") << one;
        Script two;
        two.game.humans = 2;
        two.game.money = {0, 5000, 5000, 5000};
        two.card = 2;
        QTest::newRow("two humans, player 1 out of money") << two;
        Script four;
        four.game.humans = 4;
        four.game.money = {5000, 300, -20, 5000};
        four.game.flags = {0, 0, 1, 0};
        four.card = 3;
        QTest::newRow("four humans, player 3 out of money, told before") << four;
        Script damaged;
        damaged.game.humans = 3;
        damaged.game.money = {5000, 0, 5000, 0};
        damaged.damageFlagsBeforeEachPress = true;
        QTest::newRow("three humans, flags damaged before each Placing Finished") << damaged;
        Script last;
        last.game.humans = 2;
        last.game.money = {5000, 5000, 0, 0};
        last.game.flags = {0, 0, 0, 1};
        QTest::newRow("two humans, both computer players out of money") << last;
    }
    // The same presses and the same chance give the same boxes, files and panels, action by
    // action, as the window whose timers never rested; and while a human thinks no pass runs.
    void sameGameAsWithTimersAlwaysRunning()
    {
        QFETCH(Script, script);
        const QList<Seen> always = playedWithTimersAlwaysRunning(script);
        int passesWhileThinking = -1;
        const QList<Seen> resting = playedOnTheTimers(script, &passesWhileThinking);
        QCOMPARE(resting.size(), always.size());
        for (int i = 0; i < always.size(); ++i)
            QCOMPARE(resting[i], always[i]);
        QVERIFY(!always.last().open);
        QCOMPARE(passesWhileThinking, 0);
    }
};

QTEST_MAIN(tst_frmHauptWaiting)
#include "tst_frmHaupt_waiting.moc"
