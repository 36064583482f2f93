// Tests of the betting turn: what each event of the betting window must do, for every turn.
#include <QTest>

#include <algorithm>

#include "rules/turns.h"

using namespace gx;

// One registration serves both Money and BankruptFlags. A second one for the same array type would
// define the same template specialisation twice and not compile.
Q_DECLARE_METATYPE(gx::Money) // also the bankrupt flags: the same array

namespace {

// One action as a line, so a table row reads as the turn plays.
QString describe(const TurnAction& a)
{
    // Every text names the player, slot or flags the action carries, so comparing the joined text
    // also checks the action's data and the order of the steps.
    switch (a.kind) {
    case TurnAction::Player: return QStringLiteral("player %1").arg(a.player);
    case TurnAction::Panel: return QStringLiteral("panel %1").arg(a.player);
    case TurnAction::RaceCard: return QStringLiteral("race card");
    case TurnAction::EmptyPlacings: return QStringLiteral("placings emptied");
    case TurnAction::ClearBet: return QStringLiteral("bet cleared");
    case TurnAction::Box:
    case TurnAction::QuitQuestion:
        // Boxes and the quit question share one set of messages, so both are described by the
        // message and not by the kind.
        switch (a.message) {
        case TurnMessage::Refused:
            return QStringLiteral("refused: %1").arg(QString::fromLatin1(a.refusal.data(), a.refusal.size()));
        case TurnMessage::AllPlacingsEntered: return QStringLiteral("all placings entered");
        case TurnMessage::NoMoney: return QStringLiteral("no money %1").arg(a.player);
        case TurnMessage::Bets: return QStringLiteral("bets %1").arg(a.player);
        case TurnMessage::QuitQuestion:
            // A quit question sent as a plain box gets a text of its own, which no table expects,
            // so mixing up the two kinds fails the test.
            return a.kind == TurnAction::QuitQuestion ? QStringLiteral("quit?") : QStringLiteral("quit? as a box");
        case TurnMessage::GoodBye: return QStringLiteral("good-bye");
        }
        // Reached only when the message is none of those listed. The text then becomes "?" and
        // matches no expected row.
        break;
    case TurnAction::EmptySlots: return QStringLiteral("slots %1 emptied").arg(a.player);
    case TurnAction::ComputerBet: return QStringLiteral("computer bet %1").arg(a.player);
    case TurnAction::PlaceBet: return QStringLiteral("bet %1.%2").arg(a.player).arg(a.slot);
    case TurnAction::WriteFlags:
        return QStringLiteral("flags %1%2%3%4").arg(a.flags[0]).arg(a.flags[1]).arg(a.flags[2]).arg(a.flags[3]);
    case TurnAction::StartTurnOrder: return QStringLiteral("turn order");
    case TurnAction::Race: return QStringLiteral("race");
    case TurnAction::Idle: return QStringLiteral("idle");
    }
    return QStringLiteral("?");
}

// The actions joined by " | ".
QString describe(const TurnActions& actions)
{
    // A step without actions gives an empty string, which the tables use for "nothing happens".
    QStringList lines;
    for (const TurnAction& a : actions)
        lines << describe(a);
    return lines.join(QStringLiteral(" | "));
}

// The step's turn is the one it started on, moved to the last player it passes to and with
// the bet it places counted: the window shows the turn by the actions and keeps the step's.
void checkNext(const Turn& turn, const TurnStep& step)
{
    // Starting from a copy of the whole turn means that the number of humans, the money and the
    // other players' bets must come back unchanged.
    Turn expected = turn;
    for (const TurnAction& a : step.actions) {
        if (a.kind == TurnAction::Player)
            expected.player = a.player;
        // Slots are filled in order, so the slot number is also the new count of bets: "bet 3.3"
        // sets player 3's count to 3.
        if (a.kind == TurnAction::PlaceBet)
            expected.bets[a.player - 1] = a.slot;
    }
    // A failure here leaves only this helper. Qt Test still marks the row as failed, while the
    // calling test runs on.
    QVERIFY(step.next == expected);
}

// Builds a turn in the middle of a round. Player 0 stands for the time before the race card is
// drawn.
Turn turnOf(int player, int humans, const Money& money = {5000, 5000, 5000, 5000})
{
    Turn t;
    t.player = player;
    t.humans = humans;
    t.money = money;
    return t;
}

const Money rich{5000, 5000, 5000, 5000};

// How a round ended when played through by the rules alone.
struct Round {
    // The boxes are kept as their described texts, so a check can look for "no money 2" directly.
    QStringList boxes; // every box and question, in order
    QList<int> computerBets;
    QList<int> emptied;    // players whose slots were emptied, in order
    BankruptFlags flags{}; // as last written
    QString end;           // "race", "idle", or "" while it has not ended
};

// Takes the step's turn as the window does and records what the round shows, answering No to
// every quit question; returns false once the round has ended.
bool apply(const TurnStep& step, Turn& turn, Round& round)
{
    // The turn is taken over before the actions are read, because step.next already holds the
    // result of all of them.
    turn = step.next;
    for (const TurnAction& a : step.actions) {
        switch (a.kind) {
        case TurnAction::Box:
        // Answering No needs no action of its own: the round simply goes on with the rest of the
        // step.
        case TurnAction::QuitQuestion: round.boxes << describe(a); break;
        case TurnAction::EmptySlots: round.emptied << a.player; break;
        case TurnAction::ComputerBet: round.computerBets << a.player; break;
        // The flags written here are what the next bankrupt pass reads, so a player told once is
        // not told again in this round.
        case TurnAction::WriteFlags: round.flags = a.flags; break;
        case TurnAction::Race: round.end = QStringLiteral("race"); break;
        case TurnAction::Idle: round.end = QStringLiteral("idle"); break;
        // The remaining kinds only change what the window shows or are already contained in
        // step.next.
        default: break;
        }
    }
    // Returning false lets callers chain passes with &&, so that no pass runs after the race has
    // started or the window has gone idle.
    return round.end.isEmpty();
}

} // namespace

// The tests first take each event of the turn on its own and then play whole rounds with all of
// them together. The expected columns hold the actions as text, in the order they must happen.
class TstTurns : public QObject {
    Q_OBJECT
private slots:
    void humanPlayer_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("humans");
        QTest::addColumn<bool>("human");
        QTest::newRow("player 1, one human") << 1 << 1 << true;
        QTest::newRow("player 2, one human") << 2 << 1 << false;
        QTest::newRow("player 2, two humans") << 2 << 2 << true;
        QTest::newRow("player 4, three humans") << 4 << 3 << false;
        QTest::newRow("player 4, four humans") << 4 << 4 << true;
        // Player 0 counts as no human even with four humans, so a turn that has not begun accepts
        // no input.
        QTest::newRow("no player yet") << 0 << 4 << false;
    }
    void humanPlayer()
    {
        QFETCH(int, player);
        QFETCH(int, humans);
        QFETCH(bool, human);
        // Humans take the lowest numbers: a player is human from 1 up to the number of humans.
        QCOMPARE(isHumanPlayer(player, humans), human);
    }

    void waitsForHuman_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<bool>("waits");
        QTest::newRow("before the race card") << 0 << 4 << rich << false;
        QTest::newRow("player 1 with money") << 1 << 1 << rich << true;
        // The limit lies between 0 and 1: a single dollar is enough to bet, while nothing or a
        // debt is not.
        QTest::newRow("player 1 with one dollar") << 1 << 1 << Money{1, 0, 0, 0} << true;
        QTest::newRow("player 1 with nothing") << 1 << 4 << Money{0, 5000, 5000, 5000} << false;
        QTest::newRow("player 1 in debt") << 1 << 1 << Money{-300, 5000, 5000, 5000} << false;
        QTest::newRow("human player 2 with money") << 2 << 2 << rich << true;
        QTest::newRow("computer player 2 with money") << 2 << 1 << rich << false;
        QTest::newRow("computer player 2 without money") << 2 << 1 << Money{5000, 0, 5000, 5000} << false;
        QTest::newRow("human player 3, the others broke") << 3 << 3 << Money{0, 0, 7, 0} << true;
        QTest::newRow("human player 3 without money") << 3 << 4 << Money{5000, 5000, -1, 5000} << false;
        QTest::newRow("computer player 3") << 3 << 2 << rich << false;
        QTest::newRow("human player 4 with money") << 4 << 4 << rich << true;
        QTest::newRow("computer player 4") << 4 << 3 << rich << false;
        // Rows like this one and the next put the money on one side only, so that reading the
        // wrong player's entry fails.
        QTest::newRow("only the current player's money counts") << 2 << 2 << Money{0, 5000, 0, 0} << true;
        QTest::newRow("another's money does not help") << 2 << 2 << Money{5000, 0, 5000, 5000} << false;
    }
    void waitsForHuman()
    {
        QFETCH(int, current);
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(bool, waits);
        QCOMPARE(turnWaitsForHuman(turnOf(current, humans, money)), waits);
    }

    void placingFinished_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("humans");
        QTest::addColumn<QString>("actions");
        // The panel and the emptied fields come before the change of player, and the same steps
        // follow whether player 2 is a human or a computer.
        const QString toTwo = "panel 2 | placings emptied | bet cleared | player 2";
        QTest::newRow("player 1 hands to a computer") << 1 << 1 << toTwo;
        QTest::newRow("player 1 hands to a human") << 1 << 4 << toTwo;
        QTest::newRow("player 2") << 2 << 2 << "panel 3 | placings emptied | bet cleared | player 3";
        QTest::newRow("player 3") << 3 << 3 << "panel 4 | placings emptied | bet cleared | player 4";
        // After player 4 there is nobody to hand over to, so the race starts with no new panel and
        // no emptied placings.
        QTest::newRow("player 4: the race") << 4 << 4 << "bet cleared | race";
        // The turn has already moved to a computer, so the event must be ignored. Otherwise a
        // second press would skip that player.
        QTest::newRow("a computer's turn: a second quick press") << 2 << 1 << "";
        QTest::newRow("computer player 4") << 4 << 3 << "";
        QTest::newRow("before the race card") << 0 << 1 << "";
    }
    // No test of the next player's money: the passes act on him.
    void placingFinished()
    {
        QFETCH(int, player);
        QFETCH(int, humans);
        QFETCH(QString, actions);
        // All four have no money, yet the rows expect the turn to move on as usual.
        const Turn turn = turnOf(player, humans, {0, 0, 0, 0});
        const TurnStep step = gx::placingFinished(turn);
        QCOMPARE(describe(step.actions), actions);
        checkNext(turn, step);
    }

    void placeHorse_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("humans");
        QTest::addColumn<int>("placed");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<bool>("horse");
        QTest::addColumn<bool>("kind");
        QTest::addColumn<QString>("actions");
        const QString full = "all placings entered";
        // The text reads player.slot. The slot is one more than the bets already placed, so two
        // placed bets lead to slot 3.
        QTest::newRow("first bet") << 1 << 1 << 0 << "100" << true << true << "bet 1.1";
        QTest::newRow("second bet") << 1 << 1 << 1 << "100" << true << true << "bet 1.2";
        QTest::newRow("third bet of player 3") << 3 << 4 << 2 << "100" << true << true << "bet 3.3";
        // A stake of 0 is a valid number and uses up a slot, while an empty text, "12a" and "-5"
        // are refused.
        QTest::newRow("a stake of 0") << 1 << 1 << 0 << "0" << true << true << "bet 1.1";
        // A stake equal to the money is allowed. The refusal starts one above it, at 5001.
        QTest::newRow("all his money") << 2 << 2 << 0 << "5000" << true << true << "bet 2.1";
        // Three slots are the limit. This box is a message of its own and not one of the refusals.
        QTest::newRow("a fourth bet") << 2 << 2 << 3 << "100" << true << true << full;
        QTest::newRow("a fourth bet of player 4") << 4 << 4 << 3 << "100" << true << true << full;
        QTest::newRow("no stake") << 1 << 1 << 0 << "" << true << true << "refused: Enter your money !";
        QTest::newRow("a stake that is no number")
            << 1 << 1 << 0 << "12a" << true << true << "refused: Enter your money !";
        QTest::newRow("a stake below 0") << 1 << 1 << 0 << "-5" << true << true << "refused: Enter your money !";
        QTest::newRow("no horse") << 1 << 1 << 0 << "100" << false << true << "refused: Choose a horse !";
        QTest::newRow("no kind") << 1 << 1 << 0 << "100" << true << false << "refused: Choose a place !";
        QTest::newRow("more than his money")
            << 3 << 3 << 0 << "5001" << true << true << "refused: You don't have so much money jet !";
        // Both faults are present here, no stake and no free slot. The stake is checked first, so
        // its message is the one shown.
        QTest::newRow("a fourth bet is refused first")
            << 1 << 1 << 3 << "" << true << true << "refused: Enter your money !";
        QTest::newRow("a computer's turn") << 2 << 1 << 0 << "100" << true << true << "";
        // Whose turn it is comes before any check of the input, so wrong entries give no message
        // either while a computer holds the turn.
        QTest::newRow("a computer's turn: no refusal either") << 2 << 1 << 0 << "" << false << false << "";
        QTest::newRow("before the race card") << 0 << 1 << 0 << "" << false << false << "";
    }
    void placeHorse()
    {
        QFETCH(int, player);
        QFETCH(int, humans);
        QFETCH(int, placed);
        QFETCH(QString, stake);
        QFETCH(bool, horse);
        QFETCH(bool, kind);
        QFETCH(QString, actions);
        Turn t = turnOf(player, humans);
        // Player 0 has no entry in the bets, and indexing with -1 must not happen.
        if (player >= 1)
            t.bets[player - 1] = placed;
        // Another player's bets and money do not count against this one's.
        for (int q = 1; q <= 4; ++q)
            if (q != player) {
                // The other players are given full slots and plenty of money, so a check that
                // reads the wrong player's entry gives a different result.
                t.bets[q - 1] = 3;
                t.money[q - 1] = 100000;
            }
        // The byte array needs a name of its own because the string_view only points into it and
        // must stay valid during the call.
        const QByteArray text = stake.toLatin1();
        const TurnStep step = gx::placeHorse(
            t, {.stake = std::string_view(text.constData(), text.size()), .horseChosen = horse, .kindChosen = kind});
        QCOMPARE(describe(step.actions), actions);
        checkNext(t, step);
    }

    // The window's first step: player 1's turn on the card it draws, once.
    void raceCardStep_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<Money>("money");
        QTest::addColumn<QString>("actions");
        // The step acts only while the turn is at player 0 and moves it to 1. That change is what
        // stops a second card from being drawn.
        QTest::newRow("opening") << 0 << rich << "player 1 | panel 1 | race card";
        QTest::newRow("player 1 without money: the bankrupt check's")
            << 0 << Money{0, 0, 0, 0} << "player 1 | panel 1 | race card";
        QTest::newRow("the card is drawn already") << 1 << rich << "";
        QTest::newRow("later in the round") << 3 << rich << "";
    }
    void raceCardStep()
    {
        QFETCH(int, player);
        QFETCH(Money, money);
        QFETCH(QString, actions);
        // Two humans are used throughout, as this step's rows vary only the player and the money.
        const Turn turn = turnOf(player, 2, money);
        const TurnStep step = gx::raceCardStep(turn);
        QCOMPARE(describe(step.actions), actions);
        checkNext(turn, step);
    }

    void turnOrderPass_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<QString>("actions");
        // Player 2's text has no panel and no emptied placings, because handing over from player 1
        // has already done both. Players 3 and 4 are reached inside the pass, so it has to do them
        // here.
        const QString two = "bets 2 | computer bet 2";
        const QString three = "panel 3 | placings emptied | bets 3 | computer bet 3";
        const QString four = "panel 4 | placings emptied | bets 4 | computer bet 4";
        QTest::newRow("three computers in one pass")
            << 2 << 1 << rich << two + " | player 3 | " + three + " | player 4 | " + four + " | race";
        QTest::newRow("a computer with 50 bets")
            << 2 << 1 << Money{5000, 50, 5000, 5000}
            << two + " | player 3 | " + three + " | player 4 | " + four + " | race";
        // The pass begins with the player who holds the turn, so for player 3 the text starts
        // without a "player 3" step.
        QTest::newRow("two computers") << 3 << 2 << rich << three + " | player 4 | " + four + " | race";
        QTest::newRow("one computer") << 4 << 3 << rich << four + " | race";
        // A computer without money gets the turn and loses it again at once: no box, no panel and
        // no bet for player 3, only the two changes of player.
        QTest::newRow("computer 3 without money passed over silently")
            << 2 << 1 << Money{5000, 4000, -3, 3000} << two + " | player 3 | player 4 | " + four + " | race";
        QTest::newRow("computer 2 without money")
            << 2 << 1 << Money{5000, 0, 5000, 5000} << "player 3 | " + three + " | player 4 | " + four + " | race";
        // When the last player cannot bet, nothing is left to do and the race is the only action.
        QTest::newRow("computer 4 without money: the race at once") << 4 << 3 << Money{5000, 5000, 5000, -1} << "race";
        QTest::newRow("no computer with money") << 2 << 1 << Money{5000, 0, 0, 0} << "player 3 | player 4 | race";
        // A human's turn ends the pass at once, with or without money. Only the player's own event
        // or the bankrupt pass can move it on.
        QTest::newRow("a human's turn") << 1 << 1 << rich << "";
        QTest::newRow("a human without money is the bankrupt check's") << 1 << 1 << Money{0, 5000, 5000, 5000} << "";
        QTest::newRow("human player 2") << 2 << 2 << rich << "";
        QTest::newRow("four humans, player 4") << 4 << 4 << rich << "";
        QTest::newRow("before the race card") << 0 << 1 << rich << "";
    }
    void turnOrderPass()
    {
        QFETCH(int, player);
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(QString, actions);
        const Turn turn = turnOf(player, humans, money);
        const TurnStep step = gx::turnOrderPass(turn);
        QCOMPARE(describe(step.actions), actions);
        checkNext(turn, step);
    }

    void bankruptPass_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<BankruptFlags>("flags");
        QTest::addColumn<QString>("actions");
        // The pieces vary with the player's number. For players 1 to 3 the order is next player,
        // box, quit question, slots emptied, next panel, with box and question only where they
        // apply.
        const QString one = "no money 1", two = "no money 2", three = "no money 3", four = "no money 4",
                      bye = "good-bye";
        // A flag of 0 means that the player has not yet been told, and 1 that he has.
        const BankruptFlags none{0, 0, 0, 0};

        // With one human the quit question comes after player 1 only. Players 2 to 4 are computers
        // and get just the box. Nobody has money at the end, so the pass closes with the good-bye
        // and the idle window and writes no flags.
        QTest::newRow("all four, one human")
            << 1 << 1 << Money{0, -5, 0, -100} << none
            << "player 2 | " + one + " | quit? | slots 1 emptied | panel 2 | player 3 | " + two
                   + " | slots 2 emptied | panel 3 | player 4 | " + three + " | slots 3 emptied | panel 4 | " + four
                   + " | slots 4 emptied | " + bye + " | idle";
        QTest::newRow("all four, two humans")
            << 1 << 2 << Money{0, 0, 0, 0} << none
            << "player 2 | " + one + " | quit? | slots 1 emptied | panel 2 | player 3 | " + two
                   + " | quit? | slots 2 emptied | panel 3 | player 4 | " + three + " | slots 3 emptied | panel 4 | "
                   + four + " | slots 4 emptied | " + bye + " | idle";
        // Player 4 is human and without money too, but he is the last one and the good-bye follows
        // anyway, so no question is put to him.
        QTest::newRow("all four, four humans: no question after player 4")
            << 1 << 4 << Money{-1, -2, -3, -4} << none
            << "player 2 | " + one + " | quit? | slots 1 emptied | panel 2 | player 3 | " + two
                   + " | quit? | slots 2 emptied | panel 3 | player 4 | " + three
                   + " | quit? | slots 3 emptied | panel 4 | " + four + " | slots 4 emptied | " + bye + " | idle";
        // Flags that are already set leave out the boxes and the quit questions. Emptying the
        // slots, moving the turn and the good-bye still happen.
        QTest::newRow("all four, told before")
            << 1 << 3 << Money{0, 0, 0, 0} << BankruptFlags{1, 1, 1, 1}
            << "player 2 | slots 1 emptied | panel 2 | player 3 | slots 2 emptied | panel 3 | player 4 | slots 3 "
               "emptied | panel 4 | slots 4 emptied | "
                   + bye + " | idle";
        QTest::newRow("the one human, first time")
            << 1 << 1 << Money{0, 5000, 5000, 5000} << none
            << "player 2 | " + one + " | quit? | slots 1 emptied | panel 2 | flags 1000 | turn order";
        // The same player in a later race: only the box and the question fall away, so his old
        // bets are still cleared.
        QTest::newRow("the one human, later race")
            << 1 << 1 << Money{-700, 5000, 5000, 5000} << BankruptFlags{1, 0, 0, 0}
            << "player 2 | slots 1 emptied | panel 2 | flags 1000 | turn order";
        // Another human can still play, so player 1 gets the box but no quit question.
        QTest::newRow("two humans, player 2 has money")
            << 1 << 2 << Money{0, 5000, 5000, 5000} << none
            << "player 2 | " + one + " | slots 1 emptied | panel 2 | flags 1000 | turn order";
        QTest::newRow("two humans, both without money")
            << 1 << 2 << Money{0, 0, 5000, 5000} << none
            << "player 2 | " + one + " | quit? | slots 1 emptied | panel 2 | player 3 | " + two
                   + " | quit? | slots 2 emptied | panel 3 | flags 1100 | turn order";
        // The pass stops at the first player with money. Player 2 has some, so player 3 is not
        // looked at yet and his flag stays 0.
        QTest::newRow("three humans, 1 and 3 without money")
            << 1 << 3 << Money{0, 5000, 0, 5000} << none
            << "player 2 | " + one + " | slots 1 emptied | panel 2 | flags 1000 | turn order";
        QTest::newRow("four humans, only player 4 has money")
            << 1 << 4 << Money{0, 0, 0, 10} << none
            << "player 2 | " + one + " | slots 1 emptied | panel 2 | player 3 | " + two
                   + " | slots 2 emptied | panel 3 | player 4 | " + three
                   + " | slots 3 emptied | panel 4 | flags 1110 | turn order";
        // Player 4 has no money either, but the turn stops at player 3, so he gets no box, and his
        // slots and flag are left alone.
        QTest::newRow("four humans, only player 3 has money")
            << 1 << 4 << Money{0, 0, 7, 0} << none
            << "player 2 | " + one + " | slots 1 emptied | panel 2 | player 3 | " + two
                   + " | slots 2 emptied | panel 3 | flags 1100 | turn order";
        // Told and untold players can follow each other in one pass: 1 and 2 pass silently, and 3
        // gets the box because his flag is still 0.
        QTest::newRow("players 1 and 2 flagged, 3 and 4 new")
            << 1 << 1 << Money{0, 0, 0, 1} << BankruptFlags{1, 1, 0, 0}
            << "player 2 | slots 1 emptied | panel 2 | player 3 | slots 2 emptied | panel 3 | player 4 | " + three
                   + " | slots 3 emptied | panel 4 | flags 1110 | turn order";
        // Even when nobody is passed over, the flags are written and the turn order follows.
        QTest::newRow("one dollar is money")
            << 1 << 1 << Money{1, 5000, 5000, 5000} << none << "flags 0000 | turn order";
        // The check starts at the player who holds the turn. Player 1 has money, so the computers
        // behind him are not reached.
        QTest::newRow("computers out, human has money")
            << 1 << 1 << Money{5000, 0, 0, 0} << none << "flags 0000 | turn order";
        // Flags are never taken back: players with money keep a 1 that was read in.
        QTest::newRow("flags kept as read") << 1 << 2 << rich << BankruptFlags{1, 0, 1, 1} << "flags 1011 | turn order";
        // This check gives computer 2 a box and empties his slots, while the turn order pass would
        // skip him silently. Which pass meets him first therefore makes a visible difference.
        QTest::newRow("computer 2 without money, met first by the check")
            << 2 << 1 << Money{5000, 0, 5000, 5000} << none
            << "player 3 | " + two + " | slots 2 emptied | panel 3 | flags 0100 | turn order";
        // Players 1 and 2 were told earlier, but their money still counts for the question: with
        // player 3 out, no human is left, so it is asked.
        QTest::newRow("player 3 human, every other human out")
            << 3 << 3 << Money{0, 0, -1, 5000} << BankruptFlags{1, 1, 0, 0}
            << "player 4 | " + three + " | quit? | slots 3 emptied | panel 4 | flags 1110 | turn order";
        // For player 4 there is no next player and no next panel. The race comes before the flags
        // are written, and no turn order follows.
        QTest::newRow("player 4 without money, first time")
            << 4 << 4 << Money{5000, 5000, 5000, 0} << none << four + " | slots 4 emptied | race | flags 0001";
        QTest::newRow("player 4 without money, told before")
            << 4 << 4 << Money{5000, 5000, 5000, 0} << BankruptFlags{0, 0, 0, 1}
            << "slots 4 emptied | race | flags 0001";
        // One player with money is enough for the race, even if that is a computer and the only
        // human is out.
        QTest::newRow("computer 4 without money, another with money")
            << 4 << 1 << Money{0, 0, 9, 0} << BankruptFlags{1, 1, 0, 0}
            << four + " | slots 4 emptied | race | flags 1101";
        // With nobody left the good-bye takes the place of the race, and the new flag for player 4
        // is not written.
        QTest::newRow("player 4 last with money gone: good-bye, flags unwritten")
            << 4 << 4 << Money{0, 0, 0, 0} << BankruptFlags{1, 1, 1, 0}
            << four + " | slots 4 emptied | " + bye + " | idle";
        // Before the race card the pass does nothing, not even writing flags, although nobody has
        // money.
        QTest::newRow("before the race card") << 0 << 1 << Money{0, 0, 0, 0} << none << "";
    }
    // One bankrupt pass: each player without money whose turn comes is passed over in this pass.
    void bankruptPass()
    {
        QFETCH(int, player);
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(BankruptFlags, flags);
        QFETCH(QString, actions);
        const Turn turn = turnOf(player, humans, money);
        const TurnStep step = gx::bankruptPass(turn, flags);
        QCOMPARE(describe(step.actions), actions);
        checkNext(turn, step);
    }

    // The quit question for player n by human player count: asked when every human is now out.
    void quitQuestion_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<bool>("asked");
        // With a single human, player 1 being out means that all humans are out, whatever money
        // the computers hold.
        QTest::newRow("n 1, h 1, always") << 1 << 1 << Money{0, 5000, 5000, 5000} << true;
        QTest::newRow("n 1, h 2, player 2 broke") << 1 << 2 << Money{0, 0, 5000, 5000} << true;
        QTest::newRow("n 1, h 2, player 2 rich") << 1 << 2 << Money{0, 1, 0, 0} << false;
        QTest::newRow("n 1, h 3, 2 and 3 broke") << 1 << 3 << Money{0, 0, 0, 5000} << true;
        QTest::newRow("n 1, h 3, 3 rich") << 1 << 3 << Money{0, 0, 5, 0} << false;
        QTest::newRow("n 1, h 4, 2 to 4 broke") << 1 << 4 << Money{0, 0, 0, 0} << true;
        QTest::newRow("n 1, h 4, 4 rich") << 1 << 4 << Money{0, 0, 0, 5} << false;
        // Player 2 is a computer here, and the question is put only after a human runs out of
        // money.
        QTest::newRow("n 2, h 1, never") << 2 << 1 << Money{0, 0, 0, 0} << false;
        QTest::newRow("n 2, h 2, 1 broke") << 2 << 2 << Money{0, 0, 5000, 5000} << true;
        QTest::newRow("n 2, h 2, 1 rich") << 2 << 2 << Money{5000, 0, 0, 0} << false;
        QTest::newRow("n 2, h 3, 1 and 3 broke") << 2 << 3 << Money{-5, 0, 0, 5000} << true;
        QTest::newRow("n 2, h 4, 4 rich") << 2 << 4 << Money{0, 0, 0, 1} << false;
        // Player 2 is asked although the players after him are out as well, since the question
        // looks at all humans and not just at those before him.
        QTest::newRow("n 2, h 4, all broke") << 2 << 4 << Money{0, 0, 0, 0} << true;
        QTest::newRow("n 3, h 1, never") << 3 << 1 << Money{0, 0, 0, 0} << false;
        QTest::newRow("n 3, h 2, never") << 3 << 2 << Money{0, 0, 0, 0} << false;
        QTest::newRow("n 3, h 3, 1 and 2 broke") << 3 << 3 << Money{0, 0, 0, 5000} << true;
        QTest::newRow("n 3, h 3, 2 rich") << 3 << 3 << Money{0, 2, 0, 0} << false;
        QTest::newRow("n 3, h 4, 1, 2 and 4 broke") << 3 << 4 << Money{0, 0, 0, 0} << true;
        QTest::newRow("n 3, h 4, 4 rich") << 3 << 4 << Money{0, 0, 0, 9} << false;
    }
    void quitQuestion()
    {
        QFETCH(int, n);
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(bool, asked);
        // Told once: the second time in a program run nobody is asked.
        for (int told : {0, 1}) {
            // All the others are marked as told. The pass may run on to further players without
            // money, and a question to one of them would otherwise be taken for one to player n.
            BankruptFlags flags{1, 1, 1, 1};
            flags[n - 1] = told;
            const TurnActions actions = gx::bankruptPass(turnOf(n, humans, money), flags).actions;
            const bool question = std::any_of(actions.begin(), actions.end(),
                                              [](const TurnAction& a) { return a.kind == TurnAction::QuitQuestion; });
            // The question depends on the flag as well as on the money: with told set to 1 it must
            // stay away even in the rows that expect it.
            QCOMPARE(question, asked && told == 0);
        }
    }

    // Every betting round, played by the rules as the window plays it (both passes after each
    // event, "Placing Finished" whenever a human with money holds the turn): it always ends, in
    // the race or, when nobody has money, in the idle window; once both passes have run the turn
    // waits for a human and a further pass of either changes nothing; every computer player with
    // money bets once, every player without money has his slots emptied or was passed over.
    void everyRoundEnds()
    {
        // Four counts of humans, 16 sets of players without money and both flag states make 128
        // rounds.
        for (int humans = 1; humans <= 4; ++humans) {
            // Bit p of broke stands for player p + 1, so broke 5, binary 0101, leaves players 1
            // and 3 without money.
            for (int broke = 0; broke < 16; ++broke) {
                for (int told : {0, 1}) {
                    // Names the round in a failure message, since these loops have no data rows to
                    // do it.
                    const QByteArray row = QByteArray::number(humans) + " humans, broke " + QByteArray::number(broke, 2)
                                           + ", told " + QByteArray::number(told);
                    // Player 1 gets exactly 0 or 1 dollar, the two sides of the limit. The later
                    // players get debts of 100 to 300, or 1001 to 3001 dollars.
                    Money money{};
                    for (int p = 0; p < 4; ++p)
                        money[p] = (broke >> p) & 1 ? -p * 100 : 1 + p * 1000;
                    Turn turn;
                    turn.humans = humans;
                    turn.money = money;
                    const BankruptFlags flagsRead{told, told, told, told};
                    Round round;
                    // The round starts from the flags as read, because the first bankrupt pass
                    // takes them from here.
                    round.flags = flagsRead;
                    bool going = apply(gx::raceCardStep(turn), turn, round);
                    // The opening step gives player 1 the turn even if he has no money. Passing
                    // him over is left to the bankrupt pass.
                    QVERIFY2(turn.player == 1, row);
                    // Four humans need at most four events, so eight leave room to spare, and a
                    // round that gets stuck ends in the check after the loop instead of hanging.
                    for (int event = 0; event < 8 && going; ++event) {
                        // The bankrupt pass has to run first, as it works on the turn before any
                        // computer bets. If it ends the round, the && keeps the turn order pass
                        // from running.
                        going = apply(gx::bankruptPass(turn, round.flags), turn, round)
                                && apply(gx::turnOrderPass(turn), turn, round);
                        if (!going)
                            break;
                        QVERIFY2(turnWaitsForHuman(turn), row);
                        // A further pass of either changes nothing: the turn stays as it is.
                        const TurnStep check = gx::bankruptPass(turn, round.flags);
                        // The further pass is only compared and not applied, so the round itself
                        // is not changed by the check.
                        QVERIFY2(check.next == turn, row);
                        // With nothing left to pass over, the actions are just the flags as they
                        // stand and the turn order.
                        QVERIFY2(describe(check.actions)
                                     == QStringLiteral("flags %1%2%3%4 | turn order")
                                            .arg(round.flags[0])
                                            .arg(round.flags[1])
                                            .arg(round.flags[2])
                                            .arg(round.flags[3]),
                                 row);
                        const TurnStep order = gx::turnOrderPass(turn);
                        QVERIFY2(order.next == turn && order.actions.empty(), row);
                        // The human finishes without placing a bet, which is enough to move the
                        // turn on or, for player 4, to start the race.
                        going = apply(gx::placingFinished(turn), turn, round);
                    }
                    QVERIFY2(!going, row);
                    // 15 is binary 1111, all four players without money, and the only case that
                    // ends in the idle window.
                    const bool nobody = broke == 15;
                    QCOMPARE(round.end, nobody ? QStringLiteral("idle") : QStringLiteral("race"));
                    for (int p = 1; p <= 4; ++p) {
                        const bool out = (broke >> (p - 1)) & 1;
                        // A computer with money bets exactly once. Humans and players without
                        // money must not appear in the list at all.
                        QVERIFY2(round.computerBets.count(p) == (!out && p > humans ? 1 : 0), row);
                        // A second emptying would mean that the turn had come back to a player
                        // already passed over.
                        QVERIFY2(round.emptied.count(p) <= 1, row);
                        // The "no money" box is only for a player who is out and has not been told
                        // before. In all other cases it must be missing.
                        if (!out || told)
                            QVERIFY2(!round.boxes.contains(QStringLiteral("no money %1").arg(p)), row);
                        // A human without money is always the bankrupt check's: his slots are emptied.
                        if (out && p <= humans)
                            QVERIFY2(round.emptied.count(p) == 1, row);
                    }
                    // The round where nobody has money is left out, since it ends with the
                    // good-bye and without writing flags. Otherwise a player whose slots were
                    // emptied must be flagged when the round ends.
                    if (!nobody)
                        for (int p = 1; p <= 4; ++p)
                            if ((broke >> (p - 1)) & 1 && round.emptied.contains(p))
                                QVERIFY2(round.flags[p - 1] == 1, row);
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TstTurns)
#include "tst_turns.moc"
