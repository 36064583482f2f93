<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>zahlt das %1-Fache des Einsatzes, der Einsatz inbegriffen</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Bisher wurde nichts gesagt.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 nennt das Geld jedes Spielers und wer dran ist, F3 wiederholt die letzte Meldung.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 Dollar</numerusform>
            <numerusform>%1, %2 Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>Standings: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Stand: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 ist dran.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, ein Pferdewettspiel für einen bis vier Spieler.
Das Spiel legt seine Dateien in dem Ordner ab, in dem es startet; der Befehl
gallivex startet es in $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Die Optionen von Qt (-platform, -display, -style, -reverse ...) wirken wie in
jedem Qt-Programm.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex: %1 (Hilfe mit „gallivex --help“)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Aufruf: gallivex [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Gallivex hat keinen Ordner für seine Dateien: Weder XDG_DATA_HOME noch HOME ist gesetzt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Die Festplatte ist voll.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>Die Festplatte ist dort schreibgeschützt, oder Sie dürfen dort nicht schreiben.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>Eine Datei steht im Weg.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>Gallivex kann den Ordner für seine Dateien nicht anlegen oder öffnen:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>Gallivex läuft bereits. Spielen Sie im geöffneten Fenster weiter.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Es läuft kein Spiel. Wählen Sie „Neues Spiel“ im Menü „Datei“.</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Der Ort jedes Rennens wird jetzt automatisch gewählt.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Sie wählen den Ort jedes Rennens jetzt selbst.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Game &amp;Paused</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Game Paused</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>See &amp;Top Horses</source>
        <translation>&amp;Top-Pferde anzeigen</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>Bestenliste &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>In die Bestenliste &amp;eintragen</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>Bestenliste &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Ortswahl: &amp;automatisch</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Ortswahl: &amp;manuell</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Spielernamen...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Renntempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Info über Gallivex...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Spiel angehalten -    </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>gx::GameWindow</name>
    <message>
        <source>Gallivex Version 1.00</source>
        <translation>Gallivex Version 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menü geschlossen.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Untermenü, Pfeil rechts öffnet es</translation>
    </message>
</context>
<context>
    <name>gx::Messages</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>Ein Name kann nur Buchstaben des lateinischen Alphabets enthalten: %1 kann nicht übernommen werden.</numerusform>
            <numerusform>Ein Name kann nur Buchstaben des lateinischen Alphabets enthalten: %1 können nicht übernommen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 wird als %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Das Spiel endet. Auf Wiedersehen.</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>Gallivex konnte %1 nicht speichern: Die Festplatte ist voll, oder Ihr Anteil daran ist aufgebraucht.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>Gallivex konnte %1 nicht speichern: Der Ordner ist schreibgeschützt, oder Sie dürfen nicht hineinschreiben.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>Gallivex konnte %1 nicht speichern: Der Ordner ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>Gallivex konnte %1 nicht speichern: An seiner Stelle steht ein Ordner dieses Namens.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>Gallivex konnte %1 nicht speichern: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>Gallivex konnte %1 nicht ganz so lesen, wie es die Datei schreibt: Das Spiel geht mit dem weiter, was es zuletzt hineingeschrieben hat.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>Gallivex konnte %1 nicht ganz so lesen, wie es die Datei schreibt: Das Spiel geht für das Unlesbare mit den Anfangswerten weiter.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>Das Spiel geht mit dem weiter, was es speichern wollte, aber die Datei auf der Festplatte behält ihren bisherigen Inhalt.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>Geben Sie Ihren Einsatz ein!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>Wählen Sie ein Pferd!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>Wählen Sie eine Wettart!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>So viel Geld haben Sie nicht!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Wo soll das nächste          Rennen laufen?</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Wahl des Rennorts</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>Spieler 1 hat kein Geld mehr!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Spieler 2:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>Spieler 2 hat kein Geld mehr!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>Spieler 2 wettet ...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Spieler 3:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>Spieler 3 hat kein Geld mehr!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>Spieler 3 wettet ...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Spieler 4:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>Spieler 4 hat kein Geld mehr!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>Spieler 4 wettet ...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>Sieg    Pool 1        Pool 2       Pool 3           </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Nächstes Rennen ...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Wetten:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Top-Pferde</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Geld: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Sie haben schon alle drei Wetten abgegeben.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Kein Spieler hat mehr Geld. Auf Wiedersehen!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Kein menschlicher Spieler hat mehr Geld. Möchten Sie das Spiel jetzt beenden?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Mehrere Spieler liegen mit gleich viel Geld vorn, darum kann ich niemanden eintragen!</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>Ihr Geld reicht nicht für die Bestenliste!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>In die Bestenliste eingetragen.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>Die Bestenliste wurde gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 Dollar auf %2 zum Sieg.</numerusform>
            <numerusform>%1 Dollar auf %2 zum Sieg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 Dollar auf %2, Plätze %3 bis %4.</numerusform>
            <numerusform>%1 Dollar auf %2, Plätze %3 bis %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Pool %1, Plätze %2 bis %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Wetten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Art der Wette</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Wetten für das Rennen in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, Sie sind dran: %2 Dollar.</numerusform>
            <numerusform>%1, Sie sind dran: %2 Dollar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 setzt %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 hat kein Geld mehr!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>In die Bestenliste eingetragen: %1 mit %2 Dollar.</numerusform>
            <numerusform>In die Bestenliste eingetragen: %1 mit %2 Dollar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Hilfe</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Systemvoraussetzungen
2. Vorwort
3. Das Spiel
4. Kontakt</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Systemvoraussetzungen
Pentium ab 30 MHz
Microsoft Windows 95/98
Maus
Qt-6-Bibliotheken</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Vorwort
Gallivex Version 1.0 ist eine Pferderennsimulation für bis zu 4 Spieler. Ziel des Spiels ist es, am meisten Geld zu gewinnen.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. Das Spiel
Nach dem Start sehen Sie ein Infofenster, dann das Hauptfenster. Ein neues Spiel starten Sie mit „Neues Spiel“ im Menü „Datei“. Geben Sie dann die Anzahl der menschlichen Spieler und ihre Namen ein.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/de/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>Das Wettfenster</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Jetzt sehen Sie das Wettfenster. Hier geben Sie Ihre Wetten und Einsätze ein. Sie können nicht mehr setzen, als Sie besitzen. Haben Sie Pferd, Wettart und Einsatz gewählt, klicken Sie auf „Setzen“; dann können Sie die nächste Wette eingeben.
Hinweis: Wenn Sie nicht oder nicht mehr wetten wollen, klicken Sie auf „Fertig“.</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/de/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>Das Rennfenster</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>Im nächsten Fenster laufen 10 Pferde um den Sieg. Im Fenster „Top‑Pferde“ sehen Sie, welches Pferd auf welcher Strecke das beste ist. Nach dem Rennen sehen Sie das Ergebnis und den neuen Kontostand jedes Spielers. Wer kein Geld mehr hat, scheidet aus. Wer viel Geld gewonnen hat, trägt sich mit „In die Bestenliste eintragen“ im Menü „Datei“ ein.
Viel Spaß beim Spielen wünscht Brannoc.</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Kontakt
Gallivex wurde lange getestet und auf Fehler geprüft. Wenn Sie trotzdem einen finden oder eine Frage zum Spiel haben, wenden Sie sich an die Entwickler von Gallivex.
Wie Sie sie erreichen, steht in der Readme-Datei.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Hilfeseite blättern</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Was die Wetten zahlen:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Eine verlorene Wette kostet ihren Einsatz.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 Dollar</numerusform>
            <numerusform>%1. %2, %3 Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>High Score: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Bestenliste: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>Wie viele Leute spielen?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>gx::frmInfo</name>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Dezember 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>von den Gallivex-Entwicklern</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Version für Windows 95/98</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>gx::frmLeer</name>
    <message>
        <source>Gallivex, no game</source>
        <translation>Gallivex, kein Spiel</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Eingabe zeigt die Info. Die Menüs öffnen sich mit Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Nächstes Rennen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Nächstes Rennen</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>OK übernimmt die Namen, Abbrechen lässt sie, wie sie waren.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Spielernamen</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Spieler 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Spieler 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Spieler 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>gx::frmRennen</name>
    <message>
        <source>Split Time:</source>
        <translation>Siegerzeit:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Das Rennen läuft.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 führt.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Im Ziel: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Gewinne:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Spieler 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Spieler 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Spieler 4:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Kontostand:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>OK, zum nächsten Rennen</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Rennergebnisse</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Zieleinlauf: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 behält %2 Dollar.</numerusform>
            <numerusform>%1 behält %2 Dollar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>what a player has now</comment>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 Dollar</numerusform>
            <numerusform>%1 Dollar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 gewinnt %2 Dollar, hat jetzt %3.</numerusform>
            <numerusform>%1 gewinnt %2 Dollar, hat jetzt %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 verliert %2 Dollar, hat jetzt %3.</numerusform>
            <numerusform>%1 verliert %2 Dollar, hat jetzt %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Spieler 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Spieler 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Spieler 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>Bitte alle Namen eintragen!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Name)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Spielernamen</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>Gallivex ist geschrieben in:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ und Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Wählen Sie „Neues Spiel“ im Menü „Datei“, um ein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>Gallivex</source>
        <translation>Gallivex</translation>
    </message>
</context>
<context>
    <name>gx::frmTopHorses</name>
    <message>
        <source>Top Horses</source>
        <translation>Top-Pferde</translation>
    </message>
    <message>
        <source>1 Mile</source>
        <translation>1 mi</translation>
    </message>
    <message>
        <source>2 Miles</source>
        <translation>2 mi</translation>
    </message>
    <message>
        <source>3 Miles</source>
        <translation>3 mi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 %2: %3, %4, %5</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 %2: %3, %4, %5</translation>
    </message>
    <message>
        <source>Best times at %1, %2 and %3: %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Bestzeiten über %1, %2 und %3: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 Meilen</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mi</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 Meilen</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mi</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 Meilen</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>New York 2,5 Meilen</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mi</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>New York      2,5 Meilen</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>St. Louis 2,5 Meilen</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>St. Louis      2,5 Meilen</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 Meilen</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 Meilen</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mi</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 Meilen</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Virginia 1,0 Meilen</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Virginia     1,0 Meilen</translation>
    </message>
</context>
</TS>
