// Every state file of the game: its lines in order, what it reads as when damaged.
#include "statefiles.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files.h"
#include "lineformat.h"

namespace gx::state {

namespace {

constexpr std::int64_t int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t int16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// A value as the file holds it, and as this run last wrote it.
template <class T> struct Read {
    std::optional<T> file, written;
};

// Reads a file's values beside what this run last wrote to it, line by line. A file that
// cannot be read reads like an empty one: every value is missing. Once done, a file that stands
// there and held a value that had to be taken from elsewhere is told as damaged.
class FileReader {
public:
    explicit FileReader(const std::string& name)
        : name_(name), bytes_(readFile(name)), written_(lastWritten(name)),
          file_(bytes_ ? *bytes_ : std::string_view{}), memory_(written_ ? *written_ : std::string_view{})
    {}
    ~FileReader()
    {
        if (damaged_ && (bytes_ || present(name_)))
            tellDamage(name_, written_.has_value());
    }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    Read<std::int64_t> number(std::int64_t low, std::int64_t high)
    {
        return {inRange(file_.number(), low, high), inRange(memory_.number(), low, high)};
    }
    Read<std::string> text() { return {file_.text(), memory_.text()}; }

    // The file's value, else this run's last written one, else the fallback.
    template <class T> T pick(const Read<T>& read, T fallback)
    {
        if (read.file)
            return *read.file;
        damaged_ = true;
        return read.written.value_or(std::move(fallback));
    }
    // For a record that stands or falls whole: true when the file held all of it.
    bool whole(bool held)
    {
        damaged_ = damaged_ || !held;
        return held;
    }

private:
    static std::optional<std::int64_t> inRange(std::optional<std::int64_t> value, std::int64_t low, std::int64_t high)
    {
        if (value && *value >= low && *value <= high)
            return value;
        return std::nullopt;
    }

    std::string name_;
    std::optional<std::string> bytes_, written_;
    LineReader file_, memory_;
    bool damaged_ = false;
};

// A one-line file of one number from low to high, else the fallback.
int readOneNumber(const std::string& name, std::int64_t low, std::int64_t high, int fallback)
{
    FileReader reader(name);
    return static_cast<int>(reader.pick<std::int64_t>(reader.number(low, high), fallback));
}

bool writeNumbers(const std::string& name, std::span<const std::int64_t> values)
{
    std::string bytes;
    for (std::int64_t value : values)
        bytes += numberLine(value);
    return writeFile(name, bytes);
}

bool writeNumber(const std::string& name, std::int64_t value)
{
    return writeNumbers(name, std::span(&value, 1));
}

template <std::size_t N> std::array<std::string, N> readTexts(const std::string& name)
{
    FileReader reader(name);
    std::array<std::string, N> texts;
    for (std::string& text : texts)
        text = reader.pick<std::string>(reader.text(), {});
    return texts;
}

template <std::size_t N> bool writeTexts(const std::string& name, const std::array<std::string, N>& texts)
{
    std::string bytes;
    for (const std::string& text : texts)
        bytes += textLine(text);
    return writeFile(name, bytes);
}

// Keeps player and slot to the twelve slot files, so no other file name is ever built from a bad
// number.
bool validSlot(int player, int slot)
{
    return player >= 1 && player <= 4 && slot >= 1 && slot <= 3;
}

std::string slotFile(int player, int slot)
{
    return "pl" + std::to_string(player) + std::to_string(slot) + ".dat";
}

std::string betBytes(const Bet& bet)
{
    return numberLine(bet.used) + textLine(bet.horse) + numberLine(bet.low) + numberLine(bet.high)
           + numberLine(bet.stake);
}

} // namespace

int readSpeed()
{
    return readOneNumber("speed.dat", 0, 255, 2);
}

bool writeSpeed(int speed)
{
    return writeNumber("speed.dat", speed);
}

int readChoosingMode()
{
    return readOneNumber("auto.dat", 0, 255, 0);
}

bool writeChoosingMode(int mode)
{
    return writeNumber("auto.dat", mode);
}

int readVenue()
{
    return readOneNumber("ort.dat", int16Min, int16Max, 1);
}

bool writeVenue(int venue)
{
    return writeNumber("ort.dat", venue);
}

Money readMoney()
{
    FileReader reader("money.dat");
    Money money{};
    // A number beyond 32 bits is held at the bound: the file holds an amount, only too large.
    for (std::int32_t& amount : money) {
        const auto value = reader.pick<std::int64_t>(reader.number(int64Min, int64Max), 0);
        amount = static_cast<std::int32_t>(std::clamp(value, int32Min, int32Max));
    }
    return money;
}

bool writeMoney(const Money& money)
{
    const std::array<std::int64_t, 4> values{money[0], money[1], money[2], money[3]};
    return writeNumbers("money.dat", values);
}

Names readNames()
{
    return readTexts<4>("namen.dat");
}

bool writeNames(const Names& names)
{
    return writeTexts("namen.dat", names);
}

int readHumanCount()
{
    return readOneNumber("hum.dat", 1, 4, 1);
}

bool writeHumanCount(int count)
{
    return writeNumber("hum.dat", count);
}

BankruptFlags readBankruptFlags()
{
    FileReader reader("pleite.dat");
    BankruptFlags flags{};
    for (int& flag : flags)
        flag = static_cast<int>(reader.pick<std::int64_t>(reader.number(0, 255), 0));
    return flags;
}

bool writeBankruptFlags(const BankruptFlags& flags)
{
    const std::array<std::int64_t, 4> values{flags[0], flags[1], flags[2], flags[3]};
    return writeNumbers("pleite.dat", values);
}

RaceCard readRaceCard()
{
    return readTexts<10>("horses.dat");
}

bool writeRaceCard(const RaceCard& card)
{
    return writeTexts("horses.dat", card);
}

FinishingOrder readFinishingOrder()
{
    return readTexts<10>("results.dat");
}

bool writeFinishingOrder(const FinishingOrder& order)
{
    return writeTexts("results.dat", order);
}

HighscoreList readHighscore()
{
    FileReader reader("highsc.dat");
    std::array<Read<std::string>, 5> names;
    std::array<Read<std::int64_t>, 5> amounts;
    for (auto& name : names)
        name = reader.text();
    for (auto& amount : amounts)
        amount = reader.number(int32Min, int32Max);
    // Entry by entry: one whose name or amount cannot be read takes its place in this run's last
    // list, or in the cleared one; the others stand as the file holds them.
    HighscoreList list = clearedHighscore();
    for (std::size_t rank = 0; rank < list.size(); ++rank) {
        if (reader.whole(names[rank].file && amounts[rank].file))
            list[rank] = {*names[rank].file, static_cast<std::int32_t>(*amounts[rank].file)};
        else if (names[rank].written && amounts[rank].written)
            list[rank] = {*names[rank].written, static_cast<std::int32_t>(*amounts[rank].written)};
    }
    return list;
}

bool writeHighscore(const HighscoreList& list)
{
    std::string bytes;
    for (const HighscoreEntry& entry : list)
        bytes += textLine(entry.name);
    for (const HighscoreEntry& entry : list)
        bytes += numberLine(entry.amount);
    // The only write here that asks for durable, so the new list is flushed to the disk before it
    // replaces the old one.
    return writeFile("highsc.dat", bytes, true);
}

Bet readBetSlot(int player, int slot)
{
    if (!validSlot(player, slot))
        return Bet{};
    FileReader reader(slotFile(player, slot));
    const auto used = reader.number(0, 255);
    const auto horse = reader.text();
    const auto low = reader.number(0, 10);
    const auto high = reader.number(0, 10);
    const auto stake = reader.number(int32Min, int32Max);
    // A bet stands or falls whole: half of one taken from elsewhere would be nobody's bet.
    const auto bet = [&](bool fromFile) -> std::optional<Bet> {
        const auto side = [fromFile](const auto& read) -> const auto&
        {
            return fromFile ? read.file : read.written;
        };
        if (!side(used) || !side(horse) || !side(low) || !side(high) || !side(stake))
            return std::nullopt;
        return Bet{static_cast<int>(*side(used)), *side(horse), static_cast<int>(*side(low)),
                   static_cast<int>(*side(high)), static_cast<std::int32_t>(*side(stake))};
    };
    if (const auto held = bet(true); reader.whole(held.has_value()))
        return *held;
    return bet(false).value_or(Bet{});
}

bool writeBetSlot(int player, int slot, const Bet& bet)
{
    // The slot check stands first, so a bad number returns false without touching a file.
    return validSlot(player, slot) && writeFile(slotFile(player, slot), betBytes(bet));
}

BetSlots readAllBetSlots()
{
    BetSlots slots;
    for (int player = 1; player <= 4; ++player) {
        // Slots lie player by player: player 2, slot 3 goes to index (2 - 1) * 3 + 3 - 1 = 5.
        for (int slot = 1; slot <= 3; ++slot)
            slots[static_cast<std::size_t>((player - 1) * 3 + slot - 1)] = readBetSlot(player, slot);
    }
    return slots;
}

bool emptyBetSlot(int player, int slot)
{
    return writeBetSlot(player, slot, Bet{});
}

bool emptyPlayerSlots(int player)
{
    // Each slot is tried even after one failed: every slot that can be emptied is.
    bool all = player >= 1 && player <= 4;
    // The call stands left of &&; the other way round, an earlier failure would skip it. For a
    // player outside 1 to 4 each call is refused and the result is false.
    for (int slot = 1; slot <= 3; ++slot)
        all = emptyBetSlot(player, slot) && all;
    return all;
}

bool emptyAllBetSlots()
{
    bool all = true;
    for (int player = 1; player <= 4; ++player)
        all = emptyPlayerSlots(player) && all;
    return all;
}

int removeLeftoverTemporaries(const FolderLock& folder)
{
    std::vector<std::string> names = {"speed.dat", "auto.dat",   "ort.dat",    "money.dat",   "namen.dat",
                                      "hum.dat",   "pleite.dat", "horses.dat", "results.dat", "highsc.dat"};
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 3; ++s)
            names.push_back("pl" + std::to_string(p) + std::to_string(s) + ".dat");
    return state::removeLeftoverTemporaries(folder, names);
}

// The values equal what the readers fall back to, so a missing file and a freshly written one read
// the same; change both together. The bet slots, race card, finishing order, highscore and human
// count are left as they are.
bool writeStartValues()
{
    // Every file is tried even after one failed, in this order.
    bool all = writeBankruptFlags({0, 0, 0, 0});
    all = writeSpeed(2) && all;
    all = writeChoosingMode(0) && all;
    all = writeVenue(1) && all;
    all = writeMoney({0, 0, 0, 0}) && all;
    all = writeNames({}) && all;
    return all;
}

} // namespace gx::state
