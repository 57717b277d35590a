// What the pool manager asks of the objects it takes back, so that it does not depend on how they are built.
#pragma once

#include "engine/object/transform.hpp"

namespace Mirrowen::Core {

// A carried object that the pool manager sends back to its start place, hidden, to grow back into view later.
class IReturnsToPlace {
public:
    virtual ~IReturnsToPlace() = default;
    // Back to the start position and the start socket.
    virtual void ResetToInitialPosition(bool returnToSocket) = 0;
    // The object under which its sprites sit: scaled down and hidden while it waits.
    virtual Engine::Transform* SpritesTransform() = 0;
    // Whether a finger can pick it up (its drag collider).
    virtual bool Touchable() const = 0;
    virtual void SetTouchable(bool touchable) = 0;
    // Once it is back at full size: refits its colliders and has the physics register them anew.
    virtual void AfterPopBack() = 0;
};

// An object that came from another app of the family. One from elsewhere leaves the room for real when destroyed:
// LeaveToRestore takes out of it what it holds of third origins, keeps it in the restore folder and destroys it; false
// when it could not be kept there, and then it stays and is taken back like an object of this game.
class IShareOrigin {
public:
    virtual ~IShareOrigin() = default;
    virtual bool IsFromThisGame() const = 0;
    virtual bool LeaveToRestore() = 0;
};

} // namespace Mirrowen::Core
