// The main interface's on-screen back button.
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

// The main interface's on-screen back button: it puts the characters button away and tells its listeners.
class MainUIBackButtonBehaviour : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> charactersButton;
    Ref<Engine::Button> backButton;
    Engine::Event<> OnUIBackButtonPressed;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MainUIBackButtonBehaviour);
    void Clicked();
};

} // namespace Mirrowen::Menus
