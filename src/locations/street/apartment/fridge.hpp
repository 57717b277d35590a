// The apartment's fridge. Its door's frames show and hide one object on the way open and again on the way shut;
// that object's door behaviour narrows the magnets on the door while it swings, takes them away while the door
// stands open (the shelves inside can take things then) and brings them back as it shuts.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetFridgeMagnets : public MWBehaviour {
public:
    Ref<Engine::SceneObject> fridgeSocket1, fridgeSocket2; // the places inside
    Ref<Engine::SceneObject> socket;                       // the magnets' place on the door
    float scale = 0.6f;                                    // its x scale while the door is half open

    void Activate(bool on);
    void ScaleDown();
    void ScaleUp();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetFridgeMagnets);
    Ref<Engine::BoxCollider2D> inside1, inside2;
};

class MWCStreetFridgeDoor : public MWBehaviour {
public:
    Ref<MWCStreetFridgeMagnets> magnetScript;
    bool open = false;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWCStreetFridgeDoor);
};

} // namespace Mirrowen::Locations
