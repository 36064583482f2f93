<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>wypłaca %1-krotność stawki, razem ze stawką</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Jeszcze nic nie zostało powiedziane.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 podaje pieniądze każdego gracza i czyja jest kolej, F3 powtarza ostatnią wiadomość.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 dolar</numerusform>
            <numerusform>%1, %2 dolary</numerusform>
            <numerusform>%1, %2 dolarów</numerusform>
        </translation>
    </message>
    <message>
        <source>Standings: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Stan gry: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Kolej gracza %1.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>nieoczekiwana wartość po „%1”</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, gra w zakłady na wyścigach konnych dla jednego do czterech graczy.
Gra przechowuje pliki w folderze, w którym ją uruchomiono; polecenie gallivex
uruchamia ją w $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Własne opcje Qt (-platform, -display, -style, -reverse...) działają jak
w każdym programie Qt.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Pokazuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex: %1 (spróbuj „gallivex --help”)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Użycie: gallivex [opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Gallivex nie ma folderu na swoje pliki: nie ustawiono ani XDG_DATA_HOME, ani HOME.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>Dysk jest tam tylko do odczytu albo nie masz prawa tam zapisywać.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>W tym miejscu znajduje się plik.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>Gallivex nie może utworzyć ani otworzyć folderu na swoje pliki:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>Gallivex jest już uruchomiony. Graj dalej w otwartym oknie.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Żadna gra nie trwa. Wybierz „Nowa gra” z menu „Plik”.</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Tor każdego wyścigu jest teraz wybierany automatycznie.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Teraz sam wybierasz tor każdego wyścigu.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Game &amp;Paused</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Game Paused</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>See &amp;Top Horses</source>
        <translation>Najlepsze &amp;konie</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>&amp;Tabela wyników</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>&amp;Wpisz do tabeli</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>Wy&amp;czyść tabelę</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Zakończ grę</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Wybór toru: &amp;automatyczny</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Wybór toru: &amp;ręczny</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Imiona graczy...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Tempo gonitw</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>&amp;Wolne</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Ś&amp;rednie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>&amp;Szybkie</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Informacje o grze...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Gra wstrzymana -    </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>gx::GameWindow</name>
    <message>
        <source>Gallivex Version 1.00</source>
        <translation>Gallivex wersja 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menu zamknięte.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>podmenu, strzałka w prawo je otwiera</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>Imię może zawierać tylko litery alfabetu łacińskiego: nie można zachować litery %1.</numerusform>
            <numerusform>Imię może zawierać tylko litery alfabetu łacińskiego: nie można zachować liter %1.</numerusform>
            <numerusform>Imię może zawierać tylko litery alfabetu łacińskiego: nie można zachować liter %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 zapisano jako %2.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Gra się kończy. Do widzenia.</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>Gallivex nie mógł zapisać %1: dysk jest pełny albo wyczerpał się twój przydział miejsca.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>Gallivex nie mógł zapisać %1: folder jest tylko do odczytu albo nie masz prawa w nim zapisywać.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>Gallivex nie mógł zapisać %1: folder już nie istnieje.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>Gallivex nie mógł zapisać %1: w tym miejscu jest folder o tej nazwie.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>Gallivex nie mógł zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>Gallivex nie mógł odczytać całego pliku %1 tak, jak go zapisuje: gra toczy się dalej z tym, co ostatnio do niego zapisała.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>Gallivex nie mógł odczytać całego pliku %1 tak, jak go zapisuje: gra toczy się dalej z wartościami początkowymi w miejsce tego, czego nie dało się odczytać.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>Gra toczy się dalej z tym, co chciała zapisać, ale plik na dysku zachowuje swoją wcześniejszą zawartość.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>Zw.</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>Wpisz stawkę!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>Wybierz konia!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>Wybierz rodzaj zakładu!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>Nie masz tyle pieniędzy!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Wybierz tor kolejnej          gonitwy</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Wybór toru</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Gracz 1:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>Gracz 1 nie ma już pieniędzy!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Gracz 2:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>Gracz 2 nie ma już pieniędzy!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>Gracz 2 obstawia...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Gracz 3:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>Gracz 3 nie ma już pieniędzy!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>Gracz 3 obstawia...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Gracz 4:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>Gracz 4 nie ma już pieniędzy!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>Gracz 4 obstawia...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>Zwyc.  Pula 1        Pula 2       Pula 3           </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Kolejna gonitwa...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Stawka:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Obstaw</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Zakłady:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Najlepsze konie</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Konto: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Wszystkie trzy zakłady są już postawione.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Żaden gracz nie ma już pieniędzy. Do widzenia!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Żaden ludzki gracz nie ma już pieniędzy. Czy chcesz teraz zakończyć grę?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Kilku graczy prowadzi z taką samą kwotą, więc nie mogę nikogo wpisać!</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>Masz za mało pieniędzy, by trafić do tabeli wyników!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>Wpisano do tabeli wyników.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>Tabela wyników została wyczyszczona.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dolar na zwycięstwo konia %2.</numerusform>
            <numerusform>%1 dolary na zwycięstwo konia %2.</numerusform>
            <numerusform>%1 dolarów na zwycięstwo konia %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dolar na konia %2, miejsca od %3 do %4.</numerusform>
            <numerusform>%1 dolary na konia %2, miejsca od %3 do %4.</numerusform>
            <numerusform>%1 dolarów na konia %2, miejsca od %3 do %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Pula %1, miejsca od %2 do %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Zakłady</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Rodzaj zakładu</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Zakłady na gonitwę: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, twoja kolej: %2 dolar.</numerusform>
            <numerusform>%1, twoja kolej: %2 dolary.</numerusform>
            <numerusform>%1, twoja kolej: %2 dolarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 stawia: %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 nie ma już pieniędzy!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>Wpisano do tabeli wyników: %1, %2 dolar.</numerusform>
            <numerusform>Wpisano do tabeli wyników: %1, %2 dolary.</numerusform>
            <numerusform>Wpisano do tabeli wyników: %1, %2 dolarów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Pomoc</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Wymagania systemowe
2. Wstęp
3. Gra
4. Kontakt</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Wymagania systemowe
Pentium od 30&#xa0;MHz
Microsoft Windows 95/98
Mysz
Biblioteki Qt 6</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Wstęp
Gallivex w&#xa0;wersji&#xa0;1.0 to symulacja wyścigów konnych dla maksymalnie 4&#xa0;graczy. Celem gry jest zdobycie jak najwięcej pieniędzy.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. Gra
Po uruchomieniu zobaczysz okno informacji, a&#xa0;potem okno główne. Nową grę zaczynasz poleceniem „Nowa gra” w&#xa0;menu „Plik”. Potem podaj liczbę ludzkich graczy i&#xa0;ich imiona.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/pl/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>Okno zakładów</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Teraz widzisz okno zakładów. Tu wpisujesz zakłady i&#xa0;stawki. Nie możesz postawić więcej, niż masz. Gdy wybierzesz konia, rodzaj zakładu i&#xa0;stawkę, kliknij „Obstaw”; potem możesz wpisać kolejny zakład.
Uwaga: jeśli nie chcesz (już) obstawiać, kliknij „Gotowe”.</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/pl/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>Okno gonitwy</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>W&#xa0;następnym oknie 10&#xa0;koni walczy o&#xa0;zwycięstwo. W&#xa0;oknie „Najlepsze konie” widać, który koń jest najlepszy na jakim dystansie. Po gonitwie zobaczysz wyniki i&#xa0;nowy stan konta każdego gracza. Kto nie ma już pieniędzy, odpada z&#xa0;gry. Kto wygrał dużo pieniędzy, może wpisać się do tabeli wyników poleceniem „Wpisz do tabeli” w&#xa0;menu „Plik”.
Udanej zabawy życzy Brannoc.</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Kontakt
Gallivex był długo testowany i&#xa0;sprawdzany pod kątem błędów. Jeśli mimo to znajdziesz błąd albo masz pytanie o&#xa0;grę, napisz do twórców gry Gallivex.
Jak się z&#xa0;nimi skontaktować, przeczytasz w&#xa0;pliku readme.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Przewijanie strony pomocy</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ile płacą zakłady:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Przegrany zakład kosztuje postawioną stawkę.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 dolar</numerusform>
            <numerusform>%1. %2, %3 dolary</numerusform>
            <numerusform>%1. %2, %3 dolarów</numerusform>
        </translation>
    </message>
    <message>
        <source>High Score: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Tabela wyników: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>Ile osób gra?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
</context>
<context>
    <name>gx::frmInfo</name>
    <message>
        <source>Info...</source>
        <translation>Informacje...</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Wersja 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>grudzień 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>Autorzy: zespół Gallivex</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Wersja dla Windows 95/98</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>gx::frmLeer</name>
    <message>
        <source>Gallivex, no game</source>
        <translation>Gallivex, brak gry</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Enter pokazuje informacje. Menu otwierają się klawiszem Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Kolejna gonitwa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Kolejna gonitwa</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>OK zachowuje imiona, Anuluj zostawia je bez zmian.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Imiona graczy</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Gracz 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Gracz 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Gracz 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Gracz 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>gx::frmRennen</name>
    <message>
        <source>Split Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Gonitwa</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Gonitwa ruszyła.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Prowadzi %1.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Na mecie: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Wygrane:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Gracz 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Gracz 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Gracz 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Gracz 4:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Stan konta:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>OK, kolejna gonitwa</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Wyniki gonitwy</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Kolejność na mecie: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 zachowuje %2 dolara.</numerusform>
            <numerusform>%1 zachowuje %2 dolary.</numerusform>
            <numerusform>%1 zachowuje %2 dolarów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>what a player has now</comment>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dolara</numerusform>
            <numerusform>%1 dolary</numerusform>
            <numerusform>%1 dolarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 wygrywa %2 dolara i ma teraz %3.</numerusform>
            <numerusform>%1 wygrywa %2 dolary i ma teraz %3.</numerusform>
            <numerusform>%1 wygrywa %2 dolarów i ma teraz %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 traci %2 dolara i ma teraz %3.</numerusform>
            <numerusform>%1 traci %2 dolary i ma teraz %3.</numerusform>
            <numerusform>%1 traci %2 dolarów i ma teraz %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Gracz 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Gracz 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Gracz 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Gracz 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>Wpisz wszystkie imiona!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Imię)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Imiona graczy</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>Gallivex napisano w:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ i Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Wybierz „Nowa gra” z menu „Plik”, aby zacząć nową grę.</translation>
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
        <translation>Najlepsze konie</translation>
    </message>
    <message>
        <source>1 Mile</source>
        <translation>1 mila</translation>
    </message>
    <message>
        <source>2 Miles</source>
        <translation>2 mile</translation>
    </message>
    <message>
        <source>3 Miles</source>
        <translation>3 mile</translation>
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
        <translation>Najlepsze czasy na %1, %2 i %3: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 mili</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mili</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 mili</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mili</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 mili</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>Nowy Jork 2,5 mili</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mili</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>Nowy Jork      2,5 mili</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>St. Louis 2,5 mili</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>St. Louis      2,5 mili</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 mili</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 mili</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mili</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 mili</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Wirginia 1,0 mili</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Wirginia     1,0 mili</translation>
    </message>
</context>
</TS>
