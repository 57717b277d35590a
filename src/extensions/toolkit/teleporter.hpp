// A pod that sends whoever sits in it elsewhere: two arrows pick the destination (its picture shows on the pod),
// the button plays the beaming frames, then the traveller arrives in the destination's socket and the camera goes
// to that destination's room. A second press during the beaming cancels it. Times are seconds.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class AudioClip;
}

namespace Mirrowen::Extensions {

class MWETeleporter : public Core::MWBehaviour {
public:
    Engine::Ref<Core::MWSocket> spacePodInteriorSock;
    // The destinations: each child shows its picture when chosen, and holds a socket and a room navigator below.
    Engine::Ref<Engine::Transform> sprites;
    Engine::Ref<Core::MWClickableObject> teleporterClick;
    float animSpeed = 0.1f;                          // seconds per frame
    Engine::Ref<Engine::Transform> animationSprites; // each child one frame
    Engine::Ref<Core::MWClickableObject> left, right;
    int curr = 0;
    Engine::Ref<Engine::AudioClip> teleportSound;
    bool animationIsPlaying = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWETeleporter);
    void Left(Engine::Vec2 position);
    void Right(Engine::Vec2 position);
    void Teleport(Engine::Vec2 position);
    void Select(int index);
    void ShowFrames(bool show);
    void SetTravellerTouchable(bool on);
    void Arrive();
    Engine::Routine YAnimate();

    Engine::Ref<Core::MWAudioController> ac;
    Engine::RoutineSlot animation;
};

} // namespace Mirrowen::Extensions
