// Small behaviours of carried things: a big thing that needs both of a doll's hands, a picture that stays on the wall
// where it is let go, a socket that takes only things of certain names, and a thing that shows a part while pressed.
#include <string>
#include <utility>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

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

// Any drag switches its physics off, so it stays where it is let go. A release puts a carried thing's physics back
// and lets it fall, so the picture switches it off again then and stays.
class MWEWallPicture : public Core::MWInteractive {
    MW_REFLECTED(MWEWallPicture);

    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override {
        Hang();
        dragged = true;
    }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {
        if (std::exchange(dragged, false))
            Hang();
    }
    void Hang() {
        Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>();
        if (!d)
            return;
        if (Ref<Core::MWPhysics> physics = d->Physics())
            physics->SetSimulated(false);
        d->FallingCorutine().Stop();
        d->SetFallingCorutine({});
    }

    bool dragged = false;
};
MW_COMPONENT(MWEWallPicture, Core::MWInteractive);

// The socket on its object ignores every thing whose name holds none of the texts (case counts).
class MWESocketOnlyReceiveDragsWithName : public MWBehaviour {
public:
    std::vector<std::string> allowDraggablesWithName;

private:
    MW_REFLECTED(MWESocketOnlyReceiveDragsWithName);

    void WhenStarted() override {
        if (Fill(socket))
            socket->draggableIgnoreInterogations.Add<&MWESocketOnlyReceiveDragsWithName::Ignore>(this);
    }
    void WhenDestroyed() override {
        if (socket)
            socket->draggableIgnoreInterogations.Remove<&MWESocketOnlyReceiveDragsWithName::Ignore>(this);
    }
    bool Ignore(Ref<Core::MWDraggableObject> draggable, Vec2) {
        if (!draggable)
            return true;
        const std::string& name = draggable->Owner().Name();
        for (const std::string& allowed : allowDraggablesWithName)
            if (name.find(allowed) != std::string::npos)
                return false;
        return true;
    }

    Ref<MWSocket> socket;
};
MW_COMPONENT(MWESocketOnlyReceiveDragsWithName, MWBehaviour, allowDraggablesWithName);

// Shows myObject only while its own object is pressed.
class MWEOnHoldObject : public Core::MWInteractive {
public:
    Ref<Engine::SceneObject> myObject;

private:
    MW_REFLECTED(MWEOnHoldObject);

    void WhenStarted() override {
        if (!myObject) {
            SetEnabled(false);
            return;
        }
        myObject->SetActive(false);
    }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { myObject->SetActive(true); }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { myObject->SetActive(false); }
};
MW_COMPONENT(MWEOnHoldObject, Core::MWInteractive, myObject);

} // namespace Mirrowen::Extensions
