/*
 * Turns a sprite and its renderer's settings into world space quads and bounds. The drawn
 * rectangle is worked out around the pivot in local space; BuildSpriteQuads then cuts it into one
 * quad, nine parts or repeated tiles, flips the corners and transforms them. Bounds take the same
 * rectangle through DrawnBox, which applies the flips itself, so a change to flipping has to be
 * made in both places.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_geometry.hpp"

namespace Mirrowen::Engine {

namespace {
// Cut positions of one axis of a sliced or tiled sprite: the border keeps its size unless the drawn size is too
// small for both borders, in which case both shrink alike.
struct Axis {
    // Four cuts bound three parts: low border, middle, high border. pos and uv share their
    // indices.
    float pos[4];
    float uv[4];
    float tile; // world length of one repeat of the middle part; 0 when it stretches
};

Axis MakeAxis(float min, float max, float uvMin, float uvMax, float borderLo, float borderHi, float ppu, float texSize,
              bool tiled) {
    Axis a{};
    float lo = borderLo / ppu, hi = borderHi / ppu;
    const float length = max - min;
    // Borders of 30 and 10 pixels at 100 per unit want 0.3 and 0.1; on a length of 0.2, k is 0.5
    // and they become 0.15 and 0.05. The second test keeps a borderless axis from dividing by
    // zero.
    if (lo + hi > length && lo + hi > 0) {
        const float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    a.pos[0] = min;
    a.pos[1] = min + lo;
    a.pos[2] = max - hi;
    a.pos[3] = max;
    a.uv[0] = uvMin;
    // Divided by the texture's size, not the rectangle's, because texture coordinates run over the
    // whole texture, which may be an atlas. The uv cuts stay put even when the drawn borders
    // shrink.
    a.uv[1] = uvMin + borderLo / texSize;
    a.uv[2] = uvMax - borderHi / texSize;
    a.uv[3] = uvMax;
    // The middle's uv span times texSize is its width in pixels: 40 pixels at 100 per unit repeat
    // every 0.4 units.
    a.tile = tiled ? (a.uv[2] - a.uv[1]) * texSize / ppu : 0;
    return a;
}

Vertex At(const Mat4& m, float x, float y, float u, float v, Color32 c) {
    const Vec3 p = m.MultiplyPoint({x, y, 0});
    return {p.x, p.y, p.z, u, v, c};
}
} // namespace

// All four corners are needed, since under rotation any of them can be the outermost.
Bounds WorldBoundsOf(const Mat4& m, Rect r) {
    Bounds b{m.MultiplyPoint({r.x, r.y, 0}), {}};
    b.Encapsulate(m.MultiplyPoint({r.x + r.width, r.y, 0}));
    b.Encapsulate(m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}));
    b.Encapsulate(m.MultiplyPoint({r.x, r.y + r.height, 0}));
    return b;
}

void BuildSpriteQuads(const SpriteQuadsInput& in, Geometry& out) {
    const Sprite& s = *in.sprite;
    const Texture* tex = s.GetTexture().Get();
    out.SetTexture(tex);
    const Mat4& m = *in.toWorld;
    const Vec2 uv0 = s.UvMin(), uv1 = s.UvMax();
    // Flipping mirrors about the pivot, which is the local origin.
    const float fx = in.flipX ? -1.f : 1.f, fy = in.flipY ? -1.f : 1.f;
    // Only positions are mirrored; each corner keeps its texture coordinates, which is what turns
    // the picture round. Flipping a single axis also reverses the winding of the quad.
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        out.Quad(At(m, x0 * fx, y0 * fy, u0, v0, in.color), At(m, x1 * fx, y0 * fy, u1, v0, in.color),
                 At(m, x1 * fx, y1 * fy, u1, v1, in.color), At(m, x0 * fx, y1 * fy, u0, v1, in.color));
    };
    const Rect r = in.local;
    if (in.mode == SpriteDrawMode::Simple) {
        quad(r.x, r.y, r.x + r.width, r.y + r.height, uv0.x, uv0.y, uv1.x, uv1.y);
        return;
    }
    const Vec4 b = s.Border();
    const bool tiled = in.mode == SpriteDrawMode::Tiled;
    const float texW = tex && tex->Width() ? static_cast<float>(tex->Width()) : 1.f;
    const float texH = tex && tex->Height() ? static_cast<float>(tex->Height()) : 1.f;
    const Axis ax = MakeAxis(r.x, r.x + r.width, uv0.x, uv1.x, b.x, b.z, s.PixelsPerUnit(), texW, tiled);
    const Axis ay = MakeAxis(r.y, r.y + r.height, uv0.y, uv1.y, b.y, b.w, s.PixelsPerUnit(), texH, tiled);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float x0 = ax.pos[i], x1 = ax.pos[i + 1], y0 = ay.pos[j], y1 = ay.pos[j + 1];
            // A border of 0 gives its row or column no extent, so a borderless sprite keeps just
            // the middle cell. A negative drawn size leaves no cells at all.
            if (x1 <= x0 || y1 <= y0)
                continue;
            // The middle row and column repeat when tiled; the last repeat is cut, its picture with it.
            const float stepX = (i == 1 && ax.tile > 0) ? ax.tile : x1 - x0;
            const float stepY = (j == 1 && ay.tile > 0) ? ay.tile : y1 - y0;
            // The small slack stops rounding in the added steps from producing a sliver of a tile
            // at the end.
            for (float y = y0; y < y1 - 1e-6f; y += stepY) {
                const float yEnd = std::min(y + stepY, y1);
                // A middle of 1 unit with tiles of 0.4 gives 0.4, 0.4 and 0.2; the last covers
                // half a step and so takes half the uv span. Parts that stretch have a step equal
                // to their length and run once with the full span.
                const float vEnd = ay.uv[j] + (ay.uv[j + 1] - ay.uv[j]) * (yEnd - y) / stepY;
                for (float x = x0; x < x1 - 1e-6f; x += stepX) {
                    const float xEnd = std::min(x + stepX, x1);
                    const float uEnd = ax.uv[i] + (ax.uv[i + 1] - ax.uv[i]) * (xEnd - x) / stepX;
                    quad(x, y, xEnd, yEnd, ax.uv[i], ay.uv[j], uEnd, vEnd);
                }
            }
        }
    }
}

// A null sprite leaves size_ as it was.
void SpriteRenderer::SetSprite(Ref<Sprite> s) {
    sprite_ = s;
    if (Sprite* p = s.Get())
        size_ = p->Size();
    SettingsChanged();
}

namespace {
// The drawn rectangle of a renderer's sprite in local space, before flipping.
Rect DrawnRect(const SpriteRenderer& r, const Sprite& s) {
    // Simple form ignores size_ and follows the sprite's own size.
    const Vec2 full = r.DrawMode() == SpriteDrawMode::Simple ? s.Size() : r.Size();
    const Vec2 pivot = s.Pivot();
    return {-pivot.x * full.x, -pivot.y * full.y, full.x, full.y};
}
} // namespace

Rect SpriteRenderer::LocalRect() const {
    const Sprite* s = sprite_.Get();
    return s ? DrawnRect(*this, *s) : Rect{};
}

Rect SpriteRenderer::DrawnBox() const {
    const Sprite* s = sprite_.Get();
    if (!s)
        return {};
    Rect r = DrawnRect(*this, *s);
    // Mirrors about the origin: a box from -0.5 to 1.5 becomes -1.5 to 0.5, so the old right edge,
    // negated, is the new left.
    if (flipX_)
        r.x = -(r.x + r.width);
    if (flipY_)
        r.y = -(r.y + r.height);
    return r;
}

Bounds SpriteRenderer::WorldBounds() const {
    // Without a sprite the bounds shrink to the object's position.
    if (!sprite_.Get())
        return {GetTransform().Position(), {}};
    return WorldBoundsOf(GetTransform().LocalToWorld(), DrawnBox());
}

void SpriteRenderer::BuildGeometry(Geometry& out) const {
    const Sprite* s = sprite_.Get();
    if (!s || !s->GetTexture())
        return;
    // Takes the unflipped rectangle, because BuildSpriteQuads applies the flips; passing DrawnBox
    // would mirror it twice.
    BuildSpriteQuads(
        {s, DrawnRect(*this, *s), drawMode_, flipX_, flipY_, ClampedColor32(color_), &GetTransform().LocalToWorld()},
        out);
}

MW_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);
MW_ENUM(SpriteTileMode, Continuous, Adaptive);
MW_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
// Every setting is bound with the notice its setter gives, so that loading, copies and animation count as writes.
MW_REGISTER(SpriteRenderer, Renderer) {
    using S = SpriteRenderer;
    constexpr auto changed = &Renderer::SettingsChanged;
    // Bound to the field, not to SetSprite, so writing it this way does not replace size_ with the
    // sprite's own size.
    type.Field<&S::sprite_, changed>("sprite");
    type.Field<&S::color_, changed>("color");
    type.Field<&S::flipX_, changed>("flipX");
    type.Field<&S::flipY_, changed>("flipY");
    type.Field<&S::drawMode_, changed>("drawMode");
    type.Field<&S::size_, changed>("size");
    type.Field<&S::tileMode_, changed>("tileMode");
    type.Field<&S::adaptiveModeThreshold_, changed>("adaptiveModeThreshold");
    type.Field<&S::maskInteraction_, changed>("maskInteraction");
}

} // namespace Mirrowen::Engine
