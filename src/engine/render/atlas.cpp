/*
 * Packs the bitmaps of a frame's canvas into shelves, rows of one shared texture that fill from
 * left to right. Place must run before the frame's lookups and draws: it sizes the texture to the
 * screen, forgets bitmaps that no longer exist and packs the new ones. Find and White then give
 * texture coordinates, which hold only until the next Place, as that may empty the atlas.
 */
#include "engine/render/atlas.h"

#include "engine/render/gpu.h"

namespace bv {
namespace {

constexpr int kBorder = 1;  // a copy of each edge, so that filtering at the edge finds no neighbour
constexpr int kWhiteSpot = 2;

/// Room for twice the screen, which is more than one frame's canvas shows.
glm::ivec2 SizeFor(glm::ivec2 screen) {
    const auto roundUp = [](int value) { return (value + 255) / 256 * 256; };
    const int width = std::max(1024, roundUp(screen.x));
    // A 1280 by 720 screen gives 1280 by 1536, as 2 * 1280 * 720 / 1280 = 1440 rounds up to 1536.
    return {width, std::max(512, roundUp(2 * screen.x * screen.y / width))};
}

/// Into the bound texture at that corner, within a border that repeats its edges.
void Upload(const Bitmap& picture, glm::ivec2 corner) {
    const int width = picture.width + 2 * kBorder, height = picture.height + 2 * kBorder;
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int row = std::clamp(y - kBorder, 0, picture.height - 1) * picture.width;
        for (int x = 0; x < width; ++x)
            rgba[y * width + x] = ToRgba(picture.pixels[row + std::clamp(x - kBorder, 0, picture.width - 1)]);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

}  // namespace

Atlas::~Atlas() {
    if (_texture != 0) glDeleteTextures(1, &_texture);
}

void Atlas::Place(std::span<const BitmapRef> pictures, glm::ivec2 screen) {
    if (SizeFor(screen) != _size) Resize(SizeFor(screen));
    glBindTexture(GL_TEXTURE_2D, _texture);
    std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
    bool afresh = false;
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
        // The first picture turned down empties the atlas, and those before it are packed again
        // because their entries went too. After that one restart, what does not fit is left out.
        if (Pack(*picture) || afresh) continue;
        Clear();
        afresh = true;
        for (auto before = pictures.begin(); before != picture; ++before) Pack(*before);
        Pack(*picture);
    }
}

Vec2 Atlas::White() const {
    // This is texel 2, the middle of the white spot, so that filtering blends only white.
    return Vec2(kBorder + kWhiteSpot / 2) / Vec2(_size);
}

const Rect* Atlas::Find(const BitmapRef& picture) const {
    const auto found = _entries.find(picture.get());
    return found == _entries.end() || found->second.source.expired() ? nullptr : &found->second.area;
}

void Atlas::Resize(glm::ivec2 size) {
    if (_texture == 0) glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    _size = size;
    // The new storage has undefined contents, so the old entries must go.
    Clear();
}

void Atlas::Clear() {
    _entries.clear();
    _shelves.clear();
    Bitmap white(kWhiteSpot, kWhiteSpot);
    std::ranges::fill(white.pixels, 0xffffffff);
    Upload(white, {0, 0});
    _top = kWhiteSpot + 2 * kBorder;
}

bool Atlas::Pack(const BitmapRef& picture) {
    if (Find(picture)) return true;
    const glm::ivec2 size = glm::ivec2(picture->width, picture->height) + 2 * kBorder;
    if (size.x > _size.x / 2 || size.y > _size.y / 4) return false;  // it would crowd out too many others
    const auto fits = [&](const Shelf& shelf) {
        // A picture 20 high with its border takes a shelf of 20 to 38 (20 + 10 + 8), so that low
        // pictures do not waste tall shelves.
        return shelf.height >= size.y && shelf.height <= size.y + size.y / 2 + 8 && shelf.used + size.x <= _size.x;
    };
    auto shelf = std::ranges::find_if(_shelves, fits);
    if (shelf == _shelves.end()) {
        if (_top + size.y > _size.y) return false;
        shelf = _shelves.insert(shelf, {_top, size.y, 0});
        _top += size.y;
    }
    const glm::ivec2 corner(shelf->used, shelf->y);
    shelf->used += size.x;
    Upload(*picture, corner);
    const Vec2 inside = Vec2(corner + kBorder);
    _entries[picture.get()] = {
        picture, {inside / Vec2(_size), (inside + Vec2(picture->width, picture->height)) / Vec2(_size)}};
    return true;
}

}  // namespace bv
