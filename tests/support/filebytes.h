// The bytes of the state files as the game writes them, built by hand for fixtures: a number
// line is a blank (or the minus), the digits and a blank, a text line the text itself, each
// ending in CR LF. The one place the tests spell out the line format.
#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string>

#include "rules/bets.h"

namespace gx::test {

inline QByteArray numberBytes(qint64 v)
{
    return (v < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(v) + " \r\n";
}

inline QByteArray textBytes(const QByteArray& text)
{
    return text + "\r\n";
}

inline QByteArray textBytes(const std::string& text)
{
    return textBytes(QByteArray::fromStdString(text));
}

inline QByteArray textBytes(const char* text)
{
    return textBytes(QByteArray(text));
}

// A file of number lines, one value a line.
template <class Numbers> QByteArray numberFile(const Numbers& values)
{
    QByteArray bytes;
    for (const auto v : values)
        bytes += numberBytes(v);
    return bytes;
}

inline QByteArray numberFile(std::initializer_list<qint64> values)
{
    return numberFile<std::initializer_list<qint64>>(values);
}

// A file of text lines, one text a line.
template <class Texts> QByteArray textFile(const Texts& texts)
{
    QByteArray bytes;
    for (const auto& t : texts)
        bytes += textBytes(t);
    return bytes;
}

// A bet slot: used mark, horse, low place, high place, stake.
inline QByteArray betFile(const Bet& bet)
{
    return numberBytes(bet.used) + textBytes(bet.horse) + numberBytes(bet.low) + numberBytes(bet.high)
           + numberBytes(bet.stake);
}

// A placed bet as its slot file holds it.
inline QByteArray slotBytes(const QByteArray& horse, int low, int high, int stake)
{
    return betFile(Bet{1, horse.toStdString(), low, high, stake});
}

// The empty bet slot record, byte for byte: 0, "x", 0, 0, 0.
inline const QByteArray emptySlot(" 0 \r\nx\r\n 0 \r\n 0 \r\n 0 \r\n");

// "pl<p><s>.dat": player p's bet slot s.
inline QString slotFileName(int player, int slot)
{
    return QStringLiteral("pl%1%2.dat").arg(player).arg(slot);
}

} // namespace gx::test
