/*
 * A tap plays the clip, takes a hold on the box collider and schedules EnableBoxCollider, which
 * drops that hold, for the clip's length.
 */
#include "locations/house/bathroom/sound_when_tapped.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnClickAudio::WhenStarted() {
    boxCollider = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCHomeOnClickAudio::HandleTap>(this);
}

void MWCHomeOnClickAudio::HandleTap() {
    PlayOnce(*this, sound, {.at = this});
    deaf = Hold(Ref<Engine::Collider2D>(boxCollider));
    // With no sound the wait is 0, so the release is still scheduled.
    After(*this, sound ? sound->Length() : 0.f, &MWCHomeOnClickAudio::EnableBoxCollider);
}

MW_COMPONENT(MWCHomeOnClickAudio, MWBehaviour, sound);

} // namespace Mirrowen::Locations
