// The coffee machine: its button works only with its pot in place.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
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
