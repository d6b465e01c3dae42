<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Roter Stecker</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Blauer Stecker</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Grüner Stecker</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Gelber Stecker</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Oranger Stecker</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Türkiser Stecker</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Lila Stecker</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Durchsichtiger Stecker</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Leeres Loch</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Reihe %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Steckbrett</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>roter Ring</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>blauer Ring</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>grüner Ring</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>gelber Ring</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>oranger Ring</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>türkiser Ring</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>lila Ring</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>durchsichtiger Ring</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Nur der Klassenordner %1 kann benutzt werden.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>Drucken ist auf diesem Computer ausgeschaltet.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>Den Klassenordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>Der Klassenordner %1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>Der Klassenordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>In den Klassenordner %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Schreibt das leuchtende Bild aus PICTURE.glim nach OUT.bmp, ohne ein Fenster zu öffnen:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>Dasselbe als PNG-Bild mit denselben 641x481 Pixeln:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: ein Steckbrett-Malprogramm für Kinder.

  glimmerix [picture]                  ein Bild öffnen
  glimmerix -p picture                 es drucken und beenden
  glimmerix -pt picture printer driver port
                                       es auf printer drucken
  glimmerix -Unregister                die Dateityp-Anmeldung und die Einstellungen entfernen</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Ein Bild (.glim) zum Öffnen.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: unbekannte Option %1; Aufruf: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>Das leuchtende Bild, verkleinert auf höchstens SIZE x SIZE Pixel (16 bis 1024),
nie größer als 641x481, als Vorschau für Dateimanager:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Klassenmodus: Bilder werden nur in DIR gespeichert und nur aus DIR geöffnet;
schaltet --no-quit, --no-print und --fullscreen ein.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Beenden und das Schließen des Fensters tun nichts; Strg+Alt+Umschalt+Q beendet.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Die Druckbefehle sind ausgeblendet.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>Das Fenster füllt den ganzen Bildschirm.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Aufruf: glimmerix --export-bmp PICTURE.glim OUT.bmp
        glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 bis 8)
        glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 bis 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>Mit --export-png wird jedes Pixel N x N-mal wiederholt (N 1 bis 8), für Poster:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 ist das Bild selbst: Dorthin zu schreiben würde das Bild überschreiben.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Keine Klänge, was auch immer Ansicht &gt; Klänge sagt.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Mit --export-png leuchten die Stecker wie in der Lichtshow, ihr Licht
fällt in das Dunkel um sie herum:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow braucht einen Ordner: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 ist kein Ordner, den Glimmerix lesen kann.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Nur die Lichtshow, mit jedem Bild in DIR, das neueste
zuerst, je etwa 6 Sekunden; nach dem letzten ist sie zu Ende:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Neu nach Vorlage</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Es gibt keine Vorlagen.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Glimmerix-Hilfe</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Viel Spaß!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Hallo! Glimmerix ist ganz leicht. Du brauchst nur deine Fantasie! Nimm eine Farbe aus der Farbleiste und fang an zu malen!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Mit dem roten X ziehst du Stecker wieder heraus. Bist du fertig? Dann klick auf die Glühbirne. Das Licht geht aus und dein Bild leuchtet!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Du kannst dein Bild speichern. Klick auf das Menü Datei und dann auf Speichern. Später kannst du es wieder öffnen.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Du kannst dein Bild auch als Foto speichern. Das kannst du deinen Freunden schicken!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>Das Foto zeigt dein Bild leuchtend im Dunkeln. Klick dazu auf Datei und dann auf Als Bitmap speichern.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Hoppla, ein Stecker am falschen Platz? Klick auf den Pfeil nach hinten oder drück Strg+Z, dann ist er wieder weg. Der Pfeil nach vorne oder Strg+Y holt ihn zurück.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Du kannst auch mit der Tastatur malen! Mit den Pfeiltasten läufst du über das Brett, mit der Leertaste steckst du einen Stecker hinein. Die Tasten 1 bis 8 wählen eine Farbe, die 9 das rote X.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>Das Wichtigste ist: Hab Spaß! Denk dir tolle Bilder aus!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Wenn das Licht aus ist, drück die Leertaste: Dann funkeln die Stecker, machen eine Welle oder gehen einer nach dem anderen an; Lichtshow im Menü Ansicht wählt, wie sie anfangen.  Alle Bilder zeigen im Menü Datei zeigt alle Bilder in deinem Ordner, eins nach dem anderen!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>Im Menü Werkzeuge gibt es noch mehr zum Malen: Füllen, Linie, Rechteck, Ellipse und Buchstaben, mit denen du deinen Namen aus Steckern schreibst.  Spiegel im Menü Ansicht malt alles doppelt, und Neu nach Vorlage im Menü Datei gibt dir ein Bild zum Nachstecken!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Als &amp;Bitmap speichern	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>Ü&amp;ber Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>&amp;Farbleiste</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Ver&amp;größern	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Originalgröße	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>Klä&amp;nge</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Still</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Funkeln</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Welle</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Nacheinander</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>&amp;Lichtshow</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Neu nach &amp;Vorlage...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>Vorlage &amp;entfernen</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>Alle Bilder &amp;zeigen</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Links und rechts</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Oben und unten</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Vierfach</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Stecker	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Füllen	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Linie	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>&amp;Rechteck	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Ellipse	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>&amp;Buchstaben	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>Im Klassenordner sind noch keine Bilder.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Bild anfangen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein gespeichertes Bild öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das Bild speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das Bild unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Das Bild mit leuchtenden Steckern als Bitmap speichern.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Bild öffnen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt vorher nach dem Speichern
Beenden</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste zeigen oder verstecken
Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste zeigen oder verstecken
Statusleiste</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminfo, Versionsnummer und Copyright zeigen
Über</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Roter Stecker
Rot</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Blauer Stecker
Blau</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Grüner Stecker
Grün</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Gelber Stecker
Gelb</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Oranger Stecker
Orange</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Türkiser Stecker
Türkis</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Lila Stecker
Lila</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Durchsichtiger Stecker
Durchsichtig</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Stecker herausziehen
Löschen</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Stecker auswählen
Auswählen</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Glimmerix einschalten
An</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das Bild drucken
Drucken</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckeinstellungen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten so zeigen, wie sie gedruckt werden
Seitenansicht</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Den letzten Schritt zurücknehmen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Den zurückgenommenen Schritt wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Das Bild mit leuchtenden Steckern in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Die Farbleiste zeigen oder verstecken
Farbleiste</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Das Brett größer zeigen
Vergrößern</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Das Brett kleiner zeigen
Verkleinern</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Das Brett in seiner eigenen Größe zeigen
Originalgröße</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Die Klänge ein- oder ausschalten
Klänge</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Das leuchtende Bild still stehend zeigen
Still</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Jeden Stecker des leuchtenden Bildes für sich funkeln lassen
Funkeln</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Eine Welle aus Licht über das leuchtende Bild laufen lassen
Welle</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Die Stecker nacheinander einschalten, in der Reihenfolge, in der sie gesteckt wurden
Nacheinander</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Ein neues Bild über einer Vorlage zum Nachstecken beginnen
Neu nach Vorlage</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Die Ringe der Vorlage vom Brett nehmen
Vorlage entfernen</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Jedes Bild in diesem Ordner bei ausgeschaltetem Licht zeigen, eins nach dem anderen
Alle Bilder zeigen</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Die Werkzeugleiste zeigen oder verstecken
Werkzeugleiste</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Ohne Spiegel malen
Spiegel aus</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Alles Gemalte von links nach rechts gespiegelt wiederholen
Links und rechts</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Alles Gemalte von oben nach unten gespiegelt wiederholen
Oben und unten</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Alles Gemalte in allen vier Ecken des Bretts wiederholen
Vierfach</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Einen Stecker nach dem anderen hineinstecken oder herausziehen
Stecker</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Eine Fläche gleicher Löcher oder Stecker mit einem Klick füllen
Füllen</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Eine gerade Linie malen: drücken, ziehen und loslassen
Linie</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Ein Rechteck malen: drücken, ziehen und loslassen; mit Umschalt ein Quadrat
Rechteck</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Eine Ellipse malen: drücken, ziehen und loslassen; mit Umschalt ein Kreis
Ellipse</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Auf ein Loch klicken, dann Buchstaben aus Steckern tippen
Buchstaben</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix wurde unerwartet beendet. Soll das Bild, an dem du gemalt hast, wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge im System wurden entfernt und die INI-Datei (falls vorhanden) wurde gelöscht.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Beim Speichern der Bitmap ist ein Fehler passiert!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Es ist kein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien offen sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Mit %1 war ein ungültiges Datei-Handle verbunden.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 konnte nicht entfernt werden, weil es der aktuelle Ordner ist.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 konnte nicht angelegt werden, weil der Ordner voll ist.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionieren in %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Beim Zugriff auf %1 wurde ein Hardware-Fehler gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Es ist kein Drucker eingerichtet, darum kann das Bild nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Es gibt keinen Drucker namens „%1“, darum kann das Bild nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Nichts zu drucken: Gib nach -p oder -pt den Pfad eines Bildes an.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Glimmerix-Dateien (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Es konnte kein leeres Dokument angelegt werden.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Über Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Von den Glimmerix-Entwicklern</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Farbleiste</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Als Bitmap speichern</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 ist ein Ordner, kein Bild.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Ältere nicht gespeicherte Bilder liegen im Ordner %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix wurde unerwartet beendet, aber das Bild, an dem du gemalt hast, kann nicht gelesen werden. Es liegt im Ordner %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix Version %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Beim Speichern der Bitmap ist ein Fehler passiert! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 ist eine Pipe, ein Gerät oder ein Socket, kein Bild.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>Der Name des Bildes ist leer.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>Der Ordner von %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 liegt auf einem schreibgeschützten Dateisystem.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Kein Programm liest aus %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Unerwartetes Dateiformat. %1 ist kein Glimmerix-Bild oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Lichtshow: still</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Lichtshow: funkeln</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Lichtshow: Welle</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Lichtshow: nacheinander</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>In %1 gibt es keine Bilder zum Zeigen.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
</TS>
