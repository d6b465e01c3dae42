<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Clavija roja</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Clavija azul</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Clavija verde</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Clavija amarilla</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Clavija naranja</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Clavija turquesa</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Clavija morada</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Clavija transparente</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Agujero vacío</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>anillo rojo</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anillo azul</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>anillo verde</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>anillo amarillo</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>anillo naranja</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>anillo turquesa</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>anillo morado</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>anillo transparente</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Solo se puede usar la carpeta de la clase %1.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>La impresión está desactivada en este equipo.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>La carpeta de la clase %1 no existe.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>La carpeta de la clase %1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>No se puede leer la carpeta de la clase %1.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>No se puede escribir en la carpeta de la clase %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Escribe la imagen encendida de PICTURE.glim en OUT.bmp sin abrir ninguna ventana:
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>Lo mismo como imagen PNG, con los mismos 641x481 píxeles:
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix: un programa para dibujar con clavijas de colores, para niños.

  glimmerix [picture]                  abrir un dibujo
  glimmerix -p picture                 imprimirlo y salir
  glimmerix -pt picture printer driver port
                                       imprimirlo en printer
  glimmerix -Unregister                quitar el registro del tipo de archivo y los ajustes</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Un dibujo (.glim) para abrir.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix: opción desconocida %1; uso: %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>La imagen encendida, reducida para caber en SIZE x SIZE píxeles (de 16 a 1024),
nunca mayor que 641x481, para las vistas previas de los gestores de archivos:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Modo clase: los dibujos se guardan y se abren solo en DIR;
activa --no-quit, --no-print y --fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Salir y cerrar la ventana no hacen nada; Ctrl+Alt+Mayús+Q sale.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Las órdenes de impresión están ocultas.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>La ventana ocupa toda la pantalla.</translation>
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
        <translation>Con --export-png, cada píxel se repite N x N veces (N de 1 a 8), para carteles:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 es el propio dibujo: escribir ahí sobrescribiría el dibujo.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Sin sonidos, diga lo que diga Ver &gt; Sonidos.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Con --export-png, las clavijas brillan como en el espectáculo de luces y su luz
se derrama en la oscuridad a su alrededor:
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix: --slideshow necesita una carpeta: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 no es una carpeta que Glimmerix pueda leer.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Solo el espectáculo de luces, con cada dibujo de DIR, el más
nuevo primero, unos 6 segundos cada uno; acaba tras el último:
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Nuevo desde una guía</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>No hay imágenes guía.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>No se puede leer la imagen guía %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Ayuda de Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>¡Que te diviertas!</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>¡Hola! Glimmerix es muy fácil. ¡Solo necesitas tu imaginación! Elige un color en la barra de colores y empieza a dibujar.</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Con la X roja quitas las clavijas. ¿Ya terminaste? Haz clic en la bombilla: ¡se apaga la luz y tu dibujo brilla!</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Puedes guardar tu dibujo. Haz clic en el menú Archivo y luego en Guardar. Después podrás abrirlo otra vez.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>También puedes guardar tu dibujo como una foto. ¡Se la puedes mandar a tus amigos!</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>La foto muestra tu dibujo brillando en la oscuridad. Haz clic en Archivo y luego en Guardar como mapa de bits.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>¡Uy! ¿Una clavija en el sitio equivocado? Haz clic en la flecha que apunta hacia atrás, o pulsa Ctrl+Z, y se quita. La flecha que apunta hacia adelante, o Ctrl+Y, la vuelve a poner.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>¡También puedes dibujar con el teclado! Muévete por el tablero con las flechas y pulsa Espacio para poner una clavija. Las teclas del 1 al 8 eligen un color y el 9 elige la X roja.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>Lo más importante: ¡diviértete! ¡Inventa dibujos muy bonitos!</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Con las luces apagadas, pulsa Espacio y las clavijas destellan, hacen una ola o se encienden una a una; Espectáculo de luces en el menú Ver elige cómo empiezan.  Mostrar todos los dibujos en el menú Archivo enseña todos los dibujos de tu carpeta, uno tras otro.</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>El menú Herramientas tiene más formas de dibujar: Rellenar, Línea, Rectángulo, Elipse y Letras, para escribir tu nombre con clavijas.  Espejo, en el menú Ver, lo dibuja todo dos veces, ¡y Nuevo desde una guía, en el menú Archivo, te da un dibujo para seguir!</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Guardar como &amp;mapa de bits	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>&amp;Acerca de Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rehacer	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>Barra de &amp;colores</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>A&amp;yuda	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Ampliar	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>&amp;Reducir	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>&amp;Tamaño real	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Quieto</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Destellos</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Ola</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Una tras otra</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Espectáculo de &amp;luces</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Nuevo desde una g&amp;uía...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>&amp;Quitar guía</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>Mostrar &amp;todos los dibujos</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>Barra de &amp;dibujo</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Izquierda y derecha</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Arriba y abajo</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Cuatro lados</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Clavijas	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Rellenar	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Línea	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>Rec&amp;tángulo	R</translation>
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
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>Es&amp;pejo</translation>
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
        <translation>Todavía no hay dibujos en la carpeta de la clase.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Empezar un dibujo nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un dibujo guardado
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el dibujo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guardar el dibujo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Guardar este dibujo como mapa de bits, con las clavijas encendidas.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este dibujo</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Salir del programa; antes pregunta si quieres guardar
Salir</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostrar u ocultar la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar información del programa, versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Clavija roja
Rojo</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Clavija azul
Azul</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Clavija verde
Verde</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Clavija amarilla
Amarillo</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Clavija naranja
Naranja</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Clavija turquesa
Turquesa</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Clavija morada
Morado</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Clavija transparente
Transparente</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Quitar clavijas
Borrar</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Elegir clavijas
Elegir</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Encender Glimmerix
Encender</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir el dibujo
Imprimir</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar páginas completas
Vista previa de impresión</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehacer la acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Copiar este dibujo con las clavijas encendidas al portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Mostrar u ocultar la barra de colores
Barra de colores</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Ver el tablero más grande
Ampliar</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Ver el tablero más pequeño
Reducir</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Ver el tablero a su tamaño real
Tamaño real</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Activar o desactivar los sonidos
Sonidos</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Mostrar el dibujo encendido quieto
Quieto</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Hacer que cada clavija del dibujo encendido destelle a su aire
Destellos</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Pasar una ola de luz por el dibujo encendido
Ola</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Encender las clavijas una tras otra, en el orden en que se pusieron
Una tras otra</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Empieza una imagen nueva sobre una imagen guía para seguirla
Nuevo desde una guía</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Quita del tablero los anillos de la guía
Quitar guía</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Mostrar cada dibujo de esta carpeta con las luces apagadas, uno tras otro
Mostrar todos los dibujos</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Mostrar u ocultar la barra de dibujo
Barra de dibujo</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Dibujar sin espejo
Sin espejo</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Repetir todo lo dibujado reflejado de izquierda a derecha
Izquierda y derecha</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Repetir todo lo dibujado reflejado de arriba abajo
Arriba y abajo</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Repetir todo lo dibujado en las cuatro esquinas del tablero
Cuatro lados</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Poner o quitar una clavija cada vez
Clavijas</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Rellenar con un clic una zona de agujeros o clavijas iguales
Rellenar</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Dibujar una línea recta: pulsar, arrastrar y soltar
Línea</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Dibujar un rectángulo: pulsar, arrastrar y soltar; con Mayús, un cuadrado
Rectángulo</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Dibujar una elipse: pulsar, arrastrar y soltar; con Mayús, un círculo
Elipse</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Hacer clic en un agujero y escribir letras de clavijas
Letras</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix se cerró de repente. ¿Quieres recuperar el dibujo que estabas haciendo?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Se quitaron las entradas del sistema y se borró el archivo INI (si existía).</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>¡Hubo un error al guardar el mapa de bits!</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>No se produjo ningún error.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Había un identificador de archivo no válido asociado a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>No se pudo quitar %1 porque es la carpeta actual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>No se pudo crear %1 porque la carpeta está llena.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Falló el desplazamiento en %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Se informó de un error de hardware al acceder a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de bloqueo al acceder a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Se intentó acceder a %1 más allá de su final.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>No hay ninguna impresora instalada, así que no se puede imprimir el dibujo.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>No hay ninguna impresora llamada «%1», así que no se puede imprimir el dibujo.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Nada que imprimir: indica la ruta de un dibujo después de -p o -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Archivos de Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Posición del ratón</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>No se pudo imprimir el documento.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>Acerca de Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Hecho por el equipo de Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barra de colores</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Guardar como mapa de bits</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 es una carpeta, no un dibujo.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Los dibujos más antiguos sin guardar se conservan en la carpeta %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix se cerró de repente, pero no se puede leer el dibujo que estabas haciendo. Se conserva en la carpeta %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix versión %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>¡Hubo un error al guardar el mapa de bits! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 es una tubería, un dispositivo o un socket, no un dibujo.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>El nombre del dibujo está vacío.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>No se encontró la carpeta de %1.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>El nombre %1 es demasiado largo.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 está en un sistema de archivos de solo lectura.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Ningún programa está leyendo de %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Formato de archivo inesperado. %1 no es un dibujo de Glimmerix o está dañado.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Espectáculo de luces: quieto</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Espectáculo de luces: destellos</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Espectáculo de luces: ola</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Espectáculo de luces: una tras otra</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>No hay dibujos que mostrar en %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
</TS>
