// The fashion show's machines keep each of their sounds on a pooled controller lent for good: placed at the machine,
// kept at the listener's depth, started and stopped by the machine alone. None without a clip or a sound manager.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::FashionShow {

Ref<MWAudioController> CustomSound(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop = false);
// Each safe on none.
void Play(const Ref<MWAudioController>& sound);
void Stop(const Ref<MWAudioController>& sound);
// Stops the first and starts the second from its beginning.
void Switch(const Ref<MWAudioController>& from, const Ref<MWAudioController>& to);

} // namespace Mirrowen::Locations::FashionShow
