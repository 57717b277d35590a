// An object that copies another object's world position and rotation every frame.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFollowing : public Core::MWBehaviour {
public:
    Core::RComponent followGameObject; // a transform

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(MWEFollowing);
};

} // namespace Mirrowen::Extensions
