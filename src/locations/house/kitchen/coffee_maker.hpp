// The coffee machine: its button works only with its pot in place.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/routine.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
class StateMachine;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
class MWConstantSpawner;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeCoffeeMaker : public MWBehaviour {
public:
    Ref<Core::MWClickableObject> buttonClickable;
    Ref<Core::MWSocket> coffeePotsocket;

protected:
    void WhenStarted() override;

private:
    void HandleOnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
