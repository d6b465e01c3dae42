<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>红色钉子</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>蓝色钉子</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>绿色钉子</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>黄色钉子</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>橙色钉子</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>青色钉子</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>紫色钉子</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>透明钉子</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>空孔</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>钉板</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>红色圆环</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>蓝色圆环</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>绿色圆环</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>黄色圆环</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>橙色圆环</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>青色圆环</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>紫色圆环</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>透明圆环</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>只能使用班级文件夹 %1。</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>这台电脑已关闭打印功能。</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>班级文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>班级文件夹 %1 是一个文件，不是文件夹。</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>无法读取班级文件夹 %1。</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>无法写入班级文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>不打开窗口，把 PICTURE.glim 的发光图画写入 OUT.bmp：
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>同样的 641x481 像素，保存为 PNG 图片：
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix：给小朋友用的彩钉画板程序。

  glimmerix [picture]                  打开一幅画
  glimmerix -p picture                 打印后退出
  glimmerix -pt picture printer driver port
                                       在打印机 printer 上打印
  glimmerix -Unregister                删除文件类型的注册和设置</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>要打开的图画（.glim）。</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix：未知选项 %1；用法：%2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>点亮的图片，缩小到 SIZE x SIZE 像素以内（16 到 1024），
不超过 641x481，用作文件管理器的预览：
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>课堂模式：图画只保存在 DIR 中，也只从 DIR 打开；
同时开启 --no-quit、--no-print 和 --fullscreen。</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>“退出”和关闭窗口都不起作用；按 Ctrl+Alt+Shift+Q 离开。</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>隐藏打印命令。</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>窗口占满整个屏幕。</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>用法：glimmerix --export-bmp PICTURE.glim OUT.bmp
      glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 为 1 到 8)
      glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 为 16 到 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>配合 --export-png，每个像素重复成 N x N 个（N 为 1 到 8），用于海报：
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 就是这张图片本身：写到那里会覆盖这张图片。</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>不播放声音，无论 查看 &gt; 声音 如何设置。</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>配合 --export-png，钉子会像灯光秀里一样发光，光芒
洒进周围的黑暗：
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix：--slideshow 需要一个文件夹：%1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 不是 Glimmerix 能读取的文件夹。</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>只放灯光秀：DIR 里的每幅图画，最新的在前，
每幅约 6 秒；最后一幅之后结束：
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>从引导图新建</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>没有引导图。</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>无法读取引导图 %1。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Glimmerix 帮助</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>玩得开心！</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>你好！Glimmerix 非常简单。你只需要想象力！从颜色栏里选一种颜色，开始画吧！</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>用红色的 X 可以拔掉钉子。画好了吗？点一下灯泡：灯关了，你的画就亮起来啦！</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>你可以保存你的画。点“文件”菜单，再点“保存”。以后还能再打开它。</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>你也可以把画存成一张照片，发给你的好朋友看！</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>照片上是你的画在黑暗里发光的样子。点“文件”，再点“另存为位图”。</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>哎呀，钉子插错地方了？点一下朝后的箭头，或者按 Ctrl+Z，它就不见了。点朝前的箭头，或者按 Ctrl+Y，它又回来了。</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>你也可以用键盘画画！用方向键在板上走来走去，按空格键插上一颗钉子。数字键 1 到 8 选颜色，9 选红色的 X。</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>最重要的是：玩得开心！想出好多漂亮的画吧！</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>关灯以后按空格键，钉子会闪烁、变成波浪，或者一颗一颗地亮起来；查看菜单里的灯光秀可以选它们怎么开始。文件菜单里的显示所有图画会把你文件夹里的图画一幅接一幅地放给你看！</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>工具菜单里还有更多画法：填充、直线、矩形、椭圆，还有用钉子写出你名字的文字。查看菜单里的镜像会把一切画两遍，文件菜单里的从引导图新建会给你一张可以照着插的图！</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新建(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>打开(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>另存为位图(&amp;B)	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>关于 Glimmerix(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>打印(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>撤销(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>重做(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>复制(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>颜色栏(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>帮助(&amp;H)	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>放大(&amp;I)	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>缩小(&amp;O)	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>实际大小(&amp;A)	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>声音(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>静止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>闪烁(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>波浪(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>逐个点亮(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>灯光秀(&amp;L)</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>从引导图新建(&amp;G)...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>移除引导图(&amp;G)</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>显示所有图画(&amp;W)</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>绘图工具栏(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>左右(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>上下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>四向(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>钉子(&amp;P)	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>填充(&amp;F)	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>直线(&amp;L)	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>矩形(&amp;R)	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>椭圆(&amp;E)	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>文字(&amp;T)	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>镜像(&amp;M)</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>班级文件夹里还没有图画。</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>新建一幅画
新建</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开保存过的画
打开</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存这幅画
保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>用新名字保存这幅画
另存为</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>把这幅画存成位图，钉子都亮着。</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开这幅画</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出程序；会先问你要不要保存
退出</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>显示或隐藏工具栏
工具栏</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>显示或隐藏状态栏
状态栏</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>红色钉子
红色</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>蓝色钉子
蓝色</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>绿色钉子
绿色</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>黄色钉子
黄色</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>橙色钉子
橙色</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>青色钉子
青色</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>紫色钉子
紫色</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>透明钉子
透明</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>拔掉钉子
删除</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>选择钉子
选择</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>点亮 Glimmerix
点亮</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印这幅画
打印</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>更改打印机和打印选项
打印设置</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤销上一步操作
撤销</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>重做刚才撤销的操作
重做</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>把这幅钉子点亮的图片复制到剪贴板
复制</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>显示或隐藏颜色栏
颜色栏</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>把钉板显示得大一些
放大</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>把钉板显示得小一些
缩小</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>按钉板本来的大小显示
实际大小</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>打开或关闭声音
声音</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>让点亮的图片静止显示
静止</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>让点亮图片中的每个钉子各自闪烁
闪烁</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>让一道光波扫过点亮的图片
波浪</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>按插入的顺序逐个点亮钉子
逐个点亮</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>在要照着做的引导图上开始一幅新图画
从引导图新建</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>从板上移除引导图的圆环
移除引导图</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>关上灯，一幅接一幅地显示这个文件夹里的每幅图画
显示所有图画</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>显示或隐藏绘图工具栏
绘图工具栏</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>不用镜像绘图
关闭镜像</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>把画的每样东西左右镜像重复一遍
左右</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>把画的每样东西上下镜像重复一遍
上下</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>把画的每样东西在板子的四个角重复一遍
四向</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>一次插上或拔掉一个钉子
钉子</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>单击一下就填满一片相同的孔或钉子
填充</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>画一条直线：按下、拖动、松开
直线</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>画一个矩形：按下、拖动、松开；按住 Shift 画正方形
矩形</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>画一个椭圆：按下、拖动、松开；按住 Shift 画圆
椭圆</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>点一个孔，然后用钉子打字
文字</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix 意外关闭了。要找回你刚才在画的画吗？</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>系统中的注册项已删除，INI 文件（如果有）也已删除。</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>保存位图时出错了！</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>没有发生错误。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>访问 %1 时发生未知错误。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 包含无效的路径。</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>无法打开 %1，因为打开的文件太多。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>拒绝访问 %1。</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 关联了无效的文件句柄。</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>无法删除 %1，因为它是当前文件夹。</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>无法创建 %1，因为文件夹已满。</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>在 %1 中定位失败</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>访问 %1 时报告了硬件错误。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>访问 %1 时发生共享冲突。</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>访问 %1 时发生锁定冲突。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>访问 %1 时磁盘已满。</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>试图越过 %1 的末尾进行访问。</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>意外的文件格式。</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>无法打开文档。</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>无法保存文档。</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>没有安装打印机，所以无法打印这幅画。</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>没有名为“%1”的打印机，所以无法打印这幅画。</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>没有可打印的内容：请在 -p 或 -pt 后面写上图画的路径。</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Glimmerix 文件 (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>无法创建空文档。</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>无法打印文档。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>关于 Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>由 Glimmerix 开发者编写</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>采用 MIT 许可证的自由软件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>颜色栏</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>另存为位图</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 是文件夹，不是图片。</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>较早的未保存的画放在文件夹 %1 中。</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix 意外关闭了，但无法读取你刚才在画的画。它放在文件夹 %1 中。</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix 版本 %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>保存位图时出错了！%1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 是管道、设备或套接字，不是图片。</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>图片名称为空。</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>找不到 %1 所在的文件夹。</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>名称 %1 太长了。</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 位于只读文件系统上。</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>没有程序在读取 %1。</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>意外的文件格式。%1 不是 Glimmerix 图片，或者已损坏。</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>灯光秀：静止</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>灯光秀：闪烁</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>灯光秀：波浪</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>灯光秀：逐个点亮</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>%1 里没有可以显示的图画。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
</TS>
