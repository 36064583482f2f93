<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>gx::Announcer</name>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 dollar</numerusform>
            <numerusform>%1, %2 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</numerusform>
            <numerusform>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar on %2 to win.</numerusform>
            <numerusform>%1 dollars on %2 to win.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar on %2, places %3 to %4.</numerusform>
            <numerusform>%1 dollars on %2, places %3 to %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, your turn: %2 dollar.</numerusform>
            <numerusform>%1, your turn: %2 dollars.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>High Score Adding - successful: %1 with %2 dollar.</numerusform>
            <numerusform>High Score Adding - successful: %1 with %2 dollars.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 dollar</numerusform>
            <numerusform>%1. %2, %3 dollars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>what a player has now</comment>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar</numerusform>
            <numerusform>%1 dollars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 wins %2 dollar, now %3.</numerusform>
            <numerusform>%1 wins %2 dollars, now %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 loses %2 dollar, now %3.</numerusform>
            <numerusform>%1 loses %2 dollars, now %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 keeps %2 dollar.</numerusform>
            <numerusform>%1 keeps %2 dollars.</numerusform>
        </translation>
    </message>
</context>
</TS>
