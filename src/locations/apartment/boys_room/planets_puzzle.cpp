/*
 * A tap on a planet flips that planet's flag, sends its stick to the other height and then looks
 * at all four flags together. The result is compared with the remembered allAligned, so making the
 * line and breaking it each play the click animation once, and the sound belongs to making it
 * only. Every other tap just moves a stick.
 */
#include "locations/apartment/boys_room/planets_puzzle.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<MWClickableObject> Clickable(const MWCApartmentPlanetsAllignment::Planets& planet) {
    return planet.clickable.GetTarget<MWClickableObject>();
}
} // namespace

void MWCApartmentPlanetsAllignment::WhenStarted() {
    animationController = Get<Extensions::MWEClickObjectAnimation>();
    // A planet whose clickable does not resolve is skipped here, so no tap can change its flag.
    if (const Ref<MWClickableObject> c = Clickable(planets1))
        c->OnPointerDown.Add<&MWCApartmentPlanetsAllignment::Clickable1OnOnPointerDown>(this);
    if (const Ref<MWClickableObject> c = Clickable(planets2))
        c->OnPointerDown.Add<&MWCApartmentPlanetsAllignment::Clickable2OnOnPointerDown>(this);
    if (const Ref<MWClickableObject> c = Clickable(planets3))
        c->OnPointerDown.Add<&MWCApartmentPlanetsAllignment::Clickable3OnOnPointerDown>(this);
    if (const Ref<MWClickableObject> c = Clickable(planets4))
        c->OnPointerDown.Add<&MWCApartmentPlanetsAllignment::Clickable4OnOnPointerDown>(this);
}

// The model answers at the tap; it does not wait for the stick to arrive.
void MWCApartmentPlanetsAllignment::Flip(Planets& planet) {
    const bool wasAligned = planet.isAligned;
    // The old flag picks the target: an aligned stick goes up to local y 0.4, a raised one down to
    // 0. The move is limited to the Y axis, so the zeros for x and z do not shift the stick
    // sideways.
    if (Engine::SceneObject* stick = planet.stick)
        Engine::Tween::Move(*stick, {0, wasAligned ? raisedY : 0.f, 0}, moveTime).Local().Axes(Engine::Axes::Y);
    // The flag must change before the check below, which reads it.
    planet.isAligned = !wasAligned;
    CheckAllignment();
}

// The click animation turns back at each end, so a second play runs the model back to its first frame.
void MWCApartmentPlanetsAllignment::CheckAllignment() {
    if (planets1.isAligned && planets2.isAligned && planets3.isAligned && planets4.isAligned) {
        if (animationController)
            animationController->PlayAnimation(true);
        allAligned = true;
        PlayOnce(*this, allignedSound, {.at = this});
    } else if (allAligned) {
        // Clearing this makes further taps on a broken line fall through both branches, so the
        // animation is not played back again.
        allAligned = false;
        if (animationController)
            animationController->PlayAnimation(true);
    }
}

MW_STRUCT(MWCApartmentPlanetsAllignment::Planets, clickable, stick, isAligned);
MW_COMPONENT(MWCApartmentPlanetsAllignment, MWBehaviour, allignedSound, planets1, planets2, planets3, planets4,
             allAligned);

} // namespace Mirrowen::Locations
