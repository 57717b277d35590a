// The balloon tank by the reception. A limp grey balloon waits on its nozzle; a tap on the tank opens the knob with
// a hiss, and the balloon swells and straightens in two seconds, goes white, and floats away on its string. The tank
// takes no tap while a balloon fills; its spawner puts the next balloon on the nozzle.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Locations {

class MWCBalloonTank : public MWBehaviour {
public:
    static constexpr float InflateTime = 2;
    static constexpr float FadeSpeed = 4; // of the whole fade to white, per second
    static constexpr float RiseGravity = -0.1f;
    static constexpr float StringWidth = 0.1f;
    static inline const Color LimpColor{0.85f, 0.85f, 0.85f, 1};
    static constexpr Vec3 LimpScale{0.2f, 0.3f, 1};

    Ref<Engine::Transform> target;  // the nozzle: the waiting balloon lies below it
    Ref<Engine::AudioClip> sound;   // the hiss
    float startRot = 270;           // local rotation of a limp balloon's pictures
    Core::RGameObject knob1, knob2; // the knob closed and open
    // Found at start.
    Ref<MWAudioController> aud;
    Ref<MWClickableObject> clickable;
    Ref<Engine::SpriteRenderer> sr; // the balloon picture fading to white
    Ref<Core::MWConstantSpawner> spawner;

    void SetFreeBalloon();
    void SetKnob(bool open);
    void PlaySound();
    void StopSound();
    // The balloon waiting on the nozzle, or none.
    Ref<MWDraggableObject> Waiting() const;
    bool Busy() const { return busy.Holding(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBalloonTank);
    void HandleDraggableSpawned(Ref<MWDraggableObject> balloon);
    void HandlePointerDown();
    Routine SetSimulate();
    Routine YSetColor(Ref<Engine::SpriteRenderer> renderer);

    Held busy; // the tap area, shut while a balloon fills
    RoutineSlot fade;
};

} // namespace Mirrowen::Locations
