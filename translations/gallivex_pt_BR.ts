<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>gx::Announcer</name>
    <message>
        <source>pays %1 times the stake, the stake included</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>paga %1 vezes a aposta, com a aposta incluída</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Nada foi dito ainda.</translation>
    </message>
    <message>
        <source>F2 says each player&apos;s money and whose turn it is, F3 says the last news again.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>F2 diz o dinheiro de cada jogador e de quem é a vez, F3 repete a última notícia.</translation>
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
        <translation>Classificação: %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>É a vez de %1.</translation>
    </message>
</context>
<context>
    <name>gx::CommandLine</name>
    <message>
        <source>Unexpected value after &apos;%1&apos;</source>
        <translation>valor inesperado depois de “%1”</translation>
    </message>
    <message>
        <source>Gallivex, a horse-racing betting game for one to four players.
The game keeps its files in the folder it starts in; the gallivex command starts it in
$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
Qt&apos;s own options (-platform, -display, -style, -reverse ...) work as in every Qt program.</source>
        <extracomment>Shown in a terminal: keep each line within 80 columns, and the names and options as they are.</extracomment>
        <translation>Gallivex, um jogo de apostas em corridas de cavalos para um a quatro jogadores.
O jogo guarda seus arquivos na pasta em que é iniciado; o comando gallivex o
inicia em $XDG_DATA_HOME/gallivex (~/.local/share/gallivex).
As opções do próprio Qt (-platform, -display, -style, -reverse...) funcionam
como em qualquer programa Qt.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>gallivex: %1 (try &apos;gallivex --help&apos;)</source>
        <translation>gallivex: %1 (tente “gallivex --help”)</translation>
    </message>
    <message>
        <source>Usage: gallivex [options]</source>
        <extracomment>The command and its options&apos; word in brackets, as a terminal&apos;s usage line reads.</extracomment>
        <translation>Uso: gallivex [opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
</context>
<context>
    <name>gx::DataFolder</name>
    <message>
        <source>Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>O Gallivex não tem uma pasta para seus arquivos: nem XDG_DATA_HOME nem HOME estão definidos.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The disk is read-only there, or you may not write there.</source>
        <translation>O disco é somente leitura nesse local ou você não tem permissão para gravar nele.</translation>
    </message>
    <message>
        <source>A file stands in its way.</source>
        <translation>Há um arquivo no caminho.</translation>
    </message>
    <message>
        <source>Gallivex cannot make or enter its folder for its files:
%1
%2</source>
        <translation>O Gallivex não consegue criar nem abrir a pasta dos seus arquivos:
%1
%2</translation>
    </message>
</context>
<context>
    <name>gx::Game</name>
    <message>
        <source>Gallivex is already running. Go on playing in its window.</source>
        <translation>O Gallivex já está aberto. Continue jogando na janela dele.</translation>
    </message>
    <message>
        <source>No game is going. Choose &apos;New Game&apos; from the File menu.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Nenhum jogo em andamento. Escolha “Novo jogo” no menu “Arquivo”.</translation>
    </message>
</context>
<context>
    <name>gx::GameMenu</name>
    <message>
        <source>The place of each race is now chosen automatically.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>A pista de cada corrida agora é escolhida automaticamente.</translation>
    </message>
    <message>
        <source>You now choose the place of each race yourself.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Agora você mesmo escolhe a pista de cada corrida.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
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
        <translation>&amp;Melhores cavalos</translation>
    </message>
    <message>
        <source>&amp;See Highscore</source>
        <translation>Ver &amp;recordes</translation>
    </message>
    <message>
        <source>&amp;Add To Highscore</source>
        <translation>&amp;Incluir nos recordes</translation>
    </message>
    <message>
        <source>&amp;Clear Highscore</source>
        <translation>&amp;Limpar recordes</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Sair do jogo</translation>
    </message>
    <message>
        <source>Racing &amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Choosing: &amp;Automatic</source>
        <translation>Pista: &amp;automática</translation>
    </message>
    <message>
        <source>Choosing: &amp;Manuell</source>
        <translation>Pista: &amp;manual</translation>
    </message>
    <message>
        <source>&amp;Player Names...</source>
        <translation>&amp;Nomes dos jogadores...</translation>
    </message>
    <message>
        <source>&amp;Racing Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>&amp;Média</translation>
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
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Sobre o Gallivex...</translation>
    </message>
    <message>
        <source>    -Game Paused-    </source>
        <translation>    - Jogo em pausa -    </translation>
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
        <translation>Gallivex versão 1.00</translation>
    </message>
</context>
<context>
    <name>gx::MenuSpeech</name>
    <message>
        <source>Menu closed.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Menu fechado.</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>menu %1</translation>
    </message>
    <message>
        <source>submenu, Right opens it</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>submenu, a seta para a direita o abre</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>gx::NameBox</name>
    <message numerus="yes">
        <source>A name can hold only letters of the Latin alphabet: %1 cannot be kept.</source>
        <extracomment>%1 is the letters a player typed into a name that the game cannot keep, one after the other with blanks between them; the count is how many.</extracomment>
        <translation>
            <numerusform>Um nome só pode ter letras do alfabeto latino: não é possível manter a letra %1.</numerusform>
            <numerusform>Um nome só pode ter letras do alfabeto latino: não é possível manter as letras %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is written as %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 é escrito como %2.</translation>
    </message>
</context>
<context>
    <name>gx::Shell</name>
    <message>
        <source>The game ends. Good bye.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>O jogo termina. Até logo.</translation>
    </message>
</context>
<context>
    <name>gx::UnsavedReport</name>
    <message>
        <source>Gallivex could not save %1: the disk is full, or your share of it is used up.</source>
        <translation>O Gallivex não conseguiu salvar %1: o disco está cheio ou a sua cota acabou.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is read-only, or you may not write in it.</source>
        <translation>O Gallivex não conseguiu salvar %1: a pasta é somente leitura, ou você não tem permissão para gravar nela.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: its folder is gone.</source>
        <translation>O Gallivex não conseguiu salvar %1: a pasta não existe mais.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: a folder of that name stands in its place.</source>
        <translation>O Gallivex não conseguiu salvar %1: há uma pasta com esse nome no lugar dele.</translation>
    </message>
    <message>
        <source>Gallivex could not save %1: %2.</source>
        <translation>O Gallivex não conseguiu salvar %1: %2.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote there.</source>
        <translation>O Gallivex não conseguiu ler todo o %1 como o escreve: o jogo continua com o que escreveu nele por último.</translation>
    </message>
    <message>
        <source>Gallivex could not read all of %1 as it writes it: the game goes on with the starting values for what it could not read.</source>
        <translation>O Gallivex não conseguiu ler todo o %1 como o escreve: o jogo continua com os valores iniciais para o que não conseguiu ler.</translation>
    </message>
    <message>
        <source>The game goes on with what it meant to save, but the file on the disk keeps its earlier content.</source>
        <translation>O jogo continua com o que pretendia salvar, mas o arquivo no disco mantém o conteúdo anterior.</translation>
    </message>
</context>
<context>
    <name>gx::bets</name>
    <message>
        <source>Win</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>Enter your money !</source>
        <translation>Digite o valor da aposta!</translation>
    </message>
    <message>
        <source>Choose a horse !</source>
        <translation>Escolha um cavalo!</translation>
    </message>
    <message>
        <source>Choose a place !</source>
        <translation>Escolha o tipo de aposta!</translation>
    </message>
    <message>
        <source>You don&apos;t have so much money jet !</source>
        <translation>Você não tem tanto dinheiro!</translation>
    </message>
</context>
<context>
    <name>gx::frmChoosing</name>
    <message>
        <source>Choose the Place for          the next Race</source>
        <extracomment>Ten blanks end the first line: the label is just wide enough for the words before them.</extracomment>
        <translation>Escolha a pista da          próxima corrida</translation>
    </message>
    <message>
        <source>Choosing the Place</source>
        <translation>Escolha da pista</translation>
    </message>
</context>
<context>
    <name>gx::frmHaupt</name>
    <message>
        <source>Player One:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>Player One has no money !</source>
        <translation>O jogador 1 está sem dinheiro!</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jogador 2:</translation>
    </message>
    <message>
        <source>Player Tow has no money !</source>
        <translation>O jogador 2 está sem dinheiro!</translation>
    </message>
    <message>
        <source>Player Two bets...</source>
        <translation>O jogador 2 está apostando...</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jogador 3:</translation>
    </message>
    <message>
        <source>Player Three has no money !</source>
        <translation>O jogador 3 está sem dinheiro!</translation>
    </message>
    <message>
        <source>Player Three bets...</source>
        <translation>O jogador 3 está apostando...</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jogador 4:</translation>
    </message>
    <message>
        <source>Player Four has no money !</source>
        <translation>O jogador 4 está sem dinheiro!</translation>
    </message>
    <message>
        <source>Player Four bets...</source>
        <translation>O jogador 4 está apostando...</translation>
    </message>
    <message>
        <source>Winn   Pool 1        Pool 2       Pool 3           </source>
        <extracomment>The caption of the frame of bet kinds, four headings over four columns of kinds. The columns stand where the English headings start: the blanks between the headings put each over its column.</extracomment>
        <translation>Venc.  Placê 1       Placê 2     Placê 3           </translation>
    </message>
    <message>
        <source>Next Race ...</source>
        <translation>Próxima corrida...</translation>
    </message>
    <message>
        <source>How much?</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Place Horse</source>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Placings:</source>
        <translation>Apostas:</translation>
    </message>
    <message>
        <source>See Top Horses</source>
        <translation>Melhores cavalos</translation>
    </message>
    <message>
        <source>Placing Finished</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Saldo: $</translation>
    </message>
    <message>
        <source>You have already entered all your Placings.</source>
        <translation>Você já fez as suas três apostas.</translation>
    </message>
    <message>
        <source>All Players have no money. Good Bye !</source>
        <translation>Nenhum jogador tem mais dinheiro. Até logo!</translation>
    </message>
    <message>
        <source>All human Players have no money. Do you want to quit now?</source>
        <translation>Nenhum jogador humano tem mais dinheiro. Deseja sair agora?</translation>
    </message>
    <message>
        <source>Two or more Players have the same money, so I can&apos;t add !</source>
        <translation>Vários jogadores lideram com o mesmo dinheiro, então não posso incluir ninguém!</translation>
    </message>
    <message>
        <source>Your money is to low for High Score list !</source>
        <translation>Seu dinheiro não basta para entrar nos recordes!</translation>
    </message>
    <message>
        <source>High Score Adding - successful </source>
        <translation>Nome incluído nos recordes.</translation>
    </message>
    <message>
        <source>High Score Clearing - successful </source>
        <translation>Os recordes foram apagados.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2 to win.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dólar em %2 para vencer.</numerusform>
            <numerusform>%1 dólares em %2 para vencer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars on %2, places %3 to %4.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 dólar em %2, colocações %3 a %4.</numerusform>
            <numerusform>%1 dólares em %2, colocações %3 a %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pool %1, places %2 to %3</source>
        <translation>Placê %1, colocações %2 a %3</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Apostas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Kind of bet</source>
        <translation>Tipo de aposta</translation>
    </message>
    <message>
        <source>Betting for the race at %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Apostas para a corrida em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, your turn: %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1, sua vez: %2 dólar.</numerusform>
            <numerusform>%1, sua vez: %2 dólares.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bets %2</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 aposta %2</translation>
    </message>
    <message>
        <source>%1 has no money!</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 está sem dinheiro!</translation>
    </message>
    <message numerus="yes">
        <source>High Score Adding - successful: %1 with %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>Nome incluído nos recordes: %1 com %2 dólar.</numerusform>
            <numerusform>Nome incluído nos recordes: %1 com %2 dólares.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmHelp</name>
    <message>
        <source>Gallivex - Help Index</source>
        <translation>Gallivex – Ajuda</translation>
    </message>
    <message>
        <source>1. System Requirements
2. Foreword
3. Playing the game
4. Followers</source>
        <translation>1. Requisitos do sistema
2. Prefácio
3. Como jogar
4. Contato</translation>
    </message>
    <message>
        <source>1. System Requirements
Pentium min. 30MHz
Microsoft Windows 95/98
Maus
Qt 6 run-time libraries</source>
        <translation>1. Requisitos do sistema
Pentium de 30 MHz ou mais
Microsoft Windows 95/98
Mouse
Bibliotecas do Qt 6</translation>
    </message>
    <message>
        <source>2. Foreword
Gallivex Version 1.0 is a Horse-Racing-Simulation for up to 4 players. The sense of the game is to get the most money.</source>
        <translation>2. Prefácio
O Gallivex versão 1.0 é uma simulação de turfe para até 4 jogadores. O objetivo do jogo é juntar o máximo de dinheiro.</translation>
    </message>
    <message>
        <source>3. Playing the game
After programstart you can see an info window and then the main window. Start a new game by clicking &apos;New Game&apos; in the &apos;File&apos; folder. Enter now the number of the human players and select their names.</source>
        <translation>3. Como jogar
Ao iniciar, você vê uma janela de informações e depois a janela principal. Comece um novo jogo com “Novo jogo” no menu “Arquivo”. Depois informe o número de jogadores humanos e os nomes deles.</translation>
    </message>
    <message>
        <source>:/help/betting.svg</source>
        <extracomment>The help page&apos;s picture of the betting window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/pt_BR/betting.svg</translation>
    </message>
    <message>
        <source>The betting window</source>
        <translation>A janela de apostas</translation>
    </message>
    <message>
        <source>What you see now is the Race Option window. Here you can enter your bets and insets. You don&apos;t have to enter a higher inset as your own capital. If you have choosed the horse and the place of it and the inset, click on &apos;Place Horse&apos; to enter your second bet.
Note: If you don&apos;t want to make a bet, click on &apos;Ready with Placing&apos; and your bets are finished.</source>
        <translation>Agora você vê a janela de apostas. Aqui você faz as apostas e informa os valores. Não dá para apostar mais do que você tem. Escolhidos o cavalo, as colocações e o valor, clique em “Apostar”; aí você pode fazer a próxima aposta.
Obs.: se não quiser apostar (mais), clique em “Pronto”.</translation>
    </message>
    <message>
        <source>:/help/race.svg</source>
        <extracomment>The help page&apos;s picture of the race window, drawn with the window&apos;s texts in this language.</extracomment>
        <translation>:/help/pt_BR/race.svg</translation>
    </message>
    <message>
        <source>The race window</source>
        <translation>A janela da corrida</translation>
    </message>
    <message>
        <source>In the next window 10 horses will  run to win the race. In the window &apos;Top Horses&apos; you can see which horse on which distance the best horse is. After the race you see the race results and the new capital of every player. If a player has no money then he will be shut from the game. If a player thinks he has got a lot of money he can add himself in the High Score-list by clicking &apos;Add To High Score&apos; in the &apos;File&apos; folder.
Lot of fun by playing whishes Brannoc.</source>
        <translation>Na janela seguinte, 10 cavalos disputam a vitória. Na janela “Melhores cavalos” você vê qual é o melhor cavalo em cada distância. Depois da corrida você vê o resultado e o novo saldo de cada jogador. Quem fica sem dinheiro sai do jogo. Quem ganhou muito dinheiro pode entrar nos recordes com “Incluir nos recordes” no menu “Arquivo”.
Brannoc deseja a você um ótimo jogo!</translation>
    </message>
    <message>
        <source>4. Followers
Gallivex was long tested and checked on errors. If you discover on or if you have a question to the game, contact:
See the readme file for details.</source>
        <translation>4. Contato
O Gallivex foi testado por muito tempo em busca de erros. Se mesmo assim você achar um ou tiver uma dúvida sobre o jogo, fale com os criadores do Gallivex.
Como encontrá-los está explicado no arquivo readme.</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Scroll the help page</source>
        <translation>Rolar a página de ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>What the bets pay:</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Quanto pagam as apostas:</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A bet that loses costs its stake.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Uma aposta perdida custa o valor apostado.</translation>
    </message>
</context>
<context>
    <name>gx::frmHighScore</name>
    <message>
        <source>High Score</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Recordes: %1.</translation>
    </message>
</context>
<context>
    <name>gx::frmHowManyPlayers</name>
    <message>
        <source>How Many Human Players ?</source>
        <translation>Quantas pessoas vão jogar?</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
</context>
<context>
    <name>gx::frmInfo</name>
    <message>
        <source>Info...</source>
        <translation>Informações...</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Versão 1.00</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>dezembro de 2026</translation>
    </message>
    <message>
        <source>by the Gallivex developers</source>
        <translation>pelos criadores do Gallivex</translation>
    </message>
    <message>
        <source>Windows 95/98 Version</source>
        <translation>Versão para Windows 95/98</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>gx::frmLeer</name>
    <message>
        <source>Gallivex, no game</source>
        <translation>Gallivex, sem jogo</translation>
    </message>
    <message>
        <source>Enter shows the info. The menus open with Alt.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Enter mostra as informações. Os menus abrem com Alt.</translation>
    </message>
</context>
<context>
    <name>gx::frmNextRace</name>
    <message>
        <source>Next Race is:</source>
        <translation>Próxima corrida:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Race</source>
        <translation>Próxima corrida</translation>
    </message>
</context>
<context>
    <name>gx::frmPlayerNames</name>
    <message>
        <source>OK keeps the names, Cancel leaves them.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>OK mantém os nomes, Cancelar os deixa como estavam.</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Nomes dos jogadores</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jogador 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jogador 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jogador 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Corrida</translation>
    </message>
    <message>
        <source>The race is on.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>A corrida começou.</translation>
    </message>
    <message>
        <source>%1 leads.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>%1 lidera.</translation>
    </message>
    <message>
        <source>At the finish: 1. %1, 2. %2, 3. %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Na chegada: 1. %1, 2. %2, 3. %3.</translation>
    </message>
</context>
<context>
    <name>gx::frmRennergebnisse</name>
    <message>
        <source>Winnings:</source>
        <translation>Prêmios:</translation>
    </message>
    <message>
        <source>Player One:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jogador 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jogador 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jogador 4:</translation>
    </message>
    <message>
        <source>New Konto:</source>
        <translation>Novo saldo:</translation>
    </message>
    <message>
        <source>OK, go to next Race</source>
        <translation>OK, próxima corrida</translation>
    </message>
    <message>
        <source>Race Results</source>
        <translation>Resultado da corrida</translation>
    </message>
    <message>
        <source>Finishing order: %1.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>Ordem de chegada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %2 dollars.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 continua com %2 dólar.</numerusform>
            <numerusform>%1 continua com %2 dólares.</numerusform>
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
            <numerusform>%1 ganha %2 dólar e agora tem %3.</numerusform>
            <numerusform>%1 ganha %2 dólares e agora tem %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 loses %2 dollars, now %3.</source>
        <extracomment>Spoken by a screen reader, never shown.</extracomment>
        <translation>
            <numerusform>%1 perde %2 dólar e agora tem %3.</numerusform>
            <numerusform>%1 perde %2 dólares e agora tem %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gx::frmSelectingNames</name>
    <message>
        <source>Player One:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>Player Two:</source>
        <translation>Jogador 2:</translation>
    </message>
    <message>
        <source>Player Three:</source>
        <translation>Jogador 3:</translation>
    </message>
    <message>
        <source>Player Four:</source>
        <translation>Jogador 4:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Complete the Names !</source>
        <translation>Preencha todos os nomes!</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nome)</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Nomes dos jogadores</translation>
    </message>
</context>
<context>
    <name>gx::frmStart</name>
    <message>
        <source>Gallivex is created in:</source>
        <translation>O Gallivex foi feito em:</translation>
    </message>
    <message>
        <source>C++ and Qt</source>
        <translation>C++ e Qt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Choose &apos;New Game&apos; from the File-Menu to start a new game.</source>
        <translation>Escolha “Novo jogo” no menu “Arquivo” para começar um novo jogo.</translation>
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
        <translation>Melhores cavalos</translation>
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
        <translation>Melhores tempos em %1, %2 e %3: %4.</translation>
    </message>
</context>
<context>
    <name>gx::venues</name>
    <message>
        <source>Manhattan 1,5 Miles</source>
        <translation>Manhattan 1,5 milha</translation>
    </message>
    <message>
        <source>1,5 Miles</source>
        <translation>1,5 mi</translation>
    </message>
    <message>
        <source>Cicago 1,0 Miles</source>
        <translation>Chicago 1,0 milha</translation>
    </message>
    <message>
        <source>1,0 Miles</source>
        <translation>1,0 mi</translation>
    </message>
    <message>
        <source>Cicago      1,0 Miles</source>
        <translation>Chicago      1,0 milha</translation>
    </message>
    <message>
        <source>New York 2,5 Miles</source>
        <translation>Nova York 2,5 milhas</translation>
    </message>
    <message>
        <source>2,5 Miles</source>
        <translation>2,5 mi</translation>
    </message>
    <message>
        <source>New York      2,5 Miles</source>
        <translation>Nova York      2,5 milhas</translation>
    </message>
    <message>
        <source>St. Louis 2,5 Miles</source>
        <translation>St. Louis 2,5 milhas</translation>
    </message>
    <message>
        <source>St. Louis      2,5 Miles</source>
        <translation>St. Louis      2,5 milhas</translation>
    </message>
    <message>
        <source>Las Vegas 1,5 Miles</source>
        <translation>Las Vegas 1,5 milha</translation>
    </message>
    <message>
        <source>Boston 2,0 Miles</source>
        <translation>Boston 2,0 milhas</translation>
    </message>
    <message>
        <source>2,0 Miles</source>
        <translation>2,0 mi</translation>
    </message>
    <message>
        <source>Boston       2,0 Miles</source>
        <translation>Boston       2,0 milhas</translation>
    </message>
    <message>
        <source>Virginia 1,0 Miles</source>
        <translation>Virgínia 1,0 milha</translation>
    </message>
    <message>
        <source>Virginia     1,0 Miles</source>
        <translation>Virgínia     1,0 milha</translation>
    </message>
</context>
</TS>
