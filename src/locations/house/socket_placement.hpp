// What some sockets of the house do with what they receive. A socket with several places (a shelf, a bench) files
// each thing at the nearest place with room; a slide glides what it gets to a point; sockets that exclude each
// other empty the rest when one receives; a seat plays its seated pose while it holds something; a watering-can
// stand turns a can hovering over it so that it pours towards the stand.
#pragma once

#include <string>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {
class MWEWateringCan;
}

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWCHomeDetectSocketPositions : public MWBehaviour {
public:
    struct Position {
        Ref<Engine::Transform> transformObject; // the place; what is placed here becomes its child
        float zIncrement = 0;                   // added to the depth of what is placed here
        int maxObjects = 1;                     // room while it has fewer children than this
        bool flipX = false;                     // what is placed here is mirrored
    };
    std::vector<Position> positions; // in order of preference for equal distances
    bool calculateFromBase = false;  // by the bottom of a thing's collider rather than its pivot

    // Files everything in the socket and at the places again, as after a load.
    void MyInit();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCHomeDetectSocketPositions);
    void HandleReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<MWSocket> socket;
};

// Whatever the socket receives glides from the socket to `destination`, a share of the way per frame, with its
// colliders off on the way. Each arrival glides by itself; a save or a load puts every glide at its end first.
class MWCHomeSlideReceived : public MWBehaviour {
public:
    Ref<Engine::Transform> destination;
    float speed = 0.1f; // share of the way per frame

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoading() override;

private:
    MW_REFLECTED(MWCHomeSlideReceived);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void BeforeSave();
    Engine::Routine Slide(Ref<MWDraggableObject> received, Vec2 start, Vec2 end);

    Ref<MWSocket> socket;
    std::vector<Ref<MWDraggableObject>> gliding;
};

// Sockets that exclude each other: with discardAll, an arrival in this one stands up the dolls and pets of every
// other such socket and throws out what they hold. Sockets are told apart by their identifiers.
class MWCHomeCommonSocket : public MWBehaviour {
public:
    bool discardAll = false;

    // Every such socket that has started and is not yet destroyed, in start order.
    static inline std::vector<Ref<MWSocket>> sockets;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCHomeCommonSocket);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<MWSocket> socket;
};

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

// A stand for watering cans beside a garden bed: it senses and takes nothing but cans. A can held over it with its
// spout pointing away from `side` is mirrored to pour that way; one that leaves it, or is let go on it, and points
// that way is mirrored back, so a can brought in already pointing the right way leaves pointing the other.
class MWCHomeFlipWateringCan : public MWBehaviour {
public:
    enum class Side { Left = 0, Right = 1 };
    Side side = Side::Left; // on which side of a can over the stand the bed lies

    // Mirrors the can's pictures, spout, tilts and stream, and which side it waters.
    void SwitchSide(MWDraggableObject& draggable, Extensions::MWEWateringCan& can);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeFlipWateringCan);
    bool Ignores(Ref<MWDraggableObject> draggable, Vec2 position);
    void Me_OnDraggableEnterOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    void Me_OnDraggableExitOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);

    Ref<MWSocket> me;
};

} // namespace Mirrowen::Locations
