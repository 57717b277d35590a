/*
 * Paints on and rubs out of a texture laid over a wall. A spray can dragged across the hover
 * region uncovers the picture chosen by its data holder, while dragging on the clickable fades the
 * paint back to transparent; both go through UpdateTexture, which blends the pixels under a stamp.
 * Changed pixels wait, marked by pending, until HandOver applies them, after a set number of
 * stamps or when the stroke ends. A separate component records a dragged line and feeds it to a
 * line renderer.
 */
#include "locations/street/entrance/graffiti_wall.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_pixels.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {

// The match ignores case, so an object named GraffitiSpray_2 counts.
bool IsSprayCan(const MWDraggableObject& draggable) {
    std::string name = draggable.Owner().Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("graffitispray") != std::string::npos;
}

} // namespace

void MWCStreetGraffitiDraw::WhenStarted() {
    clickable->OnPointerDrag.Add<&MWCStreetGraffitiDraw::ClickableDrag>(this);
    clickable->OnPointerUp.Add<&MWCStreetGraffitiDraw::StrokeEnded>(this);
    hover->OnDraggableEnterRegion.Add<&MWCStreetGraffitiDraw::DraggableEntered>(this);
    hover->OnDraggableLeaveRegion.Add<&MWCStreetGraffitiDraw::DraggableLeft>(this);
    hover->OnDragOverRegion.Add<&MWCStreetGraffitiDraw::DraggableDrag>(this);
}

void MWCStreetGraffitiDraw::WhenDestroyed() {
    // Both objects are made in SetupRenderTexture and belong to this component; the sprite goes
    // before the texture it was made from.
    if (canvasSprite)
        Engine::Destroy(*canvasSprite);
    if (_renderTexture)
        Engine::Destroy(*_renderTexture);
}

Ref<Engine::Texture> MWCStreetGraffitiDraw::GetTexture2D() {
    // Made on demand, so a wall that is neither sprayed nor rubbed has no canvas.
    if (!_renderTexture)
        SetupRenderTexture();
    return _renderTexture;
}

void MWCStreetGraffitiDraw::SetupRenderTexture() {
    auto& renderer = Owner().Add<Engine::SpriteRenderer>();
    if (const Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>()) {
        renderer.SetSortingLayerId(group->SortingLayerId());
        renderer.SetSortingOrder(group->SortingOrder());
    }
    _renderTexture = Ref<Engine::Texture>(Engine::Texture::Create(TextureWidth, TextureHeight));
    _renderTexture->SetName("graffiti");
    _renderTexture->SetWrap(Engine::TextureWrap::Clamp);
    // The canvas starts fully transparent, so the wall shows through until paint is laid.
    const std::vector<Engine::Color32> clear(static_cast<std::size_t>(TextureWidth * TextureHeight),
                                             Engine::Color32{0, 0, 0, 0});
    _renderTexture->SetPixels(clear);
    _renderTexture->Apply();
    // The lower-left corner at the wall's position, 100 pixels a unit.
    canvasSprite = Ref<Engine::Sprite>(Engine::Sprite::Create(
        _renderTexture, {0, 0, static_cast<float>(TextureWidth), static_cast<float>(TextureHeight)}, {0, 0}, 100));
    canvasSprite->SetName("graffiti");
    renderer.SetSprite(canvasSprite);
}

void MWCStreetGraffitiDraw::ClickableDrag(Vec2 position) {
    UpdateTexture(position, true);
}

// A rub or a spray ends: what it laid since the last hand-over is shown at once.
void MWCStreetGraffitiDraw::StrokeEnded() {
    HandOver();
}

void MWCStreetGraffitiDraw::DraggableEntered(Ref<MWDraggableObject> draggable, Vec2) {
    if (IsSprayCan(*draggable))
        updateTimer = 0;
}

void MWCStreetGraffitiDraw::DraggableDrag(Ref<MWDraggableObject> draggable, Vec2 position) {
    if (!IsSprayCan(*draggable))
        return;
    const Ref<Extensions::MWEDataHolder> data = draggable->Get<Extensions::MWEDataHolder>();
    if (!data) {
        Engine::LogError("Detected grafitty but without data holder!!");
        return;
    }
    // Kept in a field because DraggableLeft lays the last stamp with it and does not read the
    // holder again.
    graffitiIndex = data->ints;
    UpdateTexture(position, false);
}

// Only a can that leaves the wall lays its last stamp; a cup or a doll carried across sprays nothing.
void MWCStreetGraffitiDraw::DraggableLeft(Ref<MWDraggableObject> draggable, Vec2 position) {
    if (!IsSprayCan(*draggable))
        return;
    UpdateTexture(position, false);
    HandOver();
}

// Restarts the count even when nothing is pending, but applies the texture just when pixels have
// changed since the last time.
void MWCStreetGraffitiDraw::HandOver() {
    updateTimer = 0;
    if (!pending || !_renderTexture)
        return;
    pending = false;
    _renderTexture->Apply();
}

void MWCStreetGraffitiDraw::UpdateTexture(Vec2 position, bool clear) {
    // Rubbing needs no picture, so the index matters just for spraying; a can whose number has no
    // picture lays nothing.
    if (!clear && (graffitiIndex < 0 || graffitiIndex >= static_cast<int>(graffityTextures.size())))
        return;
    ++updateTimer;
    const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>();
    const Engine::SpritePixels eraser(eraserTexture), brush(brushTexture);
    if (!box || !eraser || !brush)
        return;
    const Vec3 wall = GetTransform().Position();
    const Vec2 size = box->Size();
    // Position within the box as a fraction, with the wall's position as the lower-left corner:
    // 2.5 units to the right in a box 10 wide gives 0.25, column 256 of a canvas 1024 wide. A box
    // without width or height gives 0 instead of a division by zero.
    const float u = size.x == 0 ? 0 : std::clamp((position.x - wall.x) / size.x, 0.f, 1.f);
    const float v = size.y == 0 ? 0 : std::clamp((position.y - wall.y) / size.y, 0.f, 1.f);
    Engine::Texture& canvas = *GetTexture2D();
    const int c = static_cast<int>(u * static_cast<float>(canvas.Width()));
    const int r = static_cast<int>(v * static_cast<float>(canvas.Height()));
    const Engine::SpritePixels picture =
        clear ? Engine::SpritePixels{} : Engine::SpritePixels(graffityTextures[graffitiIndex]);
    // The stamp grows right and up from that pixel and is cut off at the canvas edges. The eraser
    // sets its size in both modes, so the brush is read over the eraser's width and height.
    for (int i = 0; i < eraser.Height(); ++i) {
        const int y = r + i;
        if (y >= TextureHeight)
            break;
        for (int j = 0; j < eraser.Width(); ++j) {
            const int x = c + j;
            if (x >= TextureWidth)
                break;
            Color target{0, 0, 0, 0};
            float w;
            if (clear) {
                w = eraser.At(j, i).a;
            } else {
                // Read at the canvas pixel, not the stamp pixel, so successive stamps uncover one
                // fixed picture however the can moves. Picture alpha 0.5 under brush alpha 0.5
                // gives a weight of 0.25.
                target = picture.At(x, y);
                w = target.a * brush.At(j, i).a;
            }
            w = std::clamp(w, 0.f, 1.f);
            if (w == 0)
                continue;
            // Each channel moves from old towards target by w: rubbing at 0.25 takes an alpha of
            // 0.8 to 0.6, and further stamps on the same spot go on from there.
            const Color old = canvas.GetPixel(x, y).ToColor();
            canvas.SetPixel(x, y,
                            Engine::Color32::From({old.r + (target.r - old.r) * w, old.g + (target.g - old.g) * w,
                                                   old.b + (target.b - old.b) * w, old.a + (target.a - old.a) * w}));
        }
    }
    pending = true;
    // With updateEveryXDrag at 5, four stamps gather and the fifth makes them visible.
    if (updateTimer >= updateEveryXDrag)
        HandOver();
}

MW_COMPONENT(MWCStreetGraffitiDraw, MWBehaviour, graffityTextures, brushTexture, eraserTexture, updateEveryXDrag,
             updateTimer, graffitiIndex);

void MWCStreetGraffityEraser::WhenStarted() {
    ShowPoints();
}

void MWCStreetGraffityEraser::WhenLoaded() {
    ShowPoints();
}

void MWCStreetGraffityEraser::ShowPoints() {
    if (lineRend)
        lineRend->SetPositions(points);
}

void MWCStreetGraffityEraser::OnPointerDrag(Ref<MWBehaviour>, Vec2 position) {
    UpdateLine({position.x, position.y, 0});
}

void MWCStreetGraffityEraser::UpdateLine(Vec3 point) {
    // Points within 0.1 of the last one are dropped, so a slow drag does not crowd the list; the
    // first point goes in unmeasured.
    if (points.empty() || Engine::Distance(points.back(), point) > 0.1f)
        SetPoint(point);
}

void MWCStreetGraffityEraser::SetPoint(Vec3 point) {
    points.push_back(point);
    if (!lineRend)
        return;
    // The count is raised first, as the position set next uses the new last index.
    lineRend->SetPositionCount(static_cast<int>(points.size()));
    lineRend->SetPosition(static_cast<int>(points.size()) - 1, point);
}

MW_COMPONENT(MWCStreetGraffityEraser, MWInteractive, lineRend);

} // namespace Mirrowen::Locations
