<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Червоний кілочок</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Синій кілочок</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Зелений кілочок</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Жовтий кілочок</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Помаранчевий кілочок</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Бірюзовий кілочок</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Фіолетовий кілочок</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Прозорий кілочок</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Порожня дірочка</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>червоне кільце</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>синє кільце</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>зелене кільце</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>жовте кільце</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>помаранчеве кільце</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>бірюзове кільце</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>фіолетове кільце</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>прозоре кільце</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Можна використовувати лише теку класу %1.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>Друк на цьому комп’ютері вимкнено.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>Теки класу %1 не існує.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>Тека класу %1 — це файл, а не тека.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>Теку класу %1 не вдається прочитати.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>У теку класу %1 не можна записувати.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Записує світлий малюнок із PICTURE.glim у OUT.bmp, не відкриваючи вікна:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>Те саме як зображення PNG з тими самими 641x481 пікселями:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: програма для малювання кольоровими кілочками для дітей.

  glimmerix [picture]                  відкрити малюнок
  glimmerix -p picture                 надрукувати його й завершити
  glimmerix -pt picture printer driver port
                                       надрукувати його на принтері printer
  glimmerix -Unregister                прибрати реєстрацію типу файлів і налаштування</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Малюнок (.glim), який треба відкрити.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: невідомий параметр %1; використання: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>Світний малюнок, зменшений до SIZE x SIZE пікселів (від 16 до 1024),
не більший за 641x481, для попереднього перегляду у файлових менеджерах:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Режим класу: малюнки зберігаються й відкриваються лише в DIR;
вмикає --no-quit, --no-print і --fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Вихід і закриття вікна нічого не роблять; Ctrl+Alt+Shift+Q виходить.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Команди друку приховано.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>Вікно займає весь екран.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Використання: glimmerix --export-bmp PICTURE.glim OUT.bmp
              glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N від 1 до 8)
              glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE від 16 до 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>З --export-png кожен піксель повторюється N x N разів (N від 1 до 8), для плакатів:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 — це сам малюнок: запис туди перезаписав би малюнок.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Без звуків, що б не було обрано у Вигляд &gt; Звуки.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>З --export-png кілочки світяться, як у світловому шоу, і їхнє світло
розливається в темряві навколо:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow потребує теки: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 — не тека, яку Glimmerix може прочитати.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Лише світлове шоу, кожного малюнка з DIR, від найновішого,
приблизно по 6 секунд; закінчується після останнього:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Новий за шаблоном</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Немає жодного шаблону.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>Не вдається прочитати шаблон %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Довідка Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Гарної забави!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Привіт! Glimmerix дуже простий. Тобі потрібна лише уява! Вибери колір на панелі кольорів і починай малювати!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Червоним X виймаєш кілочки. Готово? Клацни на лампочку: світло згасне, а твій малюнок засяє!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Ти можеш зберегти свій малюнок. Клацни меню Файл, а потім Зберегти. Згодом його можна знову відкрити.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Малюнок можна зберегти і як фото. Його можна надіслати друзям!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>На фото твій малюнок світиться в темряві. Клацни Файл, а потім Зберегти як растр.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Ой, кілочок не на своєму місці? Клацни стрілку назад або натисни Ctrl+Z, і його не стане. Стрілка вперед або Ctrl+Y поверне його знову.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Малювати можна й клавіатурою! Ходи дошкою стрілками й натискай пробіл, щоб вставити кілочок. Клавіші від 1 до 8 вибирають колір, а 9 — червоний X.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>Найголовніше: веселися! Вигадуй гарні малюнки!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Коли світло вимкнене, натисни пробіл — і кілочки мерехтять, біжать хвилею або вмикаються один за одним; Світлове шоу в меню Вигляд вибирає, як вони починають.  Показати всі малюнки в меню Файл показує всі малюнки з твоєї теки, один за одним!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>У меню Інструменти є ще способи малювати: Заливка, Лінія, Прямокутник, Еліпс і Букви, щоб написати своє ім&apos;я кілочками.  Дзеркало в меню Вигляд малює все двічі, а Новий за шаблоном у меню Файл дає тобі малюнок, за яким можна йти!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Новий	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Відкрити...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Зберегти	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Зберегти як &amp;растр	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Останній файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Панель &amp;інструментів</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Рядок &amp;стану</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;Про Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Друк...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Попередній перегляд</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Скасувати	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Повторити	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копіювати	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>Панель &amp;кольорів</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Довідка	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Збільшити	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>З&amp;меншити	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>Сп&amp;равжній розмір	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>З&amp;вуки</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Нерухомо</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Мерехтіння</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Хвиля</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;По черзі</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Світлове &amp;шоу</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Новий за &amp;шаблоном...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>Прибрати &amp;шаблон</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>Показати всі &amp;малюнки</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>Панель м&amp;алювання</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Вимкнено</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Ліворуч і праворуч</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Згори і знизу</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Чотири боки</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Кілочки	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Заливка	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Лінія	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>&amp;Прямокутник	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Еліпс	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>&amp;Букви	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Дзеркало</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>У теці класу ще немає малюнків.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Почати новий малюнок
Новий</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Відкрити збережений малюнок
Відкрити</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Зберегти малюнок
Зберегти</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Зберегти малюнок під новою назвою
Зберегти як</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Зберегти цей малюнок як растр зі світлими кілочками.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Відкрити цей малюнок</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Вийти з програми; спершу запитає про збереження
Вийти</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Показати або сховати панель інструментів
Панель інструментів</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показати або сховати рядок стану
Рядок стану</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Показати відомості про програму, версію та авторські права
Про програму</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Червоний кілочок
Червоний</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Синій кілочок
Синій</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Зелений кілочок
Зелений</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Жовтий кілочок
Жовтий</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Помаранчевий кілочок
Помаранчевий</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Бірюзовий кілочок
Бірюзовий</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Фіолетовий кілочок
Фіолетовий</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Прозорий кілочок
Прозорий</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Вийняти кілочки
Вилучити</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Вибрати кілочки
Вибрати</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Увімкнути Glimmerix
Увімкнути</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Надрукувати малюнок
Друк</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Змінити принтер і параметри друку
Налаштування друку</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Показати цілі сторінки
Попередній перегляд</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Скасувати останню дію
Скасувати</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Повторити скасовану дію
Повторити</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Скопіювати цей малюнок зі світними кілочками в буфер обміну
Копіювати</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Показати або сховати панель кольорів
Панель кольорів</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Показати дошку більшою
Збільшити</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Показати дошку меншою
Зменшити</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Показати дошку в справжньому розмірі
Справжній розмір</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Увімкнути або вимкнути звуки
Звуки</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Показати світний малюнок нерухомим
Нерухомо</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Хай кожен кілочок світного малюнка мерехтить по-своєму
Мерехтіння</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Пустити хвилю світла через світний малюнок
Хвиля</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Вмикати кілочки по черзі, в тому порядку, в якому їх вставляли
По черзі</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Почати новий малюнок за шаблоном, який треба повторити
Новий за шаблоном</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Прибрати кільця шаблону з дошки
Прибрати шаблон</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Показати кожен малюнок цієї теки з вимкненим світлом, один за одним
Показати всі малюнки</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Показати або сховати панель малювання
Панель малювання</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Малювати без дзеркала
Без дзеркала</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Повторювати все намальоване дзеркально зліва направо
Ліворуч і праворуч</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Повторювати все намальоване дзеркально згори донизу
Згори і знизу</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Повторювати все намальоване в усіх чотирьох кутах дошки
Чотири боки</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Вставляти або виймати кілочки по одному
Кілочки</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Заповнити одним клацанням область однакових дірочок або кілочків
Заливка</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Малювати пряму лінію: натиснути, потягнути й відпустити
Лінія</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Малювати прямокутник: натиснути, потягнути й відпустити; з Shift — квадрат
Прямокутник</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Малювати еліпс: натиснути, потягнути й відпустити; з Shift — коло
Еліпс</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Клацнути дірочку, а тоді друкувати літери з кілочків
Букви</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix несподівано закрився. Відновити малюнок, який ти малював?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Записи в системі прибрано, а файл INI (якщо був) вилучено.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Під час збереження растру сталася помилка!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Растр (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Помилок не сталося.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Під час доступу до %1 сталася невідома помилка.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 не знайдено.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 містить неправильний шлях.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Не вдалося відкрити %1, бо відкрито забагато файлів.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ до %1 заборонено.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>З %1 був пов&apos;язаний неправильний дескриптор файлу.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Не вдалося вилучити %1, бо це поточна тека.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Не вдалося створити %1, бо тека заповнена.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Не вдалося перейти до позиції в %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Під час доступу до %1 повідомлено про апаратну помилку.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Під час доступу до %1 сталося порушення спільного доступу.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Під час доступу до %1 сталося порушення блокування.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Під час доступу до %1 диск заповнено.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Була спроба доступу до %1 за його кінцем.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Неочікуваний формат файлу.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Не вдалося відкрити документ.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Не вдалося зберегти документ.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Не встановлено жодного принтера, тому малюнок неможливо надрукувати.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Немає принтера з назвою «%1», тому малюнок неможливо надрукувати.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Нічого друкувати: вкажи шлях до малюнка після -p або -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Файли Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Позиція миші</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Зберегти зміни в %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Не вдалося створити порожній документ.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Не вдалося надрукувати документ.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Про Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Написали розробники Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Вільна програма за ліцензією MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Панель кольорів</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Зберегти як растр</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 — це тека, а не малюнок.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Старіші незбережені малюнки лежать у теці %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix несподівано закрився, але малюнок, який ти малював, не вдається прочитати. Він лежить у теці %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix, версія %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Під час збереження растру сталася помилка! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 — це канал, пристрій або сокет, а не малюнок.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>Назва малюнка порожня.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>Теку для %1 не знайдено.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>Назва %1 задовга.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 розташовано у файловій системі лише для читання.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Жодна програма не читає з %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Неочікуваний формат файлу. %1 не є малюнком Glimmerix або пошкоджений.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Світлове шоу: нерухомо</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Світлове шоу: мерехтіння</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Світлове шоу: хвиля</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Світлове шоу: по черзі</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>У %1 немає малюнків, які можна показати.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
</context>
</TS>
