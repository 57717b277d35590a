// Text standing in the world, drawn through the text shaper (so any script the font holds joins correctly).
//
// At characterSize 1 a line of fontSize pixels is fontSize / 100 world units tall, like a sprite at 100 pixels per
// unit. The anchor says which point of the text block sits at the object's position.
#pragma once

#include <string>

#include "engine/render/font.hpp"
#include "engine/render/pose_watch.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/color_target.hpp"

namespace Mirrowen::Engine {

// The numbers files store.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment : std::uint8_t { Left, Center, Right };
enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };

class WorldText : public Renderer, public IColorTarget {
public:
    std::string text;
    float offsetZ = 0;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float tabSize = 4;
    int fontSize = 48;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = false;
    Ref<Font> font;
    Color color = Color::White();

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;

    // Its quad keeps the corners it was last built with, and what they were built from: the picture and rectangle
    // (which stand while the text, font, size, style, alignment, character size and anchor do), its transform's
    // version, its depth and its colour. Each is read afresh, as the building reads it, so that a field written
    // without a setter is seen.
    //
    // What its last build gave: a number of its own for those corners, 0 when it built nothing.
    std::uint64_t KeptStamp() const { return quad_.stamp; }
    // Whether building it now would give the corners known by that number: what a list holding them reads to leave
    // them where they are.
    bool BuildsAsKept(std::uint64_t stamp) const;

private:
    void WhenDestroyed() override;
    // Draws the text again when what it shows has changed.
    const Texture* Picture() const;
    Rect LocalRect() const;
    mutable Ref<Texture> picture_;
    // What the picture was drawn from, compared field by field so that an unchanged text costs nothing a frame.
    struct Drawn {
        std::string fontPath;
        int fontSize = 0;
        FontStyle fontStyle{};
        TextAlignment alignment{};
        std::string text;
    };
    mutable Drawn drawn_;
    // The rectangle and the world bounds as last worked out, with what else they came from: the font as the field
    // named it (whose path never changes), the size and anchor, and the pose's version. While the picture stands and
    // these are the same they are handed out again; drawing the picture again forgets them.
    bool PictureStands() const;
    bool RectStands() const;
    bool PartsLive() const;
    struct Kept {
        static constexpr std::uint64_t NotFound = ~std::uint64_t{0};
        Ref<Font> font;
        std::uint64_t liveAt = NotFound; // the count of assets destroyed when the font and picture were found alive
        float characterSize = 0;
        TextAnchor anchor{};
        bool rect = false;
        bool bounds = false;
        std::uint32_t pose = 0;
        Rect local;
        Bounds world;
    };
    mutable Kept kept_;
    // Its transform's version, as Version gives it: read from the transform's entry in the table of versions while
    // that shows `known`, a version read through the transform before, so that a text that stands reads no transform.
    // Its slot is its transform's for as long as both live.
    std::uint32_t PoseVersion(std::uint32_t known) const { return pose_.Version(*this, known); }
    mutable PoseWatch pose_;
    struct KeptQuad {
        std::uint64_t stamp = 0; // none: forgotten whenever the rectangle is worked out again
        std::uint32_t pose = 0;
        float offsetZ = 0;
        Color color;
        Vertex corners[4]{};
    };
    bool QuadStands() const;
    mutable KeptQuad quad_;
    static inline std::uint64_t stamps_ = 0;
};

} // namespace Mirrowen::Engine
