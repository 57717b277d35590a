// Washes or dirties every pet that is out in the scene when it comes into play: all of them, or each with an even
// chance.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeSoundController;

class MWCHomeOnClickObject;

// Washes or dirties every pet that is out in the scene when it comes into play: all of them, or each with an even
// chance.
class MWCHomeCleanAllPets : public Core::MWBehaviour {
public:
    enum class PetCleanState : std::int32_t { None = 0, CleanAll = 1, DirtyAll = 2, CleanRandom = 3, DirtyRandom = 4 };
    PetCleanState state = PetCleanState::None;
    bool playOnEnable = false;

    void GetPets();

protected:
    void WhenStarted() override { GetPets(); }
    void WhenEnabled() override {
        if (playOnEnable)
            GetPets();
    }

private:
    MW_REFLECTED(MWCHomeCleanAllPets);
};

} // namespace Mirrowen::Locations
