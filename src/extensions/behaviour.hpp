// What every behaviour of the extensions uses: the behaviour kit's names, and the extensions' own classes that many
// headers name.
#pragma once

#include "core/behaviour_kit.hpp"

namespace Mirrowen::Extensions {

using namespace BehaviourKit;

class MWECharacterController;
class MWEFoodItem;
class MWEInstantiateParticleSystem;

} // namespace Mirrowen::Extensions
