<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Chiodino rosso</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Chiodino blu</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Chiodino verde</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Chiodino giallo</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Chiodino arancione</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Chiodino turchese</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Chiodino viola</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Chiodino trasparente</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Foro vuoto</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>anello rosso</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anello blu</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>anello verde</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>anello giallo</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>anello arancione</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>anello turchese</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>anello viola</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>anello trasparente</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Si può usare solo la cartella della classe %1.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>La stampa è disattivata su questo computer.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>La cartella della classe %1 non esiste.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>La cartella della classe %1 è un file, non una cartella.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>La cartella della classe %1 non si può leggere.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>Nella cartella della classe %1 non si può scrivere.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Scrive l&apos;immagine accesa di PICTURE.glim in OUT.bmp senza aprire finestre:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>Lo stesso come immagine PNG, con gli stessi 641x481 pixel:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: un programma per disegnare con i chiodini, per bambini.

  glimmerix [picture]                  apre un disegno
  glimmerix -p picture                 lo stampa ed esce
  glimmerix -pt picture printer driver port
                                       lo stampa su printer
  glimmerix -Unregister                toglie la registrazione del tipo di file e le impostazioni</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Un disegno (.glim) da aprire.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: opzione sconosciuta %1; uso: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>L&apos;immagine accesa, rimpicciolita per stare in SIZE x SIZE pixel (da 16 a 1024),
mai più grande di 641x481, per le anteprime dei gestori di file:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Modalità classe: i disegni si salvano e si aprono solo in DIR;
attiva --no-quit, --no-print e --fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Esci e la chiusura della finestra non fanno nulla; Ctrl+Alt+Maiusc+Q esce.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>I comandi di stampa sono nascosti.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>La finestra riempie lo schermo.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Uso: glimmerix --export-bmp PICTURE.glim OUT.bmp
     glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N da 1 a 8)
     glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE da 16 a 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>Con --export-png, ogni pixel è ripetuto N x N volte (N da 1 a 8), per i poster:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 è il disegno stesso: scriverci sovrascriverebbe il disegno.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Nessun suono, qualunque cosa dica Visualizza &gt; Suoni.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Con --export-png, i chiodini brillano come nello spettacolo di luci e la loro luce
si spande nel buio intorno:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow vuole una cartella: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 non è una cartella che Glimmerix può leggere.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Solo lo spettacolo di luci, con ogni disegno di DIR, dal più
recente, circa 6 secondi ciascuno; finisce dopo l&apos;ultimo:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Nuovo da guida</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Non ci sono immagini guida.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>Impossibile leggere l&apos;immagine guida %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Guida di Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Buon divertimento!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Ciao! Glimmerix è facilissimo. Ti serve solo la tua fantasia! Scegli un colore dalla barra dei colori e comincia a disegnare!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Con la X rossa togli i chiodini. Hai finito? Fai clic sulla lampadina: la luce si spegne e il tuo disegno si accende!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Puoi salvare il tuo disegno. Fai clic sul menu File e poi su Salva. Dopo puoi aprirlo di nuovo.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Puoi anche salvare il disegno come una foto. Puoi mandarla ai tuoi amici!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>La foto mostra il tuo disegno che brilla al buio. Fai clic su File e poi su Salva come bitmap.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Ops, un chiodino nel posto sbagliato? Fai clic sulla freccia che punta indietro, o premi Ctrl+Z, e sparisce. La freccia che punta avanti, o Ctrl+Y, lo rimette al suo posto.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Puoi disegnare anche con la tastiera! Muoviti sulla tavola con le frecce e premi Spazio per mettere un chiodino. I tasti da 1 a 8 scelgono un colore e il 9 sceglie la X rossa.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>La cosa più importante: divertiti! Inventa disegni bellissimi!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>A luci spente, premi Spazio e i chiodini scintillano, fanno un&apos;onda o si accendono uno alla volta; Spettacolo di luci nel menu Visualizza sceglie come iniziano.  Mostra tutti i disegni nel menu File mostra tutti i disegni della tua cartella, uno dopo l&apos;altro!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>Il menu Strumenti ha altri modi per disegnare: Riempi, Linea, Rettangolo, Ellisse e Lettere per scrivere il tuo nome con i chiodini.  Specchio nel menu Visualizza disegna tutto due volte, e Nuovo da guida nel menu File ti dà un disegno da seguire!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Salva come &amp;bitmap	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;Informazioni su Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>S&amp;tampa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Ante&amp;prima di stampa</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Ripeti	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>Barra dei &amp;colori</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Guida	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Ingrandisci	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>&amp;Riduci	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>Dimensione &amp;originale	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Fermo</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Scintillio</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Onda</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Uno alla volta</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Spettacolo di &amp;luci</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Nuovo da &amp;guida...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>Rimuovi &amp;guida</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>&amp;Mostra tutti i disegni</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>Barra di &amp;disegno</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Spento</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>Sinistra e &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>Sopra e s&amp;otto</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Quattro lati</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Chiodini	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Riempi	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Linea	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>Rett&amp;angolo	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Ellisse	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>Le&amp;ttere	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>S&amp;pecchio</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>Nella cartella della classe non ci sono ancora disegni.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Comincia un disegno nuovo
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apri un disegno salvato
Apri</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il disegno
Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il disegno con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Salva questo disegno come bitmap, con i chiodini accesi.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apri questo disegno</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Esci dal programma; prima chiede se salvare
Esci</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra o nascondi la barra degli strumenti
Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra o nascondi la barra di stato
Barra di stato</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra informazioni sul programma, versione e copyright
Informazioni</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Chiodino rosso
Rosso</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Chiodino blu
Blu</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Chiodino verde
Verde</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Chiodino giallo
Giallo</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Chiodino arancione
Arancione</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Chiodino turchese
Turchese</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Chiodino viola
Viola</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Chiodino trasparente
Trasparente</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Togli chiodini
Cancella</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Scegli chiodini
Scegli</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Accendi Glimmerix
Accendi</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il disegno
Stampa</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Imposta stampa</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostra le pagine intere
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ripeti l&apos;azione annullata
Ripeti</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Copia questo disegno con i chiodini accesi negli appunti
Copia</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Mostra o nascondi la barra dei colori
Barra dei colori</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Mostra la tavola più grande
Ingrandisci</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Mostra la tavola più piccola
Riduci</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Mostra la tavola nella sua dimensione originale
Dimensione originale</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Attiva o disattiva i suoni
Suoni</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Mostra il disegno acceso immobile
Fermo</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Fai scintillare ogni chiodino del disegno acceso per conto suo
Scintillio</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Fai passare un&apos;onda di luce sul disegno acceso
Onda</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Accendi i chiodini uno alla volta, nell&apos;ordine in cui sono stati messi
Uno alla volta</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Inizia una nuova immagine su un&apos;immagine guida da seguire
Nuovo da guida</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Togli dalla tavola gli anelli della guida
Rimuovi guida</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Mostra ogni disegno di questa cartella a luci spente, uno dopo l&apos;altro
Mostra tutti i disegni</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Mostra o nascondi la barra di disegno
Barra di disegno</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Disegna senza specchio
Senza specchio</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Ripeti tutto ciò che disegni specchiato da sinistra a destra
Sinistra e destra</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Ripeti tutto ciò che disegni specchiato da sopra a sotto
Sopra e sotto</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Ripeti tutto ciò che disegni nei quattro angoli della tavola
Quattro lati</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Metti o togli un chiodino alla volta
Chiodini</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Riempi con un clic una zona di fori o chiodini uguali
Riempi</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Disegna una linea dritta: premi, trascina e rilascia
Linea</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Disegna un rettangolo: premi, trascina e rilascia; con Maiusc un quadrato
Rettangolo</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Disegna un&apos;ellisse: premi, trascina e rilascia; con Maiusc un cerchio
Ellisse</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Fai clic su un foro, poi scrivi lettere di chiodini
Lettere</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix si è chiuso all&apos;improvviso. Vuoi recuperare il disegno che stavi facendo?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Le voci di sistema sono state tolte e il file INI (se c&apos;era) è stato cancellato.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>C&apos;è stato un errore nel salvare la bitmap!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Non si è verificato alcun errore.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Si è verificato un errore sconosciuto durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene un percorso non valido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Impossibile aprire %1: ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accesso a %1 è stato negato.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>A %1 era associato un handle di file non valido.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Impossibile rimuovere %1 perché è la cartella corrente.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Impossibile creare %1 perché la cartella è piena.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Posizionamento in %1 non riuscito</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>È stato segnalato un errore hardware durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Violazione di condivisione durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Violazione di blocco durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco pieno durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentativo di accedere a %1 oltre la sua fine.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato di file inatteso.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossibile salvare il documento.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Non c&apos;è nessuna stampante installata, quindi il disegno non si può stampare.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Non c&apos;è nessuna stampante chiamata «%1», quindi il disegno non si può stampare.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Niente da stampare: indica il percorso di un disegno dopo -p o -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>File di Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Posizione del mouse</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossibile creare un documento vuoto.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Impossibile stampare il documento.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Informazioni su Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Scritto dagli sviluppatori di Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libero con licenza MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barra dei colori</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Salva come bitmap</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 è una cartella, non un disegno.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>I disegni più vecchi non salvati sono conservati nella cartella %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix si è chiuso all&apos;improvviso, ma il disegno che stavi facendo non si può leggere. È conservato nella cartella %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix versione %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>C&apos;è stato un errore nel salvare la bitmap! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 è una pipe, un dispositivo o un socket, non un disegno.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>Il nome del disegno è vuoto.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>La cartella di %1 non è stata trovata.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>Il nome %1 è troppo lungo.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 si trova su un file system di sola lettura.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Nessun programma sta leggendo da %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Formato di file inatteso. %1 non è un disegno di Glimmerix oppure è danneggiato.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Spettacolo di luci: fermo</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Spettacolo di luci: scintillio</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Spettacolo di luci: onda</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Spettacolo di luci: uno alla volta</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>In %1 non ci sono disegni da mostrare.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
</context>
</TS>
