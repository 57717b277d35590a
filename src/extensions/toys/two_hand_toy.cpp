#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

// Held in one hand of a doll it fills the other too: what that hand held falls, and it takes nothing until this
// leaves the first hand.
class MWETwoHandObject : public Core::MWInteractive {
    MW_REFLECTED(MWETwoHandObject);

    static Ref<MWSocket> OtherHand(const MWSocket& socket) {
        Ref<MWECharacterController> c = socket.GetInParent<MWECharacterController>(true);
        if (!c)
            return {};
        if (c->socketData.leftHand.Get() == &socket)
            return c->socketData.rightHand;
        if (c->socketData.rightHand.Get() == &socket)
            return c->socketData.leftHand;
        return {};
    }

    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) override {
        if (Ref<MWSocket> other = socket ? OtherHand(*socket) : nullptr) {
            if (Ref<Engine::Collider2D> c = other->Collider())
                c->SetEnabled(false);
            other->DiscardAll();
        }
    }
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) override {
        if (Ref<MWSocket> other = socket ? OtherHand(*socket) : nullptr)
            if (Ref<Engine::Collider2D> c = other->Collider())
                c->SetEnabled(true);
    }
};
MW_COMPONENT(MWETwoHandObject, Core::MWInteractive);

} // namespace Mirrowen::Extensions
