<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>betaalt %1 keer de inzet, de inzet inbegrepen</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Er is nog niets gezegd.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 zegt het geld van elke speler en wie aan de beurt is, F3 herhaalt het laatste nieuws.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 dollar</numerusform>
            <numerusform>%1, %2 dollar</numerusform>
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
        <translation>%1 is aan de beurt.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>onverwachte waarde na ‘%1’</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, een spel om op paardenraces te wedden, voor één tot vier spelers.
Het spel bewaart zijn bestanden in de map waarin het start; het commando
gallivex start het in $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
De eigen opties van Qt (-platform, -display, -style, -reverse ...) werken zoals
in elk Qt-programma.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex: %1 (probeer ‘gallivex --help’)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Gebruik: gallivex [opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Gallivex heeft geen map voor zijn bestanden: XDG_DATA_HOME en HOME zijn allebei niet ingesteld.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>De schijf is daar alleen-lezen, of je mag daar niet schrijven.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>Er staat een bestand in de weg.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>Gallivex kan de map voor zijn bestanden niet maken of openen:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>Gallivex draait al. Speel verder in het geopende venster.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Er loopt geen spel. Kies ‘Nieuw spel’ in het menu ‘Bestand’.</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>De baan van elke race wordt nu automatisch gekozen.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Je kiest nu zelf de baan van elke race.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Game &amp;Paused</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Game Paused</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>See &amp;Top Horses</source>
        <translation>&amp;Toppaarden bekijken</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>&amp;Ranglijst bekijken</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>Op de ranglijst &amp;zetten</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>Ranglijst &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>Spel &amp;afsluiten</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Baankeuze: &amp;automatisch</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Baankeuze: &amp;handmatig</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Spelersnamen...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Rentempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>&amp;Langzaam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>&amp;Snel</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Over Gallivex...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Spel gepauzeerd -    </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Pauze</translation>
    </message>
</context>
<context>
    <name>gx::GameWindow</name>
    <message>
        <source>Gallivex Version 1.00</source>
        <translation>Gallivex versie 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menu gesloten.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>submenu, pijl-rechts opent het</translation>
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
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>Een naam kan alleen letters van het Latijnse alfabet bevatten: de letter %1 kan niet worden bewaard.</numerusform>
            <numerusform>Een naam kan alleen letters van het Latijnse alfabet bevatten: de letters %1 kunnen niet worden bewaard.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 wordt geschreven als %2.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Het spel eindigt. Tot ziens.</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>Gallivex kon %1 niet opslaan: de schijf is vol, of je quotum is op.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>Gallivex kon %1 niet opslaan: de map is alleen-lezen, of je mag er niet in schrijven.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>Gallivex kon %1 niet opslaan: de map bestaat niet meer.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>Gallivex kon %1 niet opslaan: er staat een map met die naam op zijn plaats.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>Gallivex kon %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>Gallivex kon %1 niet helemaal lezen zoals het dat bestand schrijft: het spel gaat verder met wat het er het laatst in schreef.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>Gallivex kon %1 niet helemaal lezen zoals het dat bestand schrijft: het spel gaat verder met de beginwaarden voor wat het niet kon lezen.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>Het spel gaat verder met wat het wilde opslaan, maar het bestand op de schijf houdt zijn eerdere inhoud.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>Vul je inzet in!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>Kies een paard!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>Kies een soort weddenschap!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>Zoveel geld heb je niet!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Kies de baan voor          de volgende race</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Baankeuze</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Speler 1:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>Speler 1 heeft geen geld meer!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Speler 2:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>Speler 2 heeft geen geld meer!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>Speler 2 zet in ...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Speler 3:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>Speler 3 heeft geen geld meer!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>Speler 3 zet in ...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Speler 4:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>Speler 4 heeft geen geld meer!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>Speler 4 zet in ...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>Winn.  Poule 1      Poule 2     Poule 3            </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Volgende race ...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Inzet:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Inzetten</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Ingezet:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Toppaarden</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Geld: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Je hebt al drie keer ingezet.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Geen enkele speler heeft nog geld. Tot ziens!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Geen menselijke speler heeft nog geld. Wil je nu stoppen?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Meerdere spelers staan met evenveel geld bovenaan, dus ik kan niemand toevoegen!</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>Je hebt te weinig geld voor de ranglijst!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>Op de ranglijst gezet.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>De ranglijst is gewist.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar op %2 als winnaar.</numerusform>
            <numerusform>%1 dollar op %2 als winnaar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar op %2, plaatsen %3 tot en met %4.</numerusform>
            <numerusform>%1 dollar op %2, plaatsen %3 tot en met %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Poule %1, plaatsen %2 tot en met %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Inzetten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Soort weddenschap</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Inzetten voor de race in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, jij bent aan de beurt: %2 dollar.</numerusform>
            <numerusform>%1, jij bent aan de beurt: %2 dollar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 zet in: %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 heeft geen geld meer!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>Op de ranglijst gezet: %1 met %2 dollar.</numerusform>
            <numerusform>Op de ranglijst gezet: %1 met %2 dollar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Help</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Systeemeisen
2. Voorwoord
3. Het spel
4. Contact</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Systeemeisen
Pentium vanaf 30 MHz
Microsoft Windows 95/98
Muis
Qt 6-bibliotheken</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Voorwoord
Gallivex versie 1.0 is een paardenrace-simulatie voor maximaal 4 spelers. Het doel van het spel is zo veel mogelijk geld te winnen.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. Het spel
Na het starten zie je een infovenster en daarna het hoofdvenster. Een nieuw spel begin je met ‘Nieuw spel’ in het menu ‘Bestand’. Vul dan het aantal menselijke spelers en hun namen in.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/nl/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>Het inzetvenster</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Nu zie je het inzetvenster. Hier vul je je weddenschappen en inzetten in. Je kunt niet meer inzetten dan je hebt. Heb je paard, plaatsen en inzet gekozen, klik dan op ‘Inzetten’; daarna kun je de volgende weddenschap invullen.
Let op: wil je niet (meer) wedden, klik dan op ‘Klaar’.</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/nl/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>Het racevenster</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>In het volgende venster lopen 10 paarden om de zege. In het venster ‘Toppaarden’ zie je welk paard op welke afstand het beste is. Na de race zie je de uitslag en het nieuwe saldo van elke speler. Wie geen geld meer heeft, valt af. Wie veel geld heeft gewonnen, kan zich met ‘Op de ranglijst zetten’ in het menu ‘Bestand’ op de ranglijst zetten.
Brannoc wenst je veel speelplezier!</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Contact
Gallivex is lang getest en op fouten gecontroleerd. Vind je er toch een of heb je een vraag over het spel, neem dan contact op met de makers van Gallivex.
Hoe je hen bereikt, staat in het readme-bestand.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Door de helppagina bladeren</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Wat de weddenschappen uitbetalen:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Een verloren weddenschap kost de inzet.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Ranglijst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 dollar</numerusform>
            <numerusform>%1. %2, %3 dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>High Score: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ranglijst: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>Hoeveel mensen spelen er?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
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
        <translation>Versie 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>december 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>door de makers van Gallivex</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Versie voor Windows 95/98</translation>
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
        <translation>Gallivex, geen spel</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Enter toont de info. De menu’s openen met Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Volgende race:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Volgende race</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>OK bewaart de namen, Annuleren laat ze zoals ze waren.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Spelersnamen</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Speler 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Speler 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Speler 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Speler 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>gx::frmRennen</name>
    <message>
        <source>Split Time:</source>
        <translation>Looptijd:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>De race is begonnen.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 ligt aan kop.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Aan de finish: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Winst:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Speler 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Speler 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Speler 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Speler 4:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Nieuw saldo:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>OK, naar de volgende race</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Uitslag: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 houdt %2 dollar.</numerusform>
            <numerusform>%1 houdt %2 dollar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>what a player has now</comment>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar</numerusform>
            <numerusform>%1 dollar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 wint %2 dollar en heeft nu %3.</numerusform>
            <numerusform>%1 wint %2 dollar en heeft nu %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 verliest %2 dollar en heeft nu %3.</numerusform>
            <numerusform>%1 verliest %2 dollar en heeft nu %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Speler 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Speler 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Speler 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Speler 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>Vul alle namen in!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Naam)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Spelersnamen</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>Gallivex is gemaakt met:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ en Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Kies ‘Nieuw spel’ in het menu ‘Bestand’ om een nieuw spel te beginnen.</translation>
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
        <translation>Toppaarden</translation>
    </message>
    <message>
        <source>1 Mile</source>
        <translation>1 mijl</translation>
    </message>
    <message>
        <source>2 Miles</source>
        <translation>2 mijl</translation>
    </message>
    <message>
        <source>3 Miles</source>
        <translation>3 mijl</translation>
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
        <translation>Beste tijden over %1, %2 en %3: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 mijl</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mijl</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 mijl</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mijl</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 mijl</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>New York 2,5 mijl</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mijl</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>New York      2,5 mijl</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>St. Louis 2,5 mijl</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>St. Louis      2,5 mijl</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 mijl</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 mijl</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mijl</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 mijl</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Virginia 1,0 mijl</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Virginia     1,0 mijl</translation>
    </message>
</context>
</TS>
