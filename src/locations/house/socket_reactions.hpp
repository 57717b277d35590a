// What some sockets of the house do with what they hold. A door check switches a door's colliders off while a thing
// too big for the doorway is in its socket; a basket catches what is dropped in and lets it fall in by physics; a
// small thing goes to one side of its socket; an effect plays where a thing is put; an emitter travels with what a
// socket holds; a swallowing socket sends what it gets back to its pool.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/hold.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWCHomeDoorCheck : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Vec2 limit{1, 1}; // the largest width and height that the door closes over, world units

    bool IsLarger(MWDraggableObject& draggable) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeDoorCheck);
    void ReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void RemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void SetDoor(bool value);
    static void SetStackable(MWDraggableObject& draggable, bool value);
};

class MWCHomeBasket : public Core::MWInteractive {
public:
    float colliderEnableDelay = 0.1f; // seconds the collider steps aside for a catch
    Ref<Engine::Collider2D> colliderr;

    void EnableCollider();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeBasket);
    void Socket_OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
    float gravityScale = 1; // of the thing being caught, before the socket placed it
    Engine::Held aside;     // the collider, stepped aside for a catch
};

class MWCHomeReceivedSmallobject : public MWBehaviour {
public:
    enum class Side : std::int32_t { Left = 0, LeftCenter = 1, RightCenter = 2, Right = 3 };
    Side moveTo = Side::Left;
    float sizeLimit = 0.5f; // wider things stay where the socket put them; 0 or less: no limit

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeReceivedSmallobject);
    void MySocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Ref<MWSocket> mySocket;
};

class MWCHomeOnReceiveEffect : public MWBehaviour {
public:
    enum class Timing : std::int32_t { BeforeReceive = 0, AfterReceive = 1, Both = 2 };
    Ref<Engine::SceneObject> effect;  // copied for each effect; its root carries a particle system
    bool useDefaultTransform = false; // placed as the original is under this object, else at the thing
    bool destroyMe = false;           // the thing goes back to its pool after the effect
    Timing timing = Timing::AfterReceive;

    const std::vector<Ref<Engine::SceneObject>>& Effects() const { return effects; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeOnReceiveEffect);
    void Socket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void PlayParticleSystem(Engine::Vec3 position);

    Ref<MWSocket> socket;
    std::vector<Ref<Engine::SceneObject>> effects;
};

// Hands a particle emitter to the thing in its socket, so that the particles go with it while it is there (a spray of
// sparkles on what goes down the slide), and takes the emitter back to the socket when the thing leaves. A save
// finds the emitter back at the socket, so that it is never kept inside the thing; it goes back on after.
class MWCHomePsToReceived : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Ref<Extensions::MWEInstantiateParticleSystem> psInstantiater;

protected:
    void WhenStarted() override;
    void WhenSaved() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCHomePsToReceived);
    void Spawners_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Spawners_OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void BeforeSave();
    void AfterSave();
    Ref<MWDraggableObject> carrier;
    bool subscribed = false;
};

class MWCHomeDestroySocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeDestroySocket);
    void MySocket_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Engine::Routine MyReceive(Ref<MWDraggableObject> draggable);
    Ref<MWSocket> mySocket;
};

} // namespace Mirrowen::Locations
