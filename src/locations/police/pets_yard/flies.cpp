/*
 * Shows, buzzes and animates a set of pictures according to how many items one spawner still
 * holds. Start and load each compare that count with ALL_IN, and a spawn in between switches
 * everything on. Nothing here stops the sound: MWCPolicePoopDestroy does that through ac.
 */
#include "locations/police/pets_yard/flies.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

Ref<Core::MWClickSpawner> MWCPoliceBagMachineRing::Spawner() const {
    if (Engine::SceneObject* o = spawner)
        return o->Get<Core::MWClickSpawner>();
    return {};
}

void MWCPoliceBagMachineRing::ShowPictures(bool shown) {
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
        r->SetEnabled(shown);
}

void MWCPoliceBagMachineRing::Ring() {
    // A loop that already plays is left alone, so a second spawn does not start the buzz over.
    if (ac && !ac->IsPlaying())
        ac->Play();
    if (anim)
        anim->PlayTheAnimation();
}

void MWCPoliceBagMachineRing::WhenStarted() {
    anim = Get<Extensions::MWEObjectAnimation>();
    ac = BorrowSound(*this, sound, {.at = this});
    if (ac)
        ac->SetLoop(true);
    const Ref<Core::MWClickSpawner> s = Spawner();
    if (!s)
        return;
    s->OnDraggableSpawned.Add<&MWCPoliceBagMachineRing::DraggableSpawned>(this);
    // A count of 4 means nothing is out and the pictures go dark; a count of 3 starts the buzz at
    // once.
    if (s->AvailItemsCount() != ALL_IN)
        Ring();
    else
        ShowPictures(false);
}

void MWCPoliceBagMachineRing::DraggableSpawned() {
    ShowPictures(true);
    Ring();
}

void MWCPoliceBagMachineRing::OnAfterLoad() {
    const Ref<Core::MWClickSpawner> s = Spawner();
    if (!s)
        return;
    if (s->AvailItemsCount() == ALL_IN)
        ShowPictures(false);
    else
        Ring();
    // Removed before it is added, so that start and load together leave one subscription and a
    // spawn rings once.
    s->OnDraggableSpawned.Remove<&MWCPoliceBagMachineRing::DraggableSpawned>(this);
    s->OnDraggableSpawned.Add<&MWCPoliceBagMachineRing::DraggableSpawned>(this);
}

MW_REGISTER(MWCPoliceBagMachineRing, MWBehaviour) {
    MW_FIELDS(MWCPoliceBagMachineRing, spawner, sound)
    type.Operation<&MWCPoliceBagMachineRing::OnAfterLoad>("OnAfterLoad");
}

} // namespace Mirrowen::Locations
