// How the mall's machines play a clip: at their own volume, positional at a part of the machine (or the machine
// itself) when 3D, and heard no further than maxDistance. No clip plays nothing.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

struct MachineSound {
    Ref<Engine::Transform> parent;
    float volume = 1;
    float maxDistance = 5;
    bool is3D = true;
};

Ref<MWAudioController> PlayMachineSound(const MWBehaviour& host, const MachineSound& how, Ref<Engine::AudioClip> clip,
                                        bool loop);

} // namespace Mirrowen::Locations
