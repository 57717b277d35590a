// A bed shows its blanket over whatever lies in it, and hides it when the bed is emptied. What the bed takes is its
// socket's business.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeBed : public Core::MWBehaviour {
public:
    Ref<Engine::SceneObject> blanket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeBed);
    void HandleReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) { SetBlanket(true); }
    void HandleRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) { SetBlanket(false); }
    void SetBlanket(bool on) {
        if (blanket)
            blanket->SetActive(on);
    }

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Locations
