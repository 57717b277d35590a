/*
 * Carries a colour from the unlock list to the aeroplane. The saver copies its list into the
 * selector, whose row picks a swatch; the green button fixes that swatch's colour in paintColor,
 * and the Mix routine passes it to the mixer base and the gun's tank. Dragging the gun over the
 * aeroplane then paints the planes and hands the colour to the skin saver and the control room.
 * Held colliders keep buttons and gun out of reach while steps run, and are let go by the routines
 * or by a load.
 */
#include "locations/airport/apron/paint_mixer.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/airport/control_room/plane_skin.hpp"
#include "locations/airport/flight/plane_lookup.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Collider2D> ColliderOf(const Ref<MWClickableObject>& c) {
    return c ? c->Get<Engine::Collider2D>() : Ref<Engine::Collider2D>();
}

// Any missing link, from the item to its physics to the collider, gives a null result that the
// caller checks.
Ref<Engine::Collider2D> DragCollider(const Ref<MWDraggableObject>& d) {
    const Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr;
    return p ? p->DraggableCollider() : Ref<Engine::Collider2D>();
}

} // namespace

void MWCAirportPaintSelector::WhenStarted() {
    pour.Attach(this, pourSound, {.spatialBlend = 1});
    if (greenButton)
        greenButton->OnPointerDown.Add<&MWCAirportPaintSelector::ClickedGreen>(this);
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCAirportPaintSelector::ClickedLeft>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCAirportPaintSelector::ClickedRight>(this);
    if (mixingAnim)
        mixingAnim->SetActive(false);
    ApplyIndices();
}

void MWCAirportPaintSelector::ApplyIndices() {
    row.indices = colorIndices;
    // The list may have changed size, so the old position is pulled back into range. With three
    // colours and five slots, first stays within -2 to 2 and selectPos within 0 to 2. With no
    // colours the inner max keeps both at 0, since clamp needs a lower bound no greater than the
    // upper.
    row.first = std::clamp(row.first, -std::max(row.Count() - 1, 0), std::max(row.Count() - 1, 0));
    row.selectPos = std::clamp(row.selectPos, 0, std::max(std::min(row.Count(), Carousel::Slots) - 1, 0));
    RenderColors();
    Preview();
}

// After a load the aeroplane wears the skin's colour again, and the row starts afresh from its first colour.
void MWCAirportPaintSelector::WhenLoaded() {
    // A mix stopped halfway never reaches its own ending, so its animation and the colliders it
    // held are dealt with here.
    mixing.Stop();
    if (mixingAnim)
        mixingAnim->SetActive(false);
    greenDeaf = {};
    gunDeaf = {};
    buttonsDeaf.clear();
    row.first = row.selectPos = 0;
    if (const Ref<MWCAirportPlaneSkinSaver> skin = MWCAirportPlaneSkinSaver::Instance) {
        for (const auto& plane : {bigPlane, bigPlaneMask})
            if (plane)
                plane->SetColor(skin->paintColor);
        MWCAirportControlRoomPlaneManager::SetColor(skin->paintColor);
    }
    ApplyIndices();
}

// White is also the answer for an index outside the container and for a swatch without a sprite
// renderer.
Color MWCAirportPaintSelector::SwatchColor(int child) const {
    if (!unlockables || child < 0 || child >= unlockables->GetTransform().ChildCount())
        return Color::White();
    Engine::SceneObject& swatch = unlockables->GetTransform().Child(child)->Owner();
    const Ref<Engine::SpriteRenderer> r = swatch.Get<Engine::SpriteRenderer>();
    return swatch.ActiveSelf() && r ? r->GetColor() : Color::White();
}

// Lays the swatches on their slots, then puts the frame on slot selectPos. The colour in the frame
// may have changed, so callers that move the row follow with Preview.
void MWCAirportPaintSelector::RenderColors() {
    Carousel::Lay(row, unlockables ? &unlockables->GetTransform() : nullptr, colorPoses, parkedAt);
    if (selector && row.selectPos < static_cast<int>(colorPoses.size()) && colorPoses[row.selectPos])
        selector->GetTransform().SetPosition(colorPoses[row.selectPos]->GetTransform().Position());
}

// A negative selection means there is no swatch to show, and the small plane keeps its colour.
void MWCAirportPaintSelector::Preview() {
    if (miniPlane && row.Selected() >= 0)
        miniPlane->SetColor(SwatchColor(row.Selected()));
}

// The arrows and the green button pause a moment after each step.
void MWCAirportPaintSelector::PopulateColors(int dir) {
    if (row.Count() == 0)
        return;
    // Holds from an earlier step are dropped before new ones are taken, and Pause drops these
    // after 0.2 seconds.
    arrowsDeaf.clear();
    for (const auto& c : {ColliderOf(leftArrow), ColliderOf(rightArrow), ColliderOf(greenButton)})
        if (c)
            arrowsDeaf.push_back(Hold(c));
    row.Step(dir);
    RenderColors();
    Preview();
    pausing.Restart(this, Pause());
}

Routine MWCAirportPaintSelector::Pause() {
    co_await Seconds(0.2f);
    arrowsDeaf.clear();
}

// Null when the gun is out of its holder; ClickedGreen then does nothing.
Ref<MWDraggableObject> MWCAirportPaintSelector::Gun() const {
    return gunSocket ? gunSocket->FirstChild() : Ref<MWDraggableObject>();
}

void MWCAirportPaintSelector::ClickedGreen() {
    const Ref<MWDraggableObject> gun = Gun();
    if (!gun || mixing.IsRunning() || row.Selected() < 0)
        return;
    // The gun is held in place because Mix looks for it in the holder again when the churning
    // ends.
    if (const Ref<Engine::Collider2D> c = DragCollider(gun))
        gunDeaf = Hold(c);
    buttonsDeaf.clear();
    for (const auto& c : topButtonColliders)
        if (c)
            buttonsDeaf.push_back(Hold(c));
    if (const Ref<Engine::Collider2D> c = ColliderOf(greenButton))
        greenDeaf = Hold(c);
    // The colour is fixed now: the arrows are not held during a mix, so the selection may move on
    // before Mix uses it.
    paintColor = SwatchColor(row.Selected());
    if (mixingAnim) {
        mixingAnim->SetActive(true);
        if (const auto anim = mixingAnim->Get<Extensions::MWEObjectAnimation>())
            anim->PlayTheAnimation();
        Engine::Transform& t = mixingAnim->GetTransform();
        for (int i = 0; i < 3 && i < t.ChildCount(); ++i)
            if (const auto r = t.Child(i)->Owner().Get<Engine::SpriteRenderer>())
                r->SetColor(paintColor);
    }
    mixing.Restart(this, Mix());
}

// With the default times, the churning ends and the screen buttons come back at 2 seconds, the
// tank is full at 4, and gun and green button are free at about 4.6. If no gun with a tank is in
// the holder, both are freed straight after the churning.
Routine MWCAirportPaintSelector::Mix() {
    co_await Seconds(mixTime);
    if (mixingAnim) {
        if (const auto anim = mixingAnim->Get<Extensions::MWEObjectAnimation>())
            anim->StopAnimation(true);
        mixingAnim->SetActive(false);
    }
    if (mixerBase)
        mixerBase->SetColor(paintColor);
    buttonsDeaf.clear();
    if (const Ref<MWDraggableObject> gun = Gun())
        if (const Ref<MWCAirportPaintGun> paint = gun->Get<MWCAirportPaintGun>(); paint && paint->tank) {
            pour.Play();
            paint->tank->SetColor(paintColor);
            // The tween runs on its own, so the routine waits the same time beside it. A tank
            // already full only changes colour, as its scale is at 1 from the start.
            Engine::Tween::Scale(*paint->tank, {1, 1, 1}, fillTime).Local();
            co_await Seconds(fillTime);
            Engine::Tween::ShakeRotation(*gun, {0, 0, 8}, 0.6f);
            co_await Seconds(0.6f);
        }
    // Freed only after the filling and the shake, so the gun cannot be dragged off with a
    // half-filled tank.
    gunDeaf = {};
    greenDeaf = {};
}

// --- The unlock list.

bool MWCAirportPaintUnlockableSaver::Unlock(int index) {
    if (std::find(unlockedIndices.begin(), unlockedIndices.end(), index) != unlockedIndices.end())
        return false;
    // New colours go at the end, so the order of unlocking is the order of the row.
    unlockedIndices.push_back(index);
    UpdateIndices();
    return true;
}

void MWCAirportPaintUnlockableSaver::UpdateIndices() {
    if (!paint)
        return;
    // The selector gets a copy, so a change to unlockedIndices shows only after this call.
    paint->colorIndices = unlockedIndices;
    paint->ApplyIndices();
}

// --- The gun.

void MWCAirportPaintGun::WhenStarted() {
    spray.Attach(this, spraySound, {.spatialBlend = 1});
    draggable->OnPointerDrag.Add<&MWCAirportPaintGun::Dragged>(this);
}

bool MWCAirportPaintGun::HasPaint() const {
    // The tank's width is the measure: a scale of 0.5 still counts as empty, anything above it as
    // paint.
    return tank && tank->Owner().GetTransform().LocalScale().x > 0.5f;
}

bool MWCAirportPaintGun::PaintHere() {
    if (!HasPaint() || !planeArea || !planeArea->OverlapPoint(WorldPosition()))
        return false;
    const Color colour = tank->GetColor();
    bool changed = false;
    // This runs on every drag event, so planes already in the colour are skipped and the spray
    // sounds only when one really changes.
    for (const auto& plane : planes)
        if (plane && !(plane->GetColor() == colour)) {
            plane->SetColor(colour);
            changed = true;
        }
    if (changed)
        spray.Play();
    // Reached even when no plane changed, and the result is still true: it tells that the gun was
    // over the area with paint.
    MWCAirportPlaneSkinSaver::SetColor(colour);
    MWCAirportControlRoomPlaneManager::SetColor(colour); // the control room's monitor shows it too
    return true;
}

void MWCAirportPaintGun::Dragged() {
    PaintHere();
}

MW_COMPONENT(MWCAirportPaintSelector, MWBehaviour, leftArrow, rightArrow, greenButton, miniPlane, mixingAnim, mixerBase,
             pourSound, unlockables, colorPoses, topButtonColliders, gunSocket, bigPlane, bigPlaneMask, selector,
             parkedAt, mixTime, fillTime, colorIndices, paintColor);
MW_COMPONENT(MWCAirportPaintUnlockableSaver, MWBehaviour, unlockedIndices, paint);
MW_COMPONENT(MWCAirportPaintGun, MWBehaviour, tank, planes, planeArea, spraySound);

} // namespace Mirrowen::Locations
