// A dish with a lid: while the lid is on, its food can be neither taken nor added; food put in puffs a burst in the
// food's own colour.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDish : public MWBehaviour {
public:
    Ref<MWSocket> cap;  // where the lid goes
    Ref<MWSocket> food; // the dish's food socket
    Ref<Engine::ParticleSystem> particle;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDish);
    void Cap_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Cap_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void Food_OnReceivedObject(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Extensions
