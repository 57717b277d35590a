/*
 * Turns a string into one textured quad standing in the world. Picture rasterises the text into a
 * texture, LocalRect sizes and places a rectangle from it, and WorldBounds and BuildGeometry carry
 * that rectangle through the transform. Results stay in mutable fields, and the Stands checks
 * decide on each read whether they still hold. The quad depends on the rectangle and the rectangle
 * on the picture, so redoing one step must forget what was worked out from it.
 */
#include "engine/render/world_text.hpp"

#include <cstring>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/text_raster.hpp"

namespace Mirrowen::Engine {

const Texture* WorldText::Picture() const {
    const Font* f = font ? font.Get() : Font::Default();
    if (picture_ && drawn_.fontPath == f->FilePath() && drawn_.fontSize == fontSize && drawn_.fontStyle == fontStyle &&
        drawn_.alignment == alignment && drawn_.text == text)
        return picture_.Get();
    if (!picture_) {
        picture_ = Texture::Create(1, 1);
        picture_->SetName(Owner().Name() + " text");
        picture_->SetHideFlags(HideFlags::HideAndDontSave);
    }
    kept_.rect = kept_.bounds = false;
    // Recorded before the rasteriser runs, so a text that fails to draw is not tried again until
    // one of these values changes; its picture is 1 by 1 meanwhile.
    drawn_ = {f->FilePath(), fontSize, fontStyle, alignment, text};
    TextRasterRequest r{f->FilePath(),
                        fontSize,
                        fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic,
                        fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic,
                        static_cast<int>(alignment),
                        text};
    if (!RasterizeText(r, *picture_))
        picture_->Reinitialize(1, 1);
    return picture_.Get();
}

// Whether the picture was drawn from what the text asks for now, without looking up the font's path: the font is the
// one the rectangle was last worked out with, or none both times.
bool WorldText::PictureStands() const {
    // kept_.rect ties the kept font to the picture: Picture clears it on redrawing, and LocalRect
    // sets it again together with the font.
    return kept_.rect && kept_.font == font && PartsLive() && drawn_.fontSize == fontSize &&
           drawn_.fontStyle == fontStyle && drawn_.alignment == alignment && drawn_.text == text;
}

// The font and the picture as found alive while no asset has been destroyed since: neither is read then.
bool WorldText::PartsLive() const {
    const std::uint64_t destroyed = World::AssetsDestroyed();
    if (kept_.liveAt == destroyed)
        return true;
    // A named font that has died fails here, and Picture then falls back to the default font.
    if (!((font.IsEmpty() || font) && picture_))
        return false;
    kept_.liveAt = destroyed;
    return true;
}

bool WorldText::RectStands() const {
    return PictureStands() && kept_.characterSize == characterSize && kept_.anchor == anchor;
}

Rect WorldText::LocalRect() const {
    if (RectStands())
        return kept_.local;
    const Texture* t = Picture();
    const float k = characterSize / 100.f;
    const float w = t->Width() * k, h = t->Height() * k;
    // The anchor's number is read as column (a % 3) and row (a / 3) of a three by three grid, so
    // the order of TextAnchor matters. A 200 by 50 picture at characterSize 1 is 2 by 0.5 units;
    // LowerCenter is 7, which gives fx 0.5 and fy 0, and so the rectangle {-1, 0, 2, 0.5}.
    const int a = static_cast<int>(anchor);
    const float fx = (a % 3) * 0.5f, fy = 1 - (a / 3) * 0.5f;
    kept_.font = font;
    kept_.liveAt = Kept::NotFound;
    kept_.characterSize = characterSize;
    kept_.anchor = anchor;
    kept_.local = {-fx * w, -fy * h, w, h};
    kept_.rect = true;
    kept_.bounds = false;
    // RectStands holds again from here on, so only this zero tells QuadStands that the corners
    // came from the former rectangle, for instance when WorldBounds runs before BuildGeometry.
    quad_.stamp = 0;
    return kept_.local;
}

Bounds WorldText::WorldBounds() const {
    if (text.empty())
        return {GetTransform().Position(), {}};
    const std::uint32_t pose = PoseVersion(kept_.bounds ? kept_.pose : 0);
    if (kept_.bounds && kept_.pose == pose && RectStands())
        return kept_.world;
    const Rect r = LocalRect();
    kept_.world = WorldBoundsOf(GetTransform().LocalToWorld(), r);
    kept_.pose = pose;
    kept_.bounds = true;
    return kept_.world;
}

// Compared bit for bit, as the corners are worked out from the bits.
bool WorldText::QuadStands() const {
    return quad_.stamp != 0 && RectStands() && quad_.pose == PoseVersion(quad_.pose) &&
           std::memcmp(&quad_.offsetZ, &offsetZ, sizeof offsetZ) == 0 &&
           std::memcmp(&quad_.color, &color, sizeof color) == 0;
}

bool WorldText::BuildsAsKept(std::uint64_t stamp) const {
    return stamp != 0 && stamp == quad_.stamp && !text.empty() && QuadStands();
}

void WorldText::BuildGeometry(Geometry& out) const {
    if (text.empty()) {
        quad_.stamp = 0;
        return;
    }
    if (!QuadStands()) {
        const Rect r = LocalRect(); // draws the picture again when it no longer stands
        const Mat4& m = GetTransform().LocalToWorld();
        const Color32 c = ClampedColor32(color);
        // offsetZ is applied in the object's own space, so the transform rotates and scales it
        // with the text.
        auto at = [&](float x, float y, float u, float v) {
            const Vec3 p = m.MultiplyPoint({x, y, offsetZ});
            return Vertex{p.x, p.y, p.z, u, v, c};
        };
        quad_.corners[0] = at(r.x, r.y, 0, 0);
        quad_.corners[1] = at(r.x + r.width, r.y, 1, 0);
        quad_.corners[2] = at(r.x + r.width, r.y + r.height, 1, 1);
        quad_.corners[3] = at(r.x, r.y + r.height, 0, 1);
        quad_.pose = GetTransform().Version();
        quad_.offsetZ = offsetZ;
        quad_.color = color;
        // Counted across all texts and raised before use, so two builds do not share a stamp and 0
        // keeps meaning that nothing is built.
        quad_.stamp = ++stamps_;
    }
    out.SetTexture(picture_.Get());
    out.Quad(quad_.corners[0], quad_.corners[1], quad_.corners[2], quad_.corners[3]);
}

void WorldText::WhenDestroyed() {
    if (picture_)
        World::Current().Destroy(*picture_);
}

MW_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight);
MW_ENUM(TextAlignment, Left, Center, Right);
MW_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);
MW_COMPONENT(WorldText, Renderer, text, offsetZ, characterSize, lineSpacing, anchor, alignment, tabSize, fontSize,
             fontStyle, richText, font, color);

} // namespace Mirrowen::Engine
