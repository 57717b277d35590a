// Grandpa's carpentry desk in the basement: a place for a piece of wood. It names the desk's tools and the pairs of
// tools that work a piece, and remembers the state machine of the last piece put on it; it works none of them yet.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCCarpentryDesk : public MWBehaviour {
public:
    enum class Tools { saw, handSaw, hammer, axe, screwDriver, planer };
    struct Combinations {
        Tools tool1 = Tools::saw;
        bool hasBeenWorkedTool1 = false;
        Tools tool2 = Tools::saw;
        bool hasBeenWorkedTool2 = false;
        Ref<Engine::Sprite> result;
    };

    Tools tool = Tools::saw;
    std::vector<Combinations> combinations;

    Ref<Engine::StateMachine> CurrentLog() const { return currentLogFSM; }

protected:
    void WhenStarted() override;

private:
    void HandleBeforeReceived(Ref<MWDraggableObject> piece);

    Required<MWSocket> socket{this};
    Ref<Engine::StateMachine> currentLogFSM;
};

} // namespace Mirrowen::Locations
