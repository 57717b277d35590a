// Runtime sprite atlases: while a load rebuilds sprites from stored pictures, each small picture is packed into a
// large shared texture instead of keeping a texture of its own. Packing is guillotine bin packing over a list of
// free rectangles (best area fit, the split that leaves the smaller area), without rotation or merging. Each
// picture gets a cell 4 pixels larger than itself and sits 2 pixels in, so the transparent margin keeps filtering
// from bleeding between neighbours. Sprites made on an atlas show their pixels once the builder completes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"

namespace Mirrowen::TaggedSerialization {

// Whole-pixel rectangle from the lower left.
struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PackedRect&) const = default;
};

enum class FreeRectChoiceHeuristic : std::uint8_t {
    RectBestAreaFit = 0,
    RectBestShortSideFit = 1,
    RectBestLongSideFit = 2,
    RectWorstAreaFit = 3,
    RectWorstShortSideFit = 4,
    RectWorstLongSideFit = 5,
};

enum class GuillotineSplitHeuristic : std::int32_t {
    SplitShorterLeftoverAxis = 0,
    SplitLongerLeftoverAxis = 1,
    SplitMinimizeArea = 2,
    SplitMaximizeArea = 3,
    SplitShorterAxis = 4,
    SplitLongerAxis = 5,
};

class GuillotinePacker {
public:
    GuillotinePacker(int width, int height);
    // Places a w x h rectangle; all zero when nothing fits.
    PackedRect Insert(int width, int height, FreeRectChoiceHeuristic choice, GuillotineSplitHeuristic split);
    const std::vector<PackedRect>& FreeRectangles() const { return free_; }

private:
    std::vector<PackedRect> free_;
};

// One atlas texture of a fixed size, open for pictures until Apply.
class RuntimeAtlass {
public:
    static constexpr const char* AtlasTextureName = "RuntimeGeneratedAtlass";
    static constexpr int Padding = 2;
    static constexpr int DoublePadding = 4;

    RuntimeAtlass(int width, int height);
    // Copies the picture into a free cell and makes a sprite of it on the atlas; none when the atlas is full for it.
    // The pivot is a fraction of the picture, the border in pixels (left, bottom, right, top).
    Engine::Sprite* TryAddToAtlass(const Engine::Texture& texture, const std::string& name, float pivotX, float pivotY,
                                   float pixelsPerUnit, Engine::Vec4 border);
    // Uploads the atlas; from then on it takes no pictures and its pixels stay on the graphics side.
    void Apply();
    Engine::Texture* AtlasTexture() const { return texture_.Get(); }
    const GuillotinePacker& Packer() const { return packer_; }

private:
    Engine::Ref<Engine::Texture> texture_;
    GuillotinePacker packer_;
    bool applied_ = false;
};

class AtlassBuilder {
public:
    // Every atlas made is width x height pixels.
    AtlassBuilder(int width, int height) : width_(width), height_(height) {}
    // Tries the atlases in the order they were made and opens a new one when none has room. A picture too large
    // for an empty atlas is logged and gives none.
    Engine::Sprite* CreateSprite(const Engine::Texture& texture, const std::string& name, float pivotX, float pivotY,
                                 float pixelsPerUnit, Engine::Vec4 border);
    void Add(std::unique_ptr<RuntimeAtlass> atlas) { atlasses_.push_back(std::move(atlas)); }
    // Applies and drops every atlas; the builder can be used again afterwards.
    void Complete();
    int Count() const { return static_cast<int>(atlasses_.size()); }
    RuntimeAtlass& Atlas(int index) { return *atlasses_[static_cast<std::size_t>(index)]; }

private:
    int width_, height_;
    std::vector<std::unique_ptr<RuntimeAtlass>> atlasses_;
};

} // namespace Mirrowen::TaggedSerialization
