/*
 * Turns the list of cutouts into one inset for the element. WhenEnabled and EachFrame lead to
 * UpdatePos, which finds the root canvas and hands over to the left or right mode; that mode looks
 * for the cutout reaching furthest in at the element's height and adds _distance. The cutouts are
 * static and so shared by all instances, and a new list takes effect at the next placing, not when
 * it is set.
 */
#include "features/cross_promo/safe_area_pivot.hpp"

#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_operations.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Features {

namespace Rects = Engine::RectOperations::RectTransformExtension;

void SafeAreaPivot::WhenEnabled() {
    UpdatePos();
}

void SafeAreaPivot::EachFrame() {
    // Placed again when the screen turns; a frame that does not turn it does nothing.
    const bool landscape = Engine::Screen::Width() >= Engine::Screen::Height();
    // placed_ stays false until UpdatePos has found a parent and a canvas, so an element enabled
    // too early is tried again each frame. A square screen counts as landscape.
    if (placed_ && landscape == landscape_)
        return;
    landscape_ = landscape;
    UpdatePos();
}

void SafeAreaPivot::UpdatePos() {
    const Ref<Engine::RectTransform> rect = Get<Engine::RectTransform>();
    if (!rect || !GetTransform().Parent())
        return;
    const Ref<Engine::Canvas> canvas = Rects::GetRootCanvas(*rect);
    if (!canvas)
        return;
    placed_ = true;
    landscape_ = Engine::Screen::Width() >= Engine::Screen::Height();
    if (_pivotDirection == PivotDirection::AnchorLeft)
        AnchorLeftMode(*canvas);
    else
        AnchorRightMode(*canvas);
}

void SafeAreaPivot::AnchorRightMode(Engine::Canvas& canvas) {
    Ref<Engine::RectTransform> rect = Get<Engine::RectTransform>();
    const Engine::Rect r = Rects::GetPixelRect(*rect, canvas);
    const Ref<Engine::RectTransform> canvasRect = canvas.Owner().Get<Engine::RectTransform>();
    const float cw =
        canvasRect ? Rects::GetPixelRect(*canvasRect, canvas).width : static_cast<float>(Engine::Screen::Width());
    float x = cw;
    for (const Engine::Rect& c : cutouts_) {
        // Drops cutouts wholly above or below the element; mere touching counts as overlap. With
        // the element at y 100 and 50 high, a cutout starting at 150 still pushes it in.
        const bool atHeight = !(c.y > r.y + r.height || c.y + c.height < r.y);
        // A cutout on the right edge reaches to within a pixel of it.
        if (c.x + c.width >= cw - 1 && atHeight && x > c.x)
            x = c.x;
    }
    const float width = canvasRect ? canvasRect->Size().x : cw;
    const float k = cw > 0 ? width / cw : 1;
    // Pixels become canvas units through k. On a 2000 pixel canvas that is 1000 units wide, a
    // cutout at x 1920 gives (2000 - 1920) * 0.5 = 40 units, plus _distance.
    rect->SetAnchoredPosition(Rects::GetMoveRightInside(*rect, (cw - x) * k + _distance));
}

void SafeAreaPivot::AnchorLeftMode(Engine::Canvas& canvas) {
    Ref<Engine::RectTransform> rect = Get<Engine::RectTransform>();
    const Engine::Rect r = Rects::GetPixelRect(*rect, canvas);
    float a = 0;
    for (const Engine::Rect& c : cutouts_) {
        const bool atHeight = !(c.y > r.y + r.height || c.y + c.height < r.y);
        if (c.x <= 0 && atHeight && c.x + c.width > a)
            a = c.x + c.width;
    }
    const float scale = canvas.ScaleFactor() > 0 ? canvas.ScaleFactor() : 1;
    // The scale factor converts here: a cutout reaching 90 pixels in, at scale 3, gives 30 units
    // plus _distance.
    Rects::MoveLeftInside(*rect, a / scale + _distance);
}

MW_ENUM(SafeAreaPivot::PivotDirection, AnchorRight, AnchorLeft);
MW_COMPONENT(SafeAreaPivot, Core::MWBehaviour, _pivotDirection, _distance);

} // namespace Mirrowen::Features
