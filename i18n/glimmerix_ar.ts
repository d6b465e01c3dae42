<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>وتد أحمر</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>وتد أزرق</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>وتد أخضر</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>وتد أصفر</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>وتد برتقالي</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>وتد فيروزي</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>وتد بنفسجي</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>وتد شفاف</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>ثقب فارغ</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوح</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>حلقة حمراء</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>حلقة زرقاء</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>حلقة خضراء</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>حلقة صفراء</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>حلقة برتقالية</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>حلقة فيروزية</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>حلقة بنفسجية</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>حلقة شفافة</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>لا يمكن استخدام إلا مجلد الفصل %1.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>الطباعة متوقفة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>مجلد الفصل %1 غير موجود.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>مجلد الفصل %1 ملف وليس مجلدًا.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>لا يمكن قراءة مجلد الفصل %1.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>لا يمكن الكتابة في مجلد الفصل %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>يكتب الصورة المضيئة من PICTURE.glim إلى OUT.bmp دون فتح نافذة:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>الشيء نفسه كصورة PNG بالبكسلات نفسها 641x481:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: برنامج رسم بالأوتاد الملوّنة للأطفال.

  glimmerix [picture]                  فتح صورة
  glimmerix -p picture                 طباعتها ثم الخروج
  glimmerix -pt picture printer driver port
                                       طباعتها على الطابعة printer
  glimmerix -Unregister                إزالة تسجيل نوع الملف والإعدادات</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>صورة (.glim) لفتحها.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: خيار غير معروف %1؛ الاستخدام: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>الصورة المضيئة مصغّرة لتتسع في SIZE x SIZE بكسل (من 16 إلى 1024)،
ولا تكبر أبدًا عن 641x481، لمعاينات مديري الملفات:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>وضع الفصل: تُحفَظ الصور في DIR وتُفتح منه فقط؛
يشغّل --no-quit و--no-print و--fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>الخروج وإغلاق النافذة لا يفعلان شيئًا؛ Ctrl+Alt+Shift+Q للخروج.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>أوامر الطباعة مخفية.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>النافذة تملأ الشاشة كلها.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>الاستخدام: glimmerix --export-bmp PICTURE.glim OUT.bmp
           glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N من 1 إلى 8)
           glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE من 16 إلى 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>مع --export-png يتكرر كل بكسل N x N مرة (N من 1 إلى 8)، للملصقات:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 هي الصورة نفسها: الكتابة هناك ستستبدل الصورة.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>بلا أصوات، مهما كان اختيار عرض &gt; الأصوات.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>مع --export-png تتوهج الأوتاد كما في عرض الأضواء، ويفيض ضوؤها
في الظلام من حولها:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: يحتاج --slideshow إلى مجلد: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 ليس مجلدًا يستطيع Glimmerix قراءته.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>عرض الأضواء وحده، لكل صورة في DIR، الأحدث
أولًا، نحو 6 ثوانٍ لكل صورة؛ ينتهي بعد الأخيرة:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>جديد من دليل</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>لا توجد صور دليل.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>تعذرت قراءة صورة الدليل %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>مساعدة Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>استمتع بوقتك!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>مرحبًا! Glimmerix سهل جدًا. كل ما تحتاجه هو خيالك! اختر لونًا من شريط الألوان وابدأ الرسم!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>بالـ X الأحمر تنزع الأوتاد. هل انتهيت؟ انقر على المصباح: ينطفئ الضوء وتضيء رسمتك!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>يمكنك حفظ رسمتك. انقر على قائمة ملف ثم على حفظ. وبعدها يمكنك فتحها من جديد.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>يمكنك أيضًا حفظ رسمتك كصورة. ويمكنك إرسالها إلى أصدقائك!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>الصورة تُظهر رسمتك وهي تضيء في الظلام. انقر على ملف ثم على حفظ كصورة نقطية.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>أوه، وتد في المكان الخطأ؟ انقر على السهم الذي يشير إلى الوراء، أو اضغط Ctrl+Z، فيختفي. والسهم الذي يشير إلى الأمام، أو Ctrl+Y، يعيده من جديد.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>يمكنك الرسم بلوحة المفاتيح أيضًا! تنقّل على اللوح بمفاتيح الأسهم واضغط مفتاح المسافة لتضع وتدًا. المفاتيح من 1 إلى 8 تختار لونًا، و9 يختار X الأحمر.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>أهم شيء: استمتع! تخيّل رسومات جميلة!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>عندما تنطفئ الأضواء، اضغط مفتاح المسافة فتتلألأ الأوتاد أو تصنع موجة أو تضيء واحدًا تلو الآخر؛ عرض الأضواء في قائمة عرض يختار كيف تبدأ.  عرض كل الصور في قائمة ملف يعرض كل الصور في مجلدك، واحدة تلو الأخرى!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>في قائمة أدوات طرق أخرى للرسم: تعبئة وخط ومستطيل وقطع ناقص، وحروف لتكتب اسمك بالأوتاد. مرآة في قائمة عرض ترسم كل شيء مرتين، وجديد من دليل في قائمة ملف يعطيك صورة لتتبعها!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;جديد	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;فتح...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;حفظ	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>حفظ كصورة &amp;نقطية	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>ملف حديث</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>شريط الأ&amp;دوات</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط ال&amp;حالة</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;حول Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;طباعة...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>م&amp;عاينة الطباعة</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;تراجع	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>إ&amp;عادة	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;نسخ	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>شريط الأ&amp;لوان</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>م&amp;ساعدة	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;تكبير	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>ت&amp;صغير	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>الحجم ال&amp;فعلي	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>الأص&amp;وات</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;ثابت</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;تلألؤ</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;موجة</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;واحدًا تلو الآخر</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>&amp;عرض الأضواء</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>جديد من &amp;دليل...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>إزالة ال&amp;دليل</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>عرض &amp;كل الصور</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>شريط ال&amp;رسم</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>إي&amp;قاف</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;يمين ويسار</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>أ&amp;على وأسفل</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;أربعة اتجاهات</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>الأ&amp;وتاد	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>تع&amp;بئة	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;خط	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>م&amp;ستطيل	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;قطع ناقص	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>ح&amp;روف	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;مرآة</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>لا توجد صور في مجلد الفصل بعد.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>ابدأ رسمة جديدة
جديد</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>افتح رسمة محفوظة
فتح</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>احفظ الرسمة
حفظ</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>احفظ الرسمة باسم جديد
حفظ باسم</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>احفظ هذه الرسمة كصورة نقطية بأوتاد مضيئة.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>افتح هذه الرسمة</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>الخروج من البرنامج؛ يسأل عن الحفظ أولًا
خروج</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>إظهار شريط الأدوات أو إخفاؤه
شريط الأدوات</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>إظهار شريط الحالة أو إخفاؤه
شريط الحالة</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر
حول</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>وتد أحمر
أحمر</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>وتد أزرق
أزرق</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>وتد أخضر
أخضر</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>وتد أصفر
أصفر</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>وتد برتقالي
برتقالي</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>وتد فيروزي
فيروزي</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>وتد بنفسجي
بنفسجي</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>وتد شفاف
شفاف</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>نزع الأوتاد
حذف</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>تحديد الأوتاد
تحديد</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>تشغيل Glimmerix
تشغيل</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>طباعة الرسمة
طباعة</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغيير الطابعة وخيارات الطباعة
إعداد الطباعة</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>عرض صفحات كاملة
معاينة الطباعة</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>التراجع عن آخر خطوة
تراجع</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>إعادة الخطوة التي تراجعت عنها
إعادة</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>نسخ هذه الصورة بأوتادها المضيئة إلى الحافظة
نسخ</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>إظهار شريط الألوان أو إخفاؤه
شريط الألوان</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>عرض اللوح أكبر
تكبير</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>عرض اللوح أصغر
تصغير</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>عرض اللوح بحجمه الفعلي
الحجم الفعلي</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>تشغيل الأصوات أو إيقافها
الأصوات</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>عرض الرسمة المضيئة ثابتة
ثابت</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>اجعل كل وتد في الرسمة المضيئة يتلألأ وحده
تلألؤ</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>مرّر موجة من الضوء عبر الرسمة المضيئة
موجة</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>أضئ الأوتاد واحدًا تلو الآخر بالترتيب الذي وُضعت به
واحدًا تلو الآخر</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>ابدأ صورة جديدة فوق صورة دليل لتتبعها
جديد من دليل</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>أزل حلقات الدليل عن اللوحة
إزالة الدليل</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>عرض كل صورة في هذا المجلد والأضواء مطفأة، واحدة تلو الأخرى
عرض كل الصور</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>إظهار شريط الرسم أو إخفاؤه
شريط الرسم</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>الرسم بلا مرآة
بلا مرآة</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>تكرار كل ما يُرسم معكوسًا من اليسار إلى اليمين
يمين ويسار</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>تكرار كل ما يُرسم معكوسًا من الأعلى إلى الأسفل
أعلى وأسفل</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>تكرار كل ما يُرسم في زوايا اللوحة الأربع
أربعة اتجاهات</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>وضع وتد واحد أو نزعه في كل مرة
الأوتاد</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>تعبئة منطقة من الثقوب أو الأوتاد المتشابهة بنقرة واحدة
تعبئة</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>رسم خط مستقيم: اضغط واسحب ثم أفلت
خط</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>رسم مستطيل: اضغط واسحب ثم أفلت؛ مع Shift يصبح مربعًا
مستطيل</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>رسم قطع ناقص: اضغط واسحب ثم أفلت؛ مع Shift يصبح دائرة
قطع ناقص</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>انقر ثقبًا ثم اكتب حروفًا من الأوتاد
حروف</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>أُغلق Glimmerix فجأة. هل تريد استعادة الرسمة التي كنت ترسمها؟</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>أُزيلت إدخالات النظام وحُذف ملف INI (إن وُجد).</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>حدث خطأ أثناء حفظ الصورة النقطية!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>صورة نقطية (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>لم يحدث أي خطأ.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>حدث خطأ غير معروف أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>لم يُعثر على %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>يحتوي %1 على مسار غير صالح.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>تعذّر فتح %1 لأن عدد الملفات المفتوحة كبير جدًا.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>رُفض الوصول إلى %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>ارتبط مقبض ملف غير صالح بـ %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>تعذّرت إزالة %1 لأنه المجلد الحالي.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>تعذّر إنشاء %1 لأن المجلد ممتلئ.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>فشل الانتقال داخل %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>أُبلغ عن خطأ في العتاد أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>حدث انتهاك للمشاركة أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>حدث انتهاك للقفل أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>القرص ممتلئ أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>جرت محاولة للوصول إلى %1 بعد نهايته.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>تنسيق ملف غير متوقع.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>تعذّر فتح المستند.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>تعذّر حفظ المستند.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>لا توجد طابعة مثبّتة، لذا لا يمكن طباعة الرسمة.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>لا توجد طابعة باسم &quot;%1&quot;، لذا لا يمكن طباعة الرسمة.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>لا شيء للطباعة: اكتب مسار رسمة بعد -p أو -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>ملفات Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>موضع الفأرة</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>هل تريد حفظ التغييرات في %1؟</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>تعذّر إنشاء مستند فارغ.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>تعذّرت طباعة المستند.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>حول Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>كتبه مطوّرو Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>برنامج حر بترخيص MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>شريط الألوان</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>حفظ كصورة نقطية</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 مجلد وليس صورة.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>الرسمات الأقدم غير المحفوظة موجودة في المجلد %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>أُغلق Glimmerix فجأة، لكن تعذّرت قراءة الرسمة التي كنت ترسمها. إنها محفوظة في المجلد %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix الإصدار %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>حدث خطأ أثناء حفظ الصورة النقطية! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 أنبوب أو جهاز أو مقبس وليس صورة.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>اسم الصورة فارغ.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>لم يُعثر على مجلد %1.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>الاسم %1 طويل جدًا.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 موجود على نظام ملفات للقراءة فقط.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>لا يوجد برنامج يقرأ من %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>تنسيق ملف غير متوقع. %1 ليس صورة Glimmerix أو أنه تالف.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>عرض الأضواء: ثابت</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>عرض الأضواء: تلألؤ</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>عرض الأضواء: موجة</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>عرض الأضواء: واحدًا تلو الآخر</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>لا توجد صور لعرضها في %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
</context>
</TS>
