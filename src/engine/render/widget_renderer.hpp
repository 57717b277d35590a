// Draws the interface graphic on its object: an image (its sprite, colour and fill), a raw image (its texture) or a
// text (set by the text rasteriser). Every graphic has one; it draws with the graphic's colour at the graphic's
// opacity (colour, fade and the canvas groups above), nothing when the graphic is hidden or its canvas disabled.
//
// Widgets of an overlay canvas are drawn in screen pixels after every camera, over the world; those of camera and
// world canvases sort among sprites at the canvas's order and z. Within a canvas they are drawn in hierarchy order,
// so a child covers its parent and a later sibling an earlier one.
#pragma once

#include <string>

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
    // Asks the memory for what its drawing reads beside itself, its object and its transform: the graphic it keeps,
    // and its widget's own fields, when they were found before. Read of a widget some places ahead of a walk.
    void FetchParts() const;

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
    // The picture or font the graphic names, as the class it is drawn as, kept while the graphic of the same kind
    // names the same living object: a reference names one object for as long as it lives.
    template <class T>
    const T* NamedAs(const Ref<Object>& named) const;
    mutable RefBase namedSeen_;
    mutable const Object* namedObject_ = nullptr;
    mutable const Object* namedAs_ = nullptr;
    mutable Kind namedKind_ = Kind::Other;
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
