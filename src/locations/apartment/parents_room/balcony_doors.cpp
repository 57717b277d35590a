/*
 * Keeps two doors, the balcony's collider and two sounds in step with the single flag isOpen. A
 * tap flips the flag first, and everything after it reads the new value: the slide targets, the
 * collider and which sound plays. After a load the same flag is applied without a slide or a
 * sound, once a delay has passed.
 */
#include "locations/apartment/parents_room/balcony_doors.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCApartmentBalconyDoors::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCApartmentBalconyDoors::Clickable_OnPointerDown>(this);
    openContr = BorrowSound(*this, openSound, {.keep = true, .at = this});
    closeContr = BorrowSound(*this, closeSound, {.keep = true, .at = this});
}

void MWCApartmentBalconyDoors::WhenLoaded() {
    // The state is applied a second after the load and read only then, so a tap within that second
    // is respected: the doors jump to the end it chose.
    afterLoad = After(*this, afterLoadDelay, &MWCApartmentBalconyDoors::DoAfterLoad);
}

void MWCApartmentBalconyDoors::SetCollider(bool enabled) {
    // A socket without a 2D box collider is left as it is.
    if (const Ref<Engine::BoxCollider2D> c = socketBoxCollider.GetTarget<Engine::BoxCollider2D>())
        c->SetEnabled(enabled);
}

void MWCApartmentBalconyDoors::Clickable_OnPointerDown() {
    // The running slide has to end before the opposite one starts, or two tweens would pull the
    // same door towards different ends.
    if (leftDoor)
        Engine::Tween::Stop(*leftDoor);
    if (rightDoor)
        Engine::Tween::Stop(*rightDoor);
    isOpen = !isOpen;
    auto slide = [](const Ref<Engine::SceneObject>& door, Vec2 to) {
        if (door)
            Engine::Tween::Move(*door, {to.x, to.y, 0}, slideTime)
                .Local()
                .Axes(Engine::Axes::XY)
                .Ease(Engine::Ease::InOutSine);
    };
    slide(leftDoor, isOpen ? leftOpen : leftClosed);
    slide(rightDoor, isOpen ? rightOpen : rightClosed);
    // The collider switches as the slide begins, not when it ends, so the balcony stops taking
    // things as soon as the doors start to close.
    SetCollider(isOpen);
    // The opposite sound is stopped first, so a tap in mid-slide doesn't leave both playing
    // together.
    const Ref<MWAudioController>& stop = isOpen ? closeContr : openContr;
    const Ref<MWAudioController>& play = isOpen ? openContr : closeContr;
    if (stop)
        stop->Stop();
    if (play)
        play->Play();
}

void MWCApartmentBalconyDoors::DoAfterLoad() {
    SetCollider(isOpen);
    auto place = [](const Ref<Engine::SceneObject>& door, Vec2 at) {
        if (door) {
            // A slide still running would carry the door away from the place set here.
            Engine::Tween::Stop(*door);
            door->GetTransform().SetLocalPosition({at.x, at.y, 0});
        }
    };
    place(leftDoor, isOpen ? leftOpen : leftClosed);
    place(rightDoor, isOpen ? rightOpen : rightClosed);
}

MW_COMPONENT(MWCApartmentBalconyDoors, MWBehaviour, socketBoxCollider, leftDoor, rightDoor, openSound, closeSound,
             isOpen);

} // namespace Mirrowen::Locations
