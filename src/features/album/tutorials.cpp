/*
 * Runs the one-time hints and the three introduction pop-ups, with preference keys deciding what
 * has already been seen. A hint goes through Begin, which checks and writes its key, and then
 * ShowHint, which waits and reveals it. The pop-ups start from the camera manager's room events: a
 * room other than "MainMenu" starts the sequence after StartWait, and the menu hides it again. In
 * the sequences written as one routine, button handlers only set flags and the routine waits on
 * them, while TutorialPopup splits the work between a timed PartOne, a PartTwo started by the
 * try-now tap, and the album tap that ends it. While a button is being introduced its canvas is
 * raised to order 100, so the earlier order has to be kept and put back.
 */
#include "features/album/tutorials.hpp"

#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "menus/interface/button_list_popup.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BaseTutorial, MWBehaviour, tutorialAnimator, delay, playerPrefName, animationObject);
// The album button's tap hides the hint by name.
MW_REGISTER(AlbumButtonGameSceneTutorial, BaseTutorial) {
    type.Operation<&AlbumButtonGameSceneTutorial::StopTutorial>("StopTutorial");
}
MW_COMPONENT(AlbumRouletteCloseButtonTutorial, BaseTutorial);
MW_COMPONENT(AlbumStickerTutorial, BaseTutorial, frontCard);
MW_COMPONENT(QuillpassTutorialPopup, MWBehaviour, _quillpassButtonGo, _popupHandTutorialObject,
             _quillpassButtonHandTutorialStatesObject, _tutorialPopupObject, _popupBackGround, _quillpassButtonCanvas,
             _tryNowButton, _handTutorialAnimator, _showPopUpSound, time, time2, easeType);

MW_COMPONENT(GenericTutorialPopup, MWBehaviour, albumRevealPlayerPrefsName, albumButtonGO, popupBackground,
             popupHandTutorialObject, albumButtonHandTutorialStatesObject, animationEndPosition, tutorialPopupObject,
             handTutorialAnimator, showPopUpSound, albumButtonCanvas, time, time2, easeType);
MW_COMPONENT(TutorialPopup, MWBehaviour, _tutorialParent, _albumButtonCanvas, _tryNowButton, _albumButton,
             _settingsGroup, _popupBackground, _popupHandTutorialObject, _albumButtonHandTutorialStatesObject,
             _tutorialPopupObject, _albumButtonGo, _handTutorialAnimator, _showPopUpSound, _time, _time2, _easeType);

using Engine::Tween;

namespace {
// An empty reference is skipped, so a sequence runs on when a scene leaves one of its pieces
// unset.
void SetShown(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

// ----------------------------------------------------------------------------------------------- one-time hints

bool BaseTutorial::Seen() const {
    // Only the key's existence counts. The stored value is 0, so reading the number would not tell
    // seen from unseen.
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
    // Written before the routine starts, so a second Begin during the delay finds the key and
    // starts no second routine. The price is that leaving during the delay uses up the hint.
    Remember();
    Engine::StartRoutine(*this, ShowHint(writeKeyAtStart));
}

// The flag only chooses whether the key is written before the wait or after the hint appears. The
// animator gets its trigger before the delay in both cases.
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
    // Begin writes the key at once, so calling it on an inactive object would use up the only
    // showing while nobody could see it.
    if (Owner().ActiveInHierarchy())
        Begin(false);
}

void AlbumStickerTutorial::StartTutorial() {
    // Besides the active check, the front card's image must be enabled. Without a visible card the
    // hint would point at nothing and still be remembered as seen.
    if (frontCard && frontCard->Enabled() && Owner().ActiveInHierarchy())
        Begin(false);
}

void AlbumStickerTutorial::StopTutorial() {
    SetShown(animationObject, false);
}

// ----------------------------------------------------------------------------------------- any button's pop-up

void GenericTutorialPopup::WhenStarted() {
    // An introduction that is already finished removes itself before anything is hidden or
    // attached, so the button keeps its scene scale. The parent goes when there is one, taking its
    // other children with it.
    if (Engine::Preferences::App().HasKey(albumRevealPlayerPrefsName)) {
        Engine::Transform* parent = GetTransform().Parent();
        Engine::Destroy(parent ? parent->Owner() : Owner());
        return;
    }
    if (albumButtonGO) {
        albumButtonGO->GetTransform().SetLocalScale({0, 0, 0});
        albumButton = albumButtonGO->GetInChildren<Engine::Button>(true);
    }
    // Read before Run can raise the canvas to 100; AlbumButtonClicked and Reset both put this
    // value back.
    if (albumButtonCanvas)
        buttonOrder_ = albumButtonCanvas->sortingOrder;
    Listen();
    SetShown(popupBackground, false);
}

// Each handler is attached once, however often this runs.
void GenericTutorialPopup::Listen() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        cameras->onRoomChanged.RemoveAllOf(this);
        cameras->onRoomChanged.Add<&GenericTutorialPopup::RoomChanged>(this);
    }
    // albumButton is found in WhenStarted, so Listen has to come after that search. Reset calls
    // Listen again, which restores a click handler that AlbumButtonClicked has removed.
    if (albumButton) {
        albumButton->OnClick.RemoveAllOf(this);
        albumButton->OnClick.Add<&GenericTutorialPopup::AlbumButtonClicked>(this);
    }
}

void GenericTutorialPopup::RoomChanged() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room)
        return;
    // The key is checked only when entering a room; the menu always hides the pop-up. Each further
    // room restarts Run, so its two-second wait counts from the latest change.
    if (room->RoomName == "MainMenu") {
        SetShown(popupBackground, false);
        animation.Stop();
    } else if (!Engine::Preferences::App().HasKey(albumRevealPlayerPrefsName)) {
        animation.Restart(this, Run());
    }
}

void GenericTutorialPopup::AlbumButtonClicked() {
    // Run waits on this flag and does the final clean-up itself. Here only the highlight is undone
    // and the click handler dropped.
    albumClicked = true;
    SetShown(albumButtonHandTutorialStatesObject, false);
    if (albumButtonCanvas)
        albumButtonCanvas->sortingOrder = buttonOrder_;
    if (albumButton)
        albumButton->OnClick.RemoveAllOf(this);
}

Routine GenericTutorialPopup::Run() {
    co_await Seconds(StartWait);
    // Cleared after the wait, so a tap left over from an earlier run cannot skip a step of this
    // one.
    tryNowCLicked = false;
    albumClicked = false;
    if (albumButtonGO)
        albumButtonGO->GetTransform().SetLocalScale({0, 0, 0});
    SetShown(popupBackground, true);
    PlayOnce(*this, showPopUpSound);
    // The tween is not awaited. The wait for the same time below is what holds the hand back until
    // the pop-up has grown, so the two durations must stay equal.
    if (tutorialPopupObject)
        Tween::Scale(*tutorialPopupObject, {1, 1, 1}, time).Local().Ease(easeType);
    co_await Seconds(time);
    if (popupHandTutorialObject)
        Tween::Scale(*popupHandTutorialObject, {1, 1, 1}, 0.05f).Local();
    if (handTutorialAnimator)
        handTutorialAnimator->SetTrigger("startTutorial");
    // There is no time limit: the pop-up stays until the tap, or until a change to the main menu
    // stops the routine.
    co_await Until([this] { return tryNowCLicked; });
    if (popupHandTutorialObject)
        Tween::Scale(*popupHandTutorialObject, {0, 0, 0}, 0.05f).Local();
    co_await Seconds(0.1f);
    if (albumButtonGO)
        Tween::Scale(*albumButtonGO, {1, 1, 1}, 0.1f).Local().Ease(easeType);
    co_await Seconds(0.1f);
    // Raised about 0.2 seconds after the try-now tap, once the hand has had 0.1 seconds to shrink
    // and the button 0.1 seconds to grow.
    if (albumButtonCanvas)
        albumButtonCanvas->sortingOrder = 100;
    SetShown(albumButtonHandTutorialStatesObject, true);
    if (tutorialPopupObject) {
        Tween::Scale(*tutorialPopupObject, {0, 0, 0}, time2).Local().Ease(easeType);
        // The target is the given end position, else the button, else the pop-up's own place, in
        // which case it shrinks without moving. It is read once, so a target that moves later is
        // not followed.
        const Vec3 end = animationEndPosition ? animationEndPosition->Position()
                         : albumButtonGO      ? albumButtonGO->GetTransform().Position()
                                              : tutorialPopupObject->GetTransform().Position();
        Tween::Move(*tutorialPopupObject, end, time2);
    }
    co_await Until([this] { return albumClicked; });
    // Nothing is awaited from here on, so hiding, remembering and destroying happen in one step.
    // Destroy comes last because this component belongs to the object being removed or to one
    // below it.
    Engine::Transform* parent = GetTransform().Parent();
    Engine::SceneObject& gone = parent ? parent->Owner() : Owner();
    gone.SetActive(false);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.RemoveAllOf(this);
    // The key is written only after both taps. A player who leaves earlier gets the pop-up again
    // on a later room change.
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt(albumRevealPlayerPrefsName, 0);
    prefs.Flush();
    Engine::Destroy(gone);
}

void GenericTutorialPopup::Reset() {
    Listen();
    if (albumButtonGO)
        albumButtonGO->GetTransform().SetLocalScale({0, 0, 0});
    SetShown(albumButtonHandTutorialStatesObject, false);
    if (albumButtonCanvas)
        albumButtonCanvas->sortingOrder = buttonOrder_;
    if (tutorialPopupObject) {
        // Run moves the pop-up to the button, so resetting the scale alone would let the next
        // showing grow from there instead of from the centre of its parent.
        tutorialPopupObject->GetTransform().SetLocalPosition({0, 0, 0});
        tutorialPopupObject->GetTransform().SetLocalScale({0, 0, 0});
    }
    if (popupHandTutorialObject)
        popupHandTutorialObject->GetTransform().SetLocalScale({0, 0, 0});
    SetShown(popupBackground, false);
}

void GenericTutorialPopup::WhenPaused(bool paused) {
    // Before the start, buttonOrder_ still holds its default of 50 and albumButton is empty, so a
    // reset then would overwrite the canvas's real order.
    if (paused && HasStarted() && !Engine::Preferences::App().HasKey(albumRevealPlayerPrefsName))
        Reset();
}

void GenericTutorialPopup::WhenFocused(bool focused) {
    if (focused && HasStarted() && !Engine::Preferences::App().HasKey(albumRevealPlayerPrefsName))
        Reset();
}

// ------------------------------------------------------------------------------------- the album's pop-up

void TutorialPopup::WhenStarted() {
    // Returning here leaves listening_ false and attaches no handlers, so neither room changes nor
    // taps reach a finished tutorial.
    if (Engine::Preferences::App().HasKey(AlbumRevealPlayerPrefsName)) {
        if (_tutorialParent)
            Engine::Destroy(*_tutorialParent);
        return;
    }
    if (_albumButtonGo)
        _albumButtonGo->GetTransform().SetLocalScale({0, 0, 0});
    if (_albumButtonCanvas)
        buttonOrder_ = _albumButtonCanvas->sortingOrder;
    SetShown(_popupBackground, false);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&TutorialPopup::RoomChanged>(this);
    if (_tryNowButton)
        _tryNowButton->OnClick.Add<&TutorialPopup::TryNow>(this);
    if (_albumButton) {
        _albumButton->OnClick.Add<&TutorialPopup::AlbumButtonClicked>(this);
        listening_ = true;
    }
}

void TutorialPopup::RoomChanged() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room)
        return;
    if (room->RoomName == "MainMenu") {
        // Cancels a PartOne still inside its two-second wait; otherwise the pop-up would open over
        // the main menu.
        partOne_.Cancel();
        SetShown(_popupBackground, false);
        return;
    }
    // The call is kept in partOne_ so that the main menu or a pause can withdraw it before it
    // fires.
    if (!Engine::Preferences::App().HasKey(AlbumRevealPlayerPrefsName))
        partOne_ = After(*this, StartWait, &TutorialPopup::PartOne);
}

void TutorialPopup::PartOne() {
    SetShown(_popupBackground, true);
    PlayOnce(*this, _showPopUpSound);
    if (_tutorialPopupObject)
        Tween::Scale(*_tutorialPopupObject, {1, 1, 1}, _time).Local().Ease(_easeType);
    // The delay lets the pop-up finish first. With _time at 0.5 the pop-up is full size at 0.5
    // seconds, and the hand grows from 0.5 to 0.75 seconds.
    if (_popupHandTutorialObject)
        Tween::Scale(*_popupHandTutorialObject, {1, 1, 1}, _time * 0.5f).Local().Ease(_easeType).Delay(_time);
    if (_handTutorialAnimator)
        _handTutorialAnimator->SetTrigger(HandAnimationTrigger);
}

void TutorialPopup::TryNow() {
    partTwo_.Restart(this, PartTwo());
}

Routine TutorialPopup::PartTwo() {
    if (_settingsGroup)
        _settingsGroup->Hide();
    co_await Seconds(0.1f);
    if (_albumButtonGo)
        Tween::Scale(*_albumButtonGo, {1, 1, 1}, _time).Local();
    if (_popupHandTutorialObject) {
        // PartOne's delayed growth may still be pending. With a tap at 0.3 seconds this line runs
        // at 0.4, and without it the hand would start growing at 0.5 while it is being shrunk.
        Tween::Stop(*_popupHandTutorialObject);
        Tween::Scale(*_popupHandTutorialObject, {0, 0, 0}, _time).Local().Ease(_easeType);
    }
    co_await Seconds(0.1f);
    if (_albumButtonGo)
        Tween::Scale(*_albumButtonGo, {1, 1, 1}, 0.1f).Local().Ease(_easeType);
    co_await Seconds(0.1f);
    if (_albumButtonCanvas)
        _albumButtonCanvas->sortingOrder = 100;
    SetShown(_albumButtonHandTutorialStatesObject, true);
    if (_tutorialPopupObject) {
        // Ends PartOne's growth if it is still running, so that two tweens do not drive the same
        // scale.
        Tween::Stop(*_tutorialPopupObject);
        Tween::Scale(*_tutorialPopupObject, {0, 0, 0}, _time2).Local().Ease(_easeType);
        if (_albumButtonGo)
            Tween::Move(*_tutorialPopupObject, _albumButtonGo->GetTransform().Position(), _time2);
    }
}

void TutorialPopup::AlbumButtonClicked() {
    // True only between attaching the handler in WhenStarted and the first tap, so the ending runs
    // once even though the method can be called directly.
    if (!listening_)
        return;
    listening_ = false;
    SetShown(_albumButtonHandTutorialStatesObject, false);
    if (_albumButtonCanvas)
        _albumButtonCanvas->sortingOrder = buttonOrder_;
    if (_albumButton)
        _albumButton->OnClick.RemoveAllOf(this);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.RemoveAllOf(this);
    // The key is written on the tap itself, without waiting for PartTwo, and before the parent is
    // destroyed.
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt(AlbumRevealPlayerPrefsName, 0);
    prefs.Flush();
    if (_tutorialParent)
        Engine::Destroy(*_tutorialParent);
}

void TutorialPopup::WhenPaused(bool paused) {
    if (!paused)
        return;
    // The room handler stays attached and the key stays unwritten, so after a pause the next room
    // outside the menu starts the introduction again.
    partOne_.Cancel();
    if (_albumButtonCanvas)
        _albumButtonCanvas->sortingOrder = buttonOrder_;
    SetShown(_popupBackground, false);
    SetShown(_albumButtonHandTutorialStatesObject, false);
    if (_tutorialPopupObject) {
        // PartTwo moves the pop-up towards the album button; the next showing needs it back at its
        // parent's origin.
        _tutorialPopupObject->GetTransform().SetLocalPosition({0, 0, 0});
        _tutorialPopupObject->GetTransform().SetLocalScale({0, 0, 0});
    }
    if (_popupHandTutorialObject)
        _popupHandTutorialObject->GetTransform().SetLocalScale({0, 0, 0});
}

// ----------------------------------------------------------------------------------------- the pass's pop-up

void QuillpassTutorialPopup::WhenStarted() {
    // Unlike the other two pop-ups, this one keeps no preference key. Whether it shows depends
    // only on _shouldShowTutorial, which lives in memory.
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
        // A stopped Run never reaches its own line that clears showing_, so Showing would
        // otherwise stay true in the menu.
        showing_ = false;
        return;
    }
    if (!_shouldShowTutorial)
        return;
    // Taken before Run starts, so one ShowTutorial call gives one showing and later room changes
    // do not repeat it.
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
    // Here the growth is awaited directly, so the hand follows as soon as it ends. With no pop-up
    // object the hand comes at once.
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
        // WhenStarted does not read the order, so it is taken here, just before it is overwritten,
        // for AlbumButtonClicked to restore.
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
    // The parent is removed when there is one, as it holds the rest of the pop-up; hiding it first
    // takes it off the screen at once.
    Engine::SceneObject& gone = parent ? parent->Owner() : Owner();
    gone.SetActive(false);
    Engine::Destroy(gone);
}

} // namespace Mirrowen::Features
