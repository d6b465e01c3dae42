<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Red peg</source>
        <translation>Picot rouge</translation>
    </message>
    <message>
        <source>Blue peg</source>
        <translation>Picot bleu</translation>
    </message>
    <message>
        <source>Green peg</source>
        <translation>Picot vert</translation>
    </message>
    <message>
        <source>Yellow peg</source>
        <translation>Picot jaune</translation>
    </message>
    <message>
        <source>Orange peg</source>
        <translation>Picot orange</translation>
    </message>
    <message>
        <source>Aqua peg</source>
        <translation>Picot turquoise</translation>
    </message>
    <message>
        <source>Purple peg</source>
        <translation>Picot violet</translation>
    </message>
    <message>
        <source>Clear peg</source>
        <translation>Picot transparent</translation>
    </message>
    <message>
        <source>Empty hole</source>
        <translation>Trou vide</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name, then its guide&apos;s ring: Empty hole, red ring</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>red ring</source>
        <translation>anneau rouge</translation>
    </message>
    <message>
        <source>blue ring</source>
        <translation>anneau bleu</translation>
    </message>
    <message>
        <source>green ring</source>
        <translation>anneau vert</translation>
    </message>
    <message>
        <source>yellow ring</source>
        <translation>anneau jaune</translation>
    </message>
    <message>
        <source>orange ring</source>
        <translation>anneau orange</translation>
    </message>
    <message>
        <source>aqua ring</source>
        <translation>anneau turquoise</translation>
    </message>
    <message>
        <source>purple ring</source>
        <translation>anneau violet</translation>
    </message>
    <message>
        <source>clear ring</source>
        <translation>anneau transparent</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>Only the class folder %1 can be used.</source>
        <translation>Seul le dossier de la classe %1 peut être utilisé.</translation>
    </message>
    <message>
        <source>Printing is turned off on this computer.</source>
        <translation>L&apos;impression est désactivée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The class folder %1 does not exist.</source>
        <translation>Le dossier de la classe %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The class folder %1 is a file, not a folder.</source>
        <translation>Le dossier de la classe %1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be read.</source>
        <translation>Le dossier de la classe %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier de la classe %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the lit picture of PICTURE.glim to OUT.bmp without opening a window:
glimmerix --export-bmp PICTURE.glim OUT.bmp</source>
        <translation>Écrit l&apos;image allumée de PICTURE.glim dans OUT.bmp sans ouvrir de fenêtre :
glimmerix --export-bmp PICTURE.glim OUT.bmp</translation>
    </message>
    <message>
        <source>The same as a PNG image of the same 641x481 pixels:
glimmerix --export-png PICTURE.glim OUT.png</source>
        <translation>La même chose en image PNG, avec les mêmes 641x481 pixels :
glimmerix --export-png PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Glimmerix: a peg-board drawing program for children.

  glimmerix [picture]                  open a picture
  glimmerix -p picture                 print it and end
  glimmerix -pt picture printer driver port
                                       print it on printer
  glimmerix -Unregister                remove the file-type registration and the settings</source>
        <translation>Glimmerix : un programme de dessin à picots pour les enfants.

  glimmerix [picture]                  ouvrir une image
  glimmerix -p picture                 l&apos;imprimer puis quitter
  glimmerix -pt picture printer driver port
                                       l&apos;imprimer sur printer
  glimmerix -Unregister                retirer l&apos;enregistrement du type de fichier et les réglages</translation>
    </message>
    <message>
        <source>A picture (.glim) to open.</source>
        <translation>Une image (.glim) à ouvrir.</translation>
    </message>
    <message>
        <source>glimmerix: unknown option %1; usage: %2</source>
        <translation>glimmerix : option inconnue %1 ; utilisation : %2</translation>
    </message>
    <message>
        <source>The lit picture scaled down to fit SIZE x SIZE pixels (16 to 1024),
never larger than 641x481, for file managers&apos; previews:
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</source>
        <translation>L&apos;image allumée, réduite pour tenir dans SIZE x SIZE pixels (de 16 à 1024),
jamais plus grande que 641x481, pour les aperçus des gestionnaires de fichiers :
glimmerix --thumbnail SIZE PICTURE.glim OUT.png</translation>
    </message>
    <message>
        <source>Classroom mode: pictures are saved in and opened from DIR only;
turns on --no-quit, --no-print and --fullscreen.</source>
        <translation>Mode classe : les dessins sont enregistrés dans DIR et ouverts depuis DIR uniquement ;
active --no-quit, --no-print et --fullscreen.</translation>
    </message>
    <message>
        <source>Exit and closing the window do nothing; Ctrl+Alt+Shift+Q leaves.</source>
        <translation>Quitter et fermer la fenêtre ne font rien ; Ctrl+Alt+Maj+Q permet de sortir.</translation>
    </message>
    <message>
        <source>The print commands are hidden.</source>
        <translation>Les commandes d&apos;impression sont masquées.</translation>
    </message>
    <message>
        <source>The window fills the screen.</source>
        <translation>La fenêtre occupe tout l&apos;écran.</translation>
    </message>
    <message>
        <source>Usage: glimmerix --export-bmp PICTURE.glim OUT.bmp
       glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N 1 to 8)
       glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE 16 to 1024)
</source>
        <translation>Utilisation : glimmerix --export-bmp PICTURE.glim OUT.bmp
              glimmerix --export-png PICTURE.glim OUT.png [--scale N]   (N de 1 à 8)
              glimmerix --thumbnail SIZE PICTURE.glim OUT.png   (SIZE de 16 à 1024)
</translation>
    </message>
    <message>
        <source>With --export-png, each pixel repeated N x N times (N 1 to 8), for posters:
glimmerix --export-png PICTURE.glim OUT.png --scale 4</source>
        <translation>Avec --export-png, chaque pixel est répété N x N fois (N de 1 à 8), pour les affiches :
glimmerix --export-png PICTURE.glim OUT.png --scale 4</translation>
    </message>
    <message>
        <source>%1 is the picture itself: writing there would overwrite the picture.</source>
        <translation>%1 est le dessin lui-même : y écrire écraserait le dessin.</translation>
    </message>
    <message>
        <source>No sounds, whatever View &gt; Sounds says.</source>
        <translation>Aucun son, quoi qu&apos;indique Affichage &gt; Sons.</translation>
    </message>
    <message>
        <source>With --export-png, the pegs glow as in the lights-on show, their light
spilling into the dark around them:
glimmerix --export-png PICTURE.glim OUT.png --glow</source>
        <translation>Avec --export-png, les picots brillent comme dans le spectacle de lumière, leur lumière
se répandant dans le noir autour d&apos;eux :
glimmerix --export-png PICTURE.glim OUT.png --glow</translation>
    </message>
    <message>
        <source>glimmerix: --slideshow needs a folder: %1</source>
        <translation>glimmerix : --slideshow demande un dossier : %1</translation>
    </message>
    <message>
        <source>%1 is not a folder Glimmerix can read.</source>
        <translation>%1 n&apos;est pas un dossier que Glimmerix peut lire.</translation>
    </message>
    <message>
        <source>The lights-on show alone, of every picture in DIR, newest
first, about 6 seconds each; it ends after the last:
glimmerix --slideshow DIR</source>
        <translation>Seulement le spectacle de lumière, de chaque dessin de DIR, le plus
récent d&apos;abord, environ 6 secondes chacun ; il finit après le dernier :
glimmerix --slideshow DIR</translation>
    </message>
</context>
<context>
    <name>Guides</name>
    <message>
        <source>New from Guide</source>
        <translation>Nouveau d&apos;après un modèle</translation>
    </message>
    <message>
        <source>There are no guide pictures.</source>
        <translation>Il n&apos;y a aucun modèle.</translation>
    </message>
    <message>
        <source>The guide picture %1 cannot be read.</source>
        <translation>Impossible de lire le modèle %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Glimmerix Help</source>
        <translation>Aide de Glimmerix</translation>
    </message>
    <message>
        <source>Have a great time!</source>
        <translation>Amuse-toi bien !</translation>
    </message>
    <message>
        <source>Ok Kids... Glimmerix is really easy to use because all you need is your imagination!  Just pick a color from the color bar and begin drawing!</source>
        <translation>Coucou ! Glimmerix, c&apos;est tout facile. Il te faut juste ton imagination ! Choisis une couleur dans la barre des couleurs et commence à dessiner !</translation>
    </message>
    <message>
        <source>Use the red X to delete lights from the board.  When you&apos;re done, click the lightbulb to turn out the lights and turn on your drawing!!!</source>
        <translation>Le X rouge enlève les picots. Tu as fini ? Clique sur l&apos;ampoule : la lumière s&apos;éteint et ton dessin s&apos;allume !</translation>
    </message>
    <message>
        <source>You can save your picture as a .glim file, which Glimmerix can open again.  Do this by clicking the File menu, then clicking Save or Save As.</source>
        <translation>Tu peux enregistrer ton dessin. Clique sur le menu Fichier, puis sur Enregistrer. Tu pourras le rouvrir plus tard.</translation>
    </message>
    <message>
        <source>You can also save your drawing as a bitmap picture, which is a computer picture that you can send to your friends so that they can see your great work!</source>
        <translation>Tu peux aussi enregistrer ton dessin comme une photo. Tu peux l&apos;envoyer à tes amis !</translation>
    </message>
    <message>
        <source>When you save as a bitmap, it is a picture of your drawing with the &quot;lights off&quot;.  To Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.</source>
        <translation>La photo montre ton dessin qui brille dans le noir. Clique sur Fichier, puis sur Enregistrer en bitmap.</translation>
    </message>
    <message>
        <source>Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo it.  The arrow that points forward, or Ctrl+Y, brings it back again.</source>
        <translation>Oups, un picot au mauvais endroit ? Clique sur la flèche qui montre en arrière, ou appuie sur Ctrl+Z, et il s&apos;en va. La flèche qui montre en avant, ou Ctrl+Y, le remet.</translation>
    </message>
    <message>
        <source>You can draw with the keyboard too!  Move around the board with the arrow keys and press Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.</source>
        <translation>Tu peux aussi dessiner avec le clavier ! Promène-toi sur la planche avec les flèches et appuie sur Espace pour planter un picot. Les touches 1 à 8 choisissent une couleur, et 9 le X rouge.</translation>
    </message>
    <message>
        <source>The most important thing of all is to Have fun!  Let your imagination run wild.</source>
        <translation>Le plus important : amuse-toi ! Invente plein de jolis dessins !</translation>
    </message>
    <message>
        <source>When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows all the pictures in your folder, one after another!</source>
        <translation>Quand les lumières sont éteintes, appuie sur Espace : les picots scintillent, font une vague ou s&apos;allument un par un ; Spectacle de lumière dans le menu Affichage choisit comment ils commencent.  Afficher tous les dessins dans le menu Fichier montre tous les dessins de ton dossier, l&apos;un après l&apos;autre !</translation>
    </message>
    <message>
        <source>The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives you a picture to follow!</source>
        <translation>Le menu Outils a d&apos;autres façons de dessiner : Remplir, Ligne, Rectangle, Ellipse, et Lettres pour écrire ton prénom en picots.  Miroir, dans le menu Affichage, dessine tout en double, et Nouveau d&apos;après un modèle, dans le menu Fichier, te donne un dessin à suivre !</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save &amp;Bitmap	Ctrl+B</source>
        <translation>Enregistrer en &amp;bitmap	Ctrl+B</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;About Glimmerix...</source>
        <translation>À &amp;propos de Glimmerix...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Color Bar</source>
        <translation>Barre des &amp;couleurs</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Aide	F1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Zoom &amp;avant	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Zoom a&amp;rrière	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size	Ctrl+0</source>
        <translation>Ta&amp;ille réelle	Ctrl+0</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Steady</source>
        <translation>&amp;Fixe</translation>
    </message>
    <message>
        <source>&amp;Twinkle</source>
        <translation>&amp;Scintillement</translation>
    </message>
    <message>
        <source>&amp;Wave</source>
        <translation>&amp;Vague</translation>
    </message>
    <message>
        <source>&amp;One by One</source>
        <translation>&amp;Un par un</translation>
    </message>
    <message>
        <source>&amp;Light Show</source>
        <translation>Spectacle de &amp;lumière</translation>
    </message>
    <message>
        <source>New from &amp;Guide...</source>
        <translation>Nouveau d&apos;après un &amp;modèle...</translation>
    </message>
    <message>
        <source>Remove &amp;Guide</source>
        <translation>Retirer le &amp;modèle</translation>
    </message>
    <message>
        <source>Sho&amp;w All Pictures</source>
        <translation>Afficher &amp;tous les dessins</translation>
    </message>
    <message>
        <source>Tools &amp;Bar</source>
        <translation>Barre de &amp;dessin</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>&amp;Left and Right</source>
        <translation>&amp;Gauche et droite</translation>
    </message>
    <message>
        <source>&amp;Top and Bottom</source>
        <translation>&amp;Haut et bas</translation>
    </message>
    <message>
        <source>&amp;Four Ways</source>
        <translation>&amp;Quatre côtés</translation>
    </message>
    <message>
        <source>&amp;Pegs	P</source>
        <translation>&amp;Picots	P</translation>
    </message>
    <message>
        <source>&amp;Fill	F</source>
        <translation>&amp;Remplir	F</translation>
    </message>
    <message>
        <source>&amp;Line	L</source>
        <translation>&amp;Ligne	L</translation>
    </message>
    <message>
        <source>&amp;Rectangle	R</source>
        <translation>Re&amp;ctangle	R</translation>
    </message>
    <message>
        <source>&amp;Ellipse	E</source>
        <translation>&amp;Ellipse	E</translation>
    </message>
    <message>
        <source>Le&amp;tters	T</source>
        <translation>Le&amp;ttres	T</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Miroir</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>There are no pictures in the class folder yet.</source>
        <translation>Il n&apos;y a encore aucun dessin dans le dossier de la classe.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Commencer un nouveau dessin
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un dessin enregistré
Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le dessin
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le dessin sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Save this picture as a bitmap with lit pegs.</source>
        <translation>Enregistrer ce dessin en bitmap, avec les picots allumés.</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce dessin</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter le programme ; propose d&apos;enregistrer avant
Quitter</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations, la version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Red Peg
Red</source>
        <translation>Picot rouge
Rouge</translation>
    </message>
    <message>
        <source>Blue Peg
Blue</source>
        <translation>Picot bleu
Bleu</translation>
    </message>
    <message>
        <source>Green Peg
Green</source>
        <translation>Picot vert
Vert</translation>
    </message>
    <message>
        <source>Yellow Peg
Yellow</source>
        <translation>Picot jaune
Jaune</translation>
    </message>
    <message>
        <source>Orange Peg
Orange</source>
        <translation>Picot orange
Orange</translation>
    </message>
    <message>
        <source>Aqua Peg
Aqua</source>
        <translation>Picot turquoise
Turquoise</translation>
    </message>
    <message>
        <source>Purple Peg
Purple</source>
        <translation>Picot violet
Violet</translation>
    </message>
    <message>
        <source>Clear Peg
Clear</source>
        <translation>Picot transparent
Transparent</translation>
    </message>
    <message>
        <source>Delete Pegs
Delete</source>
        <translation>Enlever des picots
Effacer</translation>
    </message>
    <message>
        <source>Select Pegs
Select</source>
        <translation>Choisir des picots
Choisir</translation>
    </message>
    <message>
        <source>Turn on Glimmerix
On</source>
        <translation>Allumer Glimmerix
Allumer</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le dessin
Imprimer</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer d&apos;imprimante et d&apos;options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Refaire l&apos;action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Copy this picture with lit pegs to the clipboard
Copy</source>
        <translation>Copier ce dessin avec les picots allumés dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Show or hide the color bar
Toggle Color Bar</source>
        <translation>Afficher ou masquer la barre des couleurs
Barre des couleurs</translation>
    </message>
    <message>
        <source>Show the board bigger
Zoom In</source>
        <translation>Montrer la planche en plus grand
Zoom avant</translation>
    </message>
    <message>
        <source>Show the board smaller
Zoom Out</source>
        <translation>Montrer la planche en plus petit
Zoom arrière</translation>
    </message>
    <message>
        <source>Show the board at its own size
Actual Size</source>
        <translation>Montrer la planche à sa vraie taille
Taille réelle</translation>
    </message>
    <message>
        <source>Turn the sounds on or off
Sounds</source>
        <translation>Activer ou couper les sons
Sons</translation>
    </message>
    <message>
        <source>Show the lit picture standing still
Steady</source>
        <translation>Montrer le dessin allumé immobile
Fixe</translation>
    </message>
    <message>
        <source>Let every peg of the lit picture twinkle on its own
Twinkle</source>
        <translation>Faire scintiller chaque picot du dessin allumé à son rythme
Scintillement</translation>
    </message>
    <message>
        <source>Sweep a wave of light across the lit picture
Wave</source>
        <translation>Faire passer une vague de lumière sur le dessin allumé
Vague</translation>
    </message>
    <message>
        <source>Switch the pegs on one by one, in the order they went in
One by One</source>
        <translation>Allumer les picots un par un, dans l&apos;ordre où ils ont été plantés
Un par un</translation>
    </message>
    <message>
        <source>Start a new picture over a guide picture to follow
New from Guide</source>
        <translation>Commencer une nouvelle image sur un modèle à suivre
Nouveau d&apos;après un modèle</translation>
    </message>
    <message>
        <source>Take the guide&apos;s rings off the board
Remove Guide</source>
        <translation>Retirer du plateau les anneaux du modèle
Retirer le modèle</translation>
    </message>
    <message>
        <source>Show every picture in this folder with the lights out, one after another
Show All Pictures</source>
        <translation>Montrer chaque dessin de ce dossier lumières éteintes, l&apos;un après l&apos;autre
Afficher tous les dessins</translation>
    </message>
    <message>
        <source>Show or hide the tools bar
Toggle Tools Bar</source>
        <translation>Afficher ou masquer la barre de dessin
Barre de dessin</translation>
    </message>
    <message>
        <source>Draw without a mirror
Mirror Off</source>
        <translation>Dessiner sans miroir
Sans miroir</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from left to right
Left and Right</source>
        <translation>Répéter tout ce qui est dessiné en miroir de gauche à droite
Gauche et droite</translation>
    </message>
    <message>
        <source>Repeat everything drawn mirrored from top to bottom
Top and Bottom</source>
        <translation>Répéter tout ce qui est dessiné en miroir de haut en bas
Haut et bas</translation>
    </message>
    <message>
        <source>Repeat everything drawn in all four corners of the board
Four Ways</source>
        <translation>Répéter tout ce qui est dessiné dans les quatre coins du plateau
Quatre côtés</translation>
    </message>
    <message>
        <source>Put in or pull out one peg at a time
Pegs</source>
        <translation>Mettre ou enlever un picot à la fois
Picots</translation>
    </message>
    <message>
        <source>Fill an area of alike holes or pegs with one click
Fill</source>
        <translation>Remplir d&apos;un clic une zone de trous ou de picots pareils
Remplir</translation>
    </message>
    <message>
        <source>Draw a straight line: press, drag and let go
Line</source>
        <translation>Dessiner une ligne droite : appuyer, glisser et relâcher
Ligne</translation>
    </message>
    <message>
        <source>Draw a rectangle: press, drag and let go; Shift makes a square
Rectangle</source>
        <translation>Dessiner un rectangle : appuyer, glisser et relâcher ; Maj fait un carré
Rectangle</translation>
    </message>
    <message>
        <source>Draw an ellipse: press, drag and let go; Shift makes a circle
Ellipse</source>
        <translation>Dessiner une ellipse : appuyer, glisser et relâcher ; Maj fait un cercle
Ellipse</translation>
    </message>
    <message>
        <source>Click a hole, then type letters made of pegs
Letters</source>
        <translation>Cliquer sur un trou, puis taper des lettres en picots
Lettres</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly. Restore the picture you were drawing?</source>
        <translation>Glimmerix s&apos;est fermé sans prévenir. Veux-tu retrouver le dessin que tu faisais ?</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du système ont été retirées et le fichier INI (s&apos;il existait) a été supprimé.</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap!</source>
        <translation>Une erreur s&apos;est produite en enregistrant le bitmap !</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Aucune erreur ne s&apos;est produite.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 n&apos;a pas pu être ouvert : trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide était associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 n&apos;a pas pu être supprimé, car c&apos;est le dossier courant.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 n&apos;a pas pu être créé, car le dossier est plein.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Le positionnement dans %1 a échoué</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur matérielle a été signalée en accédant à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s&apos;est produite en accédant à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein en accédant à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentative d&apos;accès à %1 au-delà de sa fin.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>No printer is installed, so the picture cannot be printed.</source>
        <translation>Aucune imprimante n&apos;est installée : le dessin ne peut pas être imprimé.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;, so the picture cannot be printed.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante nommée « %1 » : le dessin ne peut pas être imprimé.</translation>
    </message>
    <message>
        <source>Nothing to print: give the path of a picture after -p or -pt.</source>
        <translation>Rien à imprimer : indique le chemin d&apos;une image après -p ou -pt.</translation>
    </message>
    <message>
        <source>Glimmerix Files (*.glim)</source>
        <translation>Fichiers Glimmerix (*.glim)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>Failed to print document.</source>
        <translation>Impossible d&apos;imprimer le document.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>About Glimmerix</source>
        <translation>À propos de Glimmerix</translation>
    </message>
    <message>
        <source>Written by the Glimmerix developers</source>
        <translation>Écrit par les développeurs de Glimmerix</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>Barre des couleurs</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Enregistrer en bitmap</translation>
    </message>
    <message>
        <source>%1 is a folder, not a picture.</source>
        <translation>%1 est un dossier, pas un dessin.</translation>
    </message>
    <message>
        <source>Older unsaved pictures are kept in the folder %1.</source>
        <translation>Les dessins plus anciens non enregistrés sont conservés dans le dossier %1.</translation>
    </message>
    <message>
        <source>Glimmerix closed unexpectedly, but the picture you were drawing could not be read. It is kept in the folder %1.</source>
        <translation>Glimmerix s&apos;est fermé sans prévenir, mais le dessin que tu faisais ne peut pas être lu. Il est conservé dans le dossier %1.</translation>
    </message>
    <message>
        <source>Glimmerix Version %1</source>
        <translation>Glimmerix version %1</translation>
    </message>
    <message>
        <source>There was an error saving the bitmap! %1</source>
        <translation>Une erreur s&apos;est produite en enregistrant le bitmap ! %1</translation>
    </message>
    <message>
        <source>%1 is a pipe, a device or a socket, not a picture.</source>
        <translation>%1 est un tube, un périphérique ou une socket, pas un dessin.</translation>
    </message>
    <message>
        <source>The picture name is empty.</source>
        <translation>Le nom du dessin est vide.</translation>
    </message>
    <message>
        <source>The folder of %1 was not found.</source>
        <translation>Le dossier de %1 est introuvable.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>Le nom %1 est trop long.</translation>
    </message>
    <message>
        <source>%1 is on a read-only file system.</source>
        <translation>%1 se trouve sur un système de fichiers en lecture seule.</translation>
    </message>
    <message>
        <source>No program is reading from %1.</source>
        <translation>Aucun programme ne lit depuis %1.</translation>
    </message>
    <message>
        <source>Unexpected file format. %1 is not a Glimmerix picture or is damaged.</source>
        <translation>Format de fichier inattendu. %1 n&apos;est pas un dessin Glimmerix ou il est endommagé.</translation>
    </message>
    <message>
        <source>Light show: steady</source>
        <translation>Spectacle de lumière : fixe</translation>
    </message>
    <message>
        <source>Light show: twinkle</source>
        <translation>Spectacle de lumière : scintillement</translation>
    </message>
    <message>
        <source>Light show: wave</source>
        <translation>Spectacle de lumière : vague</translation>
    </message>
    <message>
        <source>Light show: one by one</source>
        <translation>Spectacle de lumière : un par un</translation>
    </message>
    <message>
        <source>There are no pictures to show in %1.</source>
        <translation>Il n&apos;y a aucun dessin à montrer dans %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
</TS>
