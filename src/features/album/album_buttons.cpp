/*
 * Runs the shortcut buttons, the locked-album pop-up and the tutorial hand. The shortcut button
 * reacts to list, room and back-button events, which set two flags, and a check every frame
 * applies those flags to its scale. A tapped lock creates a pop-up from its template and fills it,
 * and the pop-up destroys itself when closed. The hand works through a list of positions by index,
 * one routine per step, and moves on when the current step is ended by name.
 */
#include "features/album/album_buttons.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "features/album/screen_scale.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/interface/main_back_button.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(HideAlbumButtonBehaviour, MWBehaviour, settingsGroup, mainUIBackButton);
MW_COMPONENT(HideHeartGiftBehaviour, MWBehaviour, charactersGroup);
MW_COMPONENT(LockAlbumScreenBehaviour, MWBehaviour, image, textBox, closeButton);
MW_COMPONENT(LockerBahaviour, MWBehaviour, lockerTemplate, lockerTemplateParent, albumSprite, previousAlbumNumber);
// The control a step asks for ends the step by name.
MW_REGISTER(HandTotorial, MWBehaviour) {
    MW_FIELDS(HandTotorial, tutorialAnimator, tutorialPositions, defaultPositions, scale, namePref, state)
    type.Operation<&HandTotorial::StopHandTutorialAnimation>("StopHandTutorialAnimation");
}

using Engine::Tween;

// --------------------------------------------------------------------------------------------- shortcut buttons

void HideAlbumButtonBehaviour::WhenStarted() {
    if (mainUIBackButton)
        mainUIBackButton->OnUIBackButtonPressed.Add<&HideAlbumButtonBehaviour::OnUIBackButtonPressed>(this);
    // The room event reports only later changes, so the current room is applied once by hand.
    HandleRoomChange();
    if (settingsGroup) {
        settingsGroup->onBecameVisible.Add<&HideAlbumButtonBehaviour::HideQuillpassButton>(this);
        settingsGroup->onBecameInvisible.Add<&HideAlbumButtonBehaviour::ShowQuillpassButton>(this);
    }
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&HideAlbumButtonBehaviour::HandleRoomChange>(this);
}

// The routine is stopped first, since a pending Show would set isVisible back to true after the
// button was hidden. Stopping the tween keeps the scale from growing again.
void HideAlbumButtonBehaviour::HideQuillpassButton() {
    show_.Stop();
    Tween::Stop(Owner());
    GetTransform().SetLocalScale({0, 0, 0});
    isVisible = false;
}

void HideAlbumButtonBehaviour::ShowQuillpassButton() {
    if (!isInMenu && !isVisible)
        show_.Restart(this, Show());
}

Routine HideAlbumButtonBehaviour::Show() {
    Tween::Scale(Owner(), {1, 1, 1}, ShowTime).Local().Ease(Engine::Ease::OutElastic);
    co_await Seconds(ShowTime);
    co_await NextFrame();
    // Set only after the growth time and one more frame, so until then the button still counts as
    // not visible.
    isVisible = true;
}

void HideAlbumButtonBehaviour::HandleRoomChange() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    // With no camera manager or no current room, the button is treated as being outside the menu
    // and is shown.
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (room && room->RoomName == "MainMenu") {
        HideQuillpassButton();
        isInMenu = true;
    } else {
        GetTransform().SetLocalScale({1, 1, 1});
        isInMenu = false;
    }
}

void HideAlbumButtonBehaviour::OnUIBackButtonPressed() {
    isInMenu = true;
    HideQuillpassButton();
}

// Repeated every frame, so a flag changed without a call to hide, as WhenPaused does, takes effect
// on the next frame.
void HideAlbumButtonBehaviour::EachFrame() {
    if (isInMenu || (settingsGroup && settingsGroup->IsVisible()))
        HideQuillpassButton();
    else if (!isVisible)
        GetTransform().SetLocalScale({1, 1, 1});
}

void HideAlbumButtonBehaviour::WhenPaused(bool paused) {
    const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
    // Only the flag is set here; HandleRoomChange clears it when a room other than the main menu
    // is entered.
    if (paused && game && game->listenToFocusUnfocus)
        isInMenu = true;
}

void HideHeartGiftBehaviour::WhenStarted() {
    // Without a list there is nothing to follow, and the button keeps the state it has.
    if (!charactersGroup)
        return;
    charactersGroup->onBecameVisible.Add<&HideHeartGiftBehaviour::HideHeartGiftButton>(this);
    charactersGroup->onBecameInvisible.Add<&HideHeartGiftBehaviour::ShowHeartGiftButton>(this);
}

// ------------------------------------------------------------------------------------------------- album locks

void LockAlbumScreenBehaviour::WhenStarted() {
    if (closeButton)
        closeButton->OnClick.Add<&LockAlbumScreenBehaviour::ClosePopUp>(this);
}

void LockAlbumScreenBehaviour::SetLockAlbumPopUp(Ref<Engine::Object> sprite, const std::string& textNumber) {
    if (image)
        image->sprite = sprite;
    // The number "3" is shown as "3 :".
    if (textBox)
        textBox->text = textNumber + " :";
}

void LockAlbumScreenBehaviour::ClosePopUp() {
    Engine::Destroy(Owner());
}

void LockerBahaviour::WhenStarted() {
    _locker = Get<Engine::Button>();
    if (_locker)
        _locker->OnClick.Add<&LockerBahaviour::OnLockerClicked>(this);
}

void LockerBahaviour::OnLockerClicked() {
    if (!lockerTemplate)
        return;
    // Each tap makes a new pop-up. Without a set parent it goes beside the lock, under the lock's
    // own parent.
    Engine::SceneObject* popup = Engine::SceneObject::Instantiate(
        *lockerTemplate, lockerTemplateParent ? lockerTemplateParent.Get() : GetTransform().Parent());
    // A template may be kept inactive in the scene, so the copy is switched on explicitly.
    popup->SetActive(true);
    if (const Ref<LockAlbumScreenBehaviour> screen = popup->Get<LockAlbumScreenBehaviour>())
        screen->SetLockAlbumPopUp(albumSprite, previousAlbumNumber);
}

// -------------------------------------------------------------------------------------------------- hand steps

void HandTotorial::WhenStarted() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (!prefs.HasKey(namePref)) {
        prefs.SetInt(namePref, 0);
        prefs.Flush();
        return;
    }
    state = prefs.GetInt(namePref);
    // state is the index of the step to show. With three positions, 0 to 2 each point somewhere
    // and 3 means the tutorial is finished.
    if (state < static_cast<int>(tutorialPositions.size()))
        step_.Restart(this, ShowStep());
}

Routine HandTotorial::ShowStep() {
    co_await Seconds(StartWait);
    // From here on the step can be ended. A call to StopHandTutorialAnimation during the opening
    // wait is ignored, so a step cannot be skipped before its hand appears.
    animationBool = true;
    // An empty entry leaves the hand where it is, but the step still grows and plays.
    if (state < static_cast<int>(tutorialPositions.size()) && tutorialPositions[state])
        GetTransform().SetPosition(tutorialPositions[state]->Position());
    Tween::Scale(Owner(), scale ? scale->GetScreenScaleSize() : Vec3{1, 1, 1}, GrowTime).Local();
    co_await Seconds(GrowTime);
    if (tutorialAnimator)
        tutorialAnimator->SetTrigger("startTutorial");
}

void HandTotorial::StopHandTutorialAnimation() {
    // Ends a step once only: the flag is cleared at once, so a second call before the next step
    // appears does not advance state again.
    if (!animationBool)
        return;
    animationBool = false;
    if (tutorialAnimator)
        tutorialAnimator->SetTrigger("stopTutorial");
    GetTransform().SetPosition(defaultPositions);
    ++state;
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt("tutorialState", state);
    prefs.Flush();
    // When another step follows, Restart also replaces a ShowStep that is still growing the hand,
    // so the old step cannot send its trigger late. After the last position no new routine starts.
    if (state < static_cast<int>(tutorialPositions.size()))
        step_.Restart(this, ShowStep());
}

} // namespace Mirrowen::Features
