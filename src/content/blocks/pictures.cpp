/*
 * Draws, as rows of characters, the pictures that the templates in scenic_blocks.cpp lay out as
 * cubes. A dot is a blank cell, and within a picture all rows are equally long, which an edit
 * should keep. Apart from the dot, just eleven letters occur: r, o, y, g, t, b, v, p, n, k and w.
 * The header must stay included, since its extern declarations let these constants be seen from
 * other files; a const at namespace scope is otherwise private to its own. Several pictures serve
 * two blocks, so an edit can alter both.
 */
#include "content/blocks/pictures.h"

namespace bv::pictures {

// clang-format off
const Figure kFlower{
    "...pp.pp...",
    "..ppppppp..",
    ".pppyyyppp.",
    ".ppyyoyypp.",
    ".pppyyyppp.",
    "..ppppppp..",
    "...pp.pp...",
    ".....t.....",
    ".tt..t..tt.",
    ".ttt.t.ttt.",
    "..ttttttt..",
    ".....t....."};

// The seventh of its 13 columns is the mirror line, so a change to one wing has to be repeated on
// the other.
const Figure kButterfly{
    ".vv..k.k..vv.",
    "vvvv..k..vvvv",
    "vyyvv.k.vvyyv",
    "vyyvvvkvvvyyv",
    ".vvvvvkvvvvv.",
    "..ppppkpppp..",
    ".ppwppkppwpp.",
    ".pppp.k.pppp.",
    "..pp.....pp.."};

// At 18 columns this is the widest picture, which matters when choosing a block for it: here it is
// used on the 46 units of raised ground in Terrace.
const Figure kRainbow{
    "......rrrrrr......",
    "....rroooooorr....",
    "..rrooyyyyyyoorr..",
    ".rooyyttttttyyoor.",
    ".royyttbbbbttyyor.",
    "royytbbvvvvbbtyyor",
    "roytbvv....vvbtyor",
    "roytbv......vbtyor",
    "wwwwww......wwwwww",
    ".wwww........wwww."};

const Figure kStrawberry{
    "....tt....",
    "..tttttt..",
    ".rrttttrr.",
    "rrrrrrrrrr",
    "ryrrryrryr",
    "rrrrrrrrrr",
    ".rryrrryr.",
    ".rrrrrrrr.",
    "..rrryrr..",
    "...rrrr...",
    "....rr...."};

// The stripes keep to every third column, the 5th, 8th and 11th. The two odd k cells in the
// longest row are not part of that pattern.
const Figure kBee{
    "....ww.ww....",
    "...wwwwwww...",
    "....wwwww....",
    "..yykyykyyk..",
    ".yyykyykyyky.",
    "ykyykyykyykyk",
    "yyyykyykyyky.",
    ".yyykyykyyk..",
    "..yykyykyy..."};

const Figure kCottage{
    "......r..nn..",
    "....rrrrrnn..",
    "...rrrrrrrr..",
    ".rrrrrrrrrrr.",
    "rrrrrrrrrrrrr",
    ".yyyyyyyyyyy.",
    ".ybbyyyyybby.",
    ".ybbynnnybby.",
    ".yyyynnnyyyy.",
    ".yyyynnnyyyy."};

// The right arm meets the trunk in the sixth row and the left one in the seventh, so the arms are
// deliberately uneven and cannot be mirrored.
const Figure kCactus{
    "....pp.....",
    "....ggg....",
    "....ggg..gg",
    "gg..ggg..gg",
    "gg..ggg..gg",
    "gg..ggggggg",
    "ggggggggg..",
    ".gggggg....",
    "....ggg....",
    "....ggg....",
    "..vvvvvvv..",
    "...vvvvv...",
    "...vvvvv..."};

// A square of 13 by 13, so that the disc comes out round. The slanting rays touch it at corners
// only, the straight ones along a full edge.
const Figure kSun{
    "......r......",
    "..r...r...r..",
    "...r.ooo.r...",
    "....ooooo....",
    "...ooyyyoo...",
    "..ooykykyoo..",
    "rrooyyyyyoorr",
    "..ooykkkyoo..",
    "...ooyyyoo...",
    "....ooooo....",
    "...r.ooo.r...",
    "..r...r...r..",
    "......r......"};

const Figure kCamel{
    ".nnn..........",
    "nknn..bb..bb..",
    "nnnn.bbbbbbbb.",
    "..nn.nvvnnvvnn",
    "..nnnnvvnnvvnn",
    "..nnnnnnnnnnnn",
    "...nnnnnnnnnn.",
    "....nn.n..n.nn",
    "....nn.n..n.nn",
    "....nn.n..n.nn"};

// The rows shrink from 15 cells to 5, and g and w move inwards with them to keep the rind
// unbroken.
const Figure kMelon{
    "gwrrrrrrrrrrrwg",
    "gwrkrrrkrrrkrwg",
    "gwrrrrrrrrrrrwg",
    ".gwrrkrrrkrrwg.",
    ".gwrrrrrrrrrwg.",
    "..gwwrrrrrwwg..",
    "...ggwwwwwgg...",
    ".....ggggg....."};

// The raised tail in the last column joins the coils through the last row but one alone.
const Figure kSnake{
    "..vvvv......",
    ".vkvvvv.....",
    "rvvvvvv.....",
    "....vyv.....",
    "....vvv.....",
    "...vyv......",
    "..vvvvvvv..y",
    ".vvyvvyvvv.y",
    ".vvvvvvvvv.v",
    "vvyvvyvvyvvv",
    "vvvvvvvvvvv."};

// The nose starts two cells left of the face and covers two cells of it, so that it stands out in
// profile.
const Figure kSnowman{
    "...kkkk...",
    "...kkkk...",
    "..kkkkkk..",
    "...wwww...",
    "..wkwwkw..",
    "oooowwww..",
    "..rrrrrr..",
    ".wwwwwrrw.",
    "wwwkwwrrww",
    "wwwwwwwwww",
    "wwwkwwwwww",
    ".wwwwwwww.",
    "..wwwwww.."};

const Figure kPenguin{
    "...kkkk...",
    "..kkkkkk..",
    "..wkwwkk..",
    "oooowwkk..",
    "..rrrrrr..",
    ".kwwwwrkk.",
    "kkwwwwrkkk",
    "kkwwwwwkkk",
    "k.wwwwwk.k",
    "..wwwwkk..",
    ".ooo..ooo."};

const Figure kPresent{
    "..yy...yy..",
    "..yyy.yyy..",
    "....yyy....",
    "rrrryyyrrrr",
    "rrrryyyrrrr",
    ".pppyyyppp.",
    ".pppyyyppp.",
    ".yyyyyyyyy.",
    ".pppyyyppp.",
    ".pppyyyppp.",
    ".pppyyyppp."};

const Figure kIceCream{
    "....r....",
    "..ppppp..",
    ".ppppppp.",
    ".ppwpppp.",
    "ttttttttt",
    "ttwtttttt",
    ".ttttttt.",
    ".ooooooo.",
    "..oyoyo..",
    "..ooooo..",
    "...oyo...",
    "...ooo...",
    "....o...."};

// The tail is joined to the body by the sixth row; above it, blank cells keep the two apart.
const Figure kWhale{
    "..t.t..........",
    "...t.......b..b",
    "..bbbbbb...bbbb",
    ".bbbbbbbb...bb.",
    "bbkbbbbbbb..bb.",
    "bbbbbbbbbbbbbb.",
    "wwwwbbbbbbbbb..",
    ".wwwwwwvvbbb...",
    "..wwwwwvv......"};

// The tallest picture, with 14 rows, and it is used hanging, in a Crossing.
const Figure kRocket{
    "....r....",
    "...rrr...",
    "..rrrrr..",
    "..wwwww..",
    "..wbbbw..",
    "..wbtbw..",
    "..wbbbw..",
    "..wwwww..",
    ".rwwwwwr.",
    "rrwwrwwrr",
    "rrwwrwwrr",
    "r..ooo..r",
    "...yoy...",
    "....y...."};

// Mirrored about the middle column, except that each eye has its w on the right.
const Figure kRobot{
    ".....r.....",
    "..ttttttt..",
    "..tywtywt..",
    "..ttttttt..",
    "..ttkkktt..",
    "oo..ttt..oo",
    "ooooooooooo",
    "o.ooyryoo.o",
    "t.ooooooo.t",
    "..ooooooo..",
    "..tt...tt..",
    ".ttt...ttt."};

// Each wheel is three cells wide and sits under a k arch of the same columns, so move both
// together.
const Figure kBus{
    ".yyyyyyyyyyyyy.",
    "yttyttyttyttyyy",
    "yttyttyttyttyyy",
    "yyyyyyyyyyyyyyy",
    "wyyyyyyyyyyyyyr",
    "ooooooooooooooo",
    "yykkkyyyyykkkyy",
    "..kwk.....kwk..",
    "..kkk.....kkk.."};

const Figure kCat{
    "o....o......",
    "oo..oo......",
    "oooooo.....o",
    "ogoogo....oo",
    "oopooo....o.",
    ".wwoo.....o.",
    ".wwooooo..o.",
    ".wwoonooo.o.",
    ".woooonoooo.",
    ".oo.oooooo..",
    ".ww.wwooo..."};

const Figure kBurger{
    "...oooooo...",
    ".oowoooowoo.",
    "oooooowooooo",
    "gggggggggggg",
    ".rrrrrrrrrr.",
    "yyyyyyyyyyyy",
    "nnnnyynnnnnn",
    "nnnnnnnnnnnn",
    "oooooooooooo",
    ".oooooooooo."};

const Figure kDinosaur{
    ".ggggg.......",
    "ggkgggy......",
    "gggggg.......",
    "wwwgggy......",
    ".ggggggy....g",
    "...gggggy..gg",
    ".ggtgggggyggg",
    "...ttggggggg.",
    "...ttgggggg..",
    "....ggggg....",
    "....gg.gg....",
    "...ggg.ggg..."};

// The flag is the one thing that breaks the mirror symmetry about the eighth column.
const Figure kCastle{
    ".......ryy.....",
    ".......r.......",
    "v.v...vvv...v.v",
    "bbb..vvvvv..bbb",
    "bkb..bbbbb..bkb",
    "bbb..bbybb..bbb",
    "bbbb.bbbbb.bbbb",
    "bbbbbbbbbbbbbbb",
    "bybbbbnnnbbbbyb",
    "bbbbbbnnnbbbbbb",
    "bbbbbbnnnbbbbbb"};

const Figure kFlame{
    ".....v....",
    "....vv....",
    "...vvv..v.",
    ".v.vvvv.vv",
    ".vvvbbvvvv",
    "vvvbbbbvvv",
    "vvbbtbbbvv",
    "vvbtttbbvv",
    "vbbtwttbbv",
    ".vbtwwtbv.",
    "..vbwwbv.."};

const Figure kCrown{
    "t.....t.....t",
    "y....yyy....y",
    "yy...yyy...yy",
    "yyy.yyyyy.yyy",
    "yyyyyyyyyyyyy",
    "yybyyyryyybyy",
    "yyyyyrrryyyyy",
    "yyyyyyryyyyyy",
    "vvvvvvvvvvvvv"};

// Used three times: in a Promenade, and for both places of one Crossing, so it has to look right
// hanging as well as standing.
const Figure kGem{
    "...ppppppp...",
    "..pwwpppvpp..",
    ".pwpppppvvpp.",
    "vvvvvvvvvvvvv",
    ".pppvpppvbbb.",
    "..ppvpppvbb..",
    "...ppvpvbb...",
    "....pvpvb....",
    ".....pvb.....",
    "......v......"};
// clang-format on

}  // namespace bv::pictures
