// The claw machine. A tilt of the joystick slides the claw between its two limits, at a speed that grows with how far
// the finger has gone from where it pressed; the take button lowers it. The first touch of its sensors closes the
// hooks and pulls the claw up again; if the sensors still touch something up there, the claw carries it over the
// chute, opens and goes back to its left limit. A prize that falls onto the chute's floor becomes a toy of the same
// picture, taken from the chute's spawner, and the camera goes to the prize room. Nothing of the machine is saved:
// after every load the claw stands at its left limit and every prize is back in place with a new picture.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Collider2D;
class HingeJoint2D;
class Sprite;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWClickSpawner;
class MWPlacementCollider;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBrisko1ClawMachineItem;
class MWCBrisko1Detector;

class MWCBrisko1ClawMachine : public MWBehaviour {
public:
    static constexpr const char* TAKE_TWEEN = "take";
    // How far left of its left limit the claw may still be for the take button to count.
    static constexpr float TAKE_TOLERANCE = 0.01f;
    // Seconds past the slowest sensor's delay after which a claw at the bottom that touched nothing comes up.
    static constexpr float EMPTY_PULL_MARGIN = 0.1f;

    struct Joystick {
        Ref<Engine::Transform> spriteRendererPivot; // the part that tilts
        Ref<MWClickableObject> clickable;
        float sensitivity = 30; // degrees of tilt per unit of finger travel
        float angleLimit = 60;
        float quaternionLimit = 0; // sin(angleLimit / 2): the finger travel within which the stick follows

        Ref<Engine::Transform> SpriteRendererPivot() const { return spriteRendererPivot; }
        Ref<MWClickableObject> Clickable() const { return clickable; }
        void Init();
        void Tilt(float travel);
        void ResetRotation();
    };

    struct TakeButton {
        Ref<Engine::Transform> spriteRendererPivot;
        Ref<MWClickableObject> clickable;

        Ref<Engine::Transform> SpriteRenderer() const { return spriteRendererPivot; }
        Ref<MWClickableObject> Clickable() const { return clickable; }
    };

    struct Sounds {
        Ref<Engine::AudioClip> grabToy, clawInMotionLoop, clawOpenClose, clawStop;
        Ref<MWAudioController> clawInMotionLoopController;

        void PlayAudioClip(const MWBehaviour& host, Ref<Engine::AudioClip> clip, float delay = 0) const;
        void PlayClawInMotion(const MWBehaviour& host);
        void PlayGrabToy(const MWBehaviour& host) const { PlayAudioClip(host, grabToy); }
        void PlayClawOpenClose(const MWBehaviour& host, float delay = 0) const {
            PlayAudioClip(host, clawOpenClose, delay);
        }
        void PlayClawStop(const MWBehaviour& host) const { PlayAudioClip(host, clawStop); }
    };

    struct Claw {
        Ref<Engine::Transform> claw; // the carriage that slides
        Ref<Engine::Transform> leftLimit, rightLimit;
        std::vector<Ref<Engine::Collider2D>> colliders;
        float sensitivity = 0.5f; // claw travel per unit of finger travel, per held frame
        float speedLimit = 0.05f; // largest step per held frame
        float leftLimitX = 0, rightLimitX = 0;
        std::vector<Ref<MWCBrisko1Detector>> takeDetectors;
        Ref<Engine::Transform> scaleTarget; // its local scale lowers (scaleTo) and raises (scaleFrom) the claw
        // The head with the hooks, kept at the lower end of the scale target (its local (0, -1)) without being
        // stretched; none when the head hangs below the scale target itself.
        Ref<Engine::Transform> head;
        Vec3 scaleFrom{1, 1, 1};
        Vec3 scaleTo{1, 1, 1};
        Engine::Ease pushPullEaseType = Engine::Ease::InQuad;
        float speed = 1.5f;
        float pullDelay = 1;
        std::vector<Ref<Engine::HingeJoint2D>> hooks;
        float hooksMotorSpeed = 5;
        float hooksMaxMotorForce = 5;
        bool isPushed = false;
        bool canBite = true;
        bool bit = false;
        Ref<Engine::Transform> prizeDropPosition;
        Engine::Ease moveToDropEaseType = Engine::Ease::InQuad;
        float moveToPrizeDropPositionSpeed = 1.5f;
        bool hasPrize = false;
        Ref<MWCBrisko1ClawMachineItem> item;
        Sounds sounds;

        void Init(MWCBrisko1ClawMachine& machine);
        void CheckClawLimits();
        void SetHookMotors();
        void ResetPosition();
        float GetHooksAvaragePositionX() const;
        void MoveBy(const MWBehaviour& host, float value);
        void MoveLeftBy(const MWBehaviour& host, float value);
        void MoveRightBy(const MWBehaviour& host, float value);
        float LimitPush(float value) const;
        void StartPush(MWCBrisko1ClawMachine& machine);
        void StartPull();
        void Bite(const MWBehaviour& host);
        void LetOff(const MWBehaviour& host);
        void MoveToPrizeDropPosition();
        void MoveToLimitLeft();
        bool IsItemCaught() const;
        bool IsClawUp() const;
        void Update(const MWBehaviour& host);
        void Destroy(MWCBrisko1ClawMachine& machine);
        float X() const;
    };

    struct Output {
        Ref<Core::MWPlacementCollider> place; // the chute's floor
        Core::RComponent rSocket;
        Core::RComponent rSpawner; // the MWClickSpawner of the toys given out
        Core::RoomInformations prizeRoom;
        float startLocation = 1;
        float delay = 0.2f;
        Ref<Engine::Sprite> spawnedSprite;

        Ref<Core::MWClickSpawner> Spawner() const;
        void Init(MWCBrisko1ClawMachine& machine);
        void Destroy(MWCBrisko1ClawMachine& machine);
        bool HasEveryReference() const { return static_cast<bool>(place); }
        void GoToPrizeRoom() const;
    };

    Joystick joystick;
    TakeButton takeButton;
    Claw claw;
    Output output;
    std::vector<Ref<Engine::Sprite>> itemSprites;
    std::vector<Ref<MWCBrisko1ClawMachineItem>> clawMachineItems;
    float pointerDownPositionX = 0;

    const std::vector<Ref<Engine::Sprite>>& ItemSprites() const { return itemSprites; }
    // None when there are no pictures.
    Ref<Engine::Sprite> RandomItemSprite() const;
    Ref<Core::MWClickSpawner> Spawner() const { return output.Spawner(); }

    void OnAfterLoad();
    void ResetMachine();

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    friend struct Claw;
    friend struct Output;
    void Joystick_OnPointerDown(Vec2 position);
    void Joystick_OnPointerUp();
    void Joystick_OnPointerHold(Vec2 position);
    void TakeButton_OnPointerDown();
    void Claw_OnTakeDetectorCollision(const Engine::Collision2D& collision);
    void Claw_OnPushEnded();
    void Claw_PullUpEmpty();
    void Output_OnOutputPlaceCollision(const Engine::Collision2D& collision);
    void Output_Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable);
    TimedCall emptyPull;
};

} // namespace Mirrowen::Locations
