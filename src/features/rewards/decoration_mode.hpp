// The decoration mode button on the location's screen. It is offered in a room that holds a decoratable object with
// a look unlocked; a press shows the decor buttons of those objects, a second press hides them with every open
// panel. It carries a mark while an object of the room has a newly unlocked look.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "engine/object/event.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Button;
class Image;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class AnalyticEventPipe;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core

namespace Mirrowen::Features {

class DecorationObjectButton;

class DecorationUIButton : public MWBehaviour {
public:
    struct DecorationObjects {
        Core::RComponent decorationObject;
        std::string roomName;
    };

    Ref<Core::SupervisorSceneLoader> sceneLoader;
    Ref<Engine::Image> buttonImage;
    Ref<Engine::SceneObject> parentButton;
    Ref<Engine::SceneObject> exclamationMark;
    Ref<DecorationObjectButton> openObject; // whose panel is open
    std::vector<DecorationObjects> decorationObjects;
    Ref<Engine::Sprite> originalSprite;
    Ref<Engine::Sprite> activeSprite;
    Ref<Engine::AudioClip> pressButtonAC;
    bool buttonsActive = false;
    Engine::Event<> OnDecorationOpenedEvent;

    static DecorationUIButton* Instance() { return instance_.Get(); }
    void UIButtonPressed();
    void SetButtonsActive(bool active);
    // Offers the button in a room, or takes it away.
    bool CheckRoom(const std::string& roomName);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(DecorationUIButton);
    void MWCameraManager_OnRoomAfterChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    void ScneLoade_OnSceneUnloaded();
    Ref<Engine::Button> button;
    static inline Ref<DecorationUIButton> instance_;
};

// Shows a decoration button in a fixed list of rooms only.
class DecorationUIButtonVisibilityController : public MWBehaviour {
public:
    std::vector<std::string> listOfDecorRooms;
    Ref<Engine::SceneObject> decorButton;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DecorationUIButtonVisibilityController);
    void Instance_onRoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
};

class DecorationOnOpenEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string eventName;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(DecorationOnOpenEvent);
    void Report();
    Ref<DecorationUIButton> _decoraionUIButton;
};

// A component without behaviour, a mark for the scene.
class DecorationButtonClicked : public MWBehaviour {
private:
    MW_REFLECTED(DecorationButtonClicked);
};

} // namespace Mirrowen::Features
