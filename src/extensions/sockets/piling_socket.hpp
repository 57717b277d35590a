// A socket that piles what it receives: each object sits `yPos` above the one before, only the top one of the pile
// takes part in physics (so the pile does not topple), the sockets inside piled objects stop sensing, and the socket
// closes once it holds `socketSize` objects. Heights are the socket's local units.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEStack : public MWBehaviour {
public:
    float yPos = 0.1f;
    int socketSize = 5;

    Ref<Core::MWSocket> Socket() const { return socket; }

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWEStack);
    void Received(Ref<Core::MWDraggableObject> object);
    void Removed(Ref<Core::MWDraggableObject> object);
    // Only the top of the pile is simulated.
    void UpdateInput();
    Engine::Routine UpdateInputLater();

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Extensions
