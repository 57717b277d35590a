// The kitchen counter's manners: a catch-all place over the table that hands what it gets to the nearest free plate,
// a coffee machine whose button works only with its pot in place, the drawing corner (a preview of chosen pictures,
// and a place that tells a drawing it has arrived), stacks handed out by spawners that take nothing on top until
// first picked up, and the fruit bowl that gives each known fruit its own place and takes nothing else.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
class StateMachine;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
class MWConstantSpawner;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Engine::Ref;
using Engine::Vec2;

class MWCHomeAddToPlate : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::SceneObject>> positions; // under which the plates' sockets lie
    std::vector<Core::SensitiveType> plateTags;

protected:
    void WhenStarted() override;

private:
    void Me_OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);

    Ref<Core::MWSocket> me;
};

class MWCHomeCoffeeMaker : public MWBehaviour {
public:
    Ref<Core::MWClickableObject> buttonClickable;
    Ref<Core::MWSocket> coffeePotsocket;

protected:
    void WhenStarted() override;

private:
    void HandleOnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
};

class MWCHomeDrawingPreview : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> backgroundSRs, foregroundSRs;

    void SetBackgrounds(Ref<Engine::Sprite> bgSprite, Ref<Engine::Sprite> fgSprite);
    // The form a scene calls, which passes one argument: a sample whose first picture below it is the background
    // and whose second is the foreground (a missing one shows none). A picture card on the wall is such a sample.
    void SetBackgroundsFrom(Ref<Engine::SceneObject> sample);
    void ResetPreviews();
};

// A drawing's state machine hears "ev0" at the end of the frame it arrives in, unless it was taken out already.
class MWCHomeOnReceiveDrawing : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleOnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    Engine::Routine SendFSMEvent(Ref<Engine::StateMachine> machine);

    Ref<Core::MWSocket> socket;
};

class MWCHomeSpawnedStackable : public MWBehaviour {
public:
    std::vector<Ref<Core::MWConstantSpawner>> spawners;

protected:
    void WhenStarted() override;

private:
    void Item_OnDraggableSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Draggable_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    // Keeps the object from taking anything on top until it is first picked up.
    void HoldUntilPickedUp(Ref<MWDraggableObject> object);

    std::vector<Ref<MWDraggableObject>> draggables; // handed out and not picked up yet
};

class MWEHomeFruitBowlSocket : public MWBehaviour {
public:
    // A fruit the bowl knows: its place and pose in the bowl, and its box collider outside and inside.
    struct RGameObjectFruitPair {
        Ref<Engine::SceneObject> receivedID;
        Ref<Engine::SceneObject> receivedTransform;
        Vec2 defaultOffset, defaultSize{1, 1}, inBowlOffset, inBowlSize{1, 1};
    };
    std::vector<RGameObjectFruitPair> rmgList;

    bool ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2 position);
    bool GetFruitPairFromRGameObject(const MWDraggableObject& draggable, RGameObjectFruitPair& out) const;

protected:
    void WhenStarted() override;

private:
    void HandleReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleRemove(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    Engine::Routine PlaceFruitsInBowl();
    Engine::Routine SocketEnterAnimation(Ref<MWDraggableObject> object, Ref<Engine::SceneObject> place, Vec2 offset,
                                         Vec2 size);
    static void SetBox(MWDraggableObject& object, Vec2 offset, Vec2 size);

    Ref<Core::MWSocket> sock;
};

} // namespace Mirrowen::Locations
