// The park's mascot: a jointed costume figure that a child carries about like any toy. Something carried over the
// socket at its left or right hand makes it wave that arm: the arm goes up by walking its hinges' limits a step each
// frame, the forearm and the glove swing back and forth for a while, and the arm comes down with its limits put back
// exactly. It stands idle; held, or while it waves, it shows its stop state. Beside it, two small socket responses
// play one of their sounds when a doll is carried over their socket or let go on it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class HingeJoint2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
}

namespace Mirrowen::Locations {

class MWCBrisko1Mascot : public MWInteractive {
public:
    struct Arm {
        Ref<Engine::HingeJoint2D> upper, lower, glove; // upper arm, forearm, hand
    };
    struct Leg {
        Ref<Engine::HingeJoint2D> upper, lower, shoes;
    };
    struct Components {
        Arm arm_left, arm_right;
        Leg leg_left, leg_right;
    };
    struct Wave {
        Ref<MWSocket> socket;           // what enters it starts the wave
        float armUpSpeed = 5;           // degrees a hinge limit moves each frame
        float waveDuration = 3;         // seconds of swinging
        float handRotateDuration = 0.5; // seconds of a half swing
        Vec2 gloveLimits;               // the hand hinge's limits during the wave
        Vec2 lowerArmRotations;         // added to the forearm's angle for its two swing ends
    };
    struct Interactions {
        Wave wave_left, wave_right;
    };
    struct Animations {
        Ref<Engine::Animator> animator;
        std::string stopStateName = "Stop";
        std::string idleStateName = "Idle";
        void PlayAnimation(const std::string& state) const;
    };

    static constexpr int wave_left_upper_key = 0, wave_left_lower_key = 1, wave_left_glove_key = 2;
    static constexpr int wave_right_upper_key = 3, wave_right_lower_key = 4, wave_right_glove_key = 5;

    Components components;
    Interactions interactions;
    Animations animations;

    bool Waving(bool left) const { return left ? leftWaving : rightWaving; }
    bool Running(int key) const { return keys.contains(key); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;
    void OnGroundPlaced(Ref<MWBehaviour> sender, Ref<Engine::Collider2D> collider) override;

private:
    MW_REFLECTED(MWCBrisko1Mascot);
    void LeftEntered() { Entered(true); }
    void RightEntered() { Entered(false); }
    void Entered(bool left);
    void SetIdle();
    Routine WaveArm(bool left);
    // Walks one bound of a hinge's limits toward the target, a step each frame: the lower bound when `lower`.
    Routine LimitJoint(Ref<Engine::HingeJoint2D> joint, float target, float step, int key, bool lower);
    Routine Swing(Arm arm, Wave wave, int forearmKey, int handKey);
    Routine WaveComponent(Ref<Engine::Transform> part, Engine::Quat first, Engine::Quat second, float halfSwing,
                          double end, int key);
    static Routine RotateTo(Ref<Engine::Transform> part, Engine::Quat target, float duration);
    auto Ended(int key) {
        return Until([this, key] { return !keys.contains(key); });
    }

    RoutineSlot leftWave, rightWave;
    bool leftWaving = false, rightWaving = false; // the wave handles
    std::set<int> keys;
};

// Plays one of its sounds, drawn at random, when a doll is carried over its socket (the drag-over one) or let go on
// it (the put-over one).
class MWCBrisko1CharacterOverMe : public MWResponse {
public:
    std::vector<Ref<Extensions::MWCMallSoundManager>> sounds;
    float delay = 0; // seconds

    void PlaySound();

protected:
    static bool IsDoll(const Ref<MWDraggableObject>& draggable);

private:
    MW_REFLECTED(MWCBrisko1CharacterOverMe);
};

class MWCBrisko1CharacterDragOverMe : public MWCBrisko1CharacterOverMe {
protected:
    void OnDraggableOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;

private:
    MW_REFLECTED(MWCBrisko1CharacterDragOverMe);
};

class MWCBrisko1CharacterPutOverMe : public MWCBrisko1CharacterOverMe {
protected:
    void OnDraggableDropOverMe(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;

private:
    MW_REFLECTED(MWCBrisko1CharacterPutOverMe);
};

// The mascot's costume: a part that does nothing of its own when it touches something.
class MWCBrisko1MaskotWave : public MWBehaviour {
protected:
    void WhenCollisionEnter(const Engine::Collision2D&) override {}
    void WhenTriggerEnter(Engine::Collider2D&) override {}

private:
    MW_REFLECTED(MWCBrisko1MaskotWave);
};

} // namespace Mirrowen::Locations
