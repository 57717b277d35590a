/*
 * Turns the image, raw image, text or particles on a widget into quads in world space, and gives
 * each widget its place in the drawing order from its root canvas. BuildGeometry first has QuadNow
 * gather whatever decides a single quad, and reuses the kept corners while those inputs are bit
 * for bit the same; widgets QuadNow refuses go through a longer path that also cuts to clip
 * rectangles. BuildsAsKept makes the same comparison without building anything. Lookups of the
 * canvas, graphic, rectangle and picture are cached on the widget, checked mostly against version
 * numbers and counts.
 */
#include "engine/render/widget_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/text_raster.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_particles.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(WidgetRenderer, Renderer);

namespace {

// A text whose reference is empty, or holds an object that is not a Font, gets the default font,
// since the cast gives null for both.
const Font& FontOf(const Text& t) {
    if (const auto* f = dynamic_cast<const Font*>(t.font.Get()))
        return *f;
    return *Font::Default();
}

TextRasterRequest RequestFor(const Text& t, int pixelSize) {
    // Alignments run three to a row, so the remainder is the horizontal part: 5 gives 2, the
    // right-hand column. The row, 5 / 3 = 1, matters only where the quad is placed.
    const int a = static_cast<int>(t.alignment) % 3;
    return {FontOf(t).FilePath(), std::max(1, pixelSize), false, false, a, t.text};
}

// What the toolkit asks of the renderer: picture sizes for native sizes, and text sizes for layouts.
Vec2 PictureSizeOf(const Object& picture) {
    // A sprite's size is that of its own part of the texture, not of the whole texture.
    if (const auto* s = dynamic_cast<const Sprite*>(&picture))
        return {s->TextureRect().width, s->TextureRect().height};
    if (const auto* t = dynamic_cast<const Texture*>(&picture))
        return {static_cast<float>(t->Width()), static_cast<float>(t->Height())};
    // A negative size tells the caller that the object is neither kind of picture; an empty
    // picture could have a size of zero.
    return {-1, -1};
}

// Measures by really drawing the text into a scratch texture and reading its size, so each call
// costs a whole rasterisation. It works at the plain font size, without a canvas scale. A failed
// drawing gives {-1, -1}.
Vec2 MeasureText(const Text& t) {
    // An empty text is as tall as its font size and has no width, so a layout still keeps a line
    // for it.
    if (t.text.empty())
        return {0, static_cast<float>(t.fontSize)};
    Texture* scratch = Texture::Create(1, 1);
    Vec2 size{-1, -1};
    if (RasterizeText(RequestFor(t, t.fontSize), *scratch))
        size = {static_cast<float>(scratch->Width()), static_cast<float>(scratch->Height())};
    DestroyImmediate(*scratch);
    return size;
}

// The initialiser runs for its side effects, as part of the program's static initialisation; the
// bool exists only to make that happen.
[[maybe_unused]] const bool hooksInstalled = [] {
    SetPictureSizeReader(&PictureSizeOf);
    Text::SetMeasurer(&MeasureText);
    return true;
}();

// The pre-order index of an object below a root.
int PlaceBelow(const Transform& root, const Transform& target) {
    // Counts the objects met before the target, parents before children: the root is 0, its first
    // child 1, that child's only child 2, the root's second child 3. A target that is not below
    // the root gives the count of the whole tree.
    int n = 0;
    bool found = false;
    // A lambda cannot name itself, so it is handed itself as an argument in order to recurse.
    auto walk = [&](auto& self, const Transform& t) -> void {
        // Once the target is found, the siblings still waiting in the outer loops return here
        // without raising the count.
        if (found)
            return;
        if (&t == &target) {
            found = true;
            return;
        }
        ++n;
        for (const Transform* child : t.Children())
            self(self, *child);
    };
    walk(walk, root);
    return n;
}

} // namespace

// Without a main camera the view keeps its default camera position and half height; the screen
// size is passed on either way.
void SetCanvasScreen(int width, int height) {
    ScreenView view;
    view.size = {static_cast<float>(width), static_cast<float>(height)};
    if (Ref<Camera> main = Camera::Main()) {
        view.cameraPosition = main->GetTransform().Position();
        view.cameraHalfHeight = main->orthographicSize;
    }
    Canvas::SetScreen(view);
}

// The screen goes in first, so that the refresh works with the new size and camera.
void FeedCanvasScreen(int width, int height) {
    SetCanvasScreen(width, height);
    Canvas::RefreshAll();
}

std::vector<Renderer*> OverlayOrder() {
    std::vector<Renderer*> out;
    OverlayOrder(out);
    return out;
}

// Fills the caller's vector, whose storage can so be reused from frame to frame. It takes the
// active renderers that cameras leave out, which for widgets are those below an overlay canvas.
void OverlayOrder(std::vector<Renderer*>& out) {
    out.clear();
    for (Renderer* r : Renderer::Live())
        if (!r->DrawnByCameras() && r->IsActiveAndEnabled())
            out.push_back(r);
    SortBackToFront(out);
}

// The canvas and the place hold until the structure version moves or the canvas goes away. A
// reference that was set but no longer finds its canvas forces a new search; one that was empty
// from the start does not, so a widget without a canvas is not searched again on each call.
const WidgetRenderer::Placed& WidgetRenderer::Place() const {
    // A canvas destroyed this frame is still in memory until the frame's end, but is found no more.
    if (const std::uint64_t now = DrawStructureVersion();
        placed_.version != now || (!placed_.canvas.IsEmpty() && !placed_.canvas)) {
        placed_.canvas = Canvas::RootOf(Owner());
        placed_.place = placed_.canvas ? PlaceBelow(placed_.canvas->GetTransform(), GetTransform()) : 0;
        placed_.version = now;
    }
    return placed_;
}

// Also brings kind_ up to date, so it has to be called before kind_ is read. The count is compared
// first because graphic_ is a plain pointer: if the graphic has been freed the count differs, and
// the pointer is not followed. IsDestroyed covers a graphic that is destroyed but still in memory.
const Graphic* WidgetRenderer::GraphicOn() const {
    if (graphicsSeen_ != Graphic::MadeOrFreedCount() || (graphic_ && graphic_->IsDestroyed())) {
        graphic_ = Get<Graphic>().Get();
        graphicsSeen_ = Graphic::MadeOrFreedCount();
        // Asked in the order the drawing asks, so that a class of two kinds is drawn as the first.
        kind_ = !graphic_                                    ? Kind::Other
                : dynamic_cast<const Image*>(graphic_)       ? Kind::Image
                : dynamic_cast<const RawImage*>(graphic_)    ? Kind::RawImage
                : dynamic_cast<const UIParticles*>(graphic_) ? Kind::Particles
                : dynamic_cast<const Text*>(graphic_)        ? Kind::Text
                                                             : Kind::Other;
    }
    return graphic_;
}

// Cached as in GraphicOn, and the order of the two tests matters for the same reason.
RectTransform* WidgetRenderer::RectOn() const {
    if (rectsSeen_ != RectTransform::MadeOrFreedCount() || (rect_ && rect_->IsDestroyed())) {
        rect_ = Get<RectTransform>().Get();
        rectsSeen_ = RectTransform::MadeOrFreedCount();
    }
    return rect_;
}

// True when this object or one above it has an x or y scale of zero, which leaves a quad without
// area. The walk up the parents ends at the first such scale and is repeated only when the version
// has changed.
bool WidgetRenderer::Flattened() const {
    // A scale set anywhere above, or a new parent, raises the version of every transform below.
    if (const std::uint32_t version = TransformVersion(flatVersion_); version != flatVersion_) {
        flat_ = false;
        for (const Transform* t = &GetTransform(); t && !flat_; t = t->Parent())
            flat_ = t->LocalScale().x == 0 || t->LocalScale().y == 0;
        flatVersion_ = version;
    }
    return flat_;
}

namespace {
// Asks for one address in every 64 bytes: from 0 to 200 that is 0, 64, 128 and 192. A prefetch is
// a hint and changes no result.
void Fetch(const void* at, std::size_t from, std::size_t to) {
    for (std::size_t offset = from; offset < to; offset += 64)
        __builtin_prefetch(static_cast<const char*>(at) + offset);
}
} // namespace

// Stops short of the kept corners, which BuildsAsKept does not read. The cached pointers serve
// only as addresses here and are not checked for being current; the later lookups do that.
void WidgetRenderer::FetchParts() const {
    const auto* self = reinterpret_cast<const char*>(this);
    Fetch(this, sizeof(Renderer), static_cast<std::size_t>(reinterpret_cast<const char*>(&kept_.corners) - self));
    if (graphic_) // an image's picture and fill lie past a graphic's own fields
        Fetch(graphic_, 0, std::max(sizeof(Image), sizeof(Graphic)));
    if (rect_)
        Fetch(rect_, 0, sizeof(RectTransform));
}

// Uses the object NamedAs last resolved, with a sprite's size whatever its class, which is enough
// for a hint.
void WidgetRenderer::FetchPicture() const {
    if (namedObject_)
        Fetch(namedObject_, 0, sizeof(Sprite));
}

// Widgets without a canvas, and those on a canvas of another mode than overlay, are left to the
// cameras; the rest come out of OverlayOrder.
bool WidgetRenderer::DrawnByCameras() const {
    const Canvas* c = Place().canvas.Get();
    return !c || c->mode != CanvasMode::Overlay;
}

// Widgets of one root canvas get equal values in all but place, their pre-order index, so a parent
// comes before its children. Without a canvas the block is left untouched.
bool WidgetRenderer::InSortBlock(SortBlock& block) const {
    const Placed& placed = Place();
    const Canvas* c = placed.canvas.Get();
    if (!c)
        return false;
    block.layerId = 0;
    block.order = c->sortingOrder;
    // An overlay canvas has no depth in the scene, so its position is kept out of the order.
    block.z = c->mode == CanvasMode::Overlay ? 0 : c->GetTransform().Position().z;
    block.id = static_cast<std::uint32_t>(c->Id());
    block.place = placed.place;
    return true;
}

// Without a rectangle the bounds are a single point. With particles the rectangle is grown in the
// widget's own space and turned into world bounds at the end, so they never cover less than the
// rectangle itself.
Bounds WidgetRenderer::WorldBounds() const {
    RectTransform* rect = RectOn();
    if (!rect)
        return {GetTransform().Position(), {}};
    Rect covered = rect->LocalRect();
    // Particles drawn with the canvas reach wherever they have flown.
    if (Get<UIParticles>())
        if (const Ref<ParticleSystem> system = Get<ParticleSystem>()) {
            const bool local = system->space == ParticleSpace::Local;
            float x0 = covered.x, y0 = covered.y, x1 = covered.x + covered.width, y1 = covered.y + covered.height;
            for (const Particle& p : system->Particles()) {
                // Particles simulated in world space are brought into the widget's space, the
                // space the rectangle is in.
                const Vec3 at = local ? p.position : GetTransform().InverseTransformPoint(p.position);
                // Half the diagonal of a square is 0.70711 of its side, rounded up here: size 10
                // gives 7.072. The absolute value keeps a negative size from shrinking the bounds.
                const float h = std::fabs(p.size) * 0.7072f; // covers any turn
                x0 = std::min(x0, at.x - h);
                y0 = std::min(y0, at.y - h);
                x1 = std::max(x1, at.x + h);
                y1 = std::max(y1, at.y + h);
            }
            covered = {x0, y0, x1 - x0, y1 - y0};
        }
    return WorldBoundsOf(GetTransform().LocalToWorld(), covered);
}

// Remembers the outcome of the cast, a null one included, for as long as the object, the reference
// and the kind stay the same. The kind must be part of the test because it decides T: an image
// asks for a Sprite, a raw image for a Texture, and a result kept for one must not be read as the
// other.
template <class T>
const T* WidgetRenderer::NamedAs(const Ref<Object>& named) const {
    const Object* object = named.Get();
    if (!object)
        return nullptr;
    if (object != namedObject_ || !(named == namedSeen_) || kind_ != namedKind_) {
        namedSeen_ = named;
        namedObject_ = object;
        namedKind_ = kind_;
        namedAs_ = dynamic_cast<const T*>(object);
    }
    return static_cast<const T*>(namedAs_);
}

// Draws the text at its size on the screen, font size 20 at scale 1.5 becoming 30 pixels, and
// draws it again only when size, alignment, font path or text differ. Colour is not compared, as
// it is applied through the vertices.
const Texture* WidgetRenderer::TextPicture(const Text& text, float scale) const {
    const Text* t = &text;
    const int pixels = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * scale));
    const std::string& font = FontOf(*t).FilePath();
    const int alignment = static_cast<int>(t->alignment) % 3;
    if (text_ && textDrawn_.pixels == pixels && textDrawn_.alignment == alignment && textDrawn_.fontPath == font &&
        textDrawn_.text == t->text)
        return text_.Get();
    const TextRasterRequest request = RequestFor(*t, pixels);
    if (!text_) {
        text_ = Texture::Create(1, 1);
        text_->SetName(Owner().Name() + " text");
        text_->SetHideFlags(HideFlags::HideAndDontSave);
    }
    // Noted before the drawing is tried, so a text that fails is not tried again on every call.
    // Its picture becomes 1 by 1, which both callers take as nothing to draw.
    textDrawn_ = {font, t->text, pixels, alignment};
    if (!RasterizeText(request, *text_))
        text_->Reinitialize(1, 1);
    return text_.Get();
}

// Gathers in q what decides the widget's quad. False means either that nothing is drawn or that
// one uncut quad cannot describe it, so BuildGeometry has to look again. Pass a pose when corners
// may have to be worked out; with null the matrix is not asked for.
bool WidgetRenderer::QuadNow(QuadFrom& q, Mat4* pose) const {
    static_assert(sizeof(QuadFrom) == 4 * 8 + 4 * 4 + 8 * 4, "compared bit for bit: no padding");
    if (ClipRect::AnyLive()) // whatever is drawn below a clip is cut to it
        return false;
    const Graphic* graphic = GraphicOn();
    if (!graphic || (kind_ != Kind::Image && kind_ != Kind::RawImage && kind_ != Kind::Text))
        return false;
    if (!graphic->IsActiveAndEnabled() || Flattened())
        return false;
    const Canvas* canvas = Place().canvas.Get();
    RectTransform* rectTransform = RectOn();
    if (!canvas || !canvas->IsActiveAndEnabled() || !rectTransform)
        return false;
    const float opacity = graphic->Opacity();
    if (opacity <= 0)
        return false;
    // Fields that a branch below leaves alone, such as the texture of an image without a sprite,
    // must hold the same bits on every call for the comparison to work.
    q = {};
    q.graphic = graphic;
    q.canvas = canvas;
    q.rect = rectTransform;
    q.color = ClampedColor32(graphic->color.WithAlpha(opacity));
    // The matrix is not part of q; the transform's version stands for it, so a moved widget
    // compares as different.
    if (pose) {
        *pose = GetTransform().LocalToWorld();
        q.version = GetTransform().Version();
    } else {
        q.version = TransformVersion(kept_.from.version);
    }
    const Rect r = rectTransform->LocalRect();
    Rect at;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (kind_ == Kind::Image) {
        const auto* image = static_cast<const Image*>(graphic);
        if (const auto* sprite = NamedAs<Sprite>(image->sprite)) {
            q.texture = sprite->GetTexture().Get();
            // Tells two cases with a null texture apart: an image without a sprite sets no texture
            // at all, while a raw image without a picture sets a null one.
            q.setsTexture = 1;
            uvMin = sprite->UvMin();
            uvMax = sprite->UvMax();
        }
        const float fill = image->FillAmount();
        if (fill <= 0)
            return false;
        at = {r.x, r.y, r.width * fill, r.height};
        // The picture is cut along with the quad instead of being squeezed: at a fill of 0.25 a
        // width of 100 becomes 25, and a u range of 0.2 to 0.6 ends at 0.3.
        uvMax = {uvMin.x + (uvMax.x - uvMin.x) * fill, uvMax.y};
    } else if (kind_ == Kind::RawImage) {
        const auto* raw = static_cast<const RawImage*>(graphic);
        q.texture = NamedAs<Texture>(raw->texture);
        q.setsTexture = 1;
        const Rect uv = raw->uvRect;
        at = r;
        uvMin = {uv.x, uv.y};
        uvMax = {uv.x + uv.width, uv.y + uv.height};
    } else {
        const auto* text = static_cast<const Text*>(graphic);
        if (text->text.empty())
            return false;
        // The floor keeps the divisions by scale below from dividing by zero.
        const float scale = std::max(canvas->ScaleFactor(), 1e-3f);
        const Texture* picture = TextPicture(*text, scale);
        if (picture->Width() <= 1 && picture->Height() <= 1)
            return false;
        q.texture = picture;
        q.setsTexture = 1;
        // Back from pixels to canvas units: a picture 300 by 60 at scale 1.5 covers 200 by 40.
        const float w = static_cast<float>(picture->Width()) / scale, h = static_cast<float>(picture->Height()) / scale;
        const int a = static_cast<int>(text->alignment);
        // The factors share out the space left over. Alignment 5 gives fx 1 and fy 0.5, so a 200
        // by 40 text in a 300 by 100 rectangle starts 100 from the left and 30 from the bottom. A
        // text larger than its rectangle gets a negative offset and hangs over.
        const float fx = static_cast<float>(a % 3) * 0.5f, fy = 1 - static_cast<float>(a / 3) * 0.5f;
        at = {r.x + (r.width - w) * fx, r.y + (r.height - h) * fy, w, h};
    }
    const float ats[4] = {at.x, at.y, at.width, at.height}, corners[4] = {uvMin.x, uvMin.y, uvMax.x, uvMax.y};
    std::memcpy(q.at, ats, sizeof ats);
    std::memcpy(q.corners, corners, sizeof corners);
    return true;
}

// A stamp of 0 stands for no kept quad, and any other stamp than the kept one means the corners
// have been replaced since. A changed text whose new picture has the same size still compares
// equal: the same texture object holds the new pixels, and the quad fits it as before.
bool WidgetRenderer::BuildsAsKept(std::uint64_t stamp) const {
    if (stamp == 0 || stamp != kept_.stamp)
        return false;
    QuadFrom q;
    return QuadNow(q, nullptr) && std::memcmp(&q, &kept_.from, sizeof q) == 0;
}

// Sets keptNow_ only when the geometry just added is the kept quad; every other way out leaves it
// false.
void WidgetRenderer::BuildGeometry(Geometry& out) const {
    keptNow_ = false;
    QuadFrom q;
    if (Mat4 pose; QuadNow(q, &pose)) {
        if (kept_.stamp == 0 || std::memcmp(&q, &kept_.from, sizeof q) != 0) {
            // Its corners, as the quad below works them out.
            const Rect at{q.at[0], q.at[1], q.at[2], q.at[3]};
            const Vec2 uvMin{q.corners[0], q.corners[1]}, uvMax{q.corners[2], q.corners[3]};
            auto v = [&](float x, float y, float u, float w) {
                const Vec3 p = pose.MultiplyPoint({x, y, 0});
                return Vertex{p.x, p.y, p.z, u, w, q.color};
            };
            // Lower left, lower right, upper right, upper left: the same order as the quad lambda
            // further down uses.
            kept_.corners[0] = v(at.x, at.y, uvMin.x, uvMin.y);
            kept_.corners[1] = v(at.x + at.width, at.y, uvMax.x, uvMin.y);
            kept_.corners[2] = v(at.x + at.width, at.y + at.height, uvMax.x, uvMax.y);
            kept_.corners[3] = v(at.x, at.y + at.height, uvMin.x, uvMax.y);
            std::memcpy(&kept_.from, &q, sizeof q);
            // A new number for each new set of corners, by which BuildsAsKept recognises an
            // outdated stamp.
            kept_.stamp = ++stamps_;
        }
        if (q.setsTexture)
            out.SetTexture(q.texture);
        out.Quad(kept_.corners[0], kept_.corners[1], kept_.corners[2], kept_.corners[3]);
        keptNow_ = true;
        return;
    }
    // QuadNow refuses hidden widgets as well as particles and anything drawn while a clip exists,
    // so the tests for visibility are made again here.
    const Graphic* graphic = GraphicOn();
    if (!graphic || !graphic->IsActiveAndEnabled() || Flattened())
        return;
    const Canvas* canvas = Place().canvas.Get(); // the root canvas, kept while the draw structure stands
    RectTransform* rectTransform = RectOn();
    if (!canvas || !canvas->IsActiveAndEnabled() || !rectTransform)
        return;
    const float opacity = graphic->Opacity();
    if (opacity <= 0)
        return;
    const Color32 color = ClampedColor32(graphic->color.WithAlpha(opacity));
    // Whatever is drawn below is cut to the clip rectangles above the widget.
    struct CutOnLeaving {
        const SceneObject& widget;
        Geometry& out;
        // The sizes on entry, so that geometry already in out before this widget is not cut with
        // it.
        std::size_t vertices, indices;
        // A destructor does the cutting so that it happens at every return below, after the
        // widget's quads are in; if no index was added there is nothing to cut.
        ~CutOnLeaving() {
            if (out.indices.size() > indices)
                ClipRect::Cut(widget, out, vertices, indices);
        }
    } cut{Owner(), out, out.vertices.size(), out.indices.size()};
    const Mat4& m = GetTransform().LocalToWorld();
    const Rect r = rectTransform->LocalRect();
    auto quad = [&](Rect at, Vec2 uvMin, Vec2 uvMax) {
        auto v = [&](float x, float y, float u, float w) {
            const Vec3 p = m.MultiplyPoint({x, y, 0});
            return Vertex{p.x, p.y, p.z, u, w, color};
        };
        out.Quad(v(at.x, at.y, uvMin.x, uvMin.y), v(at.x + at.width, at.y, uvMax.x, uvMin.y),
                 v(at.x + at.width, at.y + at.height, uvMax.x, uvMax.y), v(at.x, at.y + at.height, uvMin.x, uvMax.y));
    };

    // The image, raw image and text branches repeat the arithmetic of QuadNow. Change both
    // together, or a widget will shift or look different as soon as a clip exists anywhere.
    if (kind_ == Kind::Image) {
        const auto* image = static_cast<const Image*>(graphic);
        const auto* sprite = NamedAs<Sprite>(image->sprite);
        Vec2 uvMin{0, 0}, uvMax{1, 1};
        if (sprite) {
            out.SetTexture(sprite->GetTexture().Get());
            uvMin = sprite->UvMin();
            uvMax = sprite->UvMax();
        }
        // A filled image shows its left part, the picture unstretched.
        const float fill = image->FillAmount();
        if (fill <= 0)
            return;
        quad({r.x, r.y, r.width * fill, r.height}, uvMin, {uvMin.x + (uvMax.x - uvMin.x) * fill, uvMax.y});
    } else if (kind_ == Kind::RawImage) {
        const auto* raw = static_cast<const RawImage*>(graphic);
        out.SetTexture(NamedAs<Texture>(raw->texture));
        const Rect uv = raw->uvRect;
        quad(r, {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height});
    } else if (kind_ == Kind::Particles) {
        const auto* particles = static_cast<const UIParticles*>(graphic);
        const Ref<ParticleSystem> system = Get<ParticleSystem>();
        if (!system)
            return;
        Vec2 uvMin{0, 0}, uvMax{1, 1};
        if (const Sprite* sprite = particles->sprite.Get()) {
            out.SetTexture(sprite->GetTexture().Get());
            uvMin = sprite->UvMin();
            uvMax = sprite->UvMax();
        }
        const bool local = system->space == ParticleSpace::Local;
        const Color tint = graphic->color;
        for (const Particle& p : system->Particles()) {
            // World-space particles go into the widget's space here because m takes every corner
            // back out of it.
            const Vec3 at = local ? p.position : GetTransform().InverseTransformPoint(p.position);
            const float h = p.size * 0.5f;
            const float rad = p.rotation * 3.14159265f / 180.f;
            // Cosine and sine already carry the half size, so corners of plus or minus 1 are
            // turned and scaled in one step. With size 2 and 90 degrees, c is 0 and s is 1, and
            // the corner (1, -1) lands at (1, 1), a counterclockwise turn.
            const float c = std::cos(rad) * h, s = std::sin(rad) * h;
            // Opacity stands in for the tint's own alpha, as for the other kinds: an opacity of
            // 0.5 and a particle alpha of 0.4 give 0.2.
            const Color32 shade =
                ClampedColor32(Color{tint.r * p.color.r, tint.g * p.color.g, tint.b * p.color.b, opacity * p.color.a});
            auto v = [&](float x, float y, float u, float w) {
                const Vec3 q = m.MultiplyPoint({at.x + x * c - y * s, at.y + x * s + y * c, at.z});
                return Vertex{q.x, q.y, q.z, u, w, shade};
            };
            out.Quad(v(-1, -1, uvMin.x, uvMin.y), v(1, -1, uvMax.x, uvMin.y), v(1, 1, uvMax.x, uvMax.y),
                     v(-1, 1, uvMin.x, uvMax.y));
        }
    } else if (kind_ == Kind::Text) {
        const auto* text = static_cast<const Text*>(graphic);
        if (text->text.empty())
            return;
        const float scale = std::max(canvas->ScaleFactor(), 1e-3f);
        const Texture* picture = TextPicture(*text, scale);
        if (picture->Width() <= 1 && picture->Height() <= 1)
            return;
        out.SetTexture(picture);
        const float w = static_cast<float>(picture->Width()) / scale, h = static_cast<float>(picture->Height()) / scale;
        const int a = static_cast<int>(text->alignment);
        const float fx = static_cast<float>(a % 3) * 0.5f, fy = 1 - static_cast<float>(a / 3) * 0.5f;
        quad({r.x + (r.width - w) * fx, r.y + (r.height - h) * fy, w, h}, {0, 0}, {1, 1});
    }
}

// The text picture is made by TextPicture for this widget alone, so it has to go with it. Widgets
// that never drew a text have none.
void WidgetRenderer::WhenDestroyed() {
    if (text_)
        World::Current().Destroy(*text_);
}

} // namespace Mirrowen::Engine
