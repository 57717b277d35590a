// A vacuum cleaner: it hums while it runs, switched on and off by its own button or, without one, while it is held.
// A resume of the game switches it off. (Swallowing broken things waits for breakable things to exist.)
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEVacum : public MWInteractive {
public:
    Vec2 vacumPoint; // the nozzle, from the object's position
    Ref<MWClickableObject> button;
    Ref<Engine::AudioClip> vacuumLoopSound;

    Vec2 VacumPoint() const { return vacumPoint + WorldPosition(); }
    bool IsRunning() const { return isRunning; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWEVacum);
    void BeforeReset();
    void HandleClick();
    void Run(bool on);

    Ref<MWAudioController> vacuumAC;
    bool isRunning = false;
};

} // namespace Mirrowen::Extensions
