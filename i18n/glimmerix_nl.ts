<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Rood pinnetje</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Blauw pinnetje</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Groen pinnetje</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Geel pinnetje</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Oranje pinnetje</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Turquoise pinnetje</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Paars pinnetje</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Doorzichtig pinnetje</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Leeg gaatje</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>rode ring</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>blauwe ring</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>groene ring</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>gele ring</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>oranje ring</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>turquoise ring</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>paarse ring</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>doorzichtige ring</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Alleen de klassenmap %1 kan worden gebruikt.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>Afdrukken is op deze computer uitgeschakeld.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>De klassenmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>De klassenmap %1 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>De klassenmap %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>In de klassenmap %1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Schrijft de verlichte tekening uit PICTURE.glim naar OUT.bmp zonder een venster te openen:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>Hetzelfde als PNG-afbeelding met dezelfde 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: een tekenprogramma met gekleurde pinnetjes voor kinderen.

  glimmerix [picture]                  een tekening openen
  glimmerix -p picture                 hem afdrukken en stoppen
  glimmerix -pt picture printer driver port
                                       hem afdrukken op printer
  glimmerix -Unregister                de registratie van het bestandstype en de instellingen verwijderen</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Een tekening (.glim) om te openen.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: onbekende optie %1; gebruik: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>Het verlichte plaatje, verkleind tot het in SIZE x SIZE pixels past (16 tot 1024),
nooit groter dan 641x481, als voorbeeld in bestandsbeheerders:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Klasmodus: tekeningen worden alleen in DIR opgeslagen en alleen uit DIR geopend;
zet --no-quit, --no-print en --fullscreen aan.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Afsluiten en het venster sluiten doen niets; Ctrl+Alt+Shift+Q sluit af.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>De afdrukopdrachten zijn verborgen.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>Het venster vult het hele scherm.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Gebruik: glimmerix --export-bmp PICTURE.glim OUT.bmp
         glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 tot 8)
         glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 tot 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>Met --export-png wordt elke pixel N x N keer herhaald (N 1 tot 8), voor posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 is de tekening zelf: daarheen schrijven zou de tekening overschrijven.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Geen geluiden, wat Beeld &gt; Geluiden ook zegt.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Met --export-png gloeien de pinnetjes zoals in de lichtshow, hun licht
valt in het donker eromheen:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow heeft een map nodig: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 is geen map die Glimmerix kan lezen.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Alleen de lichtshow, van elke tekening in DIR, de nieuwste
eerst, elk zo&apos;n 6 seconden; na de laatste is hij afgelopen:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Nieuw met voorbeeldplaat</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Er zijn geen voorbeeldplaten.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>De voorbeeldplaat %1 kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Glimmerix-hulp</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Veel plezier!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Hoi! Glimmerix is heel makkelijk. Je hebt alleen je fantasie nodig! Kies een kleur uit de kleurenbalk en begin te tekenen!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Met de rode X haal je pinnetjes weg. Klaar? Klik dan op het lampje: het licht gaat uit en je tekening gaat aan!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Je kunt je tekening bewaren. Klik op het menu Bestand en dan op Opslaan. Later kun je hem weer openen.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Je kunt je tekening ook als foto bewaren. Die kun je naar je vrienden sturen!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>De foto laat je tekening zien terwijl hij in het donker straalt. Klik op Bestand en dan op Opslaan als bitmap.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Oeps, een pinnetje op de verkeerde plek? Klik op de pijl naar achteren, of druk op Ctrl+Z, en hij is weg. De pijl naar voren, of Ctrl+Y, zet hem weer terug.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Je kunt ook met het toetsenbord tekenen! Loop over het bord met de pijltjestoetsen en druk op de spatiebalk om een pinnetje te prikken. De toetsen 1 tot 8 kiezen een kleur en 9 kiest de rode X.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>Het allerbelangrijkste: heb plezier! Verzin de mooiste tekeningen!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Als het licht uit is, druk op de spatiebalk: dan fonkelen de pinnetjes, maken ze een golf of gaan ze één voor één aan; Lichtshow in het menu Beeld kiest hoe ze beginnen.  Alle tekeningen tonen in het menu Bestand laat alle tekeningen in je map zien, de een na de ander!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>In het menu Gereedschap staan nog meer manieren om te tekenen: Vullen, Lijn, Rechthoek, Ellips en Letters om je naam in pinnetjes te schrijven.  Spiegel in het menu Beeld tekent alles twee keer, en Nieuw met voorbeeldplaat in het menu Bestand geeft je een plaatje om na te prikken!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nieuw	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Openen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Op&amp;slaan	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Opslaan als &amp;bitmap	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;Over Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Af&amp;drukken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Afdruk&amp;voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>Op&amp;nieuw	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiëren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>&amp;Kleurenbalk</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Inzoomen	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>&amp;Uitzoomen	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>Ware &amp;grootte	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>Ge&amp;luiden</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Fonkelen</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Golf</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Een voor een</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Lic&amp;htshow</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Nieuw met voorbeeld&amp;plaat...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>Voorbeeldplaat &amp;verwijderen</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>Alle tekeningen &amp;tonen</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>&amp;Tekenbalk</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Links en rechts</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Boven en onder</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Vier kanten</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Pinnetjes	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Vullen	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Lijn	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>&amp;Rechthoek	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Ellips	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>Le&amp;tters	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Gereedschap</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>S&amp;piegel</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>Er staan nog geen tekeningen in de klassenmap.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Een nieuwe tekening beginnen
Nieuw</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Een bewaarde tekening openen
Openen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>De tekening opslaan
Opslaan</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>De tekening onder een nieuwe naam opslaan
Opslaan als</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Deze tekening als bitmap opslaan, met de pinnetjes aan.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Deze tekening openen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Het programma afsluiten; vraagt eerst of je wilt opslaan
Afsluiten</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>De werkbalk tonen of verbergen
Werkbalk</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>De statusbalk tonen of verbergen
Statusbalk</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programma-informatie, versienummer en copyright tonen
Over</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Rood pinnetje
Rood</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Blauw pinnetje
Blauw</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Groen pinnetje
Groen</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Geel pinnetje
Geel</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Oranje pinnetje
Oranje</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Turquoise pinnetje
Turquoise</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Paars pinnetje
Paars</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Doorzichtig pinnetje
Doorzichtig</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Pinnetjes weghalen
Wissen</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Pinnetjes kiezen
Kiezen</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Glimmerix aanzetten
Aan</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>De tekening afdrukken
Afdrukken</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Printer en afdrukopties wijzigen
Afdrukinstellingen</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Hele pagina&apos;s tonen
Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>De laatste stap ongedaan maken
Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>De ongedaan gemaakte stap opnieuw doen
Opnieuw</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Deze tekening met verlichte pinnetjes naar het klembord kopiëren
Kopiëren</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>De kleurenbalk tonen of verbergen
Kleurenbalk</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Het bord groter laten zien
Inzoomen</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Het bord kleiner laten zien
Uitzoomen</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Het bord op ware grootte laten zien
Ware grootte</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>De geluiden aan- of uitzetten
Geluiden</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>De verlichte tekening stil laten zien
Stil</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Elk pinnetje van de verlichte tekening op zichzelf laten fonkelen
Fonkelen</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Een golf van licht over de verlichte tekening laten gaan
Golf</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>De pinnetjes een voor een aanzetten, in de volgorde waarin ze erin gingen
Een voor een</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Een nieuwe tekening beginnen op een voorbeeldplaat om na te maken
Nieuw met voorbeeldplaat</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>De ringen van de voorbeeldplaat van het bord halen
Voorbeeldplaat verwijderen</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Elke tekening in deze map met het licht uit tonen, de een na de ander
Alle tekeningen tonen</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>De tekenbalk tonen of verbergen
Tekenbalk</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Tekenen zonder spiegel
Geen spiegel</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Alles wat je tekent gespiegeld herhalen van links naar rechts
Links en rechts</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Alles wat je tekent gespiegeld herhalen van boven naar onder
Boven en onder</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Alles wat je tekent herhalen in alle vier hoeken van het bord
Vier kanten</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Eén pinnetje tegelijk erin steken of eruit halen
Pinnetjes</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Met één klik een vlak van gelijke gaatjes of pinnetjes vullen
Vullen</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Een rechte lijn tekenen: indrukken, slepen en loslaten
Lijn</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Een rechthoek tekenen: indrukken, slepen en loslaten; met Shift een vierkant
Rechthoek</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Een ellips tekenen: indrukken, slepen en loslaten; met Shift een cirkel
Ellips</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Op een gaatje klikken en dan letters van pinnetjes typen
Letters</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix is onverwacht gestopt. Wil je de tekening terug waar je mee bezig was?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>De systeemvermeldingen zijn verwijderd en het INI-bestand (als dat er was) is gewist.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Er ging iets mis bij het opslaan van de bitmap!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Er is geen fout opgetreden.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Er is een onbekende fout opgetreden bij het openen van %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 bevat een ongeldig pad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 kon niet worden geopend omdat er te veel bestanden open zijn.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Toegang tot %1 is geweigerd.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Er was een ongeldige bestandsingang aan %1 gekoppeld.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 kon niet worden verwijderd omdat het de huidige map is.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 kon niet worden gemaakt omdat de map vol is.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Zoeken in %1 is mislukt</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Er is een hardwarefout gemeld bij het openen van %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Er is een deelfout opgetreden bij het openen van %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Er is een vergrendelingsfout opgetreden bij het openen van %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Schijf vol bij het openen van %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Er is geprobeerd %1 voorbij het einde te lezen.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Onverwachte bestandsindeling.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Het document kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Het document kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Er is geen printer geïnstalleerd, dus de tekening kan niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Er is geen printer met de naam ‘%1’, dus de tekening kan niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Niets af te drukken: geef na -p of -pt het pad van een tekening op.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Glimmerix-bestanden (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Muispositie</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Er kon geen leeg document worden gemaakt.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Het document kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Over Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Gemaakt door het Glimmerix-team</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Vrije software onder de MIT-licentie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Kleurenbalk</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Opslaan als bitmap</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 is een map, geen tekening.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Oudere niet-bewaarde tekeningen staan in de map %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix is onverwacht gestopt, maar de tekening waar je mee bezig was kan niet worden gelezen. Ze staat in de map %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix versie %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Er ging iets mis bij het opslaan van de bitmap! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 is een pipe, een apparaat of een socket, geen tekening.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>De naam van de tekening is leeg.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>De map van %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>De naam %1 is te lang.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 staat op een alleen-lezen bestandssysteem.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Geen enkel programma leest uit %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Onverwachte bestandsindeling. %1 is geen Glimmerix-tekening of is beschadigd.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Lichtshow: stil</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Lichtshow: fonkelen</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Lichtshow: golf</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Lichtshow: een voor een</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>Er zijn geen tekeningen om te tonen in %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
</context>
</TS>
