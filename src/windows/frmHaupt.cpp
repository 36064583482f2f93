// The betting window: race card and bet entry; the turn (rules/turns) carried out on its controls.
#include "frmHaupt.h"

#include <utility>

#include <QFontMetrics>
#include <QHideEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "frmInfo.h"
#include "frmLeer.h"
#include "frmRennen.h"
#include "frmTopHorses.h"
#include "ui/mainwindow.h"
#include "rules/computerbet.h"
#include "rules/highscore.h"
#include "rules/venues.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "rules/random.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/shell.h"
#include "ui/translation.h"

namespace gx {

namespace {

// What the window says of each player, translated where shown; index 0 unused.
struct PlayerTexts {
    const char* caption; // the player panel's caption
    const char* noMoney; // the bankrupt check's box, once a program run
    const char* bets;    // a computer player's announcement
};
const std::array<PlayerTexts, 5> playerTexts = {{
    {"", "", ""},
    {QT_TRANSLATE_NOOP("gx::frmHaupt", "Player One:"), QT_TRANSLATE_NOOP("gx::frmHaupt", "Player One has no money !"),
     ""},
    {QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Two:"), QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Tow has no money !"),
     QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Two bets...")},
    {QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Three:"),
     QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Three has no money !"),
     QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Three bets...")},
    {QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Four:"), QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Four has no money !"),
     QT_TRANSLATE_NOOP("gx::frmHaupt", "Player Four bets...")},
}};

//: The caption of the frame of bet kinds, four headings over four columns of kinds. The columns
//: stand where the English headings start: the blanks between the headings put each over its column.
const char* const frameCaption = QT_TRANSLATE_NOOP("gx::frmHaupt",
                                                   "Winn   Pool 1        Pool 2       Pool 3           ");
// The words of the game's own frame caption that head the four columns of bet kinds.
const std::array<const char*, 4> columnHeadings = {"Winn", "Pool 1", "Pool 2", "Pool 3"};

// Top of the race card's row for start number k, in twips; the frame starts a little above the first.
int horseRowTop(int k)
{
    return 720 + (k - 1) * 324;
}
constexpr int frameTop = 660;

void setPointSize(QWidget* w, double points, bool bold = false)
{
    QFont font = w->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    w->setFont(font);
}

// A bet as a screen reader says it: "100 dollars on Barbie Girl to win."
QString spokenBet(const Bet& bet)
{
    const QString horse = QString::fromLatin1(bet.horse);
    if (bet.low == 1 && bet.high == 1)
        //: Spoken by a screen reader, never shown.
        return frmHaupt::tr("%1 dollars on %2 to win.", nullptr, amountCount(bet.stake)).arg(bet.stake).arg(horse);
    //: Spoken by a screen reader, never shown.
    return frmHaupt::tr("%1 dollars on %2, places %3 to %4.", nullptr, amountCount(bet.stake))
        .arg(bet.stake)
        .arg(horse)
        .arg(bet.low)
        .arg(bet.high);
}

void uncheckAll(QButtonGroup* group)
{
    // An exclusive group keeps one button checked; it lets go only while not exclusive.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace

frmHaupt::frmHaupt(Context& context) : GameWindow(context, gameCaption(), true)
{
    QWidget* inner = mainWindowInner(this);
    setAccessibleName(tr("Betting")); // what a screen reader calls the window
    menu = new GameMenu(ctx, this, GameMenu::Host::Betting);
    connect(menu->mnuAddToHighscore, &QAction::triggered, this, &frmHaupt::mnuAddToHighscore_Click);
    connect(menu->mnuClearHighscore, &QAction::triggered, this, &frmHaupt::mnuClearHighscore_Click);

    Label1 = makeLabel(
        inner, tr("Next Race ..."),
        {.name = QStringLiteral("Label1"), .place = twipsRect(120, 30, 3900, 600), .font = titleFont(20)});
    lblNextRace = makeLabel(inner, QString(),
                            {.name = QStringLiteral("lblNextRace"),
                             .place = twipsRect(4200, 90, 4860, 540),
                             .pointSize = 14,
                             .bold = true,
                             .alignment = Qt::AlignRight | Qt::AlignVCenter});

    buildRaceCard(inner);
    buildBetKinds(inner);
    buildStakeAndPlacings(inner);
    buildPlayerPanel(inner);

    tmrOrt = new GameTimer(this, 1, true);
    tmrOrt->setObjectName(QStringLiteral("tmrOrt"));
    connect(tmrOrt, &GameTimer::timeout, this, &frmHaupt::tmrOrt_Timer);
    tmrPlayerPleite = new GameTimer(this, 2, true);
    tmrPlayerPleite->setObjectName(QStringLiteral("tmrPlayerPleite"));
    connect(tmrPlayerPleite, &GameTimer::timeout, this, &frmHaupt::tmrPlayerPleite_Timer);
    tmrPlayerZaehler = new GameTimer(this, 50, false);
    tmrPlayerZaehler->setObjectName(QStringLiteral("tmrPlayerZähler"));
    connect(tmrPlayerZaehler, &GameTimer::timeout, this, &frmHaupt::tmrPlayerZaehler_Timer);

    // Tab goes horse, kind, stake, then the buttons; the arrow keys move within a group.
    QList<QWidget*> chain(optHorse.begin() + 1, optHorse.end());
    chain.append(QList<QWidget*>(optKind.begin(), optKind.end()));
    chain << txtEinsatz << cmdPlaceHorse << cmdSeeTopHorses << cmdReady;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    Form_Load();
}

QString frmHaupt::spokenKind(const BetKind& kind)
{
    if (kind.column == 0)
        return ruleText("gx::bets", kind.caption);
    return tr("Pool %1, places %2 to %3").arg(kind.column).arg(kind.low).arg(kind.high);
}

QString frmHaupt::standings() const
{
    std::array<QString, 4> names;
    std::array<int, 4> money{};
    for (int p = 1; p <= 4; ++p) {
        names[p - 1] = QString::fromLatin1(names_[p - 1]);
        money[p - 1] = turn_.money[p - 1];
    }
    return spokenStandings(names, money, turn_.player);
}

void frmHaupt::buildRaceCard(QWidget* inner)
{
    horseGroup = new QButtonGroup(this);
    horseGroup->setObjectName(QStringLiteral("horseGroup"));
    for (int k = 1; k <= 10; ++k) {
        const int top = horseRowTop(k);
        const QString number = k < 10 ? QStringLiteral("# %1").arg(k) : QStringLiteral("#10");
        optHorse[k] = new QRadioButton(inner);
        optHorse[k]->setObjectName(QStringLiteral("optHorse%1").arg(k));
        optHorse[k]->setGeometry(twipsRect(570, top, 1620, 300));
        horseGroup->addButton(optHorse[k], k);
        // Read as its start number and horse, and its place on the card.
        optHorse[k]->setAccessibleName(QString::number(k));
        optHorse[k]->setAccessibleDescription(tr("%1 of %2").arg(k).arg(10));
        lblStartNumber[k] = makeLabel(inner, number,
                                      {.name = QStringLiteral("lblStartNumber%1").arg(k),
                                       .place = twipsRect(120, top, 420, 300),
                                       .pointSize = 9,
                                       .bold = true,
                                       .captionOf = optHorse[k]});
    }
}

void frmHaupt::buildBetKinds(QWidget* inner)
{
    const QString caption = tr(frameCaption);
    Frame1 = new QGroupBox(caption, inner);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The caption's columns name each option; the caption itself stays readable as the description.
    Frame1->setAccessibleName(tr("Kind of bet"));
    Frame1->setAccessibleDescription(caption);
    setPointSize(Frame1, 10, true);

    // The columns stand under the words of the caption, wherever the face puts them.
    QStyleOptionGroupBox option;
    option.initFrom(Frame1);
    option.text = caption;
    option.textAlignment = Frame1->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.rect = QRect(0, 0, twips(4000), twips(3300));
    const QRect captionRect = Frame1->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                              Frame1);
    const QFontMetrics metrics(Frame1->font());
    QFont buttonFont = Frame1->font();
    buttonFont.setPointSizeF(9);
    buttonFont.setBold(false);
    const int indicator = Frame1->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                          + Frame1->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    // The columns stand under the words of the game's own caption, in every language, so no
    // control moves or grows in a translation; a translated caption puts its headings over them
    // with its blanks. The fifth edge is the end of the last column.
    const QString english = QString::fromLatin1(frameCaption);
    // The caption starts on the frame's left edge: the buttons stand a little in from it, so the
    // first column's indicator is not cut by the frame.
    const int inset = twips(60);
    std::array<int, 5> columnLeft{};
    for (int c = 0; c < 4; ++c)
        columnLeft[c] = captionRect.left() + inset
                        + metrics.horizontalAdvance(
                            english.left(std::max<qsizetype>(0, english.indexOf(QLatin1String(columnHeadings[c])))));
    // The last column needs no more room than its widest button, so the caption's closing
    // blanks may run past the frame's edge unseen.
    columnLeft[4] = columnLeft[3] + indicator + QFontMetrics(buttonFont).horizontalAdvance(QStringLiteral("6 - 10"))
                    + 8;
    const int width = columnLeft[4] + captionRect.left();
    Frame1->setGeometry(twips(2220), twips(frameTop), width, twips(horseRowTop(10) + 300 + 30 - frameTop));

    kindGroup = new QButtonGroup(this);
    kindGroup->setObjectName(QStringLiteral("kindGroup"));
    std::array<int, 4> rowsUsed{};
    for (int i = 0; i < static_cast<int>(betKinds.size()); ++i) {
        const BetKind& kind = betKinds[i];
        const int row = rowsUsed[kind.column]++;
        optKind[i] = new QRadioButton(ruleText("gx::bets", kind.caption), Frame1);
        optKind[i]->setObjectName(
            QString::fromLatin1(kind.control.data(), static_cast<qsizetype>(kind.control.size())));
        optKind[i]->setFont(buttonFont);
        // Each button reaches to the next column, its indicator under the heading's first
        // letter; its rows line up with every second horse.
        const int x = columnLeft[kind.column] - 2;
        const int top = twips(horseRowTop(2 * row + 2) - frameTop);
        optKind[i]->setGeometry(x, top, columnLeft[kind.column + 1] - 2 - x, twips(300));
        kindGroup->addButton(optKind[i], i);
        optKind[i]->setAccessibleName(spokenKind(kind));
        optKind[i]->setAccessibleDescription(spokenPay(kind.low, kind.high));
    }
    // The arrows go through the kinds in the order they are read, column by column.
    arrowsInOrder(QList<QAbstractButton*>(optKind.begin(), optKind.end()));
}

void frmHaupt::buildStakeAndPlacings(QWidget* inner)
{
    // The right column takes what the frame leaves, in pixels: the frame's width follows its caption.
    const int left = Frame1->geometry().right() + twips(90);
    const int width = twips(mainInnerWidth) - twips(60) - left;

    txtEinsatz = new QLineEdit(inner);
    txtEinsatz->setObjectName(QStringLiteral("txtEinsatz"));
    txtEinsatz->setGeometry(left, twips(990), twips(960), twips(420));
    txtEinsatz->setMaxLength(4);
    setPointSize(txtEinsatz, 11);
    txtEinsatz->setAccessibleName(tr("How much?"));
    Label25 = makeLabel(inner, tr("How much?"),
                        {.name = QStringLiteral("Label25"),
                         .place = QRect(left, twips(660), width, twips(300)),
                         .pointSize = 10,
                         .bold = true,
                         .captionOf = txtEinsatz});

    cmdPlaceHorse = new QPushButton(tr("Place Horse"), inner);
    cmdPlaceHorse->setObjectName(QStringLiteral("cmdPlaceHorse"));
    cmdPlaceHorse->setGeometry(left + twips(1080), twips(975), width - twips(1080), twips(450));
    cmdPlaceHorse->setDefault(true);
    connect(cmdPlaceHorse, &QPushButton::clicked, this, &frmHaupt::cmdPlaceHorse_Click);

    Label19 = makeLabel(inner, tr("Placings:"),
                        {.name = QStringLiteral("Label19"),
                         .place = QRect(left, twips(1560), width, twips(300)),
                         .pointSize = 10,
                         .bold = true});

    placingsPanel = new QWidget(inner);
    placingsPanel->setObjectName(QStringLiteral("placingsPanel"));
    placingsPanel->setGeometry(left, twips(1860), width, twips(1080));
    paintBackground(placingsPanel, look::teal);
    for (int s = 1; s <= 3; ++s) {
        const int top = twips(60 + (s - 1) * 330);
        lblPlacingNumber[s] = makeLabel(placingsPanel, QStringLiteral("%1.").arg(s),
                                        {.name = QStringLiteral("lblPlacingNumber%1").arg(s),
                                         .place = QRect(twips(45), top, twips(210), twips(300)),
                                         .colour = Qt::white});
        lblPlacing[s] = makeLabel(placingsPanel, QString(),
                                  {.name = QStringLiteral("lblPlacing%1").arg(s),
                                   .place = QRect(twips(240), top, width - twips(270), twips(300)),
                                   .colour = Qt::white});
    }

    cmdSeeTopHorses = new QPushButton(tr("See Top Horses"), inner);
    cmdSeeTopHorses->setObjectName(QStringLiteral("cmdSeeTopHorses"));
    cmdSeeTopHorses->setGeometry(left, twips(3060), width, twips(420));
    connect(cmdSeeTopHorses, &QPushButton::clicked, this, &frmHaupt::cmdSeeTopHorses_Click);

    cmdReady = new QPushButton(tr("Placing Finished"), inner);
    cmdReady->setObjectName(QStringLiteral("cmdReady"));
    cmdReady->setGeometry(left, twips(3540), width, twips(420));
    setPointSize(cmdReady, 9, true);
    connect(cmdReady, &QPushButton::clicked, this, &frmHaupt::cmdReady_Click);
}

void frmHaupt::buildPlayerPanel(QWidget* inner)
{
    const MainFrame frame = buildMainFrame(inner);
    Line1 = frame.Line1;
    Line2 = frame.Line2;
    Image1 = frame.Image1;
    connect(Image1, &Picture::clicked, this, &frmHaupt::Image1_Click);

    lblWhichPlayer = makeLabel(
        inner, tr(playerTexts[1].caption),
        {.name = QStringLiteral("lblWhichPlayer"), .place = twipsRect(2940, 4200, 4000, 480), .font = titleFont(16)});
    Label2 = makeLabel(inner, tr("Name:"),
                       {.name = QStringLiteral("Label2"), .place = twipsRect(2940, 4740, 1200, 360), .pointSize = 11});
    Label3 = makeLabel(inner, tr("Money: $"),
                       {.name = QStringLiteral("Label3"), .place = twipsRect(2940, 5160, 1200, 360), .pointSize = 11});
    lblName = makeLabel(
        inner, QString(),
        {.name = QStringLiteral("lblName"), .place = twipsRect(4200, 4740, 4800, 360), .pointSize = 11, .bold = true});
    lblMoney = makeLabel(
        inner, QString(),
        {.name = QStringLiteral("lblMoney"), .place = twipsRect(4200, 5160, 4800, 360), .pointSize = 11, .bold = true});
}

void frmHaupt::Form_Load()
{
    // The racing speed and the choosing mode are marked by the menu as it is built.
    turn_.bets.fill(0);
    turn_.money = state::readMoney();
    turn_.humans = state::readHumanCount();
    venue_ = state::readVenue();
    names_ = state::readNames();
}

void frmHaupt::tmrOrt_Timer()
{
    tmrOrt->stop();
    if (!isVisible())
        return;
    const std::string_view caption = venueCaption(venue_).value_or("");
    lblNextRace->setText(ruleText("gx::venues", caption));
    //: Spoken by a screen reader, never shown.
    Announcer::of(this)->say(tr("Betting for the race at %1.").arg(lblNextRace->text()));
    if (!carryOut(raceCardStep(turn_)))
        return;
    // The first betting of a run tells the keys that speak, after whose turn it is.
    static bool keysTold = false;
    if (!std::exchange(keysTold, true))
        Announcer::of(this)->say(speakingKeysText());
}

void frmHaupt::drawRaceCard()
{
    raceCardNumber_ = drawRaceCardNumber(ctx.random);
    const RaceCard& card = raceCard(raceCardNumber_);
    for (int k = 1; k <= 10; ++k) {
        optHorse[k]->setText(QString::fromLatin1(card[k - 1]));
        optHorse[k]->setAccessibleName(QStringLiteral("%1, %2").arg(k).arg(optHorse[k]->text()));
    }
    state::writeRaceCard(card);
}

void frmHaupt::cmdPlaceHorse_Click()
{
    const QByteArray stakeText = txtEinsatz->text().toLatin1();
    carryOut(placeHorse(turn_, {.stake = std::string_view(stakeText.constData(), stakeText.size()),
                                .horseChosen = horseGroup->checkedButton() != nullptr,
                                .kindChosen = kindGroup->checkedButton() != nullptr}));
}

void frmHaupt::placeBet(int p, int s)
{
    const Bet bet = eintrag();
    // Joined in UTF-8: the horse's Latin-1 name goes over whole, and so does a kind whose
    // translation has letters Latin-1 lacks.
    const QByteArray horse = QString::fromLatin1(bet.horse).toUtf8();
    const QByteArray kind = ruleText("gx::bets", kindText(bet.low, bet.high)).toUtf8();
    showPlainText(lblPlacing[s],
                  QString::fromStdString(placingText(horse.toStdString(), kind.toStdString(), bet.stake)));
    state::writeBetSlot(p, s, bet);
    Announcer::of(this)->say(spokenBet(bet));
}

RaceCard frmHaupt::readRaceCard() const
{
    // "horses.dat" is what the race runs on; a line that could not be stored or read falls
    // back to the card this window drew, so no bet is placed on a horse without a name.
    RaceCard card = state::readRaceCard();
    const RaceCard& drawn = raceCard(raceCardNumber_);
    for (std::size_t k = 0; k < card.size(); ++k)
        if (card[k].empty())
            card[k] = drawn[k];
    return card;
}

Bet frmHaupt::eintrag() const
{
    const RaceCard card = readRaceCard();
    const BetKind& kind = betKinds[kindGroup->checkedId()];
    Bet bet;
    bet.used = 1;
    bet.horse = card[horseGroup->checkedId() - 1];
    bet.low = kind.low;
    bet.high = kind.high;
    bet.stake = parseStake(txtEinsatz->text().toLatin1().toStdString()).value_or(0);
    return bet;
}

void frmHaupt::ausstellen()
{
    uncheckAll(horseGroup);
    uncheckAll(kindGroup);
    txtEinsatz->clear();
}

void frmHaupt::emptyPlacings()
{
    for (int s = 1; s <= 3; ++s)
        lblPlacing[s]->clear();
}

void frmHaupt::tragePlayerEin(int p)
{
    lblWhichPlayer->setText(tr(playerTexts[p].caption));
    showPlainText(lblName, QString::fromLatin1(names_[p - 1]));
    lblMoney->setText(QString::number(turn_.money[p - 1]));
}

void frmHaupt::playerKeineTips(int p)
{
    state::emptyPlayerSlots(p);
}

void frmHaupt::cmdReady_Click()
{
    carryOut(placingFinished(turn_));
}

void frmHaupt::tmrPlayerZaehler_Timer()
{
    if (!isVisible())
        return;
    const RaceCard card = readRaceCard();
    if (carryOut(turnOrderPass(turn_), &card))
        restWhileHumanBets();
}

void frmHaupt::tmrPlayerPleite_Timer()
{
    if (!isVisible())
        return;
    const BankruptFlags flags = state::readBankruptFlags();
    if (carryOut(bankruptPass(turn_, flags)))
        restWhileHumanBets();
}

QString frmHaupt::boxText(const TurnAction& box)
{
    switch (box.message) {
    case TurnMessage::Refused: return ruleText("gx::bets", box.refusal);
    case TurnMessage::AllPlacingsEntered: return tr("You have already entered all your Placings.");
    case TurnMessage::NoMoney: return tr(playerTexts[box.player].noMoney);
    case TurnMessage::Bets: return tr(playerTexts[box.player].bets);
    case TurnMessage::QuitQuestion: return tr("All human Players have no money. Do you want to quit now?");
    case TurnMessage::GoodBye: return tr("All Players have no money. Good Bye !");
    }
    return QString();
}

bool frmHaupt::carryOut(const TurnStep& step, const RaceCard* card)
{
    // The turn is the step's from here on; the actions show it as it moves.
    turn_ = step.next;
    for (const TurnAction& a : step.actions) {
        switch (a.kind) {
        case TurnAction::Player: setCurrentPlayer(a.player); break;
        case TurnAction::Panel: tragePlayerEin(a.player); break;
        case TurnAction::RaceCard: drawRaceCard(); break;
        case TurnAction::EmptyPlacings: emptyPlacings(); break;
        case TurnAction::ClearBet: ausstellen(); break;
        case TurnAction::Box:
            if (a.message == TurnMessage::NoMoney)
                // The box names the seat; a screen reader names the player.
                //: Spoken by a screen reader, never shown.
                ctx.messages.tell(boxText(a), tr("%1 has no money!").arg(QString::fromLatin1(names_[a.player - 1])));
            else
                ctx.messages.info(boxText(a));
            break;
        case TurnAction::QuitQuestion:
            if (ctx.messages.ask(boxText(a))) {
                ctx.shell.exitGame();
                return false;
            }
            break;
        case TurnAction::EmptySlots: playerKeineTips(a.player); break;
        case TurnAction::ComputerBet: KI(a.player, card ? *card : readRaceCard()); break;
        case TurnAction::PlaceBet: placeBet(a.player, a.slot); break;
        case TurnAction::WriteFlags: state::writeBankruptFlags(a.flags); break;
        case TurnAction::StartTurnOrder:
            // Started once; a later pass must not restart it, which would put off its next pass.
            if (isVisible() && !tmrPlayerZaehler->isActive())
                tmrPlayerZaehler->start(50);
            break;
        case TurnAction::Race: toRace(); break;
        case TurnAction::Idle:
            close();
            ctx.shell.open<frmLeer>();
            break;
        }
    }
    return isVisible();
}

void frmHaupt::setCurrentPlayer(int p)
{
    // A computer player's turn is the timers' to play: the buttons wait for the next human.
    cmdPlaceHorse->setEnabled(isHuman(p));
    cmdReady->setEnabled(isHuman(p));
    Turn now = turn_;
    now.player = p; // a step may pass over several players: this is the one it passes to now
    if (turnWaitsForHuman(now))
        //: Spoken by a screen reader, never shown.
        Announcer::of(this)->say(tr("%1, your turn: %2 dollars.", nullptr, amountCount(turn_.money[p - 1]))
                                     .arg(QString::fromLatin1(names_[p - 1]))
                                     .arg(turn_.money[p - 1]));
    // The passes look at the new turn within their own intervals, as if they had never rested.
    tmrPlayerPleite->wake();
    tmrPlayerZaehler->wake();
}

void frmHaupt::restWhileHumanBets()
{
    // Only the human's own "Placing Finished" can move this turn on: until then a pass of either
    // timer would change nothing, so they rest. A box still brings each its one pass after it.
    if (!turnWaitsForHuman(turn_))
        return;
    tmrPlayerPleite->rest();
    tmrPlayerZaehler->rest();
}

void frmHaupt::KI(int p, const RaceCard& card)
{
    const Bet bet = computerBet(card, ctx.random);
    state::writeBetSlot(p, 1, bet);
    //: Spoken by a screen reader, never shown.
    Announcer::of(this)->say(tr("%1 bets %2").arg(QString::fromLatin1(names_[p - 1]), spokenBet(bet)));
}

void frmHaupt::toRace()
{
    close();
    ctx.shell.open<frmRennen>();
}

void frmHaupt::mnuAddToHighscore_Click()
{
    const auto richest = richestPlayer(turn_.money);
    if (!richest) {
        ctx.messages.info(tr("Two or more Players have the same money, so I can't add !"));
        return;
    }
    const HighscoreEntry candidate{names_[*richest], turn_.money[*richest]};
    const HighscoreList list = state::readHighscore();
    const auto rank = highscoreRank(list, candidate.amount);
    if (!rank) {
        ctx.messages.info(tr("Your money is to low for High Score list !"));
        return;
    }
    // A list that could not be stored is not reported as added: the box naming the file
    // that could not be saved says so instead.
    if (!state::writeHighscore(insertHighscore(list, *rank, candidate)))
        return;
    // Heard with who went in and with how much: the box alone does not say.
    //: Spoken by a screen reader, never shown.
    const QString heard = tr("High Score Adding - successful: %1 with %2 dollars.", nullptr,
                             amountCount(candidate.amount))
                              .arg(QString::fromLatin1(candidate.name))
                              .arg(candidate.amount);
    ctx.messages.tell(tr("High Score Adding - successful "), heard);
}

void frmHaupt::mnuClearHighscore_Click()
{
    if (state::writeHighscore(clearedHighscore()))
        ctx.messages.info(tr("High Score Clearing - successful "));
}

void frmHaupt::cmdSeeTopHorses_Click()
{
    ctx.shell.open<frmTopHorses>();
}

void frmHaupt::Image1_Click()
{
    ctx.shell.open<frmInfo>();
}

void frmHaupt::hideEvent(QHideEvent* event)
{
    // A closed betting window runs no further step, also not one already due.
    if (!event->spontaneous()) {
        tmrOrt->stop();
        tmrPlayerPleite->stop();
        tmrPlayerZaehler->stop();
    }
    GameWindow::hideEvent(event);
}

} // namespace gx
