// Small pieces around the album: the shortcut buttons of the game screen that step out of the way in the main menu
// and while other lists are open, the lock on an album not yet available, and a hand pointer that walks the player
// through tutorial steps.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Menus {
class MWButtonListPopup;
class MainUIBackButtonBehaviour;
} // namespace Mirrowen::Menus

namespace Mirrowen::Features {

class ScaleObjectBehaviour;

// A shortcut button of the game screen (the album's, the pass's): hidden in the main menu, after the back button and
// while the settings list is open; it grows back when the list closes.
class HideAlbumButtonBehaviour : public MWBehaviour {
public:
    static constexpr float ShowTime = 0.5f;

    Ref<Menus::MWButtonListPopup> settingsGroup;
    Ref<Menus::MainUIBackButtonBehaviour> mainUIBackButton;
    bool isVisible = false;
    bool isInMenu = false;

    void HideQuillpassButton();
    void ShowQuillpassButton();
    void HandleRoomChange();
    void OnUIBackButtonPressed();

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(HideAlbumButtonBehaviour);
    Routine Show();
    RoutineSlot show_;
};

// The heart-gift button, hidden while the characters list is open.
class HideHeartGiftBehaviour : public MWBehaviour {
public:
    Ref<Menus::MWButtonListPopup> charactersGroup;

    void ShowHeartGiftButton() { Owner().SetActive(true); }
    void HideHeartGiftButton() { Owner().SetActive(false); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(HideHeartGiftBehaviour);
};

// The pop-up over a locked album: the album to complete first and its number.
class LockAlbumScreenBehaviour : public MWBehaviour {
public:
    Ref<Engine::Image> image;
    Ref<Engine::Text> textBox;
    Ref<Engine::Button> closeButton;

    void SetLockAlbumPopUp(Ref<Engine::Object> sprite, const std::string& textNumber);
    void ClosePopUp();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(LockAlbumScreenBehaviour);
};

// On a locked album's cover: a tap shows which album must be completed first.
class LockerBahaviour : public MWBehaviour {
public:
    Ref<Engine::SceneObject> lockerTemplate;
    Ref<Engine::Transform> lockerTemplateParent;
    Ref<Engine::Sprite> albumSprite;
    std::string previousAlbumNumber;

    void OnLockerClicked();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(LockerBahaviour);
    Ref<Engine::Button> _locker;
};

// A hand that points at one step after another; the step reached is kept in the preferences.
class HandTotorial : public MWBehaviour {
public:
    static constexpr float StartWait = 2, GrowTime = 0.5f;

    Ref<Engine::Animator> tutorialAnimator;
    std::vector<Ref<Engine::Transform>> tutorialPositions;
    Vec3 defaultPositions{};
    Ref<ScaleObjectBehaviour> scale;
    std::string namePref = "tutorialState";
    int state = 0;
    bool animationBool = false;

    void StopHandTutorialAnimation();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(HandTotorial);
    Routine ShowStep();
    RoutineSlot step_;
};

} // namespace Mirrowen::Features
