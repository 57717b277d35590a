/*
 * Slides a door's panels between shut and open and swaps them for still pictures when open. Taps
 * on the door and on its sides meet in SideTapped, which lets one slide run at a time and starts
 * SlidingEffect. That routine flips doorisopened first, moves the panels, and changes pictures and
 * tap areas around the move. QuickSet reaches the same end states without the animation, for a
 * load.
 */
#include "locations/firestation/bathroom/sliding_door.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

// Switches just the renderer, so the panel object stays active and can still be moved while
// unseen. A sprite on the object itself is preferred to one on a child.
void ShowSprite(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        if (Ref<Engine::SpriteRenderer> sprite = o->GetTransform().Get<Engine::SpriteRenderer>()
                                                     ? o->GetTransform().Get<Engine::SpriteRenderer>()
                                                     : o->GetTransform().GetInChildren<Engine::SpriteRenderer>(true))
            sprite->SetEnabled(shown);
}

void Enable(const Ref<Engine::BoxCollider2D>& box, bool on) {
    if (box)
        box->SetEnabled(on);
}

} // namespace

// A side that sits on the door's own object is not subscribed, because OnPointerDown already
// passes the door's taps to SideTapped.
void MWCFireStationBathroomSlideDoor::WhenStarted() {
    // The open door's two sides are tap areas of their own, which slide it shut as the shut door does.
    for (const Ref<Engine::BoxCollider2D>& side : {leftCollider, rightCollider})
        if (side)
            if (Ref<MWClickableObject> tap = side->Get<MWClickableObject>(); tap && &side->Owner() != &Owner())
                tap->OnPointerDown.Add<&MWCFireStationBathroomSlideDoor::SideTapped>(this);
    // The sounds are borrowed as a pair: with one clip missing, neither opening nor closing is
    // heard.
    if (sound && sound2) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        ac2 = BorrowSound(*this, sound2, {.keep = true, .at = this});
    }
}

void MWCFireStationBathroomSlideDoor::WhenLoaded() {
    // A slide still running would go on overwriting the loaded state. Stopping it also skips its
    // last line, so isAnim is cleared by hand; left set, it would block every later tap.
    tempCor.Stop();
    isAnim = false;
    QuickSet();
}

// Covers the objects QuickSet needs as a set. The colliders are left out because Enable copes with
// a missing one.
bool MWCFireStationBathroomSlideDoor::Complete() const {
    return leftDoor && leftDoor2 && leftDoor3 && rightDoor && rightDoor2 && rightDoor3 && doorStateLeft &&
           doorStateRight && doorStateLeft2 && doorStateRight2;
}

void MWCFireStationBathroomSlideDoor::ShowPanels(bool shown, bool sliding, bool fixed) {
    if (sliding)
        for (const Ref<Engine::SceneObject>& panel : {leftDoor, rightDoor, leftDoor2, rightDoor2})
            ShowSprite(panel, shown);
    if (fixed) {
        ShowSprite(leftDoor3, shown);
        ShowSprite(rightDoor3, shown);
    }
}

void MWCFireStationBathroomSlideDoor::SetSides(bool on) {
    Enable(leftCollider, on);
    Enable(rightCollider, on);
}

void MWCFireStationBathroomSlideDoor::QuickSet() {
    if (!Complete())
        return;
    Enable(theBigOne, !doorisopened);
    ShowPanels(!doorisopened, true, true);
    Show(doorStateLeft, false);
    Show(doorStateRight, false);
    Show(doorStateLeft2, doorisopened);
    Show(doorStateRight2, doorisopened);
    SetSides(doorisopened);
    // The positions matter just for the shut door, whose panels are visible; the open door has
    // them hidden.
    if (!doorisopened) {
        const Ref<Engine::SceneObject> sliding[4] = {leftDoor, rightDoor, leftDoor2, rightDoor2};
        for (int i = 0; i < 4; ++i)
            sliding[i]->GetTransform().SetLocalPosition({Shut[i].x, Shut[i].y, 0});
    }
}

void MWCFireStationBathroomSlideDoor::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    SideTapped();
}

void MWCFireStationBathroomSlideDoor::SideTapped() {
    if (isAnim)
        return;
    isAnim = true;
    tempCor.Restart(this, SlidingEffect(true));
}

Routine MWCFireStationBathroomSlideDoor::SlidingEffect(bool hasSound) {
    doorisopened = !doorisopened;
    const bool opening = doorisopened;
    const Ref<Engine::SceneObject> sliding[4] = {leftDoor, rightDoor, leftDoor2, rightDoor2};
    Vec3 from[4]{}, to[4]{};
    // The order matches Shut: left 1, right 1, left 2, right 2. With distances 1 and 2, opening
    // takes left 1 from 2.923 to 1.923 and right 2 from 4.198992 to 6.198992.
    const float reach[4] = {-distance, distance, -distance2, distance2};
    for (int i = 0; i < 4; ++i) {
        from[i] = sliding[i] ? sliding[i]->GetTransform().LocalPosition() : Vec3{};
        to[i] = {Shut[i].x + (opening ? reach[i] : 0), Shut[i].y, 0};
    }
    if (hasSound) {
        if (opening && ac)
            ac->Play();
        else if (!opening && ac2)
            ac2->Play();
    }
    // Closing shows the half-open picture for a tenth of a second before the panels appear and
    // move; opening does the same after its move.
    if (!opening) {
        Enable(theBigOne, true);
        Show(doorStateLeft, true);
        Show(doorStateRight, true);
        Show(doorStateLeft2, false);
        Show(doorStateRight2, false);
        co_await Seconds(0.1f);
        Show(doorStateLeft, false);
        Show(doorStateRight, false);
        ShowPanels(true, true, true);
        SetSides(false);
    }
    // The lambda holds references to this routine's locals, which stay alive because the routine
    // waits here until the move is over.
    co_await Over(delay, [&](float f) {
        for (int i = 0; i < 4; ++i)
            if (sliding[i])
                sliding[i]->GetTransform().SetLocalPosition(from[i] + (to[i] - from[i]) * f);
    });
    if (opening) {
        Enable(theBigOne, false);
        ShowPanels(false, true, false);
        ShowPanels(false, false, true);
        Show(doorStateLeft, true);
        Show(doorStateRight, true);
        co_await Seconds(0.1f);
        Show(doorStateLeft, false);
        Show(doorStateRight, false);
        Show(doorStateLeft2, true);
        Show(doorStateRight2, true);
        SetSides(true);
    } else {
        // Sets the exact shut places, so the result does not hang on the last fraction the move
        // was given.
        for (int i = 0; i < 4; ++i)
            if (sliding[i])
                sliding[i]->GetTransform().SetLocalPosition(to[i]);
    }
    // Cleared last, so no tap can start a new slide while pictures and tap areas are still
    // changing.
    isAnim = false;
}

MW_REGISTER(MWCFireStationBathroomSlideDoor, MWInteractive) {
    MW_FIELDS(MWCFireStationBathroomSlideDoor, leftDoor, leftDoor2, leftDoor3, rightDoor, rightDoor2, rightDoor3,
              doorStateLeft, doorStateRight, doorStateLeft2, doorStateRight2, theBigOne, leftCollider, rightCollider,
              sound, sound2, doorisopened, delay, distance, distance2)
}

} // namespace Mirrowen::Locations
