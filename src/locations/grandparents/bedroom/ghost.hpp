// The bedroom's ghost peeks out from behind the wardrobe; pressed, it hides and a laughing ghost bursts out for a
// while. The head peeks again, and takes presses again, once its rest is over. Beside it drifts a pair of eyes,
// to and fro while the camera is in the bedroom, and a toy ghost leans behind wherever it is carried.
#pragma once

#include <string>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCGrandparentsGhost : public MWInteractive {
public:
    Ref<Engine::SceneObject> ghostAnim;
    std::string animName;
    float disableTime = 2;
    int cooldownSec = 3;
    Ref<Engine::AudioClip> ghostLaugh;

    bool Resting() const { return cooldown; }

    void EnableAnimator();
    void SetActiveFalse();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    bool cooldown = false;
    Ref<MWAudioController> ghostLaughAc;
    TimedCall peek;
};

class MWCGrandparentsEyes : public MWBehaviour {
public:
    static constexpr float DriftTo = 0.04f, DriftTime = 5;
    static constexpr const char* DriftName = "eyes";

    Ref<Engine::Transform> targetGO;

protected:
    void WhenStarted() override;

private:
    void RoomChanged(const Core::RoomInformations& room);
};

// The ghost's body leans away from where it moves, so that it trails behind: moving right turns it to 180 degrees.
// Standing still, it hangs straight.
class MWCGrandparentsGhostBodyAngle : public Engine::Behaviour {
protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    Vec3 lastPosition{};
    float deltaX = 0, deltaY = 0;
};

} // namespace Mirrowen::Locations
