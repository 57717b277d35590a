// The claw machine full of capsule balls, each with a toy inside. A tap on its button runs one grab: the claw slides
// over the highest ball, the head goes down while the rod stretches, the hooks bite, the head comes up with the ball,
// the claw carries it to the gate and lets it drop into the tray, where a finger can take it; then the claw goes back
// to rest. While the gifts list holds toy pictures, every ball given out shows one drawn from it. Balls inside the
// machine cannot be touched. A save puts the claw back at rest, empties the tray and gives out at once a ball that was
// still being fetched.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCMallClawMachine : public MWBehaviour {
public:
    struct Claw {
        Ref<Engine::Transform> body; // the carriage along the top
        Vec2 bodyDefaultPosition;    // world place of the body at rest
        Ref<Engine::Transform> head; // the grabbing head below the body
        float headDefaultY = 0;      // world height of the head at rest
        Ref<Engine::Transform> leftHook, rightHook;
        float hookDefaultRotation = 0; // open angle; the right hook takes it negated
        float hookBiteRotation = 0;    // closed angle, same rule
        Ref<Engine::Transform> rod;    // stretches between body and head
        Vec3 rodDefaultScale{1, 1, 1};
        float scaleMultiplier = 0;
        Vec2 dropBallPosition; // world place of the body above the gate

        void Reset() const;
    };
    struct Delays {
        float bodyToBall = 0.5f, headToBall = 1, catchBall = 0.5f, headToBody = 1, bodyToGate = 1, throwBall = 0.5f,
              bodyToDefault = 1, finish = 1;
    };
    struct Sounds {
        Ref<Engine::Transform> parent;
        float volume = 1;
        float maxDistance = 5;
        bool is3D = true;
        Ref<Engine::AudioClip> button, drop, movehorizontal, movevertical, pickup;

        Ref<MWAudioController> Play(const MWBehaviour& host, Ref<Engine::AudioClip> clip, bool loop) const;
    };

    Ref<Core::MWConstantSpawner> spawner;
    Ref<MWClickableObject> clickable;
    Claw claw;
    Ref<Engine::Transform> output;
    std::vector<Ref<MWDraggableObject>> items; // the balls inside, in the order they came
    std::vector<Ref<Engine::Sprite>> gifts;    // toy pictures not shown on a ball given out
    Delays delays;
    Sounds sounds;

    Ref<MWDraggableObject> CurrentItem() const { return currentItem; }
    Ref<MWDraggableObject> ClosestBall();
    // The picture of the toy inside a ball, or none.
    static Ref<Engine::SpriteRenderer> GetToy(const MWDraggableObject& draggable);
    void CleanOutput();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCMallClawMachine);
    Routine StartUp();
    void Clickable_OnPointerDown();
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable);
    void Spawner_OnDraggableAdded(Ref<MWBehaviour> target);
    void BeforeSave();
    Routine Method();
    void GiveToy(MWDraggableObject& ball);
    void Move(Ref<Engine::Transform> item, Vec2 start, Vec2 end, float duration, float delay = 0);
    void Rotate(Ref<Engine::Transform> item, float start, float end, float duration, float delay = 0);
    void Scale(Ref<Engine::Transform> item, Vec2 start, Vec2 end, float duration, float delay = 0);

    Ref<MWDraggableObject> currentItem;
};

} // namespace Mirrowen::Locations
