// A skateboard: a carried board with a socket on top where a doll stands. Let go onto a floor with a rider, the
// board rolls on the way it last moved, facing that way, with a looping sound, until the floor or the camera's view
// ends. While a doll rides, a touch on the doll reaches the board's click blocker and stops the roll instead of
// lifting the doll. Put into a hand, a trash can or any socket, the board throws its rider off. Distances are world
// units, speed a rate per second.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWDraggableObject;
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWESkateboard : public Core::MWInteractive {
public:
    // Names the clickable among the board's children that shields the rider.
    static constexpr const char* clickBlockerName = "char_click_blocker";

    float rollDistance = 3;
    float speed = 2;
    Ref<Engine::AudioClip> rollSound;
    float stoppingOffset = 0.2f;
    float cameraLimitOffset = 0.5f;

    Ref<MWSocket> charSocket;         // the first socket below the board, where the rider stands
    Ref<MWDraggableObject> character; // the rider
    Vec3 scale{1, 1, 1};              // the board's local scale when it faces left

    // Takes the rider off the board and lets it fall.
    void DropCharacter();
    bool IsRolling() const { return _ieMove.IsRunning(); }
    bool GoingLeft() const { return _goingLeft; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;
    void OnGroundPlaced(Ref<MWBehaviour> sender, Ref<Engine::Collider2D> floor) override;

private:
    MW_REFLECTED(MWESkateboard);
    bool IgnoresSocket(Ref<MWSocket> socket);
    bool RefusesRider(Ref<MWDraggableObject> object, Vec2 position);
    void BeforeSocketReceive(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    void RiderArriving(Ref<MWBehaviour> sender, Ref<MWDraggableObject> rider);
    void RiderLeft(Ref<MWBehaviour> sender, Ref<MWDraggableObject> rider);
    void BlockerDown(Ref<MWBehaviour> sender, Vec2 position);
    void Stop();
    void Land(Ref<Engine::Collider2D> floor);
    bool IsOnCollider();
    Engine::Routine Move();
    Engine::Routine DropAgainLater();

    bool _goingLeft = true;
    Vec3 _previousPosition;
    Ref<Core::MWClickableObject> _charClickBlocker;
    Ref<MWDraggableObject> _draggable;
    Ref<Engine::Collider2D> _collider;
    Ref<Core::MWAudioController> _audio;
    Engine::RoutineHandle _ieMove;
};

} // namespace Mirrowen::Extensions
