// The crib: it takes only dolls of one body type.
#pragma once

#include "extensions/characters/character_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

// A place that senses and takes only dolls of one body type: a crib for babies.
class MWCHomeReceiveThat : public MWBehaviour {
public:
    Extensions::CharacterBodyType characterType = Extensions::CharacterBodyType::Baby;

protected:
    void WhenStarted() override;

private:
    bool Ignore(Ref<Core::MWDraggableObject> draggable, Vec2 position);

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Locations
