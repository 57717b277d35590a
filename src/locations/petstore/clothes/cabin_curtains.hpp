// The dressing cabin's curtains: told to, they close, stay shut a moment and open again, with a swish, unless the
// pet in the cabin is already of the kind of the mannequin on show. The right curtain is the mirrored one.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetStoreCurtainController : public MWBehaviour {
public:
    Ref<Engine::SceneObject> curtainParentRGO; // holds the left and the right curtain, in that order
    Ref<Engine::SceneObject> mannequins;       // the pet mannequins; the one on show stands at local y 0
    Ref<Engine::AudioClip> curtainSound;

    void CloseCurtains();

protected:
    void WhenStarted() override;

private:
    Routine OpenAgain();
    Ref<Engine::SceneObject> curtainParent, leftCurtain, rightCurtain;
    RoutineSlot reopening;
};

} // namespace Mirrowen::Locations
