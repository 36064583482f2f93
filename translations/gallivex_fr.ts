<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>paie %1 fois la mise, mise comprise</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Rien n&apos;a encore été dit.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 donne l&apos;argent de chaque joueur et à qui c&apos;est le tour, F3 répète la dernière nouvelle.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, %2 dollar</numerusform>
            <numerusform>%1, %2 dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>Standings: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Classement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>C&apos;est au tour de %1.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>valeur inattendue après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, un jeu de paris hippiques pour un à quatre joueurs.
Le jeu garde ses fichiers dans le dossier où il démarre&#xa0;; la commande gallivex
le démarre dans $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Les options de Qt (-platform, -display, -style, -reverse...) fonctionnent
comme dans tout programme Qt.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex&#xa0;: %1 (essayez «&#xa0;gallivex --help&#xa0;»)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Utilisation&#xa0;: gallivex [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Gallivex n&apos;a pas de dossier pour ses fichiers&#xa0;: ni XDG_DATA_HOME ni HOME n&apos;est défini.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>Le disque y est en lecture seule, ou vous n&apos;avez pas le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>Un fichier se trouve à sa place.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>Gallivex ne peut ni créer ni ouvrir le dossier de ses fichiers&#xa0;:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>Gallivex est déjà lancé. Continuez à jouer dans la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Aucune partie en cours. Choisissez «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;».</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>La piste de chaque course est désormais choisie automatiquement.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Vous choisissez désormais vous-même la piste de chaque course.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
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
        <translation>&amp;Favoris</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>&amp;Voir le palmarès</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>&amp;Inscrire au palmarès</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>&amp;Effacer le palmarès</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Choix de la piste&#xa0;: &amp;automatique</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Choix de la piste&#xa0;: &amp;manuel</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Noms des joueurs...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Vitesse des courses</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Partie en pause -    </translation>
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
        <translation>Gallivex version 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menu fermé.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>sous-menu, la flèche droite l&apos;ouvre</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>Un nom ne peut contenir que des lettres de l&apos;alphabet latin&#xa0;: la lettre %1 ne peut pas être gardée.</numerusform>
            <numerusform>Un nom ne peut contenir que des lettres de l&apos;alphabet latin&#xa0;: les lettres %1 ne peuvent pas être gardées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 s&apos;écrit %2.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>La partie se termine. Au revoir.</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>Gallivex n&apos;a pas pu enregistrer %1&#xa0;: le disque est plein, ou votre quota est épuisé.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>Gallivex n&apos;a pas pu enregistrer %1&#xa0;: son dossier est en lecture seule, ou vous n&apos;avez pas le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>Gallivex n&apos;a pas pu enregistrer %1&#xa0;: son dossier a disparu.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>Gallivex n&apos;a pas pu enregistrer %1&#xa0;: un dossier du même nom occupe sa place.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>Gallivex n&apos;a pas pu enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>Gallivex n&apos;a pas pu lire tout %1 tel qu&apos;il l&apos;écrit&#xa0;: le jeu continue avec ce qu&apos;il y a écrit en dernier.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>Gallivex n&apos;a pas pu lire tout %1 tel qu&apos;il l&apos;écrit&#xa0;: le jeu continue avec les valeurs de départ pour ce qu&apos;il n&apos;a pas pu lire.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>Le jeu continue avec ce qu&apos;il voulait enregistrer, mais le fichier sur le disque garde son contenu précédent.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>Entrez votre mise&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>Choisissez un cheval&#xa0;!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>Choisissez un type de pari&#xa0;!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>Vous n&apos;avez pas autant d&apos;argent&#xa0;!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Choisissez la piste          de la course</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Choix de la piste</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Joueur 1&#xa0;:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>Le joueur 1 n&apos;a plus d&apos;argent&#xa0;!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Joueur 2&#xa0;:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>Le joueur 2 n&apos;a plus d&apos;argent&#xa0;!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>Le joueur 2 parie...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Joueur 3&#xa0;:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>Le joueur 3 n&apos;a plus d&apos;argent&#xa0;!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>Le joueur 3 parie...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Joueur 4&#xa0;:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>Le joueur 4 n&apos;a plus d&apos;argent&#xa0;!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>Le joueur 4 parie...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>1er      Tranche&#x202f;1  Tranche&#x202f;2  Tranche&#x200a;3          </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Prochaine course...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Mise&#xa0;:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Parier</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Paris&#xa0;:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Argent&#xa0;: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Vous avez déjà placé vos trois paris.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Plus aucun joueur n&apos;a d&apos;argent. Au revoir&#xa0;!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Plus aucun joueur humain n&apos;a d&apos;argent. Voulez-vous quitter la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Plusieurs joueurs sont à égalité en tête&#xa0;: je ne peux inscrire personne&#xa0;!</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>Votre argent ne suffit pas pour le palmarès&#xa0;!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>Inscription au palmarès réussie.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>Le palmarès a été effacé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar sur %2 gagnant.</numerusform>
            <numerusform>%1 dollars sur %2 gagnant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dollar sur %2, places %3 à %4.</numerusform>
            <numerusform>%1 dollars sur %2, places %3 à %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Tranche %1, places %2 à %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Type de pari</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Paris pour la course de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, à vous&#xa0;: %2 dollar.</numerusform>
            <numerusform>%1, à vous&#xa0;: %2 dollars.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 parie %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 n&apos;a plus d&apos;argent&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>Inscription au palmarès réussie&#xa0;: %1 avec %2 dollar.</numerusform>
            <numerusform>Inscription au palmarès réussie&#xa0;: %1 avec %2 dollars.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Aide</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Configuration requise
2. Avant-propos
3. Le jeu
4. Contact</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Configuration requise
Pentium 30 MHz minimum
Microsoft Windows 95/98
Souris
Bibliothèques Qt 6</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Avant-propos
Gallivex version 1.0 est une simulation de courses hippiques jusqu&apos;à 4 joueurs. Le but du jeu est de gagner le plus d&apos;argent.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. Le jeu
Au lancement, vous voyez une fenêtre d&apos;information, puis la fenêtre principale. Pour commencer, choisissez «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;», puis entrez le nombre de joueurs humains et leurs noms.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/fr/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>La fenêtre des paris</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Vous voyez maintenant la fenêtre des paris. Entrez-y vos paris et vos mises. Vous ne pouvez pas miser plus que vous n&apos;avez. Une fois le cheval, le type de pari et la mise choisis, cliquez sur «&#xa0;Parier&#xa0;»&#xa0;; vous pouvez alors entrer le pari suivant.
Remarque&#xa0;: si vous ne voulez pas ou plus parier, cliquez sur «&#xa0;Terminé&#xa0;».</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/fr/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>La fenêtre de la course</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>Dans la fenêtre suivante, 10 chevaux courent pour la victoire. La fenêtre «&#xa0;Favoris&#xa0;» montre quel cheval est le meilleur sur quelle distance. Après la course, vous voyez l&apos;arrivée et le nouveau solde de chaque joueur. Un joueur sans argent est éliminé. Le joueur qui a gagné beaucoup d&apos;argent peut s&apos;inscrire au palmarès avec «&#xa0;Inscrire au palmarès&#xa0;» dans le menu «&#xa0;Fichier&#xa0;».
Brannoc vous souhaite bon jeu&#xa0;!</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Contact
Gallivex a été longuement testé et vérifié. Si vous trouvez malgré tout une erreur ou si vous avez une question sur le jeu, le fichier README vous indique qui contacter.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Faire défiler l&apos;aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ce que paient les paris&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Un pari perdu coûte sa mise.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2, %3 dollars</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1. %2, %3 dollar</numerusform>
            <numerusform>%1. %2, %3 dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>High Score: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Palmarès&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>Combien êtes-vous à jouer&#xa0;?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>gx::frmInfo</name>
    <message>
        <source>Info...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Décembre 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>par l&apos;équipe de Gallivex</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Version pour Windows 95/98</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>gx::frmLeer</name>
    <message>
        <source>Gallivex, no game</source>
        <translation>Gallivex, aucune partie</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Entrée affiche les informations. Les menus s&apos;ouvrent avec Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Prochaine course&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Prochaine course</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>OK garde les noms, Annuler les laisse tels quels.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Noms des joueurs</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Joueur 1&#xa0;:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Joueur 2&#xa0;:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Joueur 3&#xa0;:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Joueur 4&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>gx::frmRennen</name>
    <message>
        <source>Split Time:</source>
        <translation>Chrono&#xa0;:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>La course est lancée.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 est en tête.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>À l&apos;arrivée&#xa0;: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Gains&#xa0;:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Joueur 1&#xa0;:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Joueur 2&#xa0;:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Joueur 3&#xa0;:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Joueur 4&#xa0;:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Solde&#xa0;:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>OK, course suivante</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Résultats de la course</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Arrivée&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 garde %2 dollar.</numerusform>
            <numerusform>%1 garde %2 dollars.</numerusform>
        </translation>
    </message>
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
            <numerusform>%1 gagne %2 dollar et a maintenant %3.</numerusform>
            <numerusform>%1 gagne %2 dollars et a maintenant %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 perd %2 dollar et a maintenant %3.</numerusform>
            <numerusform>%1 perd %2 dollars et a maintenant %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Joueur 1&#xa0;:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Joueur 2&#xa0;:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Joueur 3&#xa0;:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Joueur 4&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>Complétez les noms&#xa0;!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nom)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Noms des joueurs</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>Gallivex est écrit en&#xa0;:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ et Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Choisissez «&#xa0;Nouvelle partie&#xa0;» dans le menu «&#xa0;Fichier&#xa0;» pour commencer une partie.</translation>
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
        <translation>Les favoris</translation>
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
        <translation>%1 %2&#xa0;: %3, %4, %5</translation>
    </message>
    <message>
        <source>Best times at %1, %2 and %3: %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Meilleurs temps sur %1, %2 et %3&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 mile</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mi</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 mile</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mi</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 mile</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>New York 2,5 miles</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mi</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>New York      2,5 miles</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>Saint-Louis 2,5 miles</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>Saint-Louis      2,5 miles</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 mile</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 miles</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mi</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 miles</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Virginie 1,0 mile</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Virginie     1,0 mile</translation>
    </message>
</context>
</TS>
