// The hospital's bathtub: a doll who gets in empties her hands and her accessory (a toy duck goes to the tub's duck
// place, anything else falls out), and those places stay shut while she bathes; her getting in splashes quietly at
// the water line. A tap on the water splashes there, with a sound.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Locations {

class MWCHospitalTub : public Engine::Behaviour {
public:
    Ref<MWSocket> socket;         // where one bathes
    Ref<MWSocket> duckSocket;     // where toy ducks from a bather's hands go
    Ref<MWClickableObject> click; // the water
    float waterLevel = 0;         // the water line, above the socket
    Ref<Engine::AudioClip> sound; // the splash

    // Whether the tub keeps this doll's hands and accessory shut.
    bool Shut(const Extensions::MWECharacterController& bather) const;

protected:
    void WhenStarted() override;

private:
    void HandleAdd(Ref<MWDraggableObject> object);
    void HandleRemove(Ref<MWDraggableObject> object);
    void HandleClick(Vec2 position) { AddSplash(position.x, position.y, false); }
    // Empties the bather's hands and accessory and shuts them; false for what is no doll.
    bool Undress(const MWDraggableObject& object);
    void DiscardSockets(MWSocket& s);
    void AddSplash(float x, float y, bool muted);

    struct Closed {
        Ref<Extensions::MWECharacterController> bather;
        std::vector<Held> places;
    };
    std::vector<Closed> closed;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::SortingGroup> ord;
    int order = 0;
};

} // namespace Mirrowen::Locations
