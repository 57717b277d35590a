// Draws the interface graphic on its object: an image (its sprite, colour and fill), a raw image (its texture) or a
// text (set by the text rasteriser). Every graphic has one; it draws with the graphic's colour at the graphic's
// opacity (colour, fade and the canvas groups above), nothing when the graphic is hidden or its canvas disabled.
//
// Widgets of an overlay canvas are drawn in screen pixels after every camera, over the world; those of camera and
// world canvases sort among sprites at the canvas's order and z. Within a canvas they are drawn in hierarchy order,
// so a child covers its parent and a later sibling an earlier one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/geometry.hpp"
#include "engine/render/pose_watch.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

class Canvas;
class Graphic;
class RectTransform;
class Text;

class WidgetRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void BuildGeometry(Geometry& out) const override;
    bool InSortBlock(SortBlock& block) const override;
    bool DrawnByCameras() const override;
    // Whether an x or y scale of 0 on it or above flattens it, so that it draws nothing: worked out again only when
    // its transform's version says its pose, or that of an object above, may have changed.
    bool Flattened() const;
    // Whether Flattened last found it flattened, with its transform's slot in the table of versions and the version
    // it found there: while the table shows that version at that slot, Flattened finds it so again.
    bool FlattenedAt(std::uint32_t& slot, std::uint32_t& version) const {
        slot = pose_.slot;
        version = flatVersion_;
        return flat_ && pose_.known && flatVersion_ != 0;
    }
    // Asks the memory for what its drawing reads beside its renderer's fields and its object: its own fields past
    // those, up to the quad it keeps, and the graphic and widget it keeps, when they were found before. Read of a
    // widget some places ahead of a walk.
    void FetchParts() const;
    // Then the picture its graphic last named, once its own fields are in.
    void FetchPicture() const;
    // A widget drawn in one quad (an image, a raw image or a text, with no clip rectangle live anywhere) keeps the
    // corners it was last built with, and what they were built from: its graphic, canvas and widget, its transform's
    // version, its picture, the quad's rectangle and picture corners, and its colour at its opacity. Building it
    // again while all of them stand gives the same corners, which it hands out without working them out. Each is read
    // afresh, as the building reads it, so that a value written past its setter (a colour, a sprite, a fill, a text,
    // the widget's settings, which its rectangle is laid out again for) is seen.
    //
    // What its last build gave, when it was a quad so kept: a number of its own for those corners, 0 otherwise.
    std::uint64_t KeptStamp() const { return keptNow_ ? kept_.stamp : 0; }
    // Whether building it now would give the corners known by that number: what a list holding them reads to leave
    // them where they are. It reads what building reads, but for the corners' working out.
    bool BuildsAsKept(std::uint64_t stamp) const;

private:
    // The root canvas above it and its place below that canvas's object, as found at a version of the draw
    // structure (draw_order.hpp): both come from walks of the hierarchy that every drawing would otherwise repeat.
    struct Placed {
        std::uint64_t version = 0; // none yet
        Ref<Canvas> canvas;
        int place = 0;
    };
    const Placed& Place() const;
    mutable Placed placed_;
    // The graphic on its object and which of the drawn kinds it is, kept while no graphic is made or freed and it is
    // not destroyed: a graphic's class never changes.
    enum class Kind : std::uint8_t { Other, Image, RawImage, Particles, Text };
    const Graphic* GraphicOn() const;
    mutable const Graphic* graphic_ = nullptr;
    mutable Kind kind_ = Kind::Other;
    mutable std::uint64_t graphicsSeen_ = ~std::uint64_t{0};
    // The widget on its object, kept while no widget is made or freed and it is not destroyed.
    RectTransform* RectOn() const;
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectsSeen_ = ~std::uint64_t{0};
    mutable std::uint32_t flatVersion_ = 0; // none yet: versions start at 1
    mutable bool flat_ = false;
    // Its transform's version, as its Version gives it: read from the transform's entry in the table of versions
    // while that shows `known`, a version read through the transform before, so that a walk over widgets that stand
    // reads no transform; through the transform otherwise. Its slot is its transform's for as long as both live.
    std::uint32_t TransformVersion(std::uint32_t known) const { return pose_.Version(*this, known); }
    mutable PoseWatch pose_;
    // The picture or font the graphic names, as the class it is drawn as, kept while the graphic of the same kind
    // names the same living object: a reference names one object for as long as it lives.
    template <class T>
    const T* NamedAs(const Ref<Object>& named) const;
    mutable RefBase namedSeen_;
    mutable const Object* namedObject_ = nullptr;
    mutable const Object* namedAs_ = nullptr;
    mutable Kind namedKind_ = Kind::Other;
    // What a quad is built from, compared bit for bit (it has no padding).
    struct QuadFrom {
        const Graphic* graphic = nullptr;
        const Canvas* canvas = nullptr;
        const RectTransform* rect = nullptr;
        const Texture* texture = nullptr;
        std::uint32_t version = 0; // its transform's, when its pose was read
        Color32 color;
        std::uint32_t setsTexture = 0; // a picture was named: the texture, none perhaps, is set on what is built
        std::uint32_t unused = 0;
        float at[4] = {};      // the quad's rectangle: x, y, width, height
        float corners[4] = {}; // its picture's corners: the least u and v, then the largest
    };
    // What it draws now, when that is one quad that can be kept, and its pose as the building reads it, before its
    // rectangle (which a layout may move). False for anything else, with what it read read as the building reads it,
    // so that the building then goes on as it always did; nothing is read past what tells.
    // A caller that only compares what it is built from passes no pose, and its transform is read only when it moved.
    bool QuadNow(QuadFrom& q, Mat4* pose) const;
    struct KeptQuad {
        std::uint64_t stamp = 0; // none yet
        QuadFrom from{};
        Vertex corners[4]{};
    };
    mutable KeptQuad kept_;
    mutable bool keptNow_ = false;
    static inline std::uint64_t stamps_ = 0;
    void WhenDestroyed() override;
    const Texture* TextPicture(const Text& text, float scale) const;
    mutable Ref<Texture> text_;
    // What the picture of the text was drawn from; it is drawn again only when one of them changes.
    struct TextDrawn {
        std::string fontPath, text;
        int pixels = 0, alignment = 0;
    };
    mutable TextDrawn textDrawn_;
};

// Lays the canvases out for a screen of this size seen by the main camera (Canvas::SetScreen), as every frame
// does at its start and every drawing onto a target of another size does before it draws.
void FeedCanvasScreen(int width, int height);
// Only tells the canvases of the screen, for a caller that lays them out next (the event system does before touches).
void SetCanvasScreen(int width, int height);
// The widgets of the overlay canvases, back to front; they are drawn over a rectangle of screen pixels.
std::vector<Renderer*> OverlayOrder();
// The same into a list of the caller's, emptied first, whose memory it reuses.
void OverlayOrder(std::vector<Renderer*>& out);

} // namespace Mirrowen::Engine
