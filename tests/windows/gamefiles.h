// The state files of a game in progress read back by hand, and a race's money worked out by hand.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/bets.h"
#include "rules/payout.h"
#include "support/filebytes.h"
#include "support/statefacts.h"

namespace gx::test {

// The lines of a file the game wrote, without their CR LF.
inline QList<QByteArray> fileLines(QByteArray bytes)
{
    QList<QByteArray> lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf("\r\n");
        if (end < 0) {
            lines << bytes;
            break;
        }
        lines << bytes.left(end);
        bytes.remove(0, end + 2);
    }
    return lines;
}

// A bet slot as the game writes it: used mark, horse, low place, high place, stake.
inline Bet betFromFile(const QByteArray& bytes, bool* ok)
{
    const QList<QByteArray> l = fileLines(bytes);
    *ok = l.size() == 5;
    if (!*ok)
        return Bet{};
    bool a = false, b = false, c = false, d = false;
    Bet bet{l[0].trimmed().toInt(&a), l[1].toStdString(), l[2].trimmed().toInt(&b), l[3].trimmed().toInt(&c),
            l[4].trimmed().toInt(&d)};
    *ok = a && b && c && d;
    return bet;
}

// The money after a race, from the old money, the finishing order and the twelve slots: every
// stake is taken; a bet whose horse came in at a place from its low to its high place pays
// its stake times what the table of the files says for its width. A slot that names no horse
// ("x", or an empty name) pays nothing. The sum is held at the 32-bit bounds.
inline Money moneyAfterRace(const Money& old, const FinishingOrder& order, const BetSlots& bets)
{
    Money money{};
    for (int p = 0; p < 4; ++p) {
        qint64 sum = old[p];
        for (int s = 0; s < 3; ++s) {
            const Bet& bet = bets[p * 3 + s];
            sum -= bet.stake;
            bool wins = false;
            for (int k = bet.low; k <= bet.high; ++k)
                wins = wins || (k >= 1 && k <= 10 && !bet.horse.empty() && order[k - 1] == bet.horse);
            if (wins)
                sum += qint64(paysTimes(bet.high - bet.low)) * bet.stake;
        }
        money[p] = static_cast<std::int32_t>(std::clamp<qint64>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    }
    return money;
}

} // namespace gx::test
