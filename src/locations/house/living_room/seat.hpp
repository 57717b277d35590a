// A seat that plays its seated pose while it holds something.
#pragma once

#include <string>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWateringCan;
}

namespace Mirrowen::Locations {

// A seat whose animator shows the seated pose, from a quarter of the way in, while the socket holds something. A
// save shows the seat at rest; the restore receives the sitter again.
class MWCHomeOnSitAnimation : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Ref<Engine::Animator> animator;
    std::string stateName;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCHomeOnSitAnimation);
    void HandleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) { Sit(); }
    void HandleRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) { Rest(); }
    void HandleBeforeSave();
    void Sit();
    void Rest();
};

} // namespace Mirrowen::Locations
