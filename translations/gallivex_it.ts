<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>paga %1 volte la puntata, puntata compresa</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Non è stato ancora detto nulla.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 dice il denaro di ogni giocatore e a chi tocca, F3 ripete l&apos;ultima notizia.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 dollaro</numerusform>
            <numerusform>%1, %2 dollari</numerusform>
        </translation>
    </message>
    <message>
        <source>Standings: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Classifica: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Tocca a %1.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>valore inatteso dopo «%1»</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, un gioco di scommesse ippiche da uno a quattro giocatori.
Il gioco tiene i suoi file nella cartella in cui parte; il comando gallivex lo
avvia in $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Le opzioni di Qt (-platform, -display, -style, -reverse...) valgono come in
ogni programma Qt.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex: %1 (prova «gallivex --help»)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Uso: gallivex [opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Gallivex non ha una cartella per i suoi file: né XDG_DATA_HOME né HOME sono impostati.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>Lì il disco è di sola lettura, oppure non hai il permesso di scriverci.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>Un file ne occupa il posto.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>Gallivex non riesce a creare né ad aprire la cartella dei suoi file:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>Gallivex è già in esecuzione. Continua a giocare nella finestra aperta.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Nessuna partita in corso. Scegli «Nuova partita» dal menu «File».</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>L&apos;ippodromo di ogni corsa ora viene scelto automaticamente.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ora scegli tu l&apos;ippodromo di ogni corsa.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Game &amp;Paused</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Game Paused</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>See &amp;Top Horses</source>
        <translation>&amp;Favoriti</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>&amp;Vedi la classifica</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>&amp;Registra in classifica</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>&amp;Cancella la classifica</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Ippodromo: a &amp;caso</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Ippodromo: a &amp;scelta</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Nomi dei giocatori...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Velocità delle corse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Gioco in pausa -    </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>gx::GameWindow</name>
    <message>
        <source>Gallivex Version 1.00</source>
        <translation>Gallivex versione 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menu chiuso.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>sottomenu, la freccia destra lo apre</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>Un nome può contenere solo lettere dell&apos;alfabeto latino: la lettera %1 non si può conservare.</numerusform>
            <numerusform>Un nome può contenere solo lettere dell&apos;alfabeto latino: le lettere %1 non si possono conservare.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 si scrive %2.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Il gioco finisce. Arrivederci.</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>Gallivex non è riuscito a salvare %1: il disco è pieno, oppure hai esaurito la tua quota.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>Gallivex non è riuscito a salvare %1: la sua cartella è di sola lettura, oppure non hai il permesso di scriverci.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>Gallivex non è riuscito a salvare %1: la sua cartella non c&apos;è più.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>Gallivex non è riuscito a salvare %1: una cartella con quel nome ne occupa il posto.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>Gallivex non è riuscito a salvare %1: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>Gallivex non ha potuto leggere tutto %1 come lo scrive: il gioco prosegue con ciò che vi ha scritto per ultimo.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>Gallivex non ha potuto leggere tutto %1 come lo scrive: il gioco prosegue con i valori iniziali per ciò che non ha potuto leggere.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>Il gioco prosegue con ciò che voleva salvare, ma il file sul disco conserva il contenuto precedente.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>1°</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>Inserisci la puntata!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>Scegli un cavallo!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>Scegli un tipo di scommessa!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>Non hai tutti questi soldi!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Scegli l&apos;ippodromo          della corsa</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Scelta dell&apos;ippodromo</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>Il giocatore 1 non ha più soldi!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Giocatore 2:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>Il giocatore 2 non ha più soldi!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>Il giocatore 2 scommette...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Giocatore 3:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>Il giocatore 3 non ha più soldi!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>Il giocatore 3 scommette...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Giocatore 4:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>Il giocatore 4 non ha più soldi!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>Il giocatore 4 scommette...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>1°        Fascia 1     Fascia 2    Fascia 3          </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Prossima corsa...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Puntata:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Punta</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Scommesse:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Soldi: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Hai già fatto tutte e tre le scommesse.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Nessun giocatore ha più soldi. Arrivederci!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Nessun giocatore umano ha più soldi. Vuoi chiudere il gioco?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Più giocatori sono in testa con gli stessi soldi, quindi non posso registrare nessuno!</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>I tuoi soldi non bastano per la classifica!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>Registrato in classifica.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>La classifica è stata cancellata.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollaro su %2 vincente.</numerusform>
            <numerusform>%1 dollari su %2 vincente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollaro su %2, posti da %3 a %4.</numerusform>
            <numerusform>%1 dollari su %2, posti da %3 a %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Fascia %1, posti da %2 a %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Scommesse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Tipo di scommessa</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Scommesse per la corsa di %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, tocca a te: %2 dollaro.</numerusform>
            <numerusform>%1, tocca a te: %2 dollari.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 scommette %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 non ha più soldi!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>Registrato in classifica: %1 con %2 dollaro.</numerusform>
            <numerusform>Registrato in classifica: %1 con %2 dollari.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Guida</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Requisiti
2. Prefazione
3. Il gioco
4. Contatti</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Requisiti
Pentium da 30 MHz in su
Microsoft Windows 95/98
Mouse
Librerie Qt 6</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Prefazione
Gallivex versione 1.0 è una simulazione di corse di cavalli per un massimo di 4 giocatori. Lo scopo del gioco è vincere più soldi di tutti.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. Il gioco
All&apos;avvio vedi una finestra di informazioni e poi la finestra principale. Per iniziare una nuova partita scegli «Nuova partita» nel menu «File». Poi inserisci il numero dei giocatori umani e i loro nomi.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/it/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>La finestra delle scommesse</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Ora vedi la finestra delle scommesse. Qui inserisci scommesse e puntate. Non puoi puntare più di quanto hai. Scelti cavallo, tipo di scommessa e puntata, fai clic su «Punta»; poi puoi inserire la scommessa successiva.
Nota: se non vuoi scommettere, o non più, fai clic su «Fine».</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/it/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>La finestra della corsa</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>Nella finestra seguente 10 cavalli corrono per la vittoria. Nella finestra «Favoriti» vedi quale cavallo è il migliore su ogni distanza. Dopo la corsa vedi l&apos;ordine d&apos;arrivo e il nuovo saldo di ogni giocatore. Chi resta senza soldi è eliminato dal gioco. Il giocatore che ha vinto molti soldi può entrare nella classifica dei migliori con «Registra in classifica» nel menu «File».
Buon divertimento da Brannoc!</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Contatti
Gallivex è stato provato e controllato a lungo. Se trovi comunque un errore o hai una domanda sul gioco, nel file README trovi a chi rivolgerti.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Scorri la guida</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Quanto pagano le scommesse:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Una scommessa persa costa la sua puntata.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 dollaro</numerusform>
            <numerusform>%1. %2, %3 dollari</numerusform>
        </translation>
    </message>
    <message>
        <source>High Score: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Classifica: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>Quanti giocatori umani?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
</context>
<context>
    <name>gx::frmInfo</name>
    <message>
        <source>Info...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Versione 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Dicembre 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>dagli autori di Gallivex</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Versione per Windows 95/98</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>gx::frmLeer</name>
    <message>
        <source>Gallivex, no game</source>
        <translation>Gallivex, nessuna partita</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Invio mostra le informazioni. I menu si aprono con Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Prossima corsa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Prossima corsa</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>OK conserva i nomi, Annulla li lascia come erano.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Nomi dei giocatori</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Giocatore 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Giocatore 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Giocatore 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>gx::frmRennen</name>
    <message>
        <source>Split Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Corsa</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>La corsa è partita.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 è in testa.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>All&apos;arrivo: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Vincite:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Giocatore 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Giocatore 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Giocatore 4:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>OK, prossima corsa</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Risultati della corsa</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ordine d&apos;arrivo: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 resta con %2 dollaro.</numerusform>
            <numerusform>%1 resta con %2 dollari.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>what a player has now</comment>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollaro</numerusform>
            <numerusform>%1 dollari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 vince %2 dollaro, ora ha %3.</numerusform>
            <numerusform>%1 vince %2 dollari, ora ha %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 perde %2 dollaro, ora ha %3.</numerusform>
            <numerusform>%1 perde %2 dollari, ora ha %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Giocatore 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Giocatore 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Giocatore 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>Completa i nomi!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nome)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Nomi dei giocatori</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>Gallivex è scritto in:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ e Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Scegli «Nuova partita» nel menu «File» per iniziare una nuova partita.</translation>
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
        <translation>Favoriti</translation>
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
        <translation>Tempi migliori su %1, %2 e %3: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 miglia</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mi</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 miglia</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mi</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 miglia</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>New York 2,5 miglia</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mi</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>New York      2,5 miglia</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>St. Louis 2,5 miglia</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>St. Louis      2,5 miglia</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 miglia</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 miglia</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mi</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 miglia</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Virginia 1,0 miglia</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Virginia     1,0 miglia</translation>
    </message>
</context>
</TS>
