// A catch-all place over the kitchen table: what it gets goes to the nearest free plate.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeAddToPlate : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::SceneObject>> positions; // under which the plates' sockets lie
    std::vector<Core::SensitiveType> plateTags;

protected:
    void WhenStarted() override;

private:
    void Me_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);

    Ref<Core::MWSocket> me;
};

} // namespace Mirrowen::Locations
