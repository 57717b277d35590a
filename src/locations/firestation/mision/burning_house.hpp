// A fire on a house of the mission street. Its size, 0 to 1, is the fire's health and scales its two flames; water
// takes its speed off at each check, and at 0.1 or less it dies down. The crackle plays while it burns.
#pragma once

#include <vector>

#include "extensions/fire_and_water/fire.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMissionFire : public MWBehaviour {
public:
    float speed = 0.01f;  // taken off by one water check
    float flameScale = 1; // the flames' size at full fire, for a house drawn small

    float fireSize();
    void fireSize(float value);
    void SetSound(bool play);
    bool Sounding() const;
    void EnableCollider();
    void DisableCollider();

protected:
    void WhenStarted() override;

private:
    void HandleFireEnd();
    Ref<MWAudioController> Sound();

    Required<Extensions::MWEFire> fire{this};
    std::vector<Ref<Engine::ParticleSystem>> flames;
    float size1 = 1.4f, size2 = 0.4f;
    float size = 1;
    bool started = false;
    Ref<MWAudioController> sound;
};

} // namespace Mirrowen::Locations
