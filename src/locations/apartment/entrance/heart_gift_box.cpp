/*
 * A tap holds the box's collider, starts the heart's flight, pays the currencies and saves, then
 * hands over to two chained waits. The first ends in the sparkle, which starts the second, and the
 * second ends in the reset. The reset puts the heart back where it stood at start and hides the
 * box, ready to be shown and tapped again.
 */
#include "locations/apartment/entrance/heart_gift_box.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Locations {

void MWCApartmentGiftBox::WhenStarted() {
    inst = Get<Extensions::MWEInstantiateParticleSystem>();
    if (Engine::Transform* parent = GetTransform().Parent())
        parentFSM = parent->Owner().Get<Engine::StateMachine>();
    if (flyHere) {
        // Only x and y come from the target; the heart flies to z 0.
        const Vec3 at = flyHere->Position();
        flyHereVector = {at.x, at.y, 0};
    }
    if (heart)
        startPos = heart->GetTransform().Position();
    clickable->OnPointerDown.Add<&MWCApartmentGiftBox::Clickable_OnPointerDown>(this);
}

// The collider stays off until the box is reset; a save meanwhile still stores it on.
void MWCApartmentGiftBox::Clickable_OnPointerDown() {
    deaf = Hold(*boxColl);
    FlyToBox();
}

void MWCApartmentGiftBox::FlyToBox() {
    if (const Ref<Features::MWHeartsUI> bar = Features::MWHeartsUI::Instance)
        bar->ShowHeartBar();
    if (heart)
        Engine::Tween::Move(*heart, flyHereVector, flyTime);
    for (const Ref<Features::CurrencyType>& hearts : {heartOrlan, heartShared})
        if (hearts) {
            // The event goes out before the amount changes: with 4 hearts, a listener that reads
            // Amount() still sees 4, and 5 is set after it returns.
            CurrencyChanged.Raise(hearts, 1);
            hearts->SetAmount(hearts->Amount() + 1);
        }
    // Saving after the loop lets the save include the new amounts, without waiting for the
    // animation to end.
    if (Core::MWSaveManager::Instance)
        Core::MWSaveManager::Instance->Save();
    StartRoutine(*this, Waits(sparkleAfter));
}

Routine MWCApartmentGiftBox::Waits(float seconds) {
    co_await Seconds(seconds);
    // The delay itself tells which step comes next. The exact float comparison works because
    // callers pass these same constants; the two must stay different, or the sparkle would never
    // be reached.
    if (seconds == poofAfter)
        ResetBox();
    else if (seconds == sparkleAfter)
        PlayParticle();
}

void MWCApartmentGiftBox::PlayParticle() {
    if (inst)
        inst->Play();
    StartRoutine(*this, Waits(poofAfter));
}

void MWCApartmentGiftBox::ResetBox() {
    deaf.Release();
    const Engine::Transform& t = GetTransform();
    if (t.ChildCount() >= 1)
        t.Child(0)->Owner().SetActive(true);
    if (t.ChildCount() >= 3)
        t.Child(2)->Owner().SetActive(false);
    PlayOnce(*this, poofSound);
    if (inst)
        inst->Play();
    if (parentFSM)
        parentFSM->SendEvent("OnSendClick");
    if (heart) {
        // The move is stopped before the heart is put back, so that no remainder of the flight can
        // pull it away.
        Engine::Tween::Stop(*heart);
        heart->GetTransform().SetPosition(startPos);
    }
    // Hiding comes last, once the sound, the particles and the event have gone out from a box that
    // is still active.
    Owner().SetActive(false);
}

MW_REGISTER(MWCApartmentGiftBox, MWBehaviour) {
    MW_FIELDS(MWCApartmentGiftBox, flyHere, poofSound, heart)
    type.Field<&MWCApartmentGiftBox::heartOrlan>("heartOrlan").Private();
    type.Field<&MWCApartmentGiftBox::heartShared>("heartShared").Private();
}

} // namespace Mirrowen::Locations
