// The restaurant's window onto the street. Six quick taps shatter it and open the places behind it; a minute later
// it comes back whole with a puff, and the places shut.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetRestaurantGlass : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> window; // the pane; its object has a box collider
    Ref<Engine::BoxCollider2D> socket1, socket2;
    Ref<Extensions::MWEInstantiateParticleSystem> breakInst, poofInst;
    Ref<Engine::AudioClip> breakSound;

    int tapCount = 0;

    bool Broken() const;
    void BreakGlass();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetRestaurantGlass);
    void Clicked();
    Routine WaitTap(float timeBetweenTaps);
    Routine Reset(float waitFor);
    void ShowPane(bool whole);

    Ref<MWClickableObject> clickable;
    Ref<Engine::BoxCollider2D> windowColl;
    RoutineSlot waitTap, reset;
};

} // namespace Mirrowen::Locations
