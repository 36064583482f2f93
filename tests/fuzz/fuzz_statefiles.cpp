// libFuzzer target: any bytes in any state file are read without a crash, a hang or undefined
// behaviour, and whatever a reader gives back lies within what the game can handle.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "state/files.h"
#include "state/lineformat.h"
#include "state/statefiles.h"

namespace {

const char* const fileNames[] = {
    "speed.dat",  "auto.dat",    "ort.dat",    "money.dat", "namen.dat", "hum.dat",  "pleite.dat",
    "horses.dat", "results.dat", "highsc.dat", "pl11.dat",  "pl23.dat",  "pl43.dat",
};
constexpr int fileCount = sizeof fileNames / sizeof fileNames[0];

void require(bool ok)
{
    if (!ok)
        std::abort();
}

void readAll(int which)
{
    using namespace gx::state;
    switch (which) {
    case 0: require(readSpeed() >= 0 && readSpeed() <= 255); break;
    case 1: require(readChoosingMode() >= 0 && readChoosingMode() <= 255); break;
    case 2: require(readVenue() >= -32768 && readVenue() <= 32767); break;
    case 3: readMoney(); break;
    case 4: readNames(); break;
    case 5: require(readHumanCount() >= 1 && readHumanCount() <= 4); break;
    case 6:
        for (int flag : readBankruptFlags())
            require(flag >= 0 && flag <= 255);
        break;
    case 7: readRaceCard(); break;
    case 8: readFinishingOrder(); break;
    case 9: readHighscore(); break;
    default: {
        const std::string name = fileNames[which];
        const gx::Bet bet = readBetSlot(name[2] - '0', name[3] - '0');
        require(bet.low >= 0 && bet.low <= 10 && bet.high >= 0 && bet.high <= 10);
        // What was read writes back and reads again as the same record.
        require(writeBetSlot(name[2] - '0', name[3] - '0', bet));
        require(readBetSlot(name[2] - '0', name[3] - '0') == bet);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/gallivex-fuzz-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int which = data[0] % fileCount;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (std::FILE* f = std::fopen(fileNames[which], "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    readAll(which);

    // The line reader on its own, asked for numbers and texts in the order the bytes say.
    gx::state::LineReader reader(bytes);
    for (std::size_t i = 0; !reader.atEnd() && i < bytes.size(); ++i) {
        if (data[i] & 1)
            reader.number();
        else
            reader.text();
    }
    return 0;
}
