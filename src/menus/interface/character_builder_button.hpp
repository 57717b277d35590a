// The button that opens the figure builder.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Core {
class RefCountedHideBehaviour;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core
namespace Mirrowen::Engine {
class Button;
}

namespace Mirrowen::Menus {

// Saves and opens the figure builder, once: its button is spent by the first click.
class MWGoToCharacterBuilder : public Core::MWBehaviour {
public:
    static inline const std::string SceneName = "CharacterBuilder";
    Ref<Engine::Button> button; // the interface button on its own object when unset

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWGoToCharacterBuilder);
    void Clicked();
};

} // namespace Mirrowen::Menus
