// A vacuum cleaner: it hums while it runs, switched on and off by its own button or, without one, while it is held.
// A resume of the game switches it off. (Swallowing broken things waits for breakable things to exist.)
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEVacum : public Core::MWInteractive {
public:
    Engine::Vec2 vacumPoint; // the nozzle, from the object's position
    Ref<Core::MWClickableObject> button;
    Ref<Engine::AudioClip> vacuumLoopSound;

    Engine::Vec2 VacumPoint() const { return vacumPoint + WorldPosition(); }
    bool IsRunning() const { return isRunning; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;

private:
    MW_REFLECTED(MWEVacum);
    void BeforeReset(Ref<MWBehaviour> sender);
    void HandleClick(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void Run(bool on);

    Ref<Core::MWAudioController> vacuumAC;
    bool isRunning = false;
};

} // namespace Mirrowen::Extensions
