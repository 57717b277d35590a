// Small parts of the game's interface: the registry of overlays that others switch off all at once, and the plain
// interface button.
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

// An interface overlay; the travel map, minigames and the video player walk `interfaces` to hide them all.
class MWUserInterface : public Core::MWBehaviour {
public:
    static inline std::vector<Ref<MWUserInterface>> interfaces;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWUserInterface);
};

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
