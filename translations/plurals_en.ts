<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>gx::Game</name>
    <message numerus="yes">
        <source>Gallivex could not save %1. Check that the disk is not full: the game goes on, but this file keeps its earlier content.</source>
        <translation>
            <numerusform>Gallivex could not save %1. Check that the disk is not full: the game goes on, but this file keeps its earlier content.</numerusform>
            <numerusform>Gallivex could not save %1. Check that the disk is not full: the game goes on, but these files keep their earlier content.</numerusform>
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
</TS>
