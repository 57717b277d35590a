/*
 * Gathers the sprites whose pixels can be read, finds a side length by trial layouts, copies the
 * pictures into a new texture and then points the sprites at it. The layout is run once more at
 * the chosen side, and what still does not fit is dropped before any pixel is copied.
 */
#include "engine/render/sprite_atlas.hpp"

#include <limits>

namespace Mirrowen::Engine {

namespace {
constexpr int Pad = 2;

struct Place {
    Sprite* sprite;
    int x = 0, y = 0, w = 0, h = 0;
    bool placed = false;
};

// Lays the pictures on shelves of the given width and returns the height used; a picture wider than the shelves
// is left unplaced and counts as not fitting at all.
int ShelfHeight(std::vector<Place>& places, int width) {
    // At width 64, pictures of 30 x 20 and 30 x 10 take 34 each with padding; 68 is too wide, so
    // the second starts a shelf at y 24 and the height is 24 + 14 = 38.
    int x = 0, y = 0, shelf = 0;
    bool allFit = true;
    for (Place& p : places) {
        const int w = p.w + 2 * Pad, h = p.h + 2 * Pad;
        if (w > width) {
            allFit = false;
            continue;
        }
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        p.x = x + Pad;
        p.y = y + Pad;
        p.placed = true;
        x += w;
        shelf = std::max(shelf, h);
    }
    return allFit ? y + shelf : std::numeric_limits<int>::max();
}
} // namespace

Texture* SpriteAtlas::Pack(std::span<Sprite* const> sprites, int maxSize) {
    std::vector<Place> places;
    for (Sprite* s : sprites) {
        Texture* t = s ? s->GetTexture().Get() : nullptr;
        if (!t || !t->IsReadable())
            continue;
        const Rect r = s->TextureRect();
        places.push_back({s, 0, 0, static_cast<int>(r.width), static_cast<int>(r.height)});
    }
    // Tallest first, the first picture on a shelf sets its height and the later ones waste little.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.h > b.h; });
    int side = 64;
    while (side < maxSize && ShelfHeight(places, side) > side)
        side *= 2;
    side = std::min(side, maxSize);
    // ShelfHeight sets this flag but never clears it, so the marks of the trial runs go before the
    // run that counts.
    for (Place& p : places)
        p.placed = false;
    const int used = ShelfHeight(places, side);
    int height = 1;
    // Doubles from 1: a used height of 70 on a side of 256 gives 128.
    while (height < std::min(used, side) && height < side)
        height *= 2;
    std::erase_if(places, [&](const Place& p) { return !p.placed || p.y + p.h + Pad > side; });
    if (places.empty())
        return nullptr;
    auto* atlas = Texture::Create(side, height);
    atlas->SetName("atlas");
    for (const Place& p : places) {
        const Texture& from = *p.sprite->GetTexture();
        const Rect r = p.sprite->TextureRect();
        // The picture and its border: edge pixels repeated outwards.
        for (int y = -Pad; y < p.h + Pad; ++y)
            for (int x = -Pad; x < p.w + Pad; ++x) {
                const int sx = static_cast<int>(r.x) + std::clamp(x, 0, p.w - 1);
                const int sy = static_cast<int>(r.y) + std::clamp(y, 0, p.h - 1);
                atlas->SetPixel(p.x + x, p.y + y, from.GetPixel(sx, sy));
            }
    }
    atlas->Apply();
    // Sprites move only after all copying, because the loop above reads each source through the
    // sprite's own texture and rectangle. A sprite listed twice would otherwise be read from the
    // unfinished atlas.
    for (const Place& p : places)
        p.sprite->MoveTo(atlas, {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
                                 static_cast<float>(p.h)});
    return atlas;
}

} // namespace Mirrowen::Engine
