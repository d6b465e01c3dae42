// Draws the sample pictures of examples/, and the guide pictures of guides/ that a child follows peg by peg,
// as a child would in the program: each run of one colour along a row is a drag and each lone peg a click,
// so the files hold both key forms just as drawn pictures do.
// Usage: glimmerix_example_generator FOLDER            the samples
//        glimmerix_example_generator --guides FOLDER   the guides
#include "Board.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

// The kind given to a peg is its letter's position in this string, so 'R' becomes kind 0, 'Y' kind
// 3 and 'C' kind 7. Any letter missing here has no kind, so the letters that Valid accepts must be
// exactly these plus '.'.
constexpr std::string_view kColours = "RBGYOAPC"; // kinds 0 to 7, in toolbar order

// One picture as text. The row's index in the array is the board row, and a character's position
// in the string is the board column. Draw turns each picture into pegs, and main writes those pegs
// to fileName inside the chosen folder.
struct SPicture {
    // Joined to the folder named on the command line. The file it names is opened with truncation,
    // so a file already there is replaced. The two tables are written separately, so a sample and
    // a guide may share a name.
    const char* fileName;
    // The array always has kBoardRows entries. Entries left out of an initialiser would be empty
    // views, and Valid rejects those because their length is not kBoardColumns.
    std::array<std::string_view, kBoardRows> rows; // '.' is an empty hole
};

// The samples, written when the folder is the only argument. They are written in table order, and
// a picture that fails Valid stops the run with the pictures before it already on disk.
const SPicture kPictures[] = {
    { "rocket.glim", // a rocket on its way past a ringed planet, the moon and the stars
        {
            "........................................",
            "..C...........................Y.........",
            "....YY......C..........................C",
            "...YY.................R.................",
            "...Y.................RRR.........PPP....",
            "...YY...............RRRRR......PPPPPPP..",
            "....YY.......C.....CCCCCCC....PPPPPPPPP.",
            "...................CCCCCCC...AAAAAAAAAAA",
            "...................CCAAACC....PPPPPPPPP.",
            "..........Y........CAAAAAC.....PPPPPPP..",
            "...................CAAAAAC.......PPP....",
            "..C................CCAAACC..............",
            "...................CCCCCCC..........C...",
            "...................CCCCCCC..............",
            "........C..........CRRRRRC.....Y........",
            "...................CCCCCCC..............",
            "..................RCCCCCCCR.............",
            ".................RRCCCCCCCRR............",
            "................RRRCCCCCCCRRR......C....",
            "..Y.............RRR.CCCCC.RRR...........",
            "................RR...OOO...RR...........",
            "....................OYYYO...............",
            "....................OYYYO.........Y.....",
            ".............C.......OYO................",
            "....................O.Y.O...............",
            ".....................OYO.......C........",
            "......................Y.................",
            "..C..................O.O................",
            "...........Y............................",
            "......................................C.",
        } },
    { "fish.glim", // a striped fish, a little blue one and bubbles over the seaweed
        {
            "........................................",
            "..........................C.............",
            "........................A...............",
            ".........................C..............",
            "........................................",
            "......................C.................",
            ".........OOOOO.......A..................",
            ".......OOYYYOOOO.........AA.............",
            "......OOOYYYOOOOO......................C",
            ".....OOOOYYYOOOOOO....PP...........A....",
            "....OOCBOYYYOOOOOOO..PPP................",
            "...OOOBBOYYYOOOOOOOOPPPP................",
            "..ROOOOOOYYYOOOOOOOOOPPPP...............",
            "...OOOOOOYYYOOOOOOOOPPPP.........BBB....",
            "....OOOOOYYYOOOOOOO..PPP........BBBBBPP.",
            ".....OOOOYYYOOOOOO....PP.......BCBBBBBP.",
            "......OOOYYYOOOOO...............BBBBBPP.",
            ".......OOYYYOOOO.................BBB....",
            ".........OOOOO..........................",
            ".....................................C..",
            "..G.........................G......A....",
            "...G..........G.............G...........",
            "..G..........G.......C.......G......G...",
            "...G..........G.............G......G....",
            "..G...PP.....G..............G.......G...",
            "...G.PPPP.....G......G.....G.......G....",
            "..G...PP.....G......GGG.....G.......G...",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
            "YYOYYYYYYYYYYCYYYYYYYYYYYYYYYOYYYYYYYYYY",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
        } },
    { "sunny-day.glim", // a smiling sun over two clouds
        {
            "...................OO...................",
            "...................OO...................",
            "........O......................O........",
            ".........O........YYYY........O.........",
            "..........O....YYYYYYYYYY....O..........",
            "..............YYYYYYYYYYYY..............",
            "............YYYYYYYYYYYYYYYY............",
            "............YYYYYYYYYYYYYYYY............",
            "...........YYYBBYYYYYYYYBBYYY...........",
            "...........YYBBBBYYYYYYBBBBYY...........",
            "..........YYYBCBBYYYYYYBCBBYYY..........",
            "..........YYYYBBYYYYYYYYBBYYYY..........",
            "..........YYYYYYYYYYYYYYYYYYYY..........",
            ".OOO......YRRYYYYYYYYYYYYYYRRY......OOO.",
            "..........YRRYYYYYYYYYYYYYYRRY..........",
            "..........YYYRYYYYYYYYYYYYRYYY..........",
            "..........YYYYRYYYYYYYYYYRYYYY..........",
            "...........YYYYRRYYYYYYRRYYYY...........",
            "...........YYYYYYRRRRRRYYYYYY...........",
            "............YYYYYYYYYYYYYYYY............",
            "............YYYYYYYYYYYYYYYY............",
            ".......O......YYYYYYYYYYYY......O.......",
            "........O......YYYYYYYYYY......O........",
            ".........O........YYYY........O.........",
            "........................................",
            "...................OO...................",
            "...................OO...................",
            "...CCC..........................CCC.....",
            "..CCCCC..CC...............CC..CCCCC.....",
            ".CCCCCCCCCCCC...........CCCCCCCCCCCCC...",
        } },
};

// Pictures to follow: several colours, a subject that fills the board and a little around it, and no
// area so large that following it peg by peg tires a child.
const SPicture kGuides[] = {
    { "heart.glim", // a red heart with a purple rim among yellow and aqua sparkles
        {
            "...............................Y........",
            "..Y.........PPAPP......PPPPP..YYY.......",
            ".YYY......PPPPPPPPP..PPPPPPPPP.Y.....Y..",
            "..Y......PPPRRRRRRPPPPRRRRRRPPP.....YYY.",
            "........PPRRRRRRRRRRRRRRRRRRRRPP.....Y..",
            "......A.PPRRRRRRRRRRRRRRRRRRRRPP........",
            ".......PPRRRRRRRRRRRRRRRRRRRRRRPP.......",
            ".......PPRRRRRRRRRRRRRRRRRRRRRRPP.......",
            ".......PPRRRRRRRRRRRRRRRRRRRRRRPPA......",
            ".......PPRRRRCRRRRRRRRRRRRRRRRRPP.......",
            ".......PPRRRCRRRRRRRRRRRRRRRRRRPP.......",
            ".......PPRRRCRRRRRRRRRRRRRRRRRRPP.......",
            "........PRRRRRRRRRRRRRRRRRRRRRRP........",
            ".Y......PPRRRRRRRRRRRRRRRRRRRRPP........",
            "YYY.....PPRRRRRRRRRRRRRRRRRRRRPP......Y.",
            ".Y.......PRRRRRRRRRRRRRRRRRRRRP......YYY",
            "..........PRRRRRRRRRRRRRRRRRRP........Y.",
            "..........PPRRRRRRRRRRRRRRRRPP..........",
            "...........PPRRRRRRRRRRRRRRPP...........",
            "...A........PPRRRRRRRRRRRRPP............",
            ".............PPRRRRRRRRRRPP.............",
            "..............PPRRRRRRRRPP..........A...",
            "...............PPRRRRRRPP...............",
            ".................PPRRPP.................",
            "....Y.............PPPP..................",
            "...YYY.............PP..............Y....",
            "....Y.............................YYY...",
            "........Y..........................Y....",
            ".......YYY..........A...................",
            "........Y...............................",
        } },
    { "star.glim", // a smiling yellow star among aqua twinkles
        {
            "........................................",
            ".........A....................A.........",
            "........................................",
            "....A..............OO...................",
            "...AAA.............OO..............A....",
            "....A.............OYYO............AAA...",
            "..................OYYO.............A....",
            "..................OYYO..................",
            ".................OYYYYO.................",
            ".................OYYYYO.................",
            ".................OYYYYO.................",
            ".......OOOOOOOOOOYYYYYYOOOOOOOOOO.......",
            ".......OOYYYYYYYYYYYYYYYYYYYYYYOO.......",
            ".........OYYYYYYYYBYYBYYYYYYYYO.........",
            "..A.......OYYYYYYYYYYYYYYYYYYO.......A..",
            "...........OOYYYYYYYYYYYYYYOO...........",
            "............OOYYYRYYYYRYYYOO............",
            "..............OYYYRRRRYYYO..............",
            "..............OYYYYYYYYYYO..............",
            "..............OYYYYYYYYYYO..............",
            ".............OYYYYYYYYYYYYO.............",
            ".............OYYYYYOOYYYYYO.............",
            ".............OYYYYOOOOYYYYO.............",
            ".............YYYOO....OOYYY.......A.....",
            ".....A......OYYO........OYYO.....AAA....",
            "....AAA.....OYO..........OYO......A.....",
            ".....A......O..............O............",
            "........................................",
            "...........A................A...........",
            "........................................",
        } },
    { "house.glim", // a house with a red roof, a garden and the sun
        {
            "........................................",
            "...................................Y....",
            ".................................YYYYY..",
            "....CCC............RR............YYYYY..",
            "..................RRRR...PPP....YYYYYYY.",
            ".................RRRRRR..PPP.....YYYYY..",
            "........CCC.....RRRRRRRR.PPP.....YYYYY..",
            "..............RRRRRRRRRRRPPP.......Y....",
            ".............RRRRRRRRRRRRPPP............",
            "..CCC.......RRRRRRRRRRRRRPPP............",
            "..........RRRRRRRRRRRRRRRRRRRR..........",
            ".........RRRRRRRRRRRRRRRRRRRRRR.........",
            "........RRRRRRRRRRRRRRRRRRRRRRRR........",
            ".......RRRRRRRRRRRRRRRRRRRRRRRRRR.......",
            ".........OOOOOOOOOOOOOOOOOOOOOO.........",
            ".........OOOOOOOOOOOOOOOOOOOOOO.........",
            ".........OOAACAAOOOOOOOOAACAAOO.........",
            ".........OOAACAAOOOOOOOOAACAAOO.........",
            ".........OOCCCCCOBBBBBOOCCCCCOO.........",
            ".........OOAACAAOBBBBBOOAACAAOO.........",
            ".........OOAACAAOBBBBBOOAACAAOO.........",
            ".........OOOOOOOOBBBBBOOOOOOOOO.........",
            ".........OOOOOOOOBBBYBOOOOOOOOO.........",
            ".........OOOOOOOOBBBBBOOOOOOOOO.........",
            "G..G..G..OOOOOOOOBBBBBOOOOOOOOO..G..G..G",
            "GGGGGGGGGOOOOOOOOBBBBBOOOOOOOOOGGGGGGGGG",
            "GGGRGYGRGGGGGGGGGGGGGGGGGGGGGGGGGGYRGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        } },
    { "fish.glim", // a striped fish with bubbles, seaweed and a starfish on the sand
        {
            "...A.............................A......",
            "..A.A...........................A.A.....",
            "...A..A........................A.A......",
            ".....A.A.............R........A.A.......",
            "......A............RRR.........A........",
            "....A.............RRRRR.................",
            "...A.A...........RRRRRR.................",
            "....A........YORRRRRRRRR.............O..",
            "..........OOYYOOOYYRRRRRO...........OO..",
            ".........OOOYYOOOYYOOOYYOO........OOOO..",
            ".......OOOOOYYOOOYYOOOYYOOOO.....OOOOO..",
            ".......OCBOOYYOOOYYOOOYYOOOO....OOOOOO..",
            "......OOBBOOYYOOOYYOOOYYOOOOO.OOOOOOOO..",
            "......OOOOOOYYOOOYYOOOYYOOOOOOOOOOOOOO..",
            ".....OOOOOOOYYOOOYYOOOYYOOOOOOOOOOOOOO..",
            "......OOOOOOYYOOOYYOOOYYOOOOOOOOOOOOOO..",
            ".....RROOOOOYYOOOYYOOOYYOOOOO.OOOOOOOO..",
            ".......ROOOOYYOOOYYOOOYYOOOO....OOOOOO..",
            ".......OOOOOYYOOOYYOOOYYOOOO.....OOOOO..",
            ".........OOOYYOOOYYOOOYYOO........OOOO..",
            "..G...G...OOYYOOOYYOOOYYO.....G....GOOG.",
            "..G...G......YOOOYYOOO........G....G.OG.",
            "...G...G.......................G....G..G",
            "...G...G.......................G....G..G",
            "..G...G.......................G....G..G.",
            "..G...G.............P.........G....G..G.",
            "...G...G...........PPP.........G....G..G",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
        } },
    { "rocket.glim", // a rocket on its way past a planet, the moon and the stars
        {
            "........................................",
            "...........................Y............",
            "............Y......RR...................",
            "...Y..............RRRR..................",
            "..................RRRR...........Y......",
            "......C..........RRRRRR.................",
            ".....CCC.........RRRRRR.................",
            "....CCCCC.......RRRRRRRR................",
            ".....CCC.......RRRRRRRRRR...............",
            "......C.Y......CCCCCCCCCC...............",
            "...............CCCBBBBCCC...............",
            "...............CCBAAAABCC...............",
            "...............CCBAAAABCC............Y..",
            "...............CCBAAAABCC...............",
            "...............CCCBBBBCCC...............",
            "...............CCCCCCCCCC...............",
            "...............CCCCCCCCCCR..............",
            "..............RRRRRRRRRRRR..............",
            "....Y........RRCCCCCCCCCCRR.............",
            ".............RRCCCCRRCCCCRRR............",
            "............RRRCCCCRRCCCCRRR............",
            "...........RRRRCCCCRRCCCCRRRR...........",
            "...........RRRRCCCCRRCCCCRRRRR...P.Y....",
            "................OOYYYYOO.......PPPPP.AA.",
            ".Y...............OYYYYO........PPAAAA...",
            ".................OOYYOO.......AAAPPPP...",
            "..................OYYO......AA.PPPPP....",
            "..........Y.......OOOO.......Y.PPPPP....",
            "...................OO............P....Y.",
            "........................................",
        } },
    { "flower.glim", // a big flower among little ones, clouds above
        {
            "........................................",
            "..................PPPP...............CC.",
            "....CC...........PPPPPP.............CCCC",
            "...CCCC......RRRRPPPPPPRRRR.............",
            "............RRRRRPPPPPRRRRRR............",
            "............RRRRRPPPPPRRRRRR............",
            "............RRRRRRPPPPRRRRRR............",
            "............RRRRRRYYYYRRRRRR............",
            "...........PPRRRRYYYYYYRRRRPP...........",
            "..........PPPPPPYYOYYOYYPPPPPP..........",
            "..........PPPPPPYYYYYYYYPPPPPP..........",
            "......CC..PPPPPPYYYOOYYYPPPPPP..........",
            ".....CCCC..PPPPRRYYYYYYRRRRPP...........",
            "............RRRRRRYYYYRRRRRR......CC....",
            "............RRRRRRPPPPRRRRRR.....CCCC...",
            "............RRRRRRPPPPPRRRRR............",
            "............RRRRRRPPPPPRRRRR............",
            ".............RRRRPPPPPPRRRR.............",
            ".................PPPPPP.................",
            "...........GGGGGGGPPPP..................",
            "...AAA.YYYGGGGGGGGGGG........AAA.OOO....",
            "...AYA.YRY.GGGGGGG.GG.GGGGGGGAYA.OYO....",
            "...AAA.YYY.........GGGGGGGGGGAAA.OOO....",
            "....G...G..........GG.GGGGGGG.G...G.....",
            "....G...G..........GG.........G...G.....",
            "....G...G..........GG.........G...G.....",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        } },
    { "butterfly.glim", // a butterfly with spotted wings
        {
            "...............C........C...............",
            "..R.............CC....CC.............R..",
            ".........BBBBBB...C..C...BBBBBB.........",
            ".......BBBPPPPBBB..CC..BBBPPPPBBB.......",
            "......BBPPPPPPPPBB.CC.BBPPPPPPPPBB......",
            ".....BPPPPPPPPPPPPBCCBPPPPPPPPPPPPB.....",
            "....BBPPPYYYYPPPPPBCCBPPPPPYYYYPPPBB....",
            "....BPPPYYYYYYPPPPPCCPPPPPYYYYYYPPPB....",
            "....BPPPYYYYYYPPPPPCCPPPPPYYYYYYPPPB....",
            "...BBPPPYYYYYYPPPPPCCPPPPPYYYYYYPPPBB...",
            "....BPPPPYYYYPPPPPPCCPPPPPPYYYYPPPPB....",
            "....BPPPPPPPPPPPPPPCCPPPPPPPPPPPPPPB....",
            "....BBPPPPPPPPPPPPBCCBPPPPPPPPPPPPBB....",
            ".....BPPPPPPPPPPPPBCCBPPPPPPPPPPPPB.....",
            "......BBPPPPPPPPBB.CC.BBPPPPPPPPBB......",
            ".......BBBPPPPBBB..CC..BBBPPPPBBB.......",
            ".........BBBBBB....CC....BBBBBB.........",
            "..........BBBBBBB..CC..BBBBBBB..........",
            ".........BAAAAAAAB.CC.BAAAAAAAB.........",
            "........BAAAAAAAAABCCBAAAAAAAAAB........",
            "........BAAOOOOAAABCCBAAAOOOOAAB........",
            ".......BBAAOOOOAAABCCBAAAOOOOAABB.......",
            "........BAAOOOOAAABCCBAAAOOOOAAB........",
            "........BAAAAAAAAABCCBAAAAAAAAAB........",
            ".........BAAAAAAAB.CC.BAAAAAAAB.........",
            "..........BBBBBBB..CC..BBBBBBB..........",
            ".............B.....CC.....B.............",
            "........................................",
            ".R....................................R.",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        } },
    { "rainbow.glim", // a rainbow between two clouds
        {
            "........................................",
            "..................................YYY...",
            ".................................YYYYY..",
            ".................................YYYYY..",
            ".................................YYYYY..",
            "..................................YYY...",
            "........................................",
            "..............RRRRRRRRRRRR..............",
            "............RRRROOOOOOOORRRR............",
            "..........RRROOOOOOOOOOOOOORRR..........",
            ".........RROOOOYYYYYYYYYYOOOORR.........",
            ".......RRROOYYYYGGGGGGGGYYYYOORRR.......",
            "......RROOOYYYGGGGGGGGGGGGYYYOOORR......",
            "......ROOOYYGGGBBBBBBBBBBGGGYYOOOR......",
            ".....RROOYYGGBBBBPPPPPPBBBBGGYYOORR.....",
            "....RROOYYGGBBPPPPPPPPPPPPBBGGYYOORR....",
            "....ROOYYGGBBPPP........PPPBBGGYYOOR....",
            "...RROYYGGBBPP............PPBBGGYYORR...",
            "...ROOYYGBBPP..............PPBBGYYOOR...",
            "..RROOYGGBPP................PPBGGYOORR..",
            "..CROYYGBBPP................PPBBGCYORR..",
            "CCCCCCCCBBP..................PBCCCCCCCC.",
            "CCCCCCCCCPP..................PPCCCCCCCCC",
            "CCCCCCCCCPP..................PPCCCCCCCCC",
            "CCCCCCCCCPP..................PPCCCCCCCCC",
            "CCCCCCCCC......................CCCCCCCCC",
            "..CCCCC...A........A........A....CCCCC..",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        } },
    { "cat.glim", // a ginger cat with green eyes and whiskers
        {
            "........................................",
            "........................................",
            "..........O..................O..........",
            "..........OO................OO..........",
            ".........OOOO......Y.......OOOO.........",
            ".........OPOOO.OOOOYOOOOO.OOOPO.........",
            ".........OPPOYOOOOOOYOOOOYOOPPO.........",
            ".........OPOOYOOOOOOYOOOOYOOOPPO........",
            "........OOOOOOYOOOOOOOOOOOYOOOPO........",
            "........OOOOOOYOOOOOOOOOOOYOOOOO........",
            "........OOOOOOOOOOOOOOOOOOOOOOOOO.......",
            "........OOOOOOGOOOOOOOOOOGOOOOOO........",
            ".......OOOOOOGCGOOOOOOOOGCGOOOOOO.......",
            ".......OOOOOGGCGGOOOOOOGGCGGOOOOO.......",
            ".......OOOOOOGCGOOOOOOOOGCGOOOOOO.......",
            ".......OOOOOOOGOOOOOOOOOOGOOOOOOO.......",
            "..CCCCCCOOOOOOOOOOOOOOOOOOOOOOOOCCCCCC..",
            ".......OCCCCCOOOOOPPPPOOOOOCCCCCO.......",
            ".......OOOOOOOOOOOOPPOOOOOOOOOOOO.......",
            "..CCCCCCCCCCCOOOOOOOOOOOOOOCCCCCCCCCCC..",
            "........OOOOOOOOOOORROOOOOOOOOOO........",
            "........CCCCCOOOROORROOROOOCCCCC........",
            "..CCCCCC..OOOOOOORROORROOOOOOO..CCCCCC..",
            "...........OOOOOOOOOOOOOOOOOO...........",
            ".............OOOOOOOOOOOOOO.............",
            "...............OOOOOOOOOO...............",
            "........................................",
            ".A....A....A....A....A....A....A....A...",
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
        } },
    { "car.glim", // a red car on the road under the sun
        {
            "........................................",
            ".....Y...............CCC................",
            "...YYYYY...........CCCCCCC...CCC........",
            "...YYYYY.............CCC...CCCCCCC......",
            "..YYYYYYY....................CCC........",
            "...YYYYY................................",
            "...YYYYY................................",
            ".....Y..................................",
            ".............RRRRRRRRRRRRRRR............",
            ".............RRRRRRRRRRRRRRR............",
            "............RRAAAAARRAAAAAARR...........",
            "...........RRAAAAAARRAAAAAAAR...........",
            "...........RRAAAAAARRAAAAAAARR..........",
            "..........RRAAAAAAARRAAAAAAAARR.........",
            "....RRRRRRRRRRRRRRRPPRRRRRRRRRRRRRRR....",
            "....OORRRRRRRRRRRRRPPRRRRRRRRRRRRYYY....",
            "....OORRRRRRRRRRRRRPPRRRRRRRRRRRRYYY....",
            "....RRRRRRBBBRRRRRRPPRRRRRRBBBRRRRRR....",
            "....RRRRRBBBBBRRRRRPPRRRRRBBBBBRRRRR....",
            "....RRRRBBCCCBBRRRRPPRRRRBBCCCBBRRRR....",
            "....RRRRBBCCCBBRRRRPPRRRRBBCCCBBRRRR....",
            "........BBCCCBB..........BBCCCBB........",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
            "CCCCCCCCCCBBBCCCCCCCCCCCCCCBBBCCCCCCCCCC",
            "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
            "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
            "CYYYYCCYYYYCCYYYYCCYYYYCCYYYYCCYYYYCCYYY",
            "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
            "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
            "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
        } },
    { "tree.glim", // an apple tree in the sun
        {
            "........................................",
            "...............GGGGGGGGGG.........YYY...",
            "..............GGGGGGGGGGGG.......YYYYY..",
            ".............GGGGGGGGGGGGGG......YYYYY..",
            ".............GGGGGGGGGGGGGG......YYYYY..",
            "...........GGGGGRRGGGGGGGGGGG.....YYY...",
            "..........GGGGGGGGGGGGGGGGGGGG..........",
            "..........GGGGGGGGGGGGGGRRGGGG..........",
            ".........GGGGGGGGGGGGGGGGGGGGGG.........",
            "........GGGGGRRGGGGGGGGGGGGGGGGG........",
            ".......GGGGGGGGGGGGGGGGGGGGGGGRRG.......",
            "......GGRRGGGGGGGGGGGGGGGGGGGGGGGG......",
            "......GGGGGGGGGGGGGRRGGGGGGGGGGGGG......",
            ".....GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.....",
            "......GGGGGGGGGGGGGGGGGGGGGRRGGGGG......",
            "......GGGGRRGGGGGGGGGGGGGGGGGGGGGG......",
            ".......GGGGGGGGGGGGGGGRRGGGGGGGGG.......",
            "........GGGGGGGGGGGGGGGGGGGGGGGG........",
            "...........G.....OOOOOO.....G...........",
            ".................OOOOOO.................",
            ".................OOOOOO.................",
            ".................OOOOOO.................",
            ".................OYYOOO.................",
            "...P.............OYYOOO.................",
            "...RR............OOOOOO.................",
            "...RR............OOOOOO............APA..",
            "GGGGGGGGGGGGGGGGGOOOOOOGGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGOOOOOOOOGGGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGOOGGGGGGGGOOGGGGGGGGGGGGGG",
            "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        } },
    { "smiling-sun.glim", // a smiling sun with twelve rays
        {
            "...................O....................",
            "...................O....................",
            "............O......O.......O............",
            "............O......O......O.............",
            ".............O.....O......O.............",
            "..............O...........O.............",
            "..............O.YYYYYYYY.O..............",
            "..............YYYYYYYYYYYY......O.......",
            ".......O.....YYYYYYYYYYYYYY...OO........",
            "........OO..YYYYYYYYYYYYYYYY.O..........",
            "..........O.YYYYYYYYYYYYYYYY............",
            "...........YYYYBCBYYYYBCBYYYY...........",
            "...........YYYYBBBYYYYBBBYYYY...........",
            "...........YYYYBBBYYYYBBBYYYY...........",
            "...........YYYYYYYYYYYYYYYYYY.OOOOO.....",
            "....OOOOOO.YPPPYYYYYYYYYYPPPY...........",
            "...........YYRYYYYYYYYYYYYRYY...........",
            "...........YYYRYYYYYYYYYYRYYY...........",
            "...........YYYYRRYYYYYYRRYYYY...........",
            "............YYYYYRRRRRRYYYYY............",
            "..........O.YYYYYYYYYYYYYYYY.O..........",
            "........OO...YYYYYYYYYYYYYY...OO........",
            ".......O......YYYYYYYYYYYY......O.......",
            "..............O.YYYYYYYY.O..............",
            "..............O.....O.....O.............",
            ".............O......O.....O.............",
            "............O.......O.....O.............",
            "............O.......O......O............",
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
        } },
};

// One cell edit as the board makes it: a key already in the picture is recoloured where it stands.
void Edit(CMapStringToOb& pegs, const std::string& key, int col, int row, int kind)
{
    // Only Edit adds to the map, and it adds nothing but CPeg objects, so the cast holds for every
    // key found. An existing peg only has its kind changed, and the coordinates it was made with
    // stay as they are. A new peg is made with pixel coordinates, column times kCellSize then row
    // times kCellSize, and ownership passes to the map through SetAt.
    if (auto* peg = static_cast<CPeg*>(pegs.Lookup(key)))
        peg->m_nType = kind;
    else
        pegs.SetAt(key, std::make_unique<CPeg>(kind, col * kCellSize, row * kCellSize));
}

// Replays a picture as board edits, one row at a time and left to right. A run of two or more
// equal letters becomes a drag, with one cell-unit key per cell. A lone letter becomes a click,
// with a pixel key. The picture must already have passed Valid, because each row is read up to
// kBoardColumns - 1 with no length check.
CMapStringToOb Draw(const SPicture& picture)
{
    // The map starts empty, so Edit can only ever find a key that this same call added earlier.
    CMapStringToOb pegs;
    // Rows go top to bottom, so row r's pegs sit at pixel row r * kCellSize.
    for (int row = 0; row < kBoardRows; ++row) {
        // The view points into the static tables, so the text needs no copying.
        const std::string_view line = picture.rows[row];
        // The column is not stepped by one here. Each pass takes a whole run and then jumps col to
        // its end, so each cell is handled exactly once, and a run never carries over into the
        // next row.
        for (int col = 0; col < kBoardColumns;) {
            // The kind is worked out before the '.' test. For '.', find returns npos, and that
            // value is never used because empty runs are skipped below.
            const auto kind = static_cast<int>(kColours.find(line[col]));
            // end starts one past the run's first cell and stops at the first different character.
            // In the rocket sample's row 2, "....YY......C...", the run at col 4 ends with end at
            // 6, and the lone 'C' at col 12 ends with end at 13.
            int end = col + 1;
            // The bound test comes first, so a run reaching the row's last cell stops with end
            // equal to kBoardColumns and never reads past the row. The lone 'C' at the end of
            // rocket row 2 is one such case.
            while (end < kBoardColumns && line[end] == line[col])
                ++end;
            // A run of empty holes makes no edit and no key at all. It is skipped whole, however
            // long it is.
            if (line[col] == '.') {
                col = end;
                continue;
            }
            // The click key gives the row's pixel offset before the column's. For the 'C' at row
            // 2, col 12 of the rocket sample, the key is std::to_string(2 * kCellSize) + "," +
            // std::to_string(12 * kCellSize), with kind 7.
            if (end - col == 1) { // a click: top and left pixels
                // The key is in pixels, but the peg's own position is still passed as col and row.
                // Edit scales those by kCellSize itself.
                Edit(pegs, std::to_string(row * kCellSize) + "," + std::to_string(col * kCellSize), col, row,
                    kind);
            } else { // a drag along the row: row and column
                // A drag stores one peg per cell, each under a "row,column" key in cell units
                // rather than pixels. The "YY" at cols 4 to 5 of rocket row 2 gives keys "2,4" and
                // "2,5", both of kind 3. A run of n cells therefore adds n pegs.
                for (int c = col; c < end; ++c)
                    Edit(pegs, std::to_string(row) + "," + std::to_string(c), c, row, kind);
            }
            // Moves to the first cell after the run, which is either a different letter or the end
            // of the row.
            col = end;
        }
    }
    // The caller gets the map with every peg it owns. main passes it straight to WritePicture.
    return pegs;
}

// Must pass before Draw runs, because Draw indexes each row up to kBoardColumns - 1 and treats any
// character outside kColours as having no kind.
bool Valid(const SPicture& picture)
{
    // Checks every one of the kBoardRows entries, including any that the initialiser left as empty
    // views.
    for (std::string_view line : picture.rows) {
        // A row is rejected when it is too short or too long, or when it holds any character other
        // than '.' and the eight colour letters. This string must stay in step with kColours.
        if (line.size() != kBoardColumns || line.find_first_not_of(".RBGYOAPC") != std::string_view::npos)
            return false;
    }
    // Every row is the full width and uses only known letters, so each column index Draw reads is
    // in range.
    return true;
}

} // namespace

// Exit status is 2 for a wrong command line and 1 for the first picture that is malformed or
// cannot be written. It is 0 only once every picture of the chosen table has been written.
int main(int argc, char** argv)
{
    // Guides are chosen only when there are exactly two arguments and the first reads "--guides".
    // Any other first word with two arguments counts as an error.
    const bool guides = argc == 3 && std::string_view(argv[1]) == "--guides";
    // The command is accepted in two forms only: one argument, which names the folder for the
    // samples, or "--guides" followed by a folder.
    if (argc != 2 && !guides) {
        // argv[0] is printed so the message names the program as it was called.
        std::fprintf(stderr, "usage: %s [--guides] FOLDER\n", argv[0]);
        // A bad command line returns before any file is touched.
        return 2;
    }
    // The folder is the last argument in both accepted forms, argv[1] for samples and argv[2] for
    // guides.
    const char* const folder = argv[argc - 1];
    // kGuides is wrapped explicitly so both branches of the conditional have one type,
    // std::span<const SPicture>. The kPictures array then converts to that span, with its size
    // carried along.
    const std::span<const SPicture> pictures = guides ? std::span<const SPicture>(kGuides) : kPictures;
    // Each picture is checked and then written before the next one is looked at, so a failure
    // partway through leaves the files before it in place.
    for (const SPicture& picture : pictures) {
        // Checked at this point because Draw, in the call below, relies on every row being full
        // width.
        if (!Valid(picture)) {
            // Prints the picture's file name with the rule it broke, so the table entry to correct
            // can be found.
            std::fprintf(
                stderr, "%s: every row must be %d cells of .RBGYOAPC\n", picture.fileName, kBoardColumns);
            // Stops at the first bad picture. No file is opened for that picture, and the pictures
            // after it are not written.
            return 1;
        }
        // Only the file name is joined onto the folder. The folder itself is not created here, so
        // opening fails if it does not exist.
        const std::filesystem::path path = std::filesystem::path(folder) / picture.fileName;
        // Binary mode keeps the written bytes as they are, and trunc replaces any older file of
        // the same name.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Draw's map is a temporary, so its pegs last only until this statement ends.
        WritePicture(out, Draw(picture));
        // Closing here makes buffered bytes go out before the check. A flush that fails during
        // close then shows up in the stream's state.
        out.close();
        // One test covers three failures: a file that could not be opened (close on an unopened
        // stream sets failbit), a write that failed, and a flush on close that failed.
        if (!out) {
            // Names the full path, folder included, so the user can tell which folder was wrong.
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            // Stops on the first file that cannot be written, and the files already written are
            // kept.
            return 1;
        }
    }
    // Reached only when every picture of the chosen table has passed Valid and has been written
    // and closed without error.
    return 0;
}
