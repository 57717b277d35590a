/*
 * Packs pictures into shared textures and cuts sprites out of them. AtlassBuilder::CreateSprite
 * walks its atlases in order; each TryAddToAtlass asks its GuillotinePacker for a cell, copies the
 * pixels in and makes the sprite on the atlas texture. The packer's free list links these steps: a
 * successful Insert replaces one free rectangle by at most two leftovers, and CreateSprite reads
 * the list to tell a full atlas from a refused picture. Complete comes last, since it applies the
 * atlases and forgets them.
 */
#include "serialization/assets/runtime_atlas.hpp"

#include <cstdlib>
#include <limits>

#include "engine/log/log.hpp"

namespace Mirrowen::TaggedSerialization {

namespace {

// Insert keeps the lowest score, so the worst-fit choices are the same measures negated. A 36 x 36
// cell in a 100 x 50 free rectangle leaves 64 and 14: short side 14, long side 64, area 5000 -
// 1296 = 3704.
std::int64_t Score(const PackedRect& f, int w, int h, FreeRectChoiceHeuristic choice) {
    const std::int64_t shortSide = std::min(std::abs(f.width - w), std::abs(f.height - h));
    const std::int64_t longSide = std::max(std::abs(f.width - w), std::abs(f.height - h));
    const std::int64_t area = static_cast<std::int64_t>(f.width) * f.height, need = static_cast<std::int64_t>(w) * h;
    switch (choice) {
    case FreeRectChoiceHeuristic::RectBestAreaFit:
        return area - need;
    case FreeRectChoiceHeuristic::RectBestShortSideFit:
        return shortSide;
    case FreeRectChoiceHeuristic::RectBestLongSideFit:
        return longSide;
    case FreeRectChoiceHeuristic::RectWorstAreaFit:
        return need - area;
    case FreeRectChoiceHeuristic::RectWorstShortSideFit:
        return -shortSide;
    case FreeRectChoiceHeuristic::RectWorstLongSideFit:
        return -longSide;
    }
    // Reached for a value outside the enumeration; it is still below Insert's starting score, so
    // the first rectangle that fits wins.
    return std::numeric_limits<std::int32_t>::max();
}

bool SplitHorizontally(const PackedRect& f, const PackedRect& p, GuillotineSplitHeuristic split) {
    const std::int64_t lw = f.width - p.width, lh = f.height - p.height;
    switch (split) {
    case GuillotineSplitHeuristic::SplitShorterLeftoverAxis:
        return lw <= lh;
    case GuillotineSplitHeuristic::SplitLongerLeftoverAxis:
        return lw > lh;
    case GuillotineSplitHeuristic::SplitMinimizeArea:
        // Compares the narrow piece each split would leave, p.width x lh above or lw x p.height
        // beside, and keeps the smaller. A 36 x 68 cell in 1024 x 1024 gives 36 * 956 = 34416
        // against 988 * 68 = 67184, so the result is false and the piece beside gets the full
        // height.
        return p.width * lh > lw * p.height;
    case GuillotineSplitHeuristic::SplitMaximizeArea:
        return p.width * lh <= lw * p.height;
    case GuillotineSplitHeuristic::SplitShorterAxis:
        return f.width <= f.height;
    case GuillotineSplitHeuristic::SplitLongerAxis:
        return f.width > f.height;
    }
    return true;
}

} // namespace

GuillotinePacker::GuillotinePacker(int width, int height) {
    free_.reserve(64);
    free_.push_back({0, 0, width, height});
}

PackedRect GuillotinePacker::Insert(int w, int h, FreeRectChoiceHeuristic choice, GuillotineSplitHeuristic split) {
    std::size_t best = free_.size();
    std::int64_t bestScore = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < free_.size(); ++i) {
        const PackedRect& f = free_[i];
        // An exact fit leaves no remainder, so it beats any score and ends the search.
        if (f.width == w && f.height == h) {
            best = i;
            break;
        }
        if (f.width >= w && f.height >= h) {
            const std::int64_t score = Score(f, w, h, choice);
            if (score < bestScore) {
                bestScore = score;
                best = i;
            }
        }
    }
    if (best == free_.size() || h == 0)
        return {};
    // Copied, because the push_back calls below may reallocate the list. The index stays valid,
    // since leftovers go to the end and the used rectangle is erased after them.
    const PackedRect f = free_[best];
    const PackedRect placed{f.x, f.y, w, h};
    const bool horizontal = SplitHorizontally(f, placed, split);
    const PackedRect above{f.x, f.y + h, horizontal ? f.width : w, f.height - h};
    const PackedRect beside{f.x + w, f.y, f.width - w, horizontal ? h : f.height};
    if (above.width > 0 && above.height > 0)
        free_.push_back(above);
    if (beside.width > 0 && beside.height > 0)
        free_.push_back(beside);
    free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(best));
    return placed;
}

RuntimeAtlass::RuntimeAtlass(int width, int height)
    : texture_(Engine::Texture::Create(width, height, Engine::TextureFormat::RGBA32)), packer_(width, height) {
    texture_->SetName(AtlasTextureName);
    texture_->SetWrap(Engine::TextureWrap::Clamp);
    texture_->SetFilter(Engine::TextureFilter::Bilinear);
}

Engine::Sprite* RuntimeAtlass::TryAddToAtlass(const Engine::Texture& texture, const std::string& name, float pivotX,
                                              float pivotY, float pixelsPerUnit, Engine::Vec4 border) {
    // Checked before Insert, so a picture refused here leaves the free list untouched;
    // CreateSprite depends on that to stop.
    if (applied_ || !texture_ || !texture.IsReadable())
        return nullptr;
    const int w = texture.Width(), h = texture.Height();
    const PackedRect cell =
        packer_.Insert(w + DoublePadding, h + DoublePadding, FreeRectChoiceHeuristic::RectBestAreaFit,
                       GuillotineSplitHeuristic::SplitMinimizeArea);
    if (cell.height == 0)
        return nullptr;
    // The atlas starts transparent, so the margin around the picture stays so.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture_->SetPixel(cell.x + Padding + x, cell.y + Padding + y, texture.GetPixel(x, y));
    const Engine::Rect rect{static_cast<float>(cell.x + Padding), static_cast<float>(cell.y + Padding),
                            static_cast<float>(w), static_cast<float>(h)};
    Engine::Sprite* sprite = Engine::Sprite::Create(texture_, rect, {pivotX, pivotY}, pixelsPerUnit, border);
    if (sprite)
        sprite->SetName(name);
    return sprite;
}

void RuntimeAtlass::Apply() {
    if (applied_ || !texture_)
        return;
    applied_ = true;
    texture_->Apply(true);
}

Engine::Sprite* AtlassBuilder::CreateSprite(const Engine::Texture& texture, const std::string& name, float pivotX,
                                            float pivotY, float pixelsPerUnit, Engine::Vec4 border) {
    // Both paddings count: a 1024-pixel side takes pictures up to 1020 pixels. Refusing larger
    // ones here keeps the loop below from opening atlas after atlas for a picture that cannot fit.
    if (texture.Width() + RuntimeAtlass::DoublePadding > width_ ||
        texture.Height() + RuntimeAtlass::DoublePadding > height_) {
        Engine::LogWarning("Sprite {} of {}x{} does not fit a runtime atlas", name, texture.Width(), texture.Height());
        return nullptr;
    }
    for (std::size_t i = 0;; ++i) {
        if (i == atlasses_.size())
            Add(std::make_unique<RuntimeAtlass>(width_, height_));
        if (Engine::Sprite* sprite = atlasses_[i]->TryAddToAtlass(texture, name, pivotX, pivotY, pixelsPerUnit, border))
            return sprite;
        if (i + 1 == atlasses_.size() && atlasses_[i]->Packer().FreeRectangles().size() == 1 &&
            atlasses_[i]->Packer().FreeRectangles()[0] == PackedRect{0, 0, width_, height_})
            return nullptr; // an empty atlas refused it: an unreadable picture
    }
}

void AtlassBuilder::Complete() {
    // Applied atlases take no more pictures, so the list is emptied and the next CreateSprite
    // opens a new one. References obtained through Atlas end here.
    for (auto& atlas : atlasses_)
        atlas->Apply();
    atlasses_.clear();
}

} // namespace Mirrowen::TaggedSerialization
