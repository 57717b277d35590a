// The daycare's things keep their sounds on controllers of their own, placed at the thing and held at the camera's
// depth, so that a tap or a turn can start and stop them.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// A controller for the clip at the host, looping or not; none without a clip or a sound manager.
Ref<MWAudioController> DaycareSound(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop = false);
// Starts or stops a controller that may be missing.
void PlayDaycareSound(const Ref<MWAudioController>& sound);
void StopDaycareSound(const Ref<MWAudioController>& sound);

} // namespace Mirrowen::Locations
