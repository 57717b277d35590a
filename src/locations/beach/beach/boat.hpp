// The boat on the sea, towed with a finger rather than picked up: a press ties an elastic pull between the touched
// point and the finger, and the boat follows it over the water. Faster than half a unit a second it throws up a
// moving wave (mirrored going left) and its motor fades in; slower, a standing wave shows and the motor fades out.
// It never passes its right limit: there it is let go and pushed back.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
class TargetJoint2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBeachBoat : public MWBehaviour {
public:
    static constexpr float MovingSpeed = 0.5f, Drag = 6, PushBack = 5;

    Core::RComponent rRightLimit;
    Core::RComponent rCharacterSocket; // the seat: the start waits for it
    Ref<Engine::SceneObject> staticAnimation, dynamicAnimation;
    Ref<Engine::AudioClip> movingSound;

    Ref<Core::MWAudioController> ac;
    bool isFadingOut = false;
    Ref<Engine::Transform> rightLimit;
    Ref<Core::MWClickableObject> clickable;
    Ref<Engine::Rigidbody2D> thisRigidBody;
    Ref<Engine::TargetJoint2D> targetJoint;

    bool Towed() const;

protected:
    // The windsurf board is towed as the boat is; it waits for no seat, keeps its body's drag, tells of each release
    // and does each step only with what that step needs.
    explicit MWCBeachBoat(bool board) : isBoard(board) {}

public:
    MWCBeachBoat() = default;

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCBeachBoat);
    Routine StartUp();
    void PointerDown(Ref<MWBehaviour> sender, Vec2 position);
    void CreateTargetJoint(Vec2 anchor);
    void HandleDrag(Ref<MWBehaviour> sender, Vec2 position);
    void PointerUp(Ref<MWBehaviour> sender, Vec2 position);
    void DestroyTargetJoint();
    void ChangeAnimation(Engine::SceneObject* picture);
    void ShowMoving(float direction);
    void Release();

    bool isBoard = false;
    RoutineSlot startUp;
};

// The windsurf board: towed through the water exactly as the boat is.
class MWCWindsurfBoard : public MWCBeachBoat {
public:
    Delegate OnRelease; // the finger let go

    MWCWindsurfBoard() : MWCBeachBoat(true) {}

private:
    MW_REFLECTED(MWCWindsurfBoard);
    friend class MWCBeachBoat;
};

} // namespace Mirrowen::Locations
