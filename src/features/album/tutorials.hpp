// The album's tutorials for a child who cannot read. One-time hints: a small animated pointer over a control, shown
// once per installation after a delay and remembered in a preference key written before it shows. Introduction
// pop-ups: after the player enters a room a pop-up grows in with a pointing hand; its try-now button shrinks it into
// the button it introduces, which is revealed and highlighted, and a tap on that button ends the tutorial.
#pragma once

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class AudioClip;
class Canvas;
} // namespace Mirrowen::Engine

namespace Mirrowen::Menus {
class MWButtonListPopup;
}

namespace Mirrowen::Features {

class BaseTutorial : public MWBehaviour {
public:
    Ref<Engine::Animator> tutorialAnimator;
    float delay = 1;
    std::string playerPrefName;
    Ref<Engine::SceneObject> animationObject; // the hint

    bool Seen() const;

protected:
    // Shows the hint once: nothing when its key exists, else the key is written and the hint comes after the delay.
    void Begin(bool writeKeyAtStart);
    Routine ShowHint(bool writeKeyAtStart);
    void Remember() const;
};

// The album button's hint in the game scene, from its own start.
class AlbumButtonGameSceneTutorial : public BaseTutorial {
public:
    void StopTutorial();

protected:
    void WhenStarted() override { Begin(true); }
};

// The hint on the wheel's close button, asked for by the album's reward screens.
class AlbumRouletteCloseButtonTutorial : public BaseTutorial {
public:
    void StartTutorial();
};

// The hint on the hand's front card, asked for when a pack pop-up closes.
class AlbumStickerTutorial : public BaseTutorial {
public:
    Ref<Engine::Image> frontCard;

    void StartTutorial();
    void StopTutorial();
};

// An introduction pop-up for any button, remembered in its own key: after a room change outside the main menu the
// pop-up grows in with a pointing hand; its try-now button shrinks it into the button, which is revealed; a tap on
// the button ends it for good.
class GenericTutorialPopup : public MWBehaviour {
public:
    static constexpr float StartWait = 2;

    std::string albumRevealPlayerPrefsName;
    Ref<Engine::SceneObject> albumButtonGO, popupBackground, popupHandTutorialObject,
        albumButtonHandTutorialStatesObject;
    Ref<Engine::Transform> animationEndPosition;
    Ref<Engine::SceneObject> tutorialPopupObject;
    Ref<Engine::Animator> handTutorialAnimator;
    Ref<Engine::AudioClip> showPopUpSound;
    Ref<Engine::Canvas> albumButtonCanvas;
    bool tryNowCLicked = false, albumClicked = false;
    float time = 0.5f, time2 = 0.5f;
    Engine::Ease easeType = Engine::Ease::OutBack;

    void TryNowClicked() { tryNowCLicked = true; }
    void AlbumButtonClicked();

protected:
    void WhenStarted() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(GenericTutorialPopup);
    void RoomChanged();
    void Listen();
    void Reset();
    Routine Run();
    RoutineSlot animation;
    Ref<Engine::Button> albumButton;
    int buttonOrder_ = 50;
};

// The album button's introduction, once per installation (key "AlbumReveal"): the album button stays hidden until the
// pop-up's try-now button shrinks the pop-up into it; a tap on the album button ends the tutorial for good.
class TutorialPopup : public MWBehaviour {
public:
    static constexpr const char* AlbumRevealPlayerPrefsName = "AlbumReveal";
    static constexpr const char* HandAnimationTrigger = "startTutorial";
    static constexpr float StartWait = 2;

    Ref<Engine::SceneObject> _tutorialParent;
    Ref<Engine::Canvas> _albumButtonCanvas;
    Ref<Engine::Button> _tryNowButton, _albumButton;
    Ref<Menus::MWButtonListPopup> _settingsGroup;
    Ref<Engine::SceneObject> _popupBackground, _popupHandTutorialObject, _albumButtonHandTutorialStatesObject,
        _tutorialPopupObject, _albumButtonGo;
    Ref<Engine::Animator> _handTutorialAnimator;
    Ref<Engine::AudioClip> _showPopUpSound;
    float _time = 0.5f, _time2 = 0.5f;
    Engine::Ease _easeType = Engine::Ease::OutBack;

    void AlbumButtonClicked();

protected:
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(TutorialPopup);
    void RoomChanged();
    void PartOne();
    void TryNow();
    Routine PartTwo();
    TimedCall partOne_;
    RoutineSlot partTwo_;
    int buttonOrder_ = 50;
    bool listening_ = false;
};

// The pass's introduction: asked for when the pass starts, shown after the next room change outside the main menu.
class QuillpassTutorialPopup : public MWBehaviour {
public:
    static constexpr float StartWait = 2;

    Ref<Engine::SceneObject> _quillpassButtonGo, _popupHandTutorialObject, _quillpassButtonHandTutorialStatesObject,
        _tutorialPopupObject, _popupBackGround;
    Ref<Engine::Canvas> _quillpassButtonCanvas;
    Ref<Engine::Button> _tryNowButton;
    Ref<Engine::Animator> _handTutorialAnimator;
    Ref<Engine::AudioClip> _showPopUpSound;
    bool _tryNowCLicked = false, _albumClicked = false;
    float time = 0.5f, time2 = 0.5f;
    Engine::Ease easeType = Engine::Ease::OutBack;
    bool _shouldShowTutorial = false;

    void ShowTutorial() { _shouldShowTutorial = true; }
    void TryNowClicked() { _tryNowCLicked = true; }
    void AlbumButtonClicked();
    bool Showing() const { return showing_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassTutorialPopup);
    void RoomChanged();
    Routine Run();
    RoutineSlot animation;
    bool showing_ = false;
    int buttonOrder_ = 0;
};

} // namespace Mirrowen::Features
