// A surface that sounds when something lands on it: each landing on the surface beside it plays the sound of its
// prop sound, unless that sound still plays and may not be cut short.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWPlacementCollider;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallCollision : public MWBehaviour {
public:
    std::string Notes = "Attach the script to a MWPLacementCollider\nAttach MWCMallSoundManager for sound effect.";

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallCollision);
    Routine StartUp();
    void OnCollision();

    Ref<Extensions::MWCMallSoundManager> soundManager;
    Ref<Core::MWPlacementCollider> placement;
};

} // namespace Mirrowen::Locations
