<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Kırmızı çivi</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Mavi çivi</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Yeşil çivi</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Sarı çivi</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Turuncu çivi</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Turkuaz çivi</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Mor çivi</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Şeffaf çivi</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Boş delik</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>sütun %1, satır %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>kırmızı halka</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>mavi halka</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>yeşil halka</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>sarı halka</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>turuncu halka</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>turkuaz halka</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>mor halka</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>şeffaf halka</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Yalnızca %1 sınıf klasörü kullanılabilir.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>Bu bilgisayarda yazdırma kapalı.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>%1 sınıf klasörü yok.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>%1 sınıf klasörü bir dosya, klasör değil.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>%1 sınıf klasörü okunamıyor.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>%1 sınıf klasörüne yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>PICTURE.glim içindeki ışıklı resmi pencere açmadan OUT.bmp dosyasına yazar:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>Aynısı, aynı 641x481 pikselle PNG resmi olarak:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: çocuklar için renkli çivilerle resim yapma programı.

  glimmerix [picture]                  bir resim açar
  glimmerix -p picture                 yazdırır ve kapanır
  glimmerix -pt picture printer driver port
                                       printer yazıcısında yazdırır
  glimmerix -Unregister                dosya türü kaydını ve ayarları kaldırır</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Açılacak bir resim (.glim).</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: bilinmeyen seçenek %1; kullanım: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>Yanan resim, SIZE x SIZE piksele sığacak kadar küçültülür (16 ile 1024 arası),
asla 641x481&apos;den büyük olmaz; dosya yöneticilerinin önizlemeleri için:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Sınıf modu: resimler yalnızca DIR içine kaydedilir ve yalnızca oradan açılır;
--no-quit, --no-print ve --fullscreen seçeneklerini açar.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Çıkış ve pencereyi kapatmak hiçbir şey yapmaz; Ctrl+Alt+Shift+Q ile çıkılır.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Yazdırma komutları gizlenir.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>Pencere tüm ekranı kaplar.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Kullanım: glimmerix --export-bmp PICTURE.glim OUT.bmp
          glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 ile 8 arası)
          glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 ile 1024 arası)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>--export-png ile her piksel N x N kez tekrarlanır (N 1 ile 8 arası), posterler için:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 resmin kendisi: oraya yazmak resmin üzerine yazar.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Görünüm &gt; Sesler ne derse desin, ses yok.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>--export-png ile çiviler ışık gösterisindeki gibi parlar, ışıkları
çevrelerindeki karanlığa taşar:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow bir klasör ister: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1, Glimmerix&apos;in okuyabileceği bir klasör değil.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Yalnızca ışık gösterisi: DIR içindeki her resim, en yenisi
önce, her biri yaklaşık 6 saniye; sonuncudan sonra biter:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Rehberden yeni</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Hiç rehber resim yok.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>%1 rehber resmi okunamıyor.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Glimmerix Yardım</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>İyi eğlenceler!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Merhaba! Glimmerix çok kolay. Sadece hayal gücün yeter! Renk çubuğundan bir renk seç ve çizmeye başla!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Kırmızı X ile çivileri çıkarırsın. Bitti mi? Ampule tıkla: ışıklar söner, resmin parlar!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Resmini kaydedebilirsin. Dosya menüsüne, sonra Kaydet&apos;e tıkla. Sonra onu yeniden açabilirsin.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Resmini bir fotoğraf olarak da kaydedebilirsin. Onu arkadaşlarına gönderebilirsin!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>Fotoğraf, resmini karanlıkta parlarken gösterir. Dosya&apos;ya, sonra Bitmap olarak kaydet&apos;e tıkla.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Hay aksi, çivi yanlış yerde mi? Geriyi gösteren oka tıkla ya da Ctrl+Z&apos;ye bas, çivi gitsin. İleriyi gösteren ok ya da Ctrl+Y onu geri getirir.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Klavyeyle de çizebilirsin! Ok tuşlarıyla tahtada dolaş, çivi takmak için boşluk tuşuna bas. 1&apos;den 8&apos;e kadar olan tuşlar bir renk seçer, 9 da kırmızı X&apos;i seçer.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>En önemlisi: eğlen! Güzel resimler düşün!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Işıklar sönükken boşluk tuşuna bas: çiviler pırıldar, dalga yapar ya da birer birer yanar; Görünüm menüsündeki Işık gösterisi nasıl başlayacaklarını seçer.  Dosya menüsündeki Tüm resimleri göster, klasöründeki bütün resimleri birbiri ardına gösterir!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>Araçlar menüsünde başka çizim yolları da var: Doldur, Çizgi, Dikdörtgen, Elips ve adını çivilerle yazmak için Harfler.  Görünüm menüsündeki Ayna her şeyi iki kez çizer, Dosya menüsündeki Rehberden yeni de sana takip edeceğin bir resim verir!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Yeni	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Aç...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Kaydet	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>&amp;Bitmap olarak kaydet	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Son dosya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Araç çubuğu</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum çubuğu</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>Glimmerix &amp;hakkında...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Ya&amp;zdır...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Baskı ö&amp;nizleme</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Geri al	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Yinele	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopyala	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>&amp;Renk çubuğu</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Yardım	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Yakınlaştır	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>&amp;Uzaklaştır	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Gerçek boyut	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Sesler</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Sabit</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Pırıltı</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Dalga</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Tek tek</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>&amp;Işık gösterisi</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>&amp;Rehberden yeni...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>&amp;Rehberi kaldır</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>&amp;Tüm resimleri göster</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>&amp;Çizim çubuğu</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Kapalı</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Sol ve sağ</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Üst ve alt</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Dört yön</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Çiviler	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Doldur	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>Çi&amp;zgi	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>Di&amp;kdörtgen	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Elips	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>&amp;Harfler	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>Ay&amp;na</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>Sınıf klasöründe henüz resim yok.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Yeni bir resim başlat
Yeni</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Kayıtlı bir resmi aç
Aç</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Resmi kaydet
Kaydet</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Resmi yeni bir adla kaydet
Farklı kaydet</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Bu resmi ışıklı çivilerle bitmap olarak kaydet.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu resmi aç</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Programdan çık; önce kaydetmek isteyip istemediğini sorar
Çıkış</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Araç çubuğunu göster ya da gizle
Araç çubuğu</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Durum çubuğunu göster ya da gizle
Durum çubuğu</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Program bilgisini, sürüm numarasını ve telif hakkını göster
Hakkında</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Kırmızı çivi
Kırmızı</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Mavi çivi
Mavi</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Yeşil çivi
Yeşil</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Sarı çivi
Sarı</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Turuncu çivi
Turuncu</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Turkuaz çivi
Turkuaz</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Mor çivi
Mor</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Şeffaf çivi
Şeffaf</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Çivileri çıkar
Sil</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Çivileri seç
Seç</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Glimmerix&apos;i yak
Yak</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Resmi yazdır
Yazdır</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Yazıcıyı ve yazdırma seçeneklerini değiştir
Yazdırma ayarları</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Sayfaları bütün olarak göster
Baskı önizleme</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Son işlemi geri al
Geri al</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Geri alınan işlemi yinele
Yinele</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Bu resmi yanan çivileriyle panoya kopyala
Kopyala</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Renk çubuğunu göster ya da gizle
Renk çubuğu</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Tahtayı daha büyük göster
Yakınlaştır</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Tahtayı daha küçük göster
Uzaklaştır</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Tahtayı kendi boyutunda göster
Gerçek boyut</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Sesleri aç ya da kapat
Sesler</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Işıklı resmi hareketsiz göster
Sabit</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Işıklı resmin her çivisini kendi başına pırıldat
Pırıltı</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Işıklı resmin üzerinden bir ışık dalgası geçir
Dalga</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Çivileri takıldıkları sırayla tek tek yak
Tek tek</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Takip edilecek bir rehber resmin üzerinde yeni bir resim başlat
Rehberden yeni</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Rehberin halkalarını tahtadan kaldır
Rehberi kaldır</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Bu klasördeki her resmi ışıklar sönükken birbiri ardına göster
Tüm resimleri göster</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Çizim çubuğunu göster ya da gizle
Çizim çubuğu</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Aynasız çiz
Ayna kapalı</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Çizilen her şeyi soldan sağa aynalayarak tekrarla
Sol ve sağ</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Çizilen her şeyi yukarıdan aşağıya aynalayarak tekrarla
Üst ve alt</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Çizilen her şeyi tahtanın dört köşesinde tekrarla
Dört yön</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Çivileri tek tek tak ya da çıkar
Çiviler</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Aynı deliklerden ya da çivilerden oluşan bir alanı tek tıklamayla doldur
Doldur</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Düz bir çizgi çiz: bas, sürükle ve bırak
Çizgi</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Bir dikdörtgen çiz: bas, sürükle ve bırak; Shift ile kare
Dikdörtgen</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Bir elips çiz: bas, sürükle ve bırak; Shift ile daire
Elips</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Bir deliğe tıkla, sonra çivilerden harfler yaz
Harfler</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix beklenmedik biçimde kapandı. Çizdiğin resmi geri getirelim mi?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Sistem kayıtları kaldırıldı ve INI dosyası (varsa) silindi.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Bitmap kaydedilirken bir hata oluştu!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Hiçbir hata oluşmadı.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 geçersiz bir yol içeriyor.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Çok fazla dosya açık olduğu için %1 açılamadı.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 dosyasına erişim reddedildi.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 ile geçersiz bir dosya tanıtıcısı ilişkilendirilmişti.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 geçerli klasör olduğu için kaldırılamadı.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Klasör dolu olduğu için %1 oluşturulamadı.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1 içinde konumlandırma başarısız oldu</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bir donanım hatası bildirildi.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bir paylaşım ihlali oluştu.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bir kilitleme ihlali oluştu.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 dosyasına erişilirken disk doldu.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1 dosyasının sonundan öteye erişilmeye çalışıldı.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Beklenmeyen dosya biçimi.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Belge açılamadı.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Belge kaydedilemedi.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Kurulu bir yazıcı yok, bu yüzden resim yazdırılamıyor.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>&quot;%1&quot; adında bir yazıcı yok, bu yüzden resim yazdırılamıyor.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Yazdırılacak bir şey yok: -p ya da -pt&apos;den sonra bir resmin yolunu ver.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Glimmerix dosyaları (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Fare konumu</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 üzerindeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Boş bir belge oluşturulamadı.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Belge yazdırılamadı.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Glimmerix hakkında</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Glimmerix geliştiricileri tarafından yazıldı</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>MIT lisanslı özgür yazılım</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Renk çubuğu</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Bitmap olarak kaydet</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 bir klasör, resim değil.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Kaydedilmemiş eski resimler %1 klasöründe duruyor.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix beklenmedik biçimde kapandı, ama çizdiğin resim okunamıyor. Resim %1 klasöründe duruyor.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix Sürüm %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Bitmap kaydedilirken bir hata oluştu! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 bir boru, aygıt ya da soket, resim değil.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>Resmin adı boş.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>%1 için klasör bulunamadı.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>%1 adı çok uzun.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 salt okunur bir dosya sisteminde.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>%1 dosyasından okuyan bir program yok.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Beklenmeyen dosya biçimi. %1 bir Glimmerix resmi değil ya da bozuk.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Işık gösterisi: sabit</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Işık gösterisi: pırıltı</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Işık gösterisi: dalga</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Işık gösterisi: tek tek</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>%1 içinde gösterilecek resim yok.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
</context>
</TS>
