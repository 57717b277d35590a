#include "features/album/tutorials.hpp"

#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BaseTutorial, MWBehaviour, tutorialAnimator, delay, playerPrefName, animationObject);
MW_COMPONENT(AlbumButtonGameSceneTutorial, BaseTutorial);
MW_COMPONENT(AlbumRouletteCloseButtonTutorial, BaseTutorial);
MW_COMPONENT(AlbumStickerTutorial, BaseTutorial, frontCard);
MW_COMPONENT(QuillpassTutorialPopup, MWBehaviour, _quillpassButtonGo, _popupHandTutorialObject,
             _quillpassButtonHandTutorialStatesObject, _tutorialPopupObject, _popupBackGround, _quillpassButtonCanvas,
             _tryNowButton, _handTutorialAnimator, _showPopUpSound, time, time2, easeType);

using Engine::Tween;

namespace {
void SetShown(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

// ----------------------------------------------------------------------------------------------- one-time hints

bool BaseTutorial::Seen() const {
    return Engine::Preferences::App().HasKey(playerPrefName);
}

void BaseTutorial::Remember() const {
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt(playerPrefName, 0);
    prefs.Flush();
}

void BaseTutorial::Begin(bool writeKeyAtStart) {
    if (Seen()) {
        SetShown(animationObject, false);
        return;
    }
    Remember();
    Engine::StartRoutine(*this, ShowHint(writeKeyAtStart));
}

Routine BaseTutorial::ShowHint(bool writeKeyAtStart) {
    if (writeKeyAtStart)
        Remember();
    if (tutorialAnimator)
        tutorialAnimator->SetTrigger("startTutorial");
    co_await Seconds(delay);
    SetShown(animationObject, true);
    if (!writeKeyAtStart)
        Remember();
}

void AlbumButtonGameSceneTutorial::StopTutorial() {
    SetShown(animationObject, false);
}

void AlbumRouletteCloseButtonTutorial::StartTutorial() {
    if (Owner().ActiveInHierarchy())
        Begin(false);
}

void AlbumStickerTutorial::StartTutorial() {
    if (frontCard && frontCard->Enabled() && Owner().ActiveInHierarchy())
        Begin(false);
}

void AlbumStickerTutorial::StopTutorial() {
    SetShown(animationObject, false);
}

// ----------------------------------------------------------------------------------------- the pass's pop-up

void QuillpassTutorialPopup::WhenStarted() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomAfterChanged.Add<&QuillpassTutorialPopup::RoomChanged>(this);
    if (_quillpassButtonGo)
        if (const Ref<Engine::Button> button = _quillpassButtonGo->GetInChildren<Engine::Button>())
            button->OnClick.Add<&QuillpassTutorialPopup::AlbumButtonClicked>(this);
    if (_tryNowButton)
        _tryNowButton->OnClick.Add<&QuillpassTutorialPopup::TryNowClicked>(this);
}

void QuillpassTutorialPopup::RoomChanged() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room)
        return;
    if (room->RoomName == "MainMenu") {
        SetShown(_popupBackGround, false);
        animation.Stop();
        showing_ = false;
        return;
    }
    if (!_shouldShowTutorial)
        return;
    _shouldShowTutorial = false;
    animation.Restart(this, Run());
}

void QuillpassTutorialPopup::AlbumButtonClicked() {
    _albumClicked = true;
    SetShown(_quillpassButtonHandTutorialStatesObject, false);
    if (_quillpassButtonCanvas)
        _quillpassButtonCanvas->sortingOrder = buttonOrder_;
}

Routine QuillpassTutorialPopup::Run() {
    co_await Seconds(StartWait);
    showing_ = true;
    _tryNowCLicked = false;
    _albumClicked = false;
    PlayOnce(*this, _showPopUpSound);
    SetShown(_popupBackGround, true);
    if (_tutorialPopupObject)
        co_await Tween::Scale(*_tutorialPopupObject, {1, 1, 1}, time).Local().Ease(easeType);
    if (_popupHandTutorialObject)
        Tween::Scale(*_popupHandTutorialObject, {1, 1, 1}, 0.05f).Local().Ease(easeType);
    if (_handTutorialAnimator)
        _handTutorialAnimator->SetTrigger("startTutorial");
    co_await Until([this] { return _tryNowCLicked; });
    if (_popupHandTutorialObject)
        Tween::Scale(*_popupHandTutorialObject, {0, 0, 0}, 0.05f).Local().Ease(easeType);
    co_await Seconds(0.1f);
    if (_quillpassButtonCanvas) {
        buttonOrder_ = _quillpassButtonCanvas->sortingOrder;
        _quillpassButtonCanvas->sortingOrder = 100;
    }
    SetShown(_quillpassButtonHandTutorialStatesObject, true);
    SetShown(_popupBackGround, false);
    if (_tutorialPopupObject) {
        Tween::Scale(*_tutorialPopupObject, {0, 0, 0}, time2).Local().Ease(easeType);
        if (_quillpassButtonGo)
            Tween::Move(*_tutorialPopupObject, _quillpassButtonGo->GetTransform().Position(), time2);
    }
    co_await Until([this] { return _albumClicked; });
    showing_ = false;
    Engine::Transform* parent = GetTransform().Parent();
    Engine::SceneObject& gone = parent ? parent->Owner() : Owner();
    gone.SetActive(false);
    Engine::Destroy(gone);
}

} // namespace Mirrowen::Features
