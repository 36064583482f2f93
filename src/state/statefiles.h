// Every state file of the game, one read/write pair each. No other code opens a state file.
//
// Reads never fail. A value that a file does not hold as the game writes it (a line missing,
// text where a number belongs, a number out of its range) is taken from what this run last
// wrote to the file, and else is the fallback named beside each reader; every value the file
// does hold is kept. Writes return false when the file could not be stored (its old content
// then stays on the disk, and the reads give the new one) and tell the failure handler.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "rules/bets.h"
#include "rules/highscore.h"
#include "rules/payout.h"
#include "rules/racecard.h"
#include "rules/turns.h"

namespace gx::state {

class FolderLock;

using Names = std::array<std::string, 4>; // players 1 to 4, Latin-1

// Called with the file's name and the system's error (errno: ENOSPC, EROFS …) every time a
// write fails.
void setWriteFailureHandler(std::function<void(const std::string& file, int error)> handler);

// Called, once until the game writes the file again, when a read found the file damaged:
// fromLastWrite says whether what could not be read was taken from this run's last write of
// it, or else from the reader's fallback. A missing file is no damage: it has nothing to lose.
void setReadDamageHandler(std::function<void(const std::string& file, bool fromLastWrite)> handler);

// "speed.dat": 1 Slow, 2 Medium, 3 Fast. Fallback 2, also for a number outside 0 to 255;
// any byte value reads as it is.
int readSpeed();
bool writeSpeed(int speed);

// "auto.dat": 0 Automatic, 1 Manual. Fallback 0, also for a number outside 0 to 255; any
// byte value reads as it is.
int readChoosingMode();
bool writeChoosingMode(int mode);

// "ort.dat": venue 1 to 7. Fallback 1, also for a number beyond 16 bits; a 16-bit value
// outside 1 to 7 reads as it is.
int readVenue();
bool writeVenue(int venue);

// "money.dat": whole dollars. A line that is missing or not a number reads 0; a number
// beyond 32 bits is held at the 32-bit bound (beyond 64 bits it is no number: 0).
Money readMoney();
bool writeMoney(const Money& money);

// "namen.dat": a missing line reads as the empty name.
Names readNames();
bool writeNames(const Names& names);

// "hum.dat": human players, 1 to 4. Fallback 1 (player 1 is always human), also for a
// number outside 1 to 4.
int readHumanCount();
bool writeHumanCount(int count);

// "pleite.dat": 1 once the player's no-money message was shown. A line that is missing or
// not a byte value reads 0.
BankruptFlags readBankruptFlags();
bool writeBankruptFlags(const BankruptFlags& flags);

// "horses.dat": horse names by start number. A missing line reads as the empty name.
RaceCard readRaceCard();
bool writeRaceCard(const RaceCard& card);

// "results.dat": horse names by place. A missing line reads as the empty name.
FinishingOrder readFinishingOrder();
bool writeFinishingOrder(const FinishingOrder& order);

// "highsc.dat": five names, then five amounts. An entry whose name or 32-bit amount cannot be
// read is the cleared list's ("Anonym", 0); the others stand.
HighscoreList readHighscore();
// Flushed to the disk before it replaces the old list: the one file that outlives the program.
bool writeHighscore(const HighscoreList& list);

// "pl<p><s>.dat", player 1 to 4, slot 1 to 3. A slot that is missing or damaged in any line
// reads whole as this run last wrote it, and else as the empty record, so it charges nothing and pays nothing: its used mark must be
// 0 to 255, its places 0 to 10 and its stake a 32-bit number. A player or slot out of range
// names no file: it reads as the empty record and its write returns false.
Bet readBetSlot(int player, int slot);
bool writeBetSlot(int player, int slot, const Bet& bet);
// All twelve in the order pl11, pl12, pl13, pl21 … pl43.
BetSlots readAllBetSlots();
// The empty record 0, "x", 0, 0, 0 into one slot, into one player's slots 1 to 3, or into all twelve.
// Every slot is tried even when an earlier one failed; true when all were stored.
bool emptyBetSlot(int player, int slot);
bool emptyPlayerSlots(int player);
bool emptyAllBetSlots();

// Removes what writes cut short by a crash left beside the state files, while this run holds
// the folder (another game's write may be under way otherwise); the files themselves are
// whole either way. Returns how many temporaries it removed.
int removeLeftoverTemporaries(const FolderLock& folder);

// The start values that every program run begins with, in this order: "pleite.dat",
// "speed.dat", "auto.dat", "ort.dat", "money.dat", "namen.dat". Every file is tried even when
// an earlier one failed; true when all were stored.
bool writeStartValues();

} // namespace gx::state
