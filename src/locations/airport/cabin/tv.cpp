/*
 * Two components work together: the screen switches its picture, and the hatch moves itself and
 * the TV. A tap on the screen reaches both, since the hatch subscribes to the clickable on the
 * screen's object. The hatch's `isOn` changes as a movement begins, so it tells where the TV is
 * heading, and one routine slot keeps a single movement running.
 */
#include "locations/airport/cabin/tv.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/sprite_flipbook.hpp"

namespace Mirrowen::Locations {

// Runs the full switch, so that animation, picture, light and flag agree from the start.
void MWCAirportTV::WhenStarted() {
    if (isOn)
        TurnOn();
    else
        TurnOff();
}

void MWCAirportTV::TurnOn() {
    if (anim)
        anim->PlayAnimation();
    if (auto picture = Get<Engine::SpriteRenderer>())
        picture->SetEnabled(true);
    if (greenButton)
        greenButton->SetActive(true);
    isOn = true;
}

void MWCAirportTV::TurnOff() {
    if (anim)
        anim->StopAnimation();
    if (auto picture = Get<Engine::SpriteRenderer>())
        picture->SetEnabled(false);
    if (greenButton)
        greenButton->SetActive(false);
    isOn = false;
}

void MWCAirportTV::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOn)
        TurnOff();
    else
        TurnOn();
}

void MWCAirportTVDoor::WhenStarted() {
    if (!anim)
        return;
    if (auto screen = anim->Get<MWClickableObject>())
        screen->OnPointerDown.Add<&MWCAirportTVDoor::CloseDoor>(this);
    // The hatch's `isOn` wins whichever component starts first: TurnOn and TurnOff also write the
    // screen's own flag, which its WhenStarted then follows.
    if (isOn)
        anim->TurnOn();
    else
        anim->TurnOff();
}

void MWCAirportTVDoor::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isOn)
        moving.Restart(this, OpenDoor());
}

void MWCAirportTVDoor::CloseDoor() {
    if (isOn)
        moving.Restart(this, ICloseDoor());
}

// Moves x and narrows the hatch together. With the default positions, opening at u = 0.5 gives x =
// 0.3175 and scale 0.75; y and z stay as they are.
Routine MWCAirportTVDoor::SlideHatch(float fromX, float toX, float fromScale, float toScale) {
    Engine::Transform& t = GetTransform();
    co_await Over(0.5f, [&](float u) {
        const Vec3 p = t.LocalPosition(), s = t.LocalScale();
        t.SetLocalPosition({fromX + (toX - fromX) * u, p.y, p.z});
        t.SetLocalScale({fromScale + (toScale - fromScale) * u, s.y, s.z});
    });
}

Routine MWCAirportTVDoor::MoveTV(float fromY, float toY) {
    // Without a TV this ends at once, and the caller goes on to its next step.
    if (!TV)
        co_return;
    Engine::Transform& t = TV->GetTransform();
    co_await Over(0.5f, [&](float u) {
        const Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, fromY + (toY - fromY) * u, p.z});
    });
}

Routine MWCAirportTVDoor::OpenDoor() {
    isOn = true;
    // Held in a member rather than a local, because the hold must outlast this routine; ICloseDoor
    // releases it.
    shut = Hold(Get<Engine::Collider2D>());
    co_await SlideHatch(doorRightPos, doorLeftPos, 1, 0.5f);
    co_await MoveTV(tvTopPos, tvBotPos);
    if (anim)
        anim->TurnOn();
}

// Undoes OpenDoor in reverse order: the TV has to be up before the hatch slides back. The hatch's
// collider is released last, so no new opening can cut into the closing.
Routine MWCAirportTVDoor::ICloseDoor() {
    isOn = false;
    co_await MoveTV(tvBotPos, tvTopPos);
    co_await SlideHatch(doorLeftPos, doorRightPos, 0.5f, 1);
    shut.Release();
}

MW_COMPONENT(MWCAirportTV, MWInteractive, anim, greenButton, isOn);
MW_COMPONENT(MWCAirportTVDoor, MWInteractive, doorRightPos, doorLeftPos, tvTopPos, tvBotPos, TV, anim, isOn);

} // namespace Mirrowen::Locations
