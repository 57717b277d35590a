// A bowl whose contents shrink away while a mouth drinks from it, with a slurp every few frames. What it held does
// not come back.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

class MWEBowlFromCave : public Core::MWInteractive {
public:
    Core::MWHoverTag mouth, petMouth;        // the mouths that drink from it
    Engine::Ref<Engine::Transform> growThis; // the contents, shrunk by 0.02 of their scale each frame
    Engine::Ref<Engine::AudioClip> drinkingSound;

    bool Drinking() const { return alreadyCalled; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnOverHoverHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;
    void OnOverHoverExit(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEBowlFromCave);
    void StopDrinking();
    Engine::Routine YDrink();

    bool alreadyCalled = false;
    bool isOver = false;
    Engine::Ref<Core::MWAudioController> ac;
};

} // namespace Mirrowen::Extensions
