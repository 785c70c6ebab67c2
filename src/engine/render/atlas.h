#pragma once

#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/bitmap.h"

namespace bv {

/// The canvas's pictures, packed side by side into one texture, so that one draw call can take a whole screen's
/// worth of texts, icons and plain shapes. Private to the render folder.
class Atlas {
public:
    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// Makes room for these pictures, all of one frame, before anything is drawn with the texture. Once it is
    /// full, it starts afresh with only these. One too large to share, or beyond what fits, is left out.
    void Place(std::span<const BitmapRef> pictures, glm::ivec2 screen);
    /// Where that picture is, in the texture's coordinates; none if it was left out.
    const Rect* Find(const BitmapRef& picture) const;
    /// A spot of white, for what has no picture.
    Vec2 White() const;
    GLuint Texture() const { return _texture; }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> source;  // which keeps its address from being given to another
        Rect area;
    };
    struct Shelf {
        int y, height, used;
    };

    void Resize(glm::ivec2 size);
    void Clear();
    bool Pack(const BitmapRef& picture);

    GLuint _texture = 0;
    glm::ivec2 _size{0};
    std::vector<Shelf> _shelves;
    int _top = 0;
    std::unordered_map<const Bitmap*, Entry> _entries;
};

}  // namespace bv
