<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Pino vermelho</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Pino azul</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Pino verde</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Pino amarelo</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Pino laranja</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Pino turquesa</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Pino roxo</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Pino transparente</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Furo vazio</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>anel vermelho</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anel azul</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>anel verde</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>anel amarelo</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>anel laranja</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>anel turquesa</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>anel roxo</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>anel transparente</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Só a pasta da turma %1 pode ser usada.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>A impressão está desligada neste computador.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>A pasta da turma %1 não existe.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>A pasta da turma %1 é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>A pasta da turma %1 não pode ser lida.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>Não é possível gravar na pasta da turma %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Grava a imagem acesa de PICTURE.glim em OUT.bmp sem abrir nenhuma janela:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>O mesmo como imagem PNG, com os mesmos 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: um programa de desenho com pinos coloridos para crianças.

  glimmerix [picture]                  abrir um desenho
  glimmerix -p picture                 imprimir e sair
  glimmerix -pt picture printer driver port
                                       imprimir na printer
  glimmerix -Unregister                remover o registro do tipo de arquivo e as configurações</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Um desenho (.glim) para abrir.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: opção desconhecida %1; uso: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>A imagem acesa, reduzida para caber em SIZE x SIZE pixels (de 16 a 1024),
nunca maior que 641x481, para as prévias dos gerenciadores de arquivos:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Modo sala de aula: os desenhos são salvos e abertos somente em DIR;
liga --no-quit, --no-print e --fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Sair e fechar a janela não fazem nada; Ctrl+Alt+Shift+Q sai.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Os comandos de impressão ficam escondidos.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>A janela ocupa a tela inteira.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Uso: glimmerix --export-bmp PICTURE.glim OUT.bmp
     glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N de 1 a 8)
     glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE de 16 a 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>Com --export-png, cada pixel é repetido N x N vezes (N de 1 a 8), para cartazes:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 é o próprio desenho: gravar ali sobrescreveria o desenho.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Sem sons, não importa o que diga Exibir &gt; Sons.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Com --export-png, os pinos brilham como no show de luzes, e sua luz
se espalha no escuro ao redor:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow precisa de uma pasta: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 não é uma pasta que o Glimmerix consiga ler.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Só o show de luzes, de cada desenho em DIR, o mais novo
primeiro, uns 6 segundos cada; termina depois do último:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Novo a partir de guia</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Não há imagens guia.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>Não é possível ler a imagem guia %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Ajuda do Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Divirta-se!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Oi! O Glimmerix é bem fácil. Você só precisa da sua imaginação! Escolha uma cor na barra de cores e comece a desenhar!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>O X vermelho tira os pinos. Terminou? Clique na lâmpada: a luz apaga e o seu desenho acende!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Você pode salvar o seu desenho. Clique no menu Arquivo e depois em Salvar. Depois dá para abrir de novo.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Você também pode salvar o desenho como uma foto. Dá para mandar para os seus amigos!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>A foto mostra o seu desenho brilhando no escuro. Clique em Arquivo e depois em Salvar como bitmap.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Opa, um pino no lugar errado? Clique na seta que aponta para trás, ou aperte Ctrl+Z, e ele sai. A seta que aponta para a frente, ou Ctrl+Y, traz ele de volta.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Você também pode desenhar com o teclado! Ande pelo tabuleiro com as setas e aperte Espaço para colocar um pino. As teclas de 1 a 8 escolhem uma cor, e o 9 escolhe o X vermelho.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>O mais importante de tudo: divirta-se! Invente desenhos lindos!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Com as luzes apagadas, aperte Espaço e os pinos cintilam, fazem uma onda ou acendem um por um; Show de luzes no menu Exibir escolhe como eles começam.  Mostrar todos os desenhos no menu Arquivo mostra todos os desenhos da sua pasta, um depois do outro!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>O menu Ferramentas tem mais jeitos de desenhar: Preencher, Linha, Retângulo, Elipse e Letras para escrever seu nome com pinos.  Espelho, no menu Exibir, desenha tudo duas vezes, e Novo a partir de guia, no menu Arquivo, dá um desenho para você seguir!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Novo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salvar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Salvar como &amp;bitmap	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Arquivo recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;Sobre o Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Visualizar impressão</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Desfazer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Refazer	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>Barra de &amp;cores</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>A&amp;juda	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Ampliar	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>&amp;Reduzir	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Tamanho real	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>S&amp;ons</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Parado</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Cintilar</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Onda</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Um por um</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Show de &amp;luzes</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Novo a partir de &amp;guia...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>Remover &amp;guia</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>&amp;Mostrar todos os desenhos</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>Barra de &amp;desenho</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Esquerda e direita</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Cima e baixo</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Quatro lados</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Pinos	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>P&amp;reencher	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Linha	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>Re&amp;tângulo	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Elipse	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>Letr&amp;as	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Espelho</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>Ainda não há desenhos na pasta da turma.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Começar um desenho novo
Novo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir um desenho salvo
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salvar o desenho
Salvar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salvar o desenho com outro nome
Salvar como</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Salvar este desenho como bitmap, com os pinos acesos.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este desenho</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sair do programa; antes pergunta se quer salvar
Sair</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar ou esconder a barra de ferramentas
Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar ou esconder a barra de status
Barra de status</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar informações do programa, versão e copyright
Sobre</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Pino vermelho
Vermelho</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Pino azul
Azul</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Pino verde
Verde</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Pino amarelo
Amarelo</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Pino laranja
Laranja</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Pino turquesa
Turquesa</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Pino roxo
Roxo</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Pino transparente
Transparente</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Tirar pinos
Apagar</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Escolher pinos
Escolher</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Acender o Glimmerix
Acender</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir o desenho
Imprimir</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Trocar a impressora e as opções de impressão
Configurar impressão</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar páginas inteiras
Visualizar impressão</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Desfazer a última ação
Desfazer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Refazer a ação desfeita
Refazer</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Copiar este desenho com os pinos acesos para a área de transferência
Copiar</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Mostrar ou esconder a barra de cores
Barra de cores</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Mostrar o tabuleiro maior
Ampliar</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Mostrar o tabuleiro menor
Reduzir</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Mostrar o tabuleiro no tamanho real
Tamanho real</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Ligar ou desligar os sons
Sons</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Mostrar o desenho aceso parado
Parado</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Fazer cada pino do desenho aceso cintilar por conta própria
Cintilar</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Passar uma onda de luz pelo desenho aceso
Onda</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Acender os pinos um por um, na ordem em que foram colocados
Um por um</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Começar uma nova imagem sobre uma imagem guia para seguir
Novo a partir de guia</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Tirar do tabuleiro os anéis da guia
Remover guia</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Mostrar cada desenho desta pasta com as luzes apagadas, um depois do outro
Mostrar todos os desenhos</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Mostrar ou esconder a barra de desenho
Barra de desenho</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Desenhar sem espelho
Sem espelho</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Repetir tudo o que for desenhado espelhado da esquerda para a direita
Esquerda e direita</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Repetir tudo o que for desenhado espelhado de cima para baixo
Cima e baixo</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Repetir tudo o que for desenhado nos quatro cantos do tabuleiro
Quatro lados</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Colocar ou tirar um pino de cada vez
Pinos</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Preencher com um clique uma área de furos ou pinos iguais
Preencher</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Desenhar uma linha reta: apertar, arrastar e soltar
Linha</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Desenhar um retângulo: apertar, arrastar e soltar; com Shift, um quadrado
Retângulo</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Desenhar uma elipse: apertar, arrastar e soltar; com Shift, um círculo
Elipse</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Clicar em um furo e depois digitar letras de pinos
Letras</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>O Glimmerix fechou de repente. Quer recuperar o desenho que você estava fazendo?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>As entradas do sistema foram removidas e o arquivo INI (se havia um) foi apagado.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Aconteceu um erro ao salvar o bitmap!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Nenhum erro ocorreu.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Ocorreu um erro desconhecido ao acessar %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contém um caminho inválido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Não foi possível abrir %1 porque há arquivos abertos demais.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Um identificador de arquivo inválido estava associado a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Não foi possível remover %1 porque é a pasta atual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Não foi possível criar %1 porque a pasta está cheia.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Falha ao posicionar em %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Um erro de hardware foi informado ao acessar %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de compartilhamento ao acessar %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de bloqueio ao acessar %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco cheio ao acessar %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Houve uma tentativa de acessar %1 além do seu fim.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de arquivo inesperado.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Não foi possível abrir o documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Não foi possível salvar o documento.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Nenhuma impressora está instalada, então o desenho não pode ser impresso.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Não há nenhuma impressora chamada &quot;%1&quot;, então o desenho não pode ser impresso.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Nada para imprimir: informe o caminho de um desenho depois de -p ou -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Arquivos do Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Posição do mouse</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Não foi possível criar um documento vazio.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Não foi possível imprimir o documento.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Sobre o Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Feito pela equipe do Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software livre sob a licença MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barra de cores</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Salvar como bitmap</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 é uma pasta, não um desenho.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Os desenhos mais antigos não salvos estão guardados na pasta %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>O Glimmerix fechou de repente, mas o desenho que você estava fazendo não pode ser lido. Ele está guardado na pasta %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix versão %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Aconteceu um erro ao salvar o bitmap! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 é um pipe, um dispositivo ou um socket, não um desenho.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>O nome do desenho está vazio.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>A pasta de %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>O nome %1 é longo demais.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 está em um sistema de arquivos somente leitura.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Nenhum programa está lendo de %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Formato de arquivo inesperado. %1 não é um desenho do Glimmerix ou está danificado.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Show de luzes: parado</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Show de luzes: cintilar</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Show de luzes: onda</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Show de luzes: um por um</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>Não há desenhos para mostrar em %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
</TS>
