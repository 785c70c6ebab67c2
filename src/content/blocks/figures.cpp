/*
 * Makes figures as rows of characters, from the top down. The geometric shapes give Where a test,
 * and it marks each cell whose middle passes with '#', so they take the group's gradient. The
 * drawn pictures use colour letters instead, while Digit cuts its rows out of one sheet of
 * numerals.
 */
#include "content/blocks/figures.h"

#include <array>
#include <functional>

#include "engine/core/math.h"

namespace bv::shapes {
namespace {

/// The test gets the middle of each cell, from the middle of the figure's bottom edge.
Figure Where(int width, int height, const std::function<bool(Vec2)>& test) {
    Figure figure(height, std::string(width, '.'));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // A width of 3 gives middles at -1, 0 and 1, but a width of 4 gives -1.5 to 1.5, with
            // none at 0. Heights run from 0.5 in the bottom row upward.
            if (test({column + 0.5f - width / 2.f, height - row - 0.5f})) figure[row][column] = '#';
        }
    }
    return figure;
}

}  // namespace

Figure Tower(int width, int height) {
    return Where(width, height, [](Vec2) { return true; });
}

Figure Pyramid(int height) {
    // At height 6 the bottom row, at y 0.5, keeps all 11 cells, and the top one, at 5.5, keeps
    // only the middle cell.
    return Where(height * 2 - 1, height, [=](Vec2 p) { return std::abs(p.x) + p.y < height; });
}

Figure Stairs(int steps, int stepSize) {
    const int size = steps * stepSize;
    // Compares the step that a cell's height falls in with that of its column. Stairs(4, 2) is 8
    // cubes wide, its first two columns 2 high and its last two 8 high.
    return Where(size, size,
                 [=](Vec2 p) { return std::floor(p.y / stepSize) <= std::floor((p.x + size / 2.f) / stepSize); });
}

Figure Disc(int radius) {
    // The inner limit becomes 0. The width is even, so no cell's middle lies on the centre and the
    // disc has no hole.
    return Ring(radius, radius);
}

Figure Ring(int radius, int thickness) {
    return Where(radius * 2, radius * 2, [=](Vec2 p) {
        const float distance = Distance(p, Vec2(0, radius));
        return distance < radius && distance > radius - thickness;
    });
}

Figure Arch(int radius, int thickness, int legs) {
    return Where(radius * 2, radius + legs, [=](Vec2 p) {
        // Below the top of the legs the height counts as 0, which leaves the distance from the
        // axis and makes the legs straight. Arch(7, 2, 4) has legs two cubes wide, at 5.5 and 6.5
        // on each side.
        const float distance = glm::length(Vec2(p.x, std::max(p.y - legs, 0.f)));
        return distance < radius && distance > radius - thickness;
    });
}

Figure Lozenge(int radius) {
    // The half moves the centre onto the middle row: Lozenge(5) is 9 cells wide at y 4.5 and one
    // cell wide at 0.5 and 8.5.
    return Where(radius * 2 - 1, radius * 2 - 1,
                 [=](Vec2 p) { return std::abs(p.x) + std::abs(p.y - radius + 0.5f) < radius; });
}

// clang-format off
Figure Tree() {
    return {"...ggg...",
            ".ggggggg.",
            "gggrggggg",
            "ggggggrgg",
            "grggggggg",
            ".ggggrgg.",
            "..ggggg..",
            "....n....",
            "....n....",
            "....n....",
            "...nnn..."};
}

Figure Heart() {
    return {".ppp...ppp.",
            "pwwpp.ppppp",
            "pwppppppppp",
            "ppppppppppp",
            ".ppppppppp.",
            "..ppppppp..",
            "...ppppp...",
            "....ppp....",
            ".....p....."};
}

Figure Apple() {
    return {".....ngg..",
            "....n.g...",
            ".gggnnggg.",
            "gwgggggggg",
            "gwgggggggg",
            "gggggggggg",
            "gggggggggg",
            "gggggggggg",
            ".gggggggg.",
            "..ggg.gg.."};
}

Figure Mushroom() {
    return {"...ooooo...",
            ".oowwooooo.",
            "ooowwooowwo",
            "woooooowwoo",
            "ooooowooooo",
            "....www....",
            "....www....",
            "....www....",
            "...wwwww..."};
}

Figure Duck() {
    return {"..yyyy......",
            ".yyyyyy.....",
            ".ykyyyy.....",
            "ooyyyyy.....",
            ".oyyyy.....y",
            "..yyyyyyyyyy",
            ".yyyyyoooyyy",
            ".yyyyyyoyyyy",
            "..yyyyyyyyy.",
            "...yyyyyyy.."};
}

Figure Digit(int digit) {
    static const std::array<std::string, 7> rows{
        ".###. ..#.. .###. ####. ...#. ##### .###. ##### .###. .###.",
        "#...# .##.. #...# ....# ..##. #.... #.... ....# #...# #...#",
        "#...# ..#.. ....# ....# .#.#. ####. #.... ...#. #...# #...#",
        "#...# ..#.. ...#. .###. #..#. ....# ####. ..#.. .###. .####",
        "#...# ..#.. ..#.. ....# ##### ....# #...# ..#.. #...# ....#",
        "#...# ..#.. .#... ....# ...#. #...# #...# ..#.. #...# ....#",
        ".###. .###. ##### ####. ...#. .###. .###. ..#.. .###. .###."};
    Figure figure;
    // Each numeral takes five columns and a space, so 3 begins at column 18. The digit must be
    // from 0 to 9: 10 would begin past the row's 59 characters, and substr would throw.
    for (const std::string& row : rows) figure.push_back(row.substr(static_cast<std::size_t>(digit) * 6, 5));
    return figure;
}
// clang-format on

}  // namespace bv::shapes
