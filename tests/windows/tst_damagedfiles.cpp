// Damaged state files: every window that reads or writes one goes on with the reader's fallback.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <random>

#include "app/unsavedreport.h"
#include "gamefiles.h"
#include "rules/venues.h"
#include "state/files.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/namebox.h"
#include "windows/frmChoosing.h"
#include "windows/frmHaupt.h"
#include "windows/frmHighScore.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmPlayerNames.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"
#include "windows/frmSelectingNames.h"

using namespace gx;
using namespace gx::test;

namespace {

enum class Damage { Missing, Empty, Cut, WrongKind, OutOfRange, Noise, Folder };
enum class Window { Idle, NamesDialog, NextRace, Betting, Race, Results, HighScore, AddToHighscore, PlayerNames };

const char* damageName(Damage d)
{
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Cut: return "cut after its first line";
    case Damage::WrongKind: return "wrong kind of value";
    case Damage::OutOfRange: return "out of range";
    case Damage::Noise: return "1 MiB of noise";
    case Damage::Folder: return "a folder";
    }
    return "";
}

const char* windowName(Window w)
{
    switch (w) {
    case Window::Idle: return "idle window";
    case Window::NamesDialog: return "names dialog";
    case Window::NextRace: return "next race window";
    case Window::Betting: return "betting window";
    case Window::Race: return "race window";
    case Window::Results: return "results window";
    case Window::HighScore: return "high score window";
    case Window::AddToHighscore: return "Add To Highscore";
    case Window::PlayerNames: return "player names dialog";
    }
    return "";
}

// Every state file's values as a game in progress has them, and as the windows should read them.
// The values differ from the readers' fallbacks, so a fallback shows.
struct GameFiles {
    int speed = 3;                   // Fast; the fallback is Medium
    int mode = 1;                    // by hand; the fallback is by chance
    int venue = 5;                   // Las Vegas; the fallback is Manhattan
    int humans = 2;                  // the fallback is one human
    Money money{1200, 800, 0, 3000}; // player 3 is out of money ...
    state::Names names{"Anna", "Bert", "Carl", "Dora"};
    BankruptFlags flags{0, 0, 1, 0}; // ... and has been told so
    RaceCard card = raceCard(2);
    FinishingOrder order{"Floyd",    "Louis",      "E.T.",        "Outbreak",    "Simon",
                         "The Duke", "Dark Marry", "Barbie Girl", "Black Woman", "Flying Queen"};
    HighscoreList highscore{{{"Ines", 9000}, {"Jan", 7000}, {"Kai", 5000}, {"Lea", 3000}, {"Max", 1000}}};
    // The race's bets: a win for 100 on the winner, three places for 50 on the seventh, player 2's
    // two winning bets and player 4's computer bet on the fifth, five places.
    // clang-format off
    BetSlots bets{Bet{1, "Floyd", 1, 1, 100}, Bet{1, "Dark Marry", 1, 3, 50}, Bet{},
                   Bet{1, "E.T.", 1, 3, 300}, Bet{1, "Louis", 1, 2, 200}, Bet{},
                   Bet{}, Bet{}, Bet{},
                   Bet{1, "Simon", 1, 5, 500}, Bet{}, Bet{}};
    // clang-format on
};

QByteArray highscoreFile(const HighscoreList& list)
{
    QByteArray bytes;
    for (const HighscoreEntry& e : list)
        bytes += textBytes(e.name);
    for (const HighscoreEntry& e : list)
        bytes += numberBytes(e.amount);
    return bytes;
}

// The game's files as an earlier run left them: this run has written none of them.
void putGame(const WorkingFolder& folder, const GameFiles& g)
{
    folder.put("speed.dat", numberBytes(g.speed));
    folder.put("auto.dat", numberBytes(g.mode));
    folder.put("ort.dat", numberBytes(g.venue));
    folder.put("money.dat", numberFile(g.money));
    folder.put("namen.dat", textFile(g.names));
    folder.put("hum.dat", numberBytes(g.humans));
    folder.put("pleite.dat", numberFile(g.flags));
    folder.put("horses.dat", textFile(g.card));
    folder.put("results.dat", textFile(g.order));
    folder.put("highsc.dat", highscoreFile(g.highscore));
    for (int i = 0; i < 12; ++i)
        folder.put(slotFileName(i / 3 + 1, i % 3 + 1), betFile(g.bets[i]));
}

// The game's files as this run wrote them.
void writeGameFiles(const GameFiles& g)
{
    state::writeSpeed(g.speed);
    state::writeChoosingMode(g.mode);
    state::writeVenue(g.venue);
    state::writeMoney(g.money);
    state::writeNames(g.names);
    state::writeHumanCount(g.humans);
    state::writeBankruptFlags(g.flags);
    state::writeRaceCard(g.card);
    state::writeFinishingOrder(g.order);
    state::writeHighscore(g.highscore);
    for (int i = 0; i < 12; ++i)
        state::writeBetSlot(i / 3 + 1, i % 3 + 1, g.bets[i]);
}

// 1 MiB of seeded noise: the largest file the game still reads. This seed's first twelve lines
// each begin with a byte that starts no number, so every number line of it is damaged.
const QByteArray& noise()
{
    static const QByteArray bytes = [] {
        std::mt19937 generator(7);
        QByteArray b(1 << 20, '\0');
        for (char& c : b)
            c = static_cast<char>(generator() & 0xFF);
        return b;
    }();
    return bytes;
}

// The noise's first n lines as texts: to the LF, without CR bytes or leading blanks.
std::vector<std::string> noiseTexts(int n)
{
    std::vector<std::string> texts;
    QByteArray rest = noise();
    for (int i = 0; i < n; ++i) {
        const qsizetype lf = rest.indexOf('\n');
        QByteArray line = rest.left(lf);
        rest.remove(0, lf + 1);
        line.replace("\r", "");
        while (line.startsWith(' '))
            line.remove(0, 1);
        texts.push_back(line.toStdString());
    }
    return texts;
}

const std::string longName = "Annabella Theresia von Habsburg-Lothringen";

// One state file: how each damage is made, how its readers take it, and who reads or writes it.
struct StateFile {
    QString name;
    int wrongLine;        // the line that gets a value of the wrong kind
    QByteArray wrongKind; // text where a number belongs, a number where a name belongs
    int rangeLine;
    QByteArray outOfRange; // a value outside what its line holds
    const char* fallback;
    // How a file that this run has not written reads with each damage.
    std::function<void(GameFiles&, Damage)> reads;
    QList<Window> windows;
    // The damages after which the file still holds a value of its kind for every line: they
    // read as above even when this run wrote the file, and are no damage to be told.
    QList<Damage> stillHeld;
};

template <std::size_t N> std::array<std::string, N> onlyFirst(const std::array<std::string, N>& texts)
{
    std::array<std::string, N> cut{};
    cut[0] = texts[0];
    return cut;
}

template <std::size_t N> std::array<std::string, N> fromNoise()
{
    const auto texts = noiseTexts(N);
    std::array<std::string, N> a;
    std::copy(texts.begin(), texts.end(), a.begin());
    return a;
}

const QList<StateFile>& stateFiles()
{
    using D = Damage;
    using W = Window;
    // clang-format off
    static const QList<StateFile> files = {
        {"speed.dat", 0, "Fast", 0, " 300 ", "Medium, unless the number on its one line stands",
         [](GameFiles& g, D d) { g.speed = d == D::Cut ? g.speed : 2; },
         {W::Idle, W::Betting, W::Race}, {D::Cut}},
        {"auto.dat", 0, "Manual", 0, " 300 ", "by chance, unless the number on its one line stands",
         [](GameFiles& g, D d) { g.mode = d == D::Cut ? g.mode : 0; },
         {W::Idle, W::NextRace, W::Betting}, {D::Cut}},
        {"ort.dat", 0, "Boston", 0, " 9 ", "Manhattan; a venue number beyond the seven reads as it is",
         [](GameFiles& g, D d) { g.venue = d == D::Cut ? g.venue : d == D::OutOfRange ? 9 : 1; },
         {W::NextRace, W::Betting, W::Race}, {D::Cut, D::OutOfRange}},
        {"money.dat", 0, "lots", 0, " 99999999999 ", "0 for every line that is missing or no number; held at 32 bits",
         [](GameFiles& g, D d) {
             if (d == D::Cut)
                 g.money = {g.money[0], 0, 0, 0};
             else if (d == D::WrongKind)
                 g.money[0] = 0;
             else if (d == D::OutOfRange)
                 g.money[0] = std::numeric_limits<std::int32_t>::max();
             else
                 g.money = {0, 0, 0, 0};
         },
         {W::NamesDialog, W::Betting, W::Results}, {D::OutOfRange}},
        {"namen.dat", 0, " 42 ", 0, QByteArray::fromStdString(longName), "the empty name for every missing line",
         [](GameFiles& g, D d) {
             if (d == D::Cut)
                 g.names = onlyFirst(g.names);
             else if (d == D::WrongKind)
                 g.names[0] = "42 ";
             else if (d == D::OutOfRange)
                 g.names[0] = longName;
             else if (d == D::Noise)
                 g.names = fromNoise<4>();
             else
                 g.names = {};
         },
         {W::NamesDialog, W::Betting, W::PlayerNames}, {D::WrongKind, D::OutOfRange, D::Noise}},
        {"hum.dat", 0, "two", 0, " 7 ", "one human player, unless the number on its one line stands",
         [](GameFiles& g, D d) { g.humans = d == D::Cut ? g.humans : 1; },
         {W::NamesDialog, W::Betting}, {D::Cut}},
        {"pleite.dat", 2, "yes", 2, " 300 ", "0 for every line that is missing or no byte value",
         [](GameFiles& g, D) { g.flags = {0, 0, 0, 0}; },
         {W::Betting}, {}},
        {"horses.dat", 0, " 42 ", 0, "Pegasus", "the empty name for every missing line",
         [](GameFiles& g, D d) {
             if (d == D::Cut)
                 g.card = onlyFirst(g.card);
             else if (d == D::WrongKind)
                 g.card[0] = "42 ";
             else if (d == D::OutOfRange)
                 g.card[0] = "Pegasus";
             else if (d == D::Noise)
                 g.card = fromNoise<10>();
             else
                 g.card = {};
         },
         {W::Betting, W::Race}, {D::WrongKind, D::OutOfRange, D::Noise}},
        {"results.dat", 0, " 42 ", 0, "Pegasus", "the empty name for every missing line",
         [](GameFiles& g, D d) {
             if (d == D::Cut)
                 g.order = onlyFirst(g.order);
             else if (d == D::WrongKind)
                 g.order[0] = "42 ";
             else if (d == D::OutOfRange)
                 g.order[0] = "Pegasus";
             else if (d == D::Noise)
                 g.order = fromNoise<10>();
             else
                 g.order = {};
         },
         {W::Race, W::Results}, {D::WrongKind, D::OutOfRange, D::Noise}},
        {"highsc.dat", 5, "lots", 5, " 99999999999 ", "the cleared list's entry for each one not read",
         [](GameFiles& g, D d) {
             // The damaged line is the best entry's amount; the noise holds no amount at all.
             if (d == D::WrongKind || d == D::OutOfRange)
                 g.highscore[0] = {"Anonym", 0};
             else
                 g.highscore = clearedHighscore();
         },
         {W::HighScore, W::AddToHighscore}, {}},
        {"pl11.dat", 4, "lots", 2, " 11 ", "the empty record: it charges and pays nothing",
         [](GameFiles& g, D) { g.bets[0] = Bet{}; },
         {W::NextRace, W::Betting, W::Results}, {}},
        {"pl22.dat", 4, "lots", 2, " 11 ", "the empty record: it charges and pays nothing",
         [](GameFiles& g, D) { g.bets[4] = Bet{}; },
         {W::NextRace, W::Betting, W::Results}, {}},
    };
    // clang-format on
    return files;
}

const StateFile& stateFile(const QString& name)
{
    for (const StateFile& file : stateFiles())
        if (file.name == name)
            return file;
    qFatal("no such state file");
}

// The files each window reads in the steps the test drives before it has written them.
QStringList readsOf(Window w)
{
    switch (w) {
    case Window::Idle: return {"speed.dat", "auto.dat"};
    case Window::NamesDialog: return {"hum.dat"};
    case Window::NextRace: return {"auto.dat"};
    case Window::Betting:
        return {"speed.dat", "auto.dat", "money.dat", "hum.dat", "ort.dat", "namen.dat", "pleite.dat"};
    case Window::Race: return {"speed.dat", "ort.dat", "horses.dat"};
    case Window::Results: return {"money.dat", "results.dat", "pl11.dat", "pl22.dat"};
    case Window::HighScore:
    case Window::AddToHighscore: return {"highsc.dat"};
    case Window::PlayerNames: return {"namen.dat"};
    }
    return {};
}

// The files each window writes in the steps the test drives.
QStringList writes(Window w)
{
    const QStringList slotFiles = {"pl11.dat", "pl22.dat"};
    switch (w) {
    case Window::Idle: return {"speed.dat", "auto.dat"};
    case Window::NamesDialog: return {"namen.dat", "money.dat"};
    case Window::NextRace: return QStringList{"ort.dat"} + slotFiles;
    case Window::Betting: return QStringList{"horses.dat", "pleite.dat"} + slotFiles;
    case Window::Race: return {"results.dat"};
    case Window::Results: return QStringList{"money.dat"} + slotFiles;
    case Window::HighScore:
    case Window::AddToHighscore: return {"highsc.dat"};
    case Window::PlayerNames: return {"namen.dat"};
    }
    return {};
}

QByteArray replaceLine(const QByteArray& bytes, int line, const QByteArray& value)
{
    QList<QByteArray> lines = fileLines(bytes);
    lines[line] = value;
    return lines.join("\r\n") + "\r\n";
}

void damage(const GameFixture& f, const StateFile& file, Damage d)
{
    const QByteArray good = f.folder.bytes(file.name);
    const QString path = QDir(f.folder.path()).filePath(file.name);
    switch (d) {
    case Damage::Missing: QFile::remove(path); break;
    case Damage::Empty: f.folder.put(file.name, QByteArray()); break;
    case Damage::Cut: {
        // A one-line file loses its line end instead.
        const qsizetype end = good.indexOf("\r\n");
        f.folder.put(file.name, good.left(fileLines(good).size() > 1 ? end + 2 : end));
        break;
    }
    case Damage::WrongKind: f.folder.put(file.name, replaceLine(good, file.wrongLine, file.wrongKind)); break;
    case Damage::OutOfRange: f.folder.put(file.name, replaceLine(good, file.rangeLine, file.outOfRange)); break;
    case Damage::Noise: f.folder.put(file.name, noise()); break;
    case Damage::Folder:
        QFile::remove(path);
        QDir(f.folder.path()).mkdir(file.name);
        break;
    }
}

QString latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString caption(int venue)
{
    const auto c = venueCaption(venue);
    return c ? QString::fromLatin1(c->data(), static_cast<qsizetype>(c->size())) : QString();
}

bool isFolder(const GameFixture& f, const QString& name)
{
    return QFileInfo(QDir(f.folder.path()).filePath(name)).isDir();
}

// The file holds what the window wrote, or, where a folder stands in its place, the folder stays.
void checkWritten(const GameFixture& f, const QString& name, const QByteArray& bytes)
{
    if (isFolder(f, name))
        return;
    QCOMPARE(f.folder.bytes(name), bytes);
}

void checkMenu(const GameMenu* menu, const GameFiles& seen)
{
    QCOMPARE(menu->mnuSlow->isChecked(), seen.speed == 1);
    QCOMPARE(menu->mnuMedium->isChecked(), seen.speed == 2);
    QCOMPARE(menu->mnuFast->isChecked(), seen.speed == 3);
    QCOMPARE(menu->mnuChoosingA->isChecked(), seen.mode == 0);
    QCOMPARE(menu->mnuChoosingM->isChecked(), seen.mode != 0);
}

void click(QWidget* w)
{
    // Near the left edge: an option button takes clicks on its circle and caption only.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// The windows, each driven as the game and its player would drive it.

void playIdle(GameFixture& f, const GameFiles& seen)
{
    auto* w = f.shell.open<frmLeer>();
    checkMenu(w->menu, seen);
    w->menu->mnuSlow->trigger();
    w->menu->mnuChoosingA->trigger();
    QVERIFY(w->menu->mnuSlow->isChecked() && !w->menu->mnuFast->isChecked());
    QVERIFY(w->menu->mnuChoosingA->isChecked() && !w->menu->mnuChoosingM->isChecked());
    checkWritten(f, "speed.dat", numberBytes(1));
    checkWritten(f, "auto.dat", numberBytes(0));
    w->menu->mnuNewGame->trigger();
    QVERIFY(f.shell.find<frmHowManyPlayers>());
}

void playNamesDialog(GameFixture& f, const GameFiles& seen)
{
    auto* w = f.shell.open<frmSelectingNames>();
    w->Timer1_Timer();
    std::array<std::string, 4> names;
    for (int p = 1; p <= 4; ++p) {
        names[p - 1] = (p <= seen.humans ? QStringLiteral("Human %1").arg(p)
                                         : QStringLiteral("Computer %1").arg(p - seen.humans))
                           .toStdString();
        QCOMPARE(w->txtName[p]->text(), latin1(names[p - 1]));
    }
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    checkWritten(f, "namen.dat", textFile(names));
    checkWritten(f, "money.dat", numberFile(Money{5000, 5000, 5000, 5000}));
    QVERIFY(!w->isVisible());
    QVERIFY(f.shell.find<frmNextRace>());
}

void playNextRace(GameFixture& f, const GameFiles& seen)
{
    f.random.pushDraw(4, 6);
    const QByteArray venueBefore = f.folder.bytes("ort.dat");
    auto* w = f.shell.open<frmNextRace>();
    w->Timer1_Timer();
    if (seen.mode == 1) {
        QVERIFY(!w->isVisible());
        QVERIFY(f.shell.find<frmChoosing>());
        QCOMPARE(f.folder.bytes("ort.dat"), venueBefore);
        return;
    }
    QCOMPARE(w->txtNextRace->text(), caption(4));
    checkWritten(f, "ort.dat", numberBytes(4));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    for (int i = 0; i < 12; ++i)
        checkWritten(f, slotFileName(i / 3 + 1, i % 3 + 1), betFile(Bet{}));
    QVERIFY(f.shell.find<frmHaupt>());
}

const std::array<const char*, 5> playerCaptions = {"", "Player One:", "Player Two:", "Player Three:", "Player Four:"};
const std::array<const char*, 5> noMoney = {"", "Player One has no money !", "Player Tow has no money !",
                                            "Player Three has no money !", "Player Four has no money !"};
const std::array<const char*, 5> announcements = {"", "", "Player Two bets...", "Player Three bets...",
                                                  "Player Four bets..."};
const QString quitQuestion = QStringLiteral("All human Players have no money. Do you want to quit now?");

// What the human players bet: start number, bet kind (index into betKinds), stake.
struct HumanBet {
    int startNumber;
    int kind;
    int stake;
};
const std::array<QList<HumanBet>, 3> humanBets = {{{}, {{1, 0, 10}}, {{2, 6, 20}, {4, 9, 30}}}};

frmHaupt* openBetting(GameFixture& f)
{
    f.random.pushDraw(2, 3); // race card 2
    // Every computer player bets on start number 3 to win, for 300.
    for (int p = 2; p <= 4; ++p) {
        f.random.pushDraw(3, 10);
        f.random.pushDraw(1, 3);
        f.random.pushDraw(2, 3);
    }
    frmHaupt* w = f.shell.open<frmHaupt>();
    w->tmrOrt_Timer();
    return w;
}

void placeBets(frmHaupt* w, int p, const RaceCard& card, std::array<QByteArray, 12>& slotsAfter)
{
    int s = 0;
    for (const HumanBet& b : humanBets[p]) {
        ++s;
        click(w->optHorse[b.startNumber]);
        click(w->optKind[b.kind]);
        QTest::keyClick(w->txtEinsatz, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtEinsatz, QString::number(b.stake));
        QTest::mouseClick(w->cmdPlaceHorse, Qt::LeftButton);
        const BetKind& kind = betKinds[b.kind];
        const std::string horse = card[b.startNumber - 1];
        const QString kindText = kind.low == 1 && kind.high == 1 ? QStringLiteral("Win")
                                                                 : QStringLiteral("%1-%2").arg(kind.low).arg(kind.high);
        QCOMPARE(w->lblPlacing[s]->text(), QStringLiteral("%1  %2  $%3").arg(latin1(horse), kindText).arg(b.stake));
        slotsAfter[(p - 1) * 3 + s - 1] = betFile(Bet{1, horse, kind.low, kind.high, b.stake});
    }
    QTest::mouseClick(w->cmdReady, Qt::LeftButton);
}

void playBetting(GameFixture& f, const GameFiles& seen)
{
    const QByteArray flagsBefore = f.folder.bytes("pleite.dat");
    std::array<QByteArray, 12> slotsAfter;
    for (int i = 0; i < 12; ++i)
        slotsAfter[i] = f.folder.bytes(slotFileName(i / 3 + 1, i % 3 + 1));

    QPointer<frmHaupt> w = openBetting(f);
    // Place Horse and the computer players read the card back; a line that reads empty (a
    // folder in the file's place) falls back to the card the window drew.
    const RaceCard card = raceCard(2);
    checkMenu(w->menu, seen);
    QCOMPARE(w->lblNextRace->text(), caption(seen.venue));
    QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player One:"));
    QCOMPARE(w->lblName->text(), latin1(seen.names[0]));
    QCOMPARE(w->lblMoney->text(), QString::number(seen.money[0]));
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(w->optHorse[k]->text(), latin1(raceCard(2)[k - 1]));
    checkWritten(f, "horses.dat", textFile(raceCard(2)));

    // The turns as the players should see them.
    QStringList boxes;
    BankruptFlags flags = seen.flags;
    const auto hasMoney = [&](int p) { return seen.money[p - 1] > 0; };
    bool anyMoney = false;
    for (int p = 1; p <= 4; ++p) {
        anyMoney = anyMoney || hasMoney(p);
        if (!hasMoney(p)) {
            if (flags[p - 1] == 0) {
                boxes << noMoney[p];
                bool otherHumanHasMoney = false;
                for (int q = 1; q <= seen.humans; ++q)
                    otherHumanHasMoney = otherHumanHasMoney || (q != p && hasMoney(q));
                if (p < 4 && p <= seen.humans && !otherHumanHasMoney)
                    boxes << quitQuestion;
                flags[p - 1] = 1;
            }
            for (int s = 0; s < 3; ++s)
                slotsAfter[(p - 1) * 3 + s] = betFile(Bet{});
        } else if (p > seen.humans) {
            boxes << announcements[p];
            slotsAfter[(p - 1) * 3] = betFile(Bet{1, card[2], 1, 1, 300});
        }
    }
    if (!anyMoney)
        boxes << QStringLiteral("All Players have no money. Good Bye !");

    // The timers' passes, and each human player with money bets when the panel shows him.
    std::array<bool, 5> done{};
    for (int pass = 0; pass < 8 && w && w->isVisible(); ++pass) {
        w->tmrPlayerPleite_Timer();
        if (!w || !w->isVisible())
            break;
        w->tmrPlayerZaehler_Timer();
        if (!w || !w->isVisible())
            break;
        const int p = static_cast<int>(
            std::find(playerCaptions.begin(), playerCaptions.end(), w->lblWhichPlayer->text().toStdString())
            - playerCaptions.begin());
        QVERIFY(p >= 1 && p <= seen.humans && hasMoney(p) && !done[p]);
        QCOMPARE(w->lblName->text(), latin1(seen.names[p - 1]));
        QCOMPARE(w->lblMoney->text(), QString::number(seen.money[p - 1]));
        placeBets(w, p, card, slotsAfter);
        done[p] = true;
    }
    QVERIFY(!w || !w->isVisible());
    QCOMPARE(f.messages.texts(), boxes);
    QCOMPARE(bool(f.shell.find<frmRennen>()), anyMoney);
    QCOMPARE(bool(f.shell.find<frmLeer>()), !anyMoney);
    for (int i = 0; i < 12; ++i)
        checkWritten(f, slotFileName(i / 3 + 1, i % 3 + 1), slotsAfter[i]);
    // Good-bye leaves the flags of its pass unwritten.
    checkWritten(f, "pleite.dat", anyMoney ? numberFile(flags) : flagsBefore);
}

void playRace(GameFixture& f, const GameFiles& seen)
{
    QPointer<frmRennen> w = f.shell.open<frmRennen>();
    w->tmrPferdeRichtigSetzen_Timer();
    const auto distance = venueDistance(seen.venue);
    QCOMPARE(w->lblWeg->text(), distance ? QString::fromLatin1(distance->data()) : QString());
    const bool knownVenue = seen.venue >= 1 && seen.venue <= 7;
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(w->race.names[i], seen.card[i]);
        // A horse or a venue the game does not know runs with the middle strength.
        const bool knownHorse = std::find(horseNames.begin(), horseNames.end(), seen.card[i]) != horseNames.end();
        if (!knownHorse || !knownVenue)
            QCOMPARE(w->race.strengths[i], 4);
    }
    const std::array<int, 4> intervals = {1000, 400, 300, 200};
    int ticks = 0;
    while (!w->race.over && ticks < 40) {
        w->tmrRenner_Timer();
        if (++ticks == 1)
            QCOMPARE(w->tmrRenner->interval(), seen.speed >= 1 && seen.speed <= 3 ? intervals[seen.speed] : 1000);
    }
    QVERIFY(w->race.over);
    RaceCard ran = w->race.order;
    RaceCard entered = seen.card;
    std::sort(ran.begin(), ran.end());
    std::sort(entered.begin(), entered.end());
    QCOMPARE(ran, entered);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(w->lblPlatz[k]->text(), latin1(w->race.order[k - 1]));
    const FinishingOrder order = w->race.order;
    w->tmrSchlusszeit_Timer();
    checkWritten(f, "results.dat", textFile(order));
    QVERIFY(!w->isVisible());
    QVERIFY(f.shell.find<frmRennergebnisse>());
}

void playResults(GameFixture& f, const GameFiles& seen)
{
    QPointer<frmRennergebnisse> w = f.shell.open<frmRennergebnisse>();
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(w->lblErgebnis[k]->text(), latin1(seen.order[k - 1]));
    w->tmrGewinneAusrechnen_Timer();
    const Money after = moneyAfterRace(seen.money, seen.order, seen.bets);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w->lblKontoPlayer[p]->text(), QString::number(after[p - 1]));
    checkWritten(f, "money.dat", numberFile(after));
    QTest::mouseClick(w->cmdGoToNextRace, Qt::LeftButton);
    for (int i = 0; i < 12; ++i)
        checkWritten(f, slotFileName(i / 3 + 1, i % 3 + 1), betFile(Bet{}));
    QVERIFY(!w->isVisible());
    QVERIFY(f.shell.find<frmNextRace>());
}

void playHighScore(GameFixture& f, const GameFiles& seen)
{
    f.shell.open<frmLeer>(); // the high score list opens over a main window
    QPointer<frmHighScore> w = f.shell.open<frmHighScore>();
    w->tmrStandLaden_Timer();
    for (int r = 1; r <= 5; ++r) {
        QCOMPARE(w->lbl[r]->text(), latin1(seen.highscore[r - 1].name));
        QCOMPARE(w->lbla[r]->text(), QString::number(seen.highscore[r - 1].amount));
    }
    QTest::mouseClick(w->cmdClear, Qt::LeftButton);
    const QByteArray cleared = QByteArray("Anonym\r\n").repeated(5) + QByteArray(" 0 \r\n").repeated(5);
    QCOMPARE(cleared.size(), 65);
    checkWritten(f, "highsc.dat", cleared);
    for (int r = 1; r <= 5; ++r)
        QCOMPARE(w->lbl[r]->text() + w->lbla[r]->text(), QStringLiteral("Anonym0"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    QVERIFY(!w->isVisible());
}

void playAddToHighscore(GameFixture& f, const GameFiles& seen)
{
    frmHaupt* w = openBetting(f);
    w->menu->mnuAddToHighscore->trigger();
    // A list that could not be stored is not reported as added.
    QCOMPARE(f.messages.texts(),
             isFolder(f, "highsc.dat") ? QStringList{} : QStringList{"High Score Adding - successful "});
    // The richest player, Dora with 3000, goes in above the first lower amount.
    HighscoreList list = seen.highscore;
    int rank = 0;
    while (rank < 5 && list[rank].amount >= 3000)
        ++rank;
    QVERIFY(rank < 5);
    std::move_backward(list.begin() + rank, list.end() - 1, list.end());
    list[rank] = HighscoreEntry{"Dora", 3000};
    checkWritten(f, "highsc.dat", highscoreFile(list));
    QVERIFY(w->isVisible());
}

void playPlayerNames(GameFixture& f, const GameFiles& seen)
{
    f.shell.open<frmLeer>(); // the dialog opens over a main window
    QPointer<frmPlayerNames> w = f.shell.open<frmPlayerNames>();
    std::array<std::string, 4> shown;
    for (int p = 1; p <= 4; ++p) {
        // A name box holds fifteen characters, and no control characters or leading blanks.
        const QString name = latin1Form(latin1(seen.names[p - 1]).left(15)).kept;
        QCOMPARE(w->txt[p]->text(), name);
        shown[p - 1] = name.toLatin1().toStdString();
    }
    QTest::mouseClick(w->cmdNameaenderung, Qt::LeftButton);
    checkWritten(f, "namen.dat", textFile(shown));
    QVERIFY(!w->isVisible());
}

} // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Window)

class tst_DamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        heard.clear();
        state::setWriteFailureHandler([this](const std::string& file, int) { heard << QString::fromStdString(file); });
        damaged.clear();
        state::setReadDamageHandler([this](const std::string& file, bool fromLastWrite) {
            damaged << QString::fromStdString(file) + (fromLastWrite ? " from the last write" : "");
        });
    }
    void cleanup()
    {
        state::setWriteFailureHandler(nullptr);
        state::setReadDamageHandler(nullptr);
    }

    void noiseIsDamage();
    void windowGoesOn_data();
    void windowGoesOn();
    void raceCardThatCannotBeStoredIsPlayed();
    void moneyDamagedInTheBettingCostsNothing_data();
    void moneyDamagedInTheBettingCostsNothing();
    void oneBadHighScoreLineCostsOneEntry();

private:
    QStringList heard;
    QStringList damaged;
};

void tst_DamagedFiles::noiseIsDamage()
{
    // The rows below count on the noise holding no number where one belongs, and on its
    // size: the largest the game still reads rather than refuses whole.
    QCOMPARE(noise().size(), qsizetype(state::maxFileSize));
    qsizetype start = 0;
    for (int line = 0; line < 12; ++line) {
        const char c = noise().at(start);
        QVERIFY2(!(c >= '0' && c <= '9') && c != ' ' && c != '-', "a noise line starts a number");
        start = noise().indexOf('\n', start) + 1;
        QVERIFY(start > 0);
    }
}

void tst_DamagedFiles::windowGoesOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("kind");
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("thisRun"); // written by this run, or left by an earlier one
    for (const StateFile& file : stateFiles()) {
        for (Damage d : {Damage::Missing, Damage::Empty, Damage::Cut, Damage::WrongKind, Damage::OutOfRange,
                         Damage::Noise, Damage::Folder}) {
            for (Window w : file.windows) {
                QTest::addRow("%s %s, %s: %s", qPrintable(file.name), damageName(d), windowName(w), file.fallback)
                    << file.name << d << w << false;
                QTest::addRow("%s %s, %s, written in this run: as written", qPrintable(file.name), damageName(d),
                              windowName(w))
                    << file.name << d << w << true;
            }
        }
    }
}

void tst_DamagedFiles::windowGoesOn()
{
    QFETCH(QString, file);
    QFETCH(Damage, kind);
    QFETCH(Window, window);
    QFETCH(bool, thisRun);
    const StateFile& damagedFile = stateFile(file);

    GameFixture f;
    GameFiles good;
    // The venue is drawn by chance where the next race window's writes are under test.
    if (window == Window::NextRace && file != "auto.dat")
        good.mode = 0;
    // The betting window opens on the empty slots that the next race window's OK leaves.
    if (window == Window::Betting || window == Window::AddToHighscore)
        good.bets = {};
    if (thisRun)
        writeGameFiles(good);
    else
        putGame(f.folder, good);
    damage(f, damagedFile, kind);
    // What the damage took is what this run wrote, or else the fallback; what it left stands.
    GameFiles seen = good;
    const bool held = damagedFile.stillHeld.contains(kind);
    if (!thisRun || held)
        damagedFile.reads(seen, kind);

    switch (window) {
    case Window::Idle: playIdle(f, seen); break;
    case Window::NamesDialog: playNamesDialog(f, seen); break;
    case Window::NextRace: playNextRace(f, seen); break;
    case Window::Betting: playBetting(f, seen); break;
    case Window::Race: playRace(f, seen); break;
    case Window::Results: playResults(f, seen); break;
    case Window::HighScore: playHighScore(f, seen); break;
    case Window::AddToHighscore: playAddToHighscore(f, seen); break;
    case Window::PlayerNames: playPlayerNames(f, seen); break;
    }
    if (QTest::currentTestFailed())
        return;

    // A folder in the place of a file the window writes: that write fails and is reported (at
    // each try), the folder stays, no half-written file is left beside it.
    const bool folderWritten = kind == Damage::Folder && writes(window).contains(file);
    heard.removeDuplicates();
    QCOMPARE(heard, folderWritten ? QStringList{file} : QStringList{});
    // A file found damaged is told once, with what stood in for it; a missing one has lost nothing.
    const bool told = readsOf(window).contains(file) && kind != Damage::Missing && !held;
    QCOMPARE(damaged, told ? QStringList{file + (thisRun ? " from the last write" : "")} : QStringList{});
    QCOMPARE(isFolder(f, file), kind == Damage::Folder);
    for (const QString& name : f.folder.files())
        QVERIFY2(!name.startsWith('.'), qPrintable(name));
    QVERIFY(!f.ended);
    settle();
    QVERIFY(f.shell.anyOpen());
    QVERIFY(!f.ended);
}

// A folder in the place of "horses.dat": the card the betting window drew cannot be stored,
// yet the bets, the race and the settlement all go by it, as the game meant to write it.
void tst_DamagedFiles::raceCardThatCannotBeStoredIsPlayed()
{
    GameFixture f;
    GameFiles good;
    good.humans = 1;
    good.money = {1200, 800, 900, 3000};
    good.bets = {};
    writeGameFiles(good);
    damage(f, stateFile("horses.dat"), Damage::Folder);

    QPointer<frmHaupt> bet = openBetting(f);
    click(bet->optHorse[1]);
    click(bet->optKind[0]);
    QTest::keyClicks(bet->txtEinsatz, "100");
    QTest::mouseClick(bet->cmdPlaceHorse, Qt::LeftButton);
    QTest::mouseClick(bet->cmdReady, Qt::LeftButton);
    bet->tmrPlayerPleite_Timer();
    bet->tmrPlayerZaehler_Timer();
    QPointer<frmRennen> race = f.shell.find<frmRennen>();
    QVERIFY(race);
    race->tmrPferdeRichtigSetzen_Timer();
    const RaceCard card = raceCard(2);
    QCOMPARE(race->race.names, card);
    for (int tick = 0; tick < 40 && !race->race.over; ++tick)
        race->tmrRenner_Timer();
    const FinishingOrder order = race->race.order;
    race->tmrSchlusszeit_Timer();
    QCOMPARE(f.folder.bytes("results.dat"), textFile(order));
    QPointer<frmRennergebnisse> results = f.shell.find<frmRennergebnisse>();
    QVERIFY(results);
    results->tmrGewinneAusrechnen_Timer();
    // Player 1 bet 100 on start number 1 to win, players 2 to 4 300 each on start number 3.
    BetSlots bets{};
    bets[0] = Bet{1, card[0], 1, 1, 100};
    for (int p = 2; p <= 4; ++p)
        bets[(p - 1) * 3] = Bet{1, card[2], 1, 1, 300};
    QCOMPARE(f.folder.bytes("money.dat"), numberFile(moneyAfterRace(good.money, order, bets)));
    QCOMPARE(heard, QStringList{"horses.dat"});
}

// The game's own report of damaged files, heard by the fixture's boxes.
struct ToldDamage {
    explicit ToldDamage(GameFixture& f) : report(f.messages) { report.hearStateFiles(); }
    UnsavedReport report;
};

// "money.dat" damaged while the players bet: the results window settles every player by the
// money the file still holds or the game last wrote, and says so once.
void tst_DamagedFiles::moneyDamagedInTheBettingCostsNothing_data()
{
    QTest::addColumn<QByteArray>("damaged"); // empty: a pipe in its place
    QTest::newRow("one amount damaged, two lost") << QByteArray(" 5000 \r\n 50x0 \r\n");
    QTest::newRow("a pipe in its place") << QByteArray();
}
void tst_DamagedFiles::moneyDamagedInTheBettingCostsNothing()
{
    QFETCH(QByteArray, damaged);
    GameFixture f;
    ToldDamage told(f);
    GameFiles g;
    g.money = {5000, 5000, 5000, 5000};
    g.bets = {};
    g.bets[0] = Bet{1, g.order[0], 1, 1, 100};
    g.bets[3] = Bet{1, g.order[5], 1, 1, 300};
    writeGameFiles(g);
    QVERIFY(QFile::remove("money.dat"));
    if (damaged.isEmpty())
        QCOMPARE(::mkfifo("money.dat", 0600), 0);
    else
        f.folder.put("money.dat", damaged);

    QPointer<frmRennergebnisse> results = f.shell.open<frmRennergebnisse>();
    results->tmrGewinneAusrechnen_Timer();
    const Money after = moneyAfterRace(g.money, g.order, g.bets);
    QCOMPARE(after, (Money{5700, 4700, 5000, 5000}));
    QCOMPARE(f.folder.bytes("money.dat"), numberFile(after));
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(results->lblKontoPlayer[p]->text(), QString::number(after[p - 1]));
    settle();
    QCOMPARE(f.messages.texts(), QStringList{"Gallivex could not read all of money.dat as it writes it: the game "
                                             "goes on with what it last wrote there."});
}

// One bad amount in a list that an earlier run left: that entry alone is the cleared list's,
// and "Add To Highscore" keeps the four good ones.
void tst_DamagedFiles::oneBadHighScoreLineCostsOneEntry()
{
    GameFixture f;
    ToldDamage told(f);
    GameFiles g;
    g.bets = {};
    putGame(f.folder, g);
    QByteArray list = highscoreFile(g.highscore);
    list.replace(" 1000 \r\n", " 1000x \r\n");
    f.folder.put("highsc.dat", list);

    frmHaupt* w = openBetting(f);
    w->menu->mnuAddToHighscore->trigger();
    settle();
    // Max's 1000 could not be read: Dora's 3000 takes his place below the four that stand.
    const HighscoreList written{{{"Ines", 9000}, {"Jan", 7000}, {"Kai", 5000}, {"Lea", 3000}, {"Dora", 3000}}};
    QCOMPARE(f.folder.bytes("highsc.dat"), highscoreFile(written));
    QCOMPARE(f.messages.texts(),
             (QStringList{"High Score Adding - successful ",
                          "Gallivex could not read all of highsc.dat as it writes it: the game goes on with the "
                          "starting values for what it could not read."}));
}

QTEST_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"
