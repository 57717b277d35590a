// The floor fan: a press switches it on (it turns, hums and blows air) or off again. It is off whenever the room is
// built.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCBakeryFloorFan : public MWBehaviour {
public:
    Ref<Engine::SceneObject> fan; // the fan standing still
    Ref<Extensions::MWEInstantiateParticleSystem> psInt;
    Ref<Extensions::MWEObjectAnimation> anim; // the fan turning
    Ref<Engine::AudioClip> fanLoop;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryFloorFan);
    void Pressed();
    void SwitchOn();
    void SwitchOff();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
