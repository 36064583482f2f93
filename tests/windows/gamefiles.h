// The state files of a game in progress as bytes, read back by hand, and a race's money worked out by hand.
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

namespace gx::test {

inline QByteArray numberBytes(qint64 v)
{
    return (v < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(v) + " \r\n";
}

inline QByteArray textBytes(const std::string& text)
{
    return QByteArray::fromStdString(text) + "\r\n";
}

template <class Numbers> QByteArray numberFile(const Numbers& values)
{
    QByteArray bytes;
    for (const auto v : values)
        bytes += numberBytes(v);
    return bytes;
}

template <class Texts> QByteArray textFile(const Texts& texts)
{
    QByteArray bytes;
    for (const std::string& t : texts)
        bytes += textBytes(t);
    return bytes;
}

inline QByteArray betFile(const Bet& bet)
{
    return numberBytes(bet.used) + textBytes(bet.horse) + numberBytes(bet.low) + numberBytes(bet.high)
           + numberBytes(bet.stake);
}

inline QString slotFileName(int player, int slot)
{
    return QStringLiteral("pl%1%2.dat").arg(player).arg(slot);
}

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
// its stake times 8 (win), 5 (two places), 3 (three places) or 2 (five places). A slot that
// names no horse ("x", or an empty name) pays nothing. The sum is held at the 32-bit bounds.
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
            if (!wins)
                continue;
            switch (bet.high - bet.low) {
            case 0: sum += 8LL * bet.stake; break;
            case 1: sum += 5LL * bet.stake; break;
            case 2: sum += 3LL * bet.stake; break;
            case 4: sum += 2LL * bet.stake; break;
            default: break;
            }
        }
        money[p] = static_cast<std::int32_t>(std::clamp<qint64>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    }
    return money;
}

} // namespace gx::test
