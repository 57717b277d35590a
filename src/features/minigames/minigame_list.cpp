/*
 * Builds one button per listed minigame, opens and shuts the panel that holds them, and hides the
 * whole list where it does not belong. The buttons are made at creation, each with its own copy of
 * its settings, and follow their unlock tags from then on. Visibility is decided in RoomChanged,
 * which runs at the start, after each room change and whenever the gift trip opens or closes.
 * Hiding the list also shuts its panel, while showing it leaves the panel shut until the panel
 * button is pressed.
 */
#include "features/minigames/minigame_list.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "features/minigames/minigame_list_arrows.hpp"
#include "features/minigames/minigame_starter.hpp"
#include "features/rewards/gift_trip.hpp"

namespace Mirrowen::Features {

MW_STRUCT(MiniGameUIManager::MiniGameSettings, minigameData, miniGameBackground, miniGameImage, miniGameName, uniqueTag,
          isUnlockedByDefaut);
MW_REGISTER(MiniGameUIManager, Engine::Behaviour) {
    MW_FIELDS(MiniGameUIManager, minigames, minigameTemplate, minigamesPanelLocation, minigamesSpawnLocation,
              minigamePanelButton, minigameInterface, minigamePanelButtonSound, _scrollController, ignoredScenes,
              mainMenuRoom);
    type.Operation<&MiniGameUIManager::ShowMiniGamePanel>("ShowMiniGamePanel");
    type.Operation<&MiniGameUIManager::ShowMinigameUI>("ShowMinigameUI");
    type.Operation<&MiniGameUIManager::HideMinigameUI>("HideMinigameUI");
}
MW_COMPONENT(MinigameStartButton, Engine::Behaviour, minigameStarter, miniGameBackground, miniGameIcon, lockObject,
             exlamationMark);
MW_COMPONENT(NewMinigameAvailableBehaviour, Engine::Behaviour, miniGameUIManager, exclamationMark);

namespace {
// A missing tag counts as locked.
bool Unlocked(const Ref<ObjectUniqueTag>& tag) {
    Ref<ObjectUniqueTag> live = ObjectUniqueTag::Live(tag);
    return live && live->IsUnlocked();
}
} // namespace

// --- The list

Engine::Transform& MiniGameUIManager::Interface() {
    return minigameInterface ? *minigameInterface : GetTransform();
}

void MiniGameUIManager::WhenCreated() {
    instance = Ref<MiniGameUIManager>(this);
    // Without a template or a parent for the buttons the list stays empty.
    if (minigameTemplate && minigamesSpawnLocation)
        for (const MiniGameSettings& settings : minigames) {
            Engine::SceneObject* made =
                Engine::SceneObject::Instantiate(*minigameTemplate, minigamesSpawnLocation.Get());
            made->SetName(settings.miniGameName);
            made->SetActive(true);
            // An object made from a template that lacks this component stays in the panel, but is
            // neither set up nor kept in buttons_.
            if (Ref<MinigameStartButton> button = made->Get<MinigameStartButton>()) {
                button->Initialize(settings);
                buttons_.push_back(button);
            }
        }
}

void MiniGameUIManager::WhenStarted() {
    if (minigamesPanelLocation) {
        // The panel starts shut, matching panelIsActive, which begins as false.
        minigamesPanelLocation->SetLocalScale({0, 0, 0});
        minigamesPanelLocation->Owner().SetActive(false);
    }
    if (minigamePanelButton)
        minigamePanelButton->OnClick.Add<&MiniGameUIManager::ShowMiniGamePanel>(this);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomAfterChanged.Add<&MiniGameUIManager::RoomChanged>(this);
    // The camera event tells only of later changes, so the room at the start is judged here.
    RoomChanged();
}

void MiniGameUIManager::ShowMinigameUI() {
    shown_ = true;
    Interface().SetLocalScale({1, 1, 1});
}

void MiniGameUIManager::HideMinigameUI() {
    shown_ = false;
    // The interface is scaled to nothing, not switched off; the panel inside is switched off as
    // well.
    Interface().SetLocalScale({0, 0, 0});
    DeactivateMiniGamePanel();
}

// The panel opens at the top of the list: no arrow up, and one down when there is more below.
void MiniGameUIManager::ShowMiniGamePanel() {
    if (_scrollController) {
        _scrollController->ShowTopArrow(false);
        // With 4 visible of 10 the down arrow shows; with 4 of 4 it does not.
        _scrollController->ShowBottomArrow(_scrollController->visibleElements < _scrollController->allElements);
    }
    PlayOnce(*this, minigamePanelButtonSound);
    // A press during the animation is ignored, though its sound has already played.
    if (animationStarted)
        return;
    // Locks are brought up to date only before opening; a press that shuts the panel leaves them
    // alone.
    if (!panelIsActive)
        for (const Ref<MinigameStartButton>& button : buttons_)
            if (button)
                button->RefreshLock();
    animating.Restart(this, AnimatePanel(!panelIsActive));
}

// A shut panel is also switched off, so that nothing of it takes a touch meant for the room.
Routine MiniGameUIManager::AnimatePanel(bool open) {
    animationStarted = true;
    if (minigamesPanelLocation && open)
        minigamesPanelLocation->Owner().SetActive(true);
    if (minigamesPanelLocation) {
        const float from = open ? 0.f : 1.f, to = open ? 1.f : 0.f;
        co_await Over(panelAnimationTime, [this, from, to](float t) {
            // Shutting runs from 1 to 0, so a quarter of the way (t = 0.25) the scale is 1 + (0 -
            // 1) * 0.25 = 0.75.
            const float s = from + (to - from) * t;
            minigamesPanelLocation->SetLocalScale({s, s, s});
        });
    }
    // The state flips only once the animation is over; until then animationStarted keeps further
    // presses out.
    panelIsActive = open;
    animationStarted = false;
    // For the scroll controller 1 is the top of the list. It is set after shutting too, so the
    // next opening begins there.
    if (_scrollController)
        _scrollController->SetVerticalPosition(1);
    if (minigamesPanelLocation && !open)
        minigamesPanelLocation->Owner().SetActive(false);
}

// Shuts the panel at once, without animation. Stopping the routine keeps it from reaching its own
// last steps, so both flags are reset here; if animationStarted stayed true, ShowMiniGamePanel
// would ignore every later press.
void MiniGameUIManager::DeactivateMiniGamePanel() {
    animating.Stop();
    animationStarted = false;
    panelIsActive = false;
    if (minigamesPanelLocation) {
        minigamesPanelLocation->SetLocalScale({0, 0, 0});
        minigamesPanelLocation->Owner().SetActive(false);
    }
}

void MiniGameUIManager::WhenPaused(bool paused) {
    if (paused)
        DeactivateMiniGamePanel();
}

void MiniGameUIManager::EachFrame() {
    GiftShopStarter* trip = GiftShopStarter::Instance();
    const bool open = trip && trip->IsGiftLoaded();
    // The trip is polled, but only a change goes further. tripOpen_ must be stored before
    // RoomChanged, which reads it.
    if (open == tripOpen_)
        return;
    tripOpen_ = open;
    RoomChanged();
}

void MiniGameUIManager::RoomChanged() {
    const Engine::Scene* active = Engine::World::Current().ActiveScene();
    const bool ignored =
        active && std::find(ignoredScenes.begin(), ignoredScenes.end(), active->Name()) != ignoredScenes.end();
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::MWGeneralGameManager::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    // While a minigame runs the list stays hidden, whatever room the camera manager reports.
    const bool running = MinigameStarter::Instance && MinigameStarter::Instance->IsRunning();
    // Any one of these hides the list. A room that is not known does not: without a camera manager
    // only the other three conditions count.
    if (ignored || running || tripOpen_ || (room && room->RoomName == mainMenuRoom))
        HideMinigameUI();
    else
        ShowMinigameUI();
}

// --- A button of the list

void MinigameStartButton::Initialize(const MiniGameUIManager::MiniGameSettings& settings) {
    settings_ = settings;
    // An image missing from the settings leaves the template's own in place.
    if (miniGameBackground && settings.miniGameBackground)
        miniGameBackground->sprite = settings.miniGameBackground;
    if (miniGameIcon && settings.miniGameImage)
        miniGameIcon->sprite = settings.miniGameImage;
    if (!minigameStarter)
        minigameStarter = Get<Engine::Button>();
    // Initialize may be called again; this check keeps a second call from adding the handler
    // twice, which would start the game twice per press.
    if (minigameStarter && !isInitialized)
        minigameStarter->OnClick.Add<&MinigameStartButton::Pressed>(this);
    if (Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(settings.uniqueTag); tag && tag != heard_) {
        // When the settings bring another tag, the former one is let go first, so that its changes
        // no longer reach this button.
        if (heard_)
            heard_->OnUnlockedStatusChanged.RemoveAllOf(this);
        tag->OnUnlockedStatusChanged.Add<&MinigameStartButton::TagChanged>(this);
        heard_ = tag;
    }
    isInitialized = true;
    // Has to follow the flag above, since RefreshLock keeps the cover hidden until the button is
    // initialized.
    RefreshLock();
}

bool MinigameStartButton::IsLocked() const {
    // A minigame unlocked by default ignores its tag. One that is not, and has no tag, stays
    // locked.
    return !settings_.isUnlockedByDefaut && !Unlocked(settings_.uniqueTag);
}

void MinigameStartButton::RefreshLock() {
    if (lockObject)
        lockObject->SetActive(isInitialized && IsLocked());
}

void MinigameStartButton::TagChanged(bool unlocked) {
    RefreshLock();
    // Only an unlocking heard while the button exists shows the mark; being locked again refreshes
    // the cover but leaves the mark on.
    if (unlocked && exlamationMark)
        exlamationMark->SetActive(true);
}

// The lock covers the button of a locked minigame; the button itself starts its game.
void MinigameStartButton::Pressed() {
    if (!settings_.minigameData) {
        Engine::LogWarning("Minigame button {} names no minigame", Owner().Name());
        return;
    }
    // The running starter is preferred; without one the free function starts the game from the
    // same data.
    if (MinigameStarter::Instance)
        MinigameStarter::Instance->StartMinigame(*settings_.minigameData);
    else
        StartMinigame(*settings_.minigameData);
}

// --- The mark of a new minigame

void NewMinigameAvailableBehaviour::WhenStarted() {
    if (!miniGameUIManager)
        return;
    // Only changes after this point count: a minigame already unlocked at the start does not show
    // the mark by itself.
    for (const MiniGameUIManager::MiniGameSettings& settings : miniGameUIManager->minigames)
        if (Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(settings.uniqueTag))
            tag->OnUnlockedStatusChanged.Add<&NewMinigameAvailableBehaviour::TagChanged>(this);
}

void NewMinigameAvailableBehaviour::TagChanged(bool unlocked) {
    if (unlocked && exclamationMark)
        exclamationMark->SetActive(true);
}

} // namespace Mirrowen::Features
