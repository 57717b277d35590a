// The bear bath, a small game in the bathroom away from the rooms: a tap on its entry sends the camera to the game,
// where a dirty teddy bear waits with three tools to drag over it. The soap raises bubbles on the part of the bear
// it passes, the shower head rinses them off, washes the dirt away and makes the bear drip, and the hair dryer
// dries it. A button makes the bear dirty again; a back control returns the camera to the room. The bear's dirt is
// the alpha of its dirt picture (1 dirty, 0 clean) and its wetness the drips' particle count; neither is saved.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
class SpriteRenderer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
class MWHovering;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

// The entry: opens the game on a tap and closes it from the game's back control.
class WMCBearMinigame : public MWBehaviour {
public:
    Vec3 gamePos;                             // where the camera goes when the game opens
    Vec3 roomPos;                             // and when it closes
    Ref<Engine::SceneObject> game;            // active only while the game is open
    Ref<Engine::SceneObject> UI;              // the column at the screen's left edge
    Ref<Core::MWClickableObject> closeButton; // the game's way back to the room

    bool IsOpen() const { return game && game->ActiveSelf(); }
    void OpenGame();
    void CloseGame();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);
    void HandleClose(Ref<MWBehaviour> sender, Vec2 position);
    void ReleaseRoom();
    void MoveCamera(Vec3 to);

    Ref<Core::MWClickableObject> clickable;
    std::string currentRoom; // the room in view when the game opened; empty before
};

// The soap: each part of the bear it passes over starts bubbling.
class MWCSoapController : public MWBehaviour {
public:
    // The bubbles started so far, in order, repeats included.
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> BublleParticleList;

protected:
    void WhenStarted() override;

private:
    void HandlePointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void HandlePointerUp(Ref<MWBehaviour> sender, Vec2 position);
    void HandleHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);

    Ref<Engine::BoxCollider2D> boxCollider;
    Vec2 restSize;
};

// The shower head: over the bear it sprays, rinses off the soap's bubbles, washes the dirt away step by step and
// leaves the bear dripping.
class MWCShowerController : public MWBehaviour {
public:
    static constexpr int wetDrips = 120;

    Ref<Extensions::MWEInstantiateParticleSystem> waterParticleSystem;
    Ref<Engine::SpriteRenderer> bearDirtSprite;
    Ref<Core::MWClickableObject> dirtButton;
    Ref<Extensions::MWEInstantiateParticleSystem> vetParticleSystem; // the drips
    Ref<MWCSoapController> soap;

protected:
    void WhenStarted() override;

private:
    void HandleDirt(Ref<MWBehaviour> sender, Vec2 position);
    void HandleHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);
    void HandleHoverExit(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);
    Engine::Routine Wash();

    Engine::RoutineSlot washCorutine;
};

// The hair dryer: always turned towards the bear, and over it it dries the drips away.
class MWCHairDryerController : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> dryerParticleSystem;
    Ref<Extensions::MWEInstantiateParticleSystem> vetParticleSystem;
    Ref<Engine::SceneObject> bear;

protected:
    void WhenStarted() override;

private:
    void HandleHold(Ref<MWBehaviour> sender, Vec2 position);
    void HandleHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);
    void HandleHoverExit(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region);
    Engine::Routine Dry();

    Engine::RoutineSlot dryCorutine;
};

} // namespace Mirrowen::Locations
