// The fire hydrant outside the station: each valve turns open with a tap, water shoots out and a puddle spreads on
// the ground; another tap turns it shut, the jet stops and the puddle dries up.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

struct FireHydrantPart {
    int id = 0;
    Ref<MWClickableObject> click;
    Ref<MWAudioController> aud;
    float rotate = 90; // the valve's angle when open
    bool isOn = false;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::SpriteRenderer> puddle;
};

class MWCFireStationHydrant : public MWBehaviour {
public:
    std::vector<FireHydrantPart> parts;
    Ref<Engine::AudioClip> loopSound;

protected:
    void WhenStarted() override;

private:
    void Tapped(Ref<MWBehaviour> sender);
    Routine YMove(std::size_t i);
    Routine YPuddle(std::size_t i, bool on);

    std::vector<RoutineSlot> turning, drying;
};

// A socket that takes the things it is given when the scene starts.
class MWCStartInSocket : public MWBehaviour {
public:
    std::vector<Ref<MWDraggableObject>> obj;

protected:
    void WhenStarted() override;

private:
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
