#pragma once

#include <string>
#include <vector>

namespace bv {

/// A picture in cubes, from its top row down. A space or a dot is no cube; '#' takes the group's gradient; and a
/// letter is a colour: r(ed), o(range), y(ellow), g(reen), t(eal), b(lue), v(iolet), p(ink), w(hite), k (dark) or
/// n (brown).
using Figure = std::vector<std::string>;

// Sizes are in cubes.
namespace shapes {

Figure Tower(int width, int height);
Figure Pyramid(int height);
/// Rising toward +x.
Figure Stairs(int steps, int stepSize);
Figure Disc(int radius);
Figure Ring(int radius, int thickness);
Figure Arch(int radius, int thickness, int legs);
Figure Lozenge(int radius);

Figure Tree();
Figure Heart();
Figure Apple();
Figure Mushroom();
Figure Duck();
Figure Digit(int digit);

}  // namespace shapes
}  // namespace bv
