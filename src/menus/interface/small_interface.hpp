// A small part of the game's interface: the plain interface button.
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

// The framework's plain button: a press sound on click, and the pointer id of its last event.
class MWInterfaceButton : public Engine::Behaviour,
                          public Engine::PointerClickHandler,
                          public Engine::PointerDownHandler,
                          public Engine::PointerUpHandler {
public:
    Ref<Engine::AudioClip> pressSound;
    Engine::Event<> pointerDown, pointerUp, pointerClick;

    int PointerId() const { return pointerId; }
    void WhenPointerClick(const Engine::PointerEventData& e) override;
    void WhenPointerDown(const Engine::PointerEventData& e) override;
    void WhenPointerUp(const Engine::PointerEventData& e) override;

private:
    MW_REFLECTED(MWInterfaceButton);
    int pointerId = -1;
};

} // namespace Mirrowen::Menus
