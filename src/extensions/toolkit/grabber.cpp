// A carried grabber that picks up what it touches: a crane's hook, tongs, a fishing net. When it enters a hover
// region of one of its own hover tags while its socket is empty, the thing two levels above the region hangs in
// its socket from then on, held still (kinematic) and upright.
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWHovering;
using Engine::Ref;

class MWEObjectPicker : public Core::MWDraggableObject {
protected:
    void WhenStarted() override {
        _socket = GetInChildren<Core::MWSocket>(true);
        OnOverHoverEnter.Add<&MWEObjectPicker::Entered>(this);
    }

private:
    MW_REFLECTED(MWEObjectPicker);

    void Entered(Ref<MWBehaviour>, Ref<MWHovering> hover) {
        if (!hover || !_socket || _socket->NumOfChilds() > 0 || !FindHoverTag(hover->hoverTag))
            return;
        Engine::Transform* parent = hover->GetTransform().Parent();
        Engine::Transform* picked = parent ? parent->Parent() : nullptr;
        if (!picked)
            return;
        Ref<Engine::Rigidbody2D> body = picked->Owner().Get<Engine::Rigidbody2D>();
        if (!body) {
            Engine::LogError("[MWEObjectPicker] a 2D rigid body is required on {}: it has none",
                             picked->Owner().Name());
            return;
        }
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        picked->SetParent(&_socket->GetTransform());
        picked->SetPosition(_socket->GetTransform().Position());
        picked->SetLocalScale({1, 1, 1});
        picked->SetLocalEulerAngles({0, 0, 0});
    }

    Ref<Core::MWSocket> _socket;
};

MW_REGISTER(MWEObjectPicker, Core::MWDraggableObject) {}

} // namespace Mirrowen::Extensions
