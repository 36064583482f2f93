<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>paga %1 veces la apuesta, apuesta incluida</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Todavía no se ha dicho nada.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 dice el dinero de cada jugador y a quién le toca, F3 repite la última noticia.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 dólar</numerusform>
            <numerusform>%1, %2 dólares</numerusform>
        </translation>
    </message>
    <message>
        <source>Standings: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Clasificación: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Le toca a %1.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado tras «%1»</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, un juego de apuestas hípicas para uno a cuatro jugadores.
El juego guarda sus archivos en la carpeta en la que arranca; la orden gallivex
lo arranca en $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Las opciones propias de Qt (-platform, -display, -style, -reverse...) funcionan
como en cualquier programa Qt.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex: %1 (pruebe «gallivex --help»)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Uso: gallivex [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Gallivex no tiene carpeta para sus archivos: no están definidos ni XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>Ahí el disco es de solo lectura, o usted no tiene permiso para escribir.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>Hay un archivo en su lugar.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>Gallivex no puede crear ni abrir la carpeta de sus archivos:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>Gallivex ya está en marcha. Siga jugando en la ventana abierta.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>No hay ninguna partida en curso. Elija «Nueva partida» en el menú «Archivo».</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>El hipódromo de cada carrera se elige ahora automáticamente.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ahora elige usted mismo el hipódromo de cada carrera.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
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
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>&amp;Ver los récords</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>&amp;Inscribir en los récords</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>&amp;Borrar los récords</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Hipódromo: &amp;al azar</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Hipódromo: a &amp;elegir</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Nombres de los jugadores...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Velocidad de carrera</translation>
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
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>A&amp;cerca de...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Partida en pausa -    </translation>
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
        <translation>Gallivex versión 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menú cerrado.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>menú %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>submenú, la flecha derecha lo abre</translation>
    </message>
</context>
<context>
    <name>gx::Messages</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
            <numerusform>Un nombre solo puede llevar letras del alfabeto latino: la letra %1 no se puede guardar.</numerusform>
            <numerusform>Un nombre solo puede llevar letras del alfabeto latino: las letras %1 no se pueden guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 se escribe como %2.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>El juego termina. ¡Adiós!</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>Gallivex no ha podido guardar %1: el disco está lleno o ha agotado su cuota.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>Gallivex no ha podido guardar %1: su carpeta es de solo lectura o no tiene permiso para escribir en ella.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>Gallivex no ha podido guardar %1: su carpeta ha desaparecido.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>Gallivex no ha podido guardar %1: una carpeta con ese nombre ocupa su lugar.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>Gallivex no ha podido guardar %1: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>Gallivex no pudo leer todo %1 tal como lo escribe: el juego sigue con lo último que escribió allí.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>Gallivex no pudo leer todo %1 tal como lo escribe: el juego sigue con los valores iniciales para lo que no pudo leer.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>El juego sigue con lo que quería guardar, pero el archivo del disco conserva su contenido anterior.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>¡Introduzca el importe!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>¡Elija un caballo!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>¡Elija un tipo de apuesta!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>¡No tiene tanto dinero!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Elija el hipódromo          de la carrera</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Elección del hipódromo</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>¡El jugador 1 ya no tiene dinero!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jugador 2:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>¡El jugador 2 ya no tiene dinero!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>El jugador 2 apuesta...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jugador 3:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>¡El jugador 3 ya no tiene dinero!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>El jugador 3 apuesta...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jugador 4:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>¡El jugador 4 ya no tiene dinero!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>El jugador 4 apuesta...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>1.º       Tramo 1    Tramo 2     Tramo 3           </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Próxima carrera...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Apuestas:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Dinero: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Ya ha hecho sus tres apuestas.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Ningún jugador tiene dinero. ¡Adiós!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Ningún jugador humano tiene dinero. ¿Quiere terminar la partida?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Varios jugadores van en cabeza con el mismo dinero, así que no puedo inscribir a nadie.</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>¡Su dinero no basta para los récords!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>Inscrito en los récords.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>Se han borrado los récords.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dólar a %2 ganador.</numerusform>
            <numerusform>%1 dólares a %2 ganador.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dólar a %2, puestos %3 a %4.</numerusform>
            <numerusform>%1 dólares a %2, puestos %3 a %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Tramo %1, puestos %2 a %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Tipo de apuesta</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Apuestas para la carrera de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, su turno: %2 dólar.</numerusform>
            <numerusform>%1, su turno: %2 dólares.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 apuesta %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>¡%1 ya no tiene dinero!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>Inscrito en los récords: %1 con %2 dólar.</numerusform>
            <numerusform>Inscrito en los récords: %1 con %2 dólares.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Ayuda</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Requisitos
2. Prólogo
3. El juego
4. Contacto</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Requisitos
Pentium de 30 MHz o más
Microsoft Windows 95/98
Ratón
Bibliotecas de Qt 6</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Prólogo
Gallivex versión 1.0 es una simulación de carreras de caballos para hasta 4 jugadores. El objetivo del juego es ganar el máximo dinero.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. El juego
Al arrancar verá una ventana de información y luego la ventana principal. Empiece una partida con «Nueva partida» en el menú «Archivo» e indique el número de jugadores humanos y sus nombres.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/es/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>La ventana de apuestas</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Ahora está en la ventana de apuestas. Aquí puede introducir sus apuestas e importes. No puede apostar más de lo que tiene. Cuando haya elegido caballo, tipo de apuesta e importe, pulse «Apostar»; después puede introducir la siguiente apuesta.
Nota: si no quiere apostar, o no más, pulse «Listo».</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/es/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>La ventana de la carrera</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>En la ventana siguiente corren 10 caballos por la victoria. En la ventana «Favoritos» verá qué caballo es el mejor en cada distancia. Tras la carrera verá el resultado y el nuevo saldo de cada jugador. Quien se queda sin dinero queda eliminado. Quien ha ganado mucho dinero puede inscribirse en los récords con «Inscribir en los récords» del menú «Archivo».
¡Brannoc le desea que se divierta!</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Contacto
Gallivex se ha probado y revisado a fondo. Si aun así encuentra un error o tiene una pregunta sobre el juego, en el archivo README encontrará a quién dirigirse.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Desplazar la ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Lo que pagan las apuestas:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Una apuesta perdida cuesta lo apostado.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 dólar</numerusform>
            <numerusform>%1. %2, %3 dólares</numerusform>
        </translation>
    </message>
    <message>
        <source>High Score: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Récords: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>¿Cuántas personas juegan?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
</context>
<context>
    <name>gx::frmInfo</name>
    <message>
        <source>Info...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Versión 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Diciembre de 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>por el equipo de Gallivex</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Versión para Windows 95/98</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>gx::frmLeer</name>
    <message>
        <source>Gallivex, no game</source>
        <translation>Gallivex, sin partida</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Intro muestra la información. Los menús se abren con Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Próxima carrera:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Próxima carrera</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Aceptar guarda los nombres, Cancelar los deja como estaban.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jugador 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jugador 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jugador 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>gx::frmRennen</name>
    <message>
        <source>Split Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>La carrera ha empezado.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 va en cabeza.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>En la meta: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Ganancias:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jugador 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jugador 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jugador 4:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>A la próxima carrera</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Resultados de la carrera</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Orden de llegada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 conserva %2 dólar.</numerusform>
            <numerusform>%1 conserva %2 dólares.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>what a player has now</comment>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dólar</numerusform>
            <numerusform>%1 dólares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 gana %2 dólar, ahora tiene %3.</numerusform>
            <numerusform>%1 gana %2 dólares, ahora tiene %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 pierde %2 dólar, ahora tiene %3.</numerusform>
            <numerusform>%1 pierde %2 dólares, ahora tiene %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jugador 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jugador 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jugador 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>¡Complete los nombres!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nombre)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Nombres</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>Gallivex está escrito en:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ y Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Elija «Nueva partida» en el menú «Archivo» para empezar una partida.</translation>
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
        <translation>Favoritos</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 %2: %3, %4, %5</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 %2: %3, %4, %5</translation>
    </message>
    <message>
        <source>Best times at %1, %2 and %3: %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Mejores tiempos en %1, %2 y %3: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 millas</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mi</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 millas</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mi</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 millas</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>Nueva York 2,5 millas</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mi</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>Nueva York      2,5 millas</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>San Luis 2,5 millas</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>San Luis      2,5 millas</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 millas</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 millas</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mi</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 millas</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Virginia 1,0 millas</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Virginia     1,0 millas</translation>
    </message>
</context>
</TS>
