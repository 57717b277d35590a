// What the physics body, the placement surfaces, the sensitive regions and the socket placement ask of a carried
// object and of a socket. The draggable object implements IDraggable (beside ICarriedObject, which the camera
// manager uses) and the socket implements ISocketReceiver, so that these parts do not depend on how either is built.
#pragma once

#include <optional>

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_socket_tag.hpp"

namespace Mirrowen::Core {

class MWPhysics;
class MWSprites;

class IDraggable {
public:
    virtual ~IDraggable() = default;
    // The object itself, as the events name it.
    virtual Ref<MWDraggableObject> AsDraggable() = 0;
    virtual MWBehaviour& AsBehaviour() = 0;
    virtual Ref<MWPhysics> Physics() const = 0;
    virtual Ref<MWSprites> Sprites() const = 0;
    // Its entry for a socket tag; a made-up one for the trash can when it may be destroyed, else none.
    virtual std::optional<MWSocketTag> ContainsSocketTag(const SensitiveType& socketType) const = 0;
    // Whether it has such an entry, without copying one: what is asked on every frame of a hold.
    virtual bool HasSocketTag(const SensitiveType& socketType) const = 0;
    virtual bool ContainsHoverTag(const SensitiveType& hoverType) const = 0;
    // While it falls through surfaces to a lower one: the height it will land at, used for sorting meanwhile.
    virtual bool IgnoreDropOverDragables() const = 0;
    virtual float ExpectedHeight() const = 0;
};

class ISocketReceiver {
public:
    virtual ~ISocketReceiver() = default;
    virtual const SensitiveType& SocketTag() const = 0;
    // Whether the object's drag collider fits into the socket.
    virtual bool IsFitting(const MWPhysics& physics) = 0;
    virtual bool Receive(IDraggable& draggable, const MWSocketTag& tag) = 0;
    virtual void Discard(IDraggable& draggable) = 0;
    // Raised before an object is received, with the incoming object.
    virtual MWBehaviour::DelegateDraggable& BeforeReceivedEvent() = 0;
    // How an item is placed at its tag's anchor: x, y, and y measured from the item's base instead of its pivot.
    virtual bool AnchorX() const = 0;
    virtual bool AnchorY() const = 0;
    virtual bool AnchorFromBase() const = 0;
};

// The carried object on an object (the first component that is one), for use at once.
IDraggable* CarriedOn(const Engine::SceneObject& o);
// The carried object on an object or below it (active objects only), hierarchy order.
IDraggable* CarriedIn(const Engine::SceneObject& o);
// The carried object behind an event's reference.
IDraggable* CarriedBy(const Engine::RefBase& draggable);

} // namespace Mirrowen::Core
