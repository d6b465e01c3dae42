<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>赤いペグ</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>青いペグ</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>緑のペグ</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>黄色いペグ</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>オレンジのペグ</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>水色のペグ</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>紫のペグ</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>透明なペグ</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>空いている穴</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>%1 列目、%2 行目</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>赤い輪</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>青い輪</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>緑の輪</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>黄色い輪</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>オレンジの輪</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>水色の輪</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>紫の輪</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>透明な輪</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>使えるのはクラスのフォルダー %1 だけです。</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>このコンピューターでは印刷がオフになっています。</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>クラスのフォルダー %1 がありません。</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>クラスのフォルダー %1 はファイルで、フォルダーではありません。</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>クラスのフォルダー %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>クラスのフォルダー %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>ウィンドウを開かずに、PICTURE.glim の光る絵を OUT.bmp に書き出します:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>同じ 641x481 ピクセルを PNG 画像で書き出します:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: 子ども向けのペグボードお絵かきプログラム。

  glimmerix [picture]                  絵を開く
  glimmerix -p picture                 印刷して終わる
  glimmerix -pt picture printer driver port
                                       プリンター printer で印刷する
  glimmerix -Unregister                ファイルの種類の登録と設定を消す</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>開く絵 (.glim)。</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: 不明なオプション %1; 使い方: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>光った絵を SIZE x SIZE ピクセル (16 から 1024) に収まるように縮小します。
641x481 より大きくはなりません。ファイルマネージャーのプレビュー用です:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>クラスモード: 絵は DIR にだけ保存し、DIR からだけ開きます。
--no-quit、--no-print、--fullscreen もオンになります。</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>終了やウィンドウを閉じる操作は何もしません。Ctrl+Alt+Shift+Q で抜けられます。</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>印刷のコマンドを隠します。</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>ウィンドウが画面いっぱいに広がります。</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>使い方: glimmerix --export-bmp PICTURE.glim OUT.bmp
        glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N は 1 から 8)
        glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE は 16 から 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>--export-png で、各ピクセルを N x N 回くり返します (N は 1 から 8)。ポスター用:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 は絵そのものです。そこに書き込むと絵が上書きされてしまいます。</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>表示 &gt; サウンド の設定にかかわらず、音を出しません。</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>--export-png で、ライトショーのようにペグが光り、その光がまわりの
暗がりにあふれます:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow にはフォルダーが必要です: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 は Glimmerix が読めるフォルダーではありません。</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>DIR のすべての絵をライトショーだけで、新しい順に
それぞれ約 6 秒ずつ見せます。最後の絵のあとで終わります:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>ガイドから新規作成</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>ガイドの絵がありません。</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>ガイドの絵 %1 を読み込めません。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Glimmerix のヘルプ</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>たのしんでね!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>こんにちは! Glimmerix はとてもかんたん。いるのは きみの そうぞうりょく だけ! いろのバーから いろを えらんで かきはじめよう!</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>あかい X で ペグを ぬけるよ。できあがったら でんきゅうを クリック。あかりが きえて きみの えが ひかるよ!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>えは ほぞんできるよ。「ファイル」メニューの「上書き保存」を クリックしてね。あとで また ひらけるよ。</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>えを しゃしんとして ほぞんする こともできるよ。ともだちに おくれるね!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>しゃしんには くらやみで ひかる きみの えが うつるよ。「ファイル」の「ビットマップで保存」を クリックしてね。</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>あれっ、ペグを ちがう ところに さしちゃった? うしろむきの やじるしを クリックするか Ctrl+Z を おすと きえるよ。まえむきの やじるしか Ctrl+Y で また もどってくるよ。</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>キーボードでも かけるよ! やじるしキーで ボードの うえを うごいて、スペースキーで ペグを さそう。1 から 8 の キーで いろを えらんで、9 は あかい X だよ。</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>いちばん だいじなのは たのしむこと! すてきな えを かんがえてね!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>でんきが きえているとき スペースキーを おすと、ペグが きらきらしたり、なみに なったり、ひとつずつ ついたりするよ。ひょうじ メニューの ライトショーで はじめかたを えらべるよ。ファイル メニューの すべての絵を表示で、フォルダーの 絵を ぜんぶ じゅんばんに みられるよ!</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>ツール メニューには ほかの かきかたも あるよ: 塗りつぶし、直線、四角形、楕円、そして 文字で ペグの なまえが かけるよ。表示 メニューの ミラーは ぜんぶ 2かい かいてくれるし、ファイル メニューの ガイドから新規作成で なぞる えが でてくるよ!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新規(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>上書き保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>ビットマップで保存(&amp;B)	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータスバー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>Glimmerix について(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>印刷(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>やり直し(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>コピー(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>カラーバー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>ヘルプ(&amp;H)	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>拡大(&amp;I)	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>縮小(&amp;O)	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>実際のサイズ(&amp;A)	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>サウンド(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>そのまま(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>きらきら(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>ウェーブ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>ひとつずつ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>ライトショー(&amp;L)</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>ガイドから新規作成(&amp;G)...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>ガイドを削除(&amp;G)</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>すべての絵を表示(&amp;W)</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>描画ツールバー(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>オフ(&amp;O)</translation>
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
        <translation>四方向(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>ペグ(&amp;P)	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>塗りつぶし(&amp;F)	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>直線(&amp;L)	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>四角形(&amp;R)	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>楕円(&amp;E)	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>文字(&amp;T)	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>ミラー(&amp;M)</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>クラスのフォルダーには、まだ絵がありません。</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>新しい絵をはじめます
新規</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>保存した絵を開きます
開く</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>絵を保存します
上書き保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>絵に新しい名前を付けて保存します
名前を付けて保存</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>ペグを光らせたこの絵をビットマップで保存します。</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>この絵を開きます</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>プログラムを終了します。先に保存するか聞きます
終了</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>ツールバーを表示または非表示にします
ツールバー</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>ステータスバーを表示または非表示にします
ステータスバー</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>プログラムの情報、バージョン、著作権を表示します
バージョン情報</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>赤いペグ
赤</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>青いペグ
青</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>緑のペグ
緑</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>黄色いペグ
黄色</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>オレンジのペグ
オレンジ</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>水色のペグ
水色</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>紫のペグ
紫</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>透明なペグ
透明</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>ペグをぬく
削除</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>ペグを選ぶ
選択</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Glimmerix をつける
つける</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>絵を印刷します
印刷</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>プリンターと印刷のオプションを変えます
印刷設定</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>ページ全体を表示します
印刷プレビュー</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>最後の操作を元に戻します
元に戻す</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>元に戻した操作をやり直します
やり直し</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>ペグが光ったこの絵をクリップボードにコピーします
コピー</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>カラーバーを表示または非表示にします
カラーバー</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>ボードを大きく表示します
拡大</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>ボードを小さく表示します
縮小</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>ボードを元の大きさで表示します
実際のサイズ</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>サウンドのオンとオフを切り替えます
サウンド</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>光った絵を動かさずに表示します
そのまま</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>光った絵のペグを一つ一つ別々にきらめかせます
きらきら</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>光の波を光った絵の上に流します
ウェーブ</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>ペグを差した順にひとつずつ点けます
ひとつずつ</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>なぞるためのガイドの絵の上に新しい絵を始めます
ガイドから新規作成</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>ボードからガイドの輪を取り除きます
ガイドを削除</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>このフォルダーのすべての絵を、でんきを消して順番に表示します
すべての絵を表示</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>描画ツールバーを表示または非表示にします
描画ツールバー</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>ミラーなしで描きます
ミラーなし</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>描いたものを左右に映して繰り返します
左右</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>描いたものを上下に映して繰り返します
上下</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>描いたものをボードの四隅に繰り返します
四方向</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>ペグを1本ずつさしたり、ぬいたりします
ペグ</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>同じ穴やペグが続く場所をワンクリックで塗りつぶします
塗りつぶし</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>直線を描きます: 押して、ドラッグして、離します
直線</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>四角形を描きます: 押して、ドラッグして、離します。Shift で正方形
四角形</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>楕円を描きます: 押して、ドラッグして、離します。Shift で円
楕円</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>穴をクリックして、ペグの文字を打ちます
文字</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix が突然終了しました。かいていた絵を元に戻しますか?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>システムの登録を取り除き、INI ファイル (あれば) を削除しました。</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>ビットマップの保存中にエラーが起きました!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>エラーは起きていません。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に不明なエラーが起きました。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 のパスが正しくありません。</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>開いているファイルが多すぎるため、%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 に無効なファイルハンドルが関連付けられていました。</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 は現在のフォルダーなので削除できませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>フォルダーがいっぱいなので %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1 でのシークに失敗しました</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 へのアクセス中にハードウェアのエラーが報告されました。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に共有違反が起きました。</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 へのアクセス中にロック違反が起きました。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 へのアクセス中にディスクがいっぱいになりました。</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1 の終わりを越えてアクセスしようとしました。</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>予期しないファイル形式です。</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>ドキュメントを開けませんでした。</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>ドキュメントを保存できませんでした。</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>プリンターがインストールされていないため、絵を印刷できません。</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>「%1」という名前のプリンターがないため、絵を印刷できません。</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>印刷するものがありません: -p または -pt の後に絵のパスを指定してください。</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Glimmerix ファイル (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>マウスの位置</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>空のドキュメントを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>ドキュメントを印刷できませんでした。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Glimmerix について</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Glimmerix の開発者が作りました</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>MIT ライセンスのフリーソフトウェア</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>カラーバー</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>ビットマップで保存</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 はフォルダーです。絵ではありません。</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>保存していない古い絵は、フォルダー %1 にしまってあります。</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix が突然終了しましたが、かいていた絵を読み込めませんでした。絵はフォルダー %1 にしまってあります。</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix バージョン %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>ビットマップの保存中にエラーが起きました! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 はパイプ、デバイス、またはソケットです。絵ではありません。</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>絵の名前が空です。</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>%1 のフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>名前 %1 が長すぎます。</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 は読み取り専用のファイルシステム上にあります。</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>%1 から読み取っているプログラムがありません。</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>予期しないファイル形式です。%1 は Glimmerix の絵ではないか、壊れています。</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>ライトショー: そのまま</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>ライトショー: きらきら</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>ライトショー: ウェーブ</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>ライトショー: ひとつずつ</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>%1 には表示できる絵がありません。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
</context>
</TS>
