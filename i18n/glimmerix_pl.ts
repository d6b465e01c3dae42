<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Czerwony kołeczek</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Niebieski kołeczek</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Zielony kołeczek</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Żółty kołeczek</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Pomarańczowy kołeczek</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Turkusowy kołeczek</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Fioletowy kołeczek</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Przezroczysty kołeczek</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Pusta dziurka</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>czerwony pierścień</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>niebieski pierścień</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>zielony pierścień</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>żółty pierścień</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>pomarańczowy pierścień</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>turkusowy pierścień</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>fioletowy pierścień</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>przezroczysty pierścień</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Można używać tylko folderu klasy %1.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>Drukowanie jest wyłączone na tym komputerze.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>Folder klasy %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>Folder klasy %1 jest plikiem, a nie folderem.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>Nie można odczytać folderu klasy %1.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>Nie można zapisywać w folderze klasy %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Zapisuje świecący obrazek z PICTURE.glim do OUT.bmp bez otwierania okna:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>To samo jako obraz PNG o tych samych 641x481 pikselach:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: program do rysowania kolorowymi kołeczkami dla dzieci.

  glimmerix [picture]                  otwiera obrazek
  glimmerix -p picture                 drukuje go i kończy
  glimmerix -pt picture printer driver port
                                       drukuje go na drukarce printer
  glimmerix -Unregister                usuwa rejestrację typu pliku i ustawienia</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Obrazek (.glim) do otwarcia.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: nieznana opcja %1; użycie: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>Świecący obrazek pomniejszony do SIZE x SIZE pikseli (od 16 do 1024),
nigdy większy niż 641x481, do podglądów w menedżerach plików:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Tryb klasy: obrazki są zapisywane i otwierane tylko w DIR;
włącza --no-quit, --no-print i --fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Zakończ i zamknięcie okna nic nie robią; Ctrl+Alt+Shift+Q wychodzi.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Polecenia drukowania są ukryte.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>Okno wypełnia cały ekran.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Użycie: glimmerix --export-bmp PICTURE.glim OUT.bmp
        glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N od 1 do 8)
        glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE od 16 do 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>Z --export-png każdy piksel jest powtórzony N x N razy (N od 1 do 8), na plakaty:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 to sam obrazek: zapis w tym miejscu nadpisałby obrazek.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Bez dźwięków, niezależnie od ustawienia Widok &gt; Dźwięki.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Z --export-png kołeczki świecą jak w pokazie świateł, a ich światło
rozlewa się w ciemności wokół nich:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow wymaga folderu: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 nie jest folderem, który Glimmerix może odczytać.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Tylko pokaz świateł, każdego obrazka z DIR, od najnowszego,
około 6 sekund każdy; kończy się po ostatnim:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Nowy według wzoru</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Nie ma żadnych wzorów.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>Nie można odczytać wzoru %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Pomoc Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Baw się dobrze!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Cześć! Glimmerix jest bardzo łatwy. Potrzebujesz tylko wyobraźni! Wybierz kolor z paska kolorów i zacznij rysować!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Czerwonym X wyjmujesz kołeczki. Gotowe? Kliknij żarówkę: światło gaśnie, a twój obrazek się świeci!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Możesz zapisać swój obrazek. Kliknij menu Plik, a potem Zapisz. Później możesz go znowu otworzyć.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Możesz też zapisać obrazek jako zdjęcie. Możesz je wysłać kolegom i koleżankom!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>Zdjęcie pokazuje twój obrazek świecący w ciemności. Kliknij Plik, a potem Zapisz jako mapę bitową.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Ojej, kołeczek w złym miejscu? Kliknij strzałkę do tyłu albo naciśnij Ctrl+Z, a zniknie. Strzałka do przodu albo Ctrl+Y przywróci go z powrotem.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Możesz też rysować klawiaturą! Chodź po tablicy strzałkami i naciśnij spację, żeby wbić kołeczek. Klawisze od 1 do 8 wybierają kolor, a 9 wybiera czerwony X.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>Najważniejsze: baw się dobrze! Wymyślaj piękne obrazki!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Gdy światła są zgaszone, naciśnij spację, a kołeczki zamigoczą, zrobią falę albo zapalą się jeden po drugim; Pokaz świateł w menu Widok wybiera, jak zaczynają.  Pokaż wszystkie obrazki w menu Plik pokazuje wszystkie obrazki z twojego folderu, jeden po drugim!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>W menu Narzędzia jest więcej sposobów rysowania: Wypełnij, Linia, Prostokąt, Elipsa i Litery, żeby napisać swoje imię kołeczkami.  Lustro w menu Widok rysuje wszystko dwa razy, a Nowy według wzoru w menu Plik daje ci obrazek do odtworzenia!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nowy	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otwórz...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Zapisz	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Zapisz jako &amp;mapę bitową	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;O programie Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drukuj...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Podgląd wydruku</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Ponów	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiuj	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>Pasek &amp;kolorów</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>Po&amp;moc	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Powiększ	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Po&amp;mniejsz	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Rzeczywisty rozmiar	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Nieruchomo</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Migotanie</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Fala</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Po kolei</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Pokaz ś&amp;wiateł</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Nowy według &amp;wzoru...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>&amp;Usuń wzór</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>Pokaż w&amp;szystkie obrazki</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>Pasek rysow&amp;ania</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączone</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Lewo i prawo</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Góra i dół</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Cztery strony</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Kołeczki	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Wypełnij	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Linia	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>&amp;Prostokąt	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Elipsa	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>Li&amp;tery	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Lustro</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>W folderze klasy nie ma jeszcze obrazków.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Zacznij nowy obrazek
Nowy</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwórz zapisany obrazek
Otwórz</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisz obrazek
Zapisz</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisz obrazek pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Zapisz ten obrazek jako mapę bitową, ze świecącymi kołeczkami.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwórz ten obrazek</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zakończ program; najpierw zapyta o zapisanie
Zakończ</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Pokaż lub ukryj pasek narzędzi
Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Pokaż lub ukryj pasek stanu
Pasek stanu</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Pokaż informacje o programie, wersję i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Czerwony kołeczek
Czerwony</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Niebieski kołeczek
Niebieski</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Zielony kołeczek
Zielony</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Żółty kołeczek
Żółty</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Pomarańczowy kołeczek
Pomarańczowy</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Turkusowy kołeczek
Turkusowy</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Fioletowy kołeczek
Fioletowy</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Przezroczysty kołeczek
Przezroczysty</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Wyjmij kołeczki
Usuń</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Zaznacz kołeczki
Zaznacz</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Włącz Glimmerix
Włącz</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Drukuj obrazek
Drukuj</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Zmień drukarkę i opcje drukowania
Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Pokaż całe strony
Podgląd wydruku</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofnij ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ponów cofniętą czynność
Ponów</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Skopiuj ten obrazek ze świecącymi kołeczkami do schowka
Kopiuj</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Pokaż lub ukryj pasek kolorów
Pasek kolorów</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Pokaż tablicę większą
Powiększ</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Pokaż tablicę mniejszą
Pomniejsz</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Pokaż tablicę w jej rzeczywistym rozmiarze
Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Włącz lub wyłącz dźwięki
Dźwięki</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Pokaż świecący obrazek nieruchomo
Nieruchomo</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Niech każdy kołeczek świecącego obrazka migocze po swojemu
Migotanie</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Przepuść falę światła przez świecący obrazek
Fala</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Zapalaj kołeczki po kolei, w kolejności, w jakiej zostały wbite
Po kolei</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Zacznij nowy obrazek na wzorze do odwzorowania
Nowy według wzoru</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Zdejmij z tablicy pierścienie wzoru
Usuń wzór</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Pokaż każdy obrazek z tego folderu przy zgaszonym świetle, jeden po drugim
Pokaż wszystkie obrazki</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Pokaż lub ukryj pasek rysowania
Pasek rysowania</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Rysuj bez lustra
Bez lustra</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Powtarzaj wszystko, co narysowane, w lustrzanym odbiciu z lewa na prawo
Lewo i prawo</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Powtarzaj wszystko, co narysowane, w lustrzanym odbiciu z góry na dół
Góra i dół</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Powtarzaj wszystko, co narysowane, we wszystkich czterech rogach tablicy
Cztery strony</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Wkładaj lub wyjmuj po jednym kołeczku
Kołeczki</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Wypełnij jednym kliknięciem obszar takich samych dziurek lub kołeczków
Wypełnij</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Rysuj prostą linię: naciśnij, przeciągnij i puść
Linia</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Rysuj prostokąt: naciśnij, przeciągnij i puść; z Shift kwadrat
Prostokąt</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Rysuj elipsę: naciśnij, przeciągnij i puść; z Shift koło
Elipsa</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Kliknij dziurkę, a potem pisz litery z kołeczków
Litery</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix nagle się zamknął. Czy przywrócić obrazek, który rysowałeś?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Wpisy systemowe zostały usunięte, a plik INI (jeśli był) został skasowany.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Wystąpił błąd podczas zapisywania mapy bitowej!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa bitowa (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Nie wystąpił żaden błąd.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Wystąpił nieznany błąd podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 zawiera nieprawidłową ścieżkę.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Nie można otworzyć %1, ponieważ otwartych jest zbyt wiele plików.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Odmowa dostępu do %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Z %1 był związany nieprawidłowy uchwyt pliku.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Nie można usunąć %1, ponieważ jest to bieżący folder.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Nie można utworzyć %1, ponieważ folder jest pełny.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Przesunięcie w %1 nie powiodło się</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Zgłoszono błąd sprzętowy podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Wystąpiło naruszenie udostępniania podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Wystąpiło naruszenie blokady podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Dysk jest pełny podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Próbowano sięgnąć do %1 za jego końcem.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Nieoczekiwany format pliku.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Nie można otworzyć dokumentu.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Nie można zapisać dokumentu.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Nie zainstalowano żadnej drukarki, więc nie można wydrukować obrazka.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Nie ma drukarki o nazwie „%1”, więc nie można wydrukować obrazka.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Nic do drukowania: podaj ścieżkę obrazka po -p lub -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Pliki Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Pozycja myszy</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Nie można utworzyć pustego dokumentu.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Nie można wydrukować dokumentu.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>O programie Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Napisany przez twórców Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Wolne oprogramowanie na licencji MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Pasek kolorów</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Zapisz jako mapę bitową</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 to folder, a nie obrazek.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Starsze niezapisane obrazki są przechowywane w folderze %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix nagle się zamknął, ale nie można odczytać obrazka, który rysowałeś. Jest przechowywany w folderze %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix wersja %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Wystąpił błąd podczas zapisywania mapy bitowej! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 to potok, urządzenie lub gniazdo, a nie obrazek.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>Nazwa obrazka jest pusta.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>Nie znaleziono folderu dla %1.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>Nazwa %1 jest za długa.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 znajduje się w systemie plików tylko do odczytu.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Żaden program nie czyta z %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Nieoczekiwany format pliku. %1 nie jest obrazkiem Glimmerix albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Pokaz świateł: nieruchomo</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Pokaz świateł: migotanie</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Pokaz świateł: fala</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Pokaz świateł: po kolei</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>W %1 nie ma obrazków do pokazania.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
</context>
</TS>
