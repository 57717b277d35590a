// Small parts of the game's interface: the registry of overlays that others switch off all at once, the plain
// interface button, and the hider of an object in the start room or in the play rooms.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Core {
class RefCountedHideBehaviour;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core
namespace Mirrowen::Engine {
class Button;
}

namespace Mirrowen::Menus {

using Engine::Ref;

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

// Hides its object in the start room (HideInMain) or in the play rooms and before the game has started
// (HideInGame), through the counted hider on the same object; other hiders there still count.
class HideObjectBehaviour : public Engine::Behaviour {
public:
    enum class HideMoment : std::int32_t { None = 0, HideInMain = 1, HideInGame = 2 };
    HideMoment HideIn = HideMoment::HideInMain;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(HideObjectBehaviour);
    void OnRoomChanged(const Core::RoomInformations& room);
    void Apply(const Core::RoomInformations* room);

    Ref<Core::RefCountedHideBehaviour> _refCountedHideBehaviour;
    Core::RefCounter::Handle _handle;
    bool subscribed = false;
};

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
