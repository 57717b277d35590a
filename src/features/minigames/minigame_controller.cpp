/*
 * Runs a mini game's session: its music, its rewards, its screens and its end. AddReward pays into
 * the currency and adds to rewardsCollected, which StopGame later reads to choose between showing
 * the reward screen and stopping the game at once. ShowScreen and HideScreen keep screens_, the
 * list by which closing avoids asking twice and the back key finds the screen to answer it.
 * Instance points to the controller started or enabled last, and is cleared when that one is
 * disabled.
 */
#include "features/minigames/minigame_controller.hpp"

#include <algorithm>
#include <string>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "features/minigames/minigame_powerups.hpp"
#include "features/minigames/minigame_screens.hpp"
#include "features/minigames/minigame_starter.hpp"
#include "menus/widgets/ui_satellites.hpp"

namespace Mirrowen::Features {

MW_REGISTER(MinigameController, Core::MWBehaviour) {
    MW_FIELDS(MinigameController, rewardScreen, powerups, PowerupBar, rewardSound, backgroundSound, rewardAmount,
              heartsCurrency, rewardAnimationTarget, rewardAnimationStart, rewardAnimationTemplate, quillPassVIP,
              diamondParentTransform, diamondcollected, diamondCounter, closeScreen, screenParent);
    type.Event<&MinigameController::OnMiniGameClosed>("OnMiniGameClosed");
    type.Operation<&MinigameController::CloseButton_OnPointerUp>("CloseButton_OnPointerUp");
    type.Operation<&MinigameController::StartGame>("StartGame");
    type.Operation<&MinigameController::StopGame>("StopGame");
    type.Operation<&MinigameController::CloseGame>("CloseGame");
    type.Operation<&MinigameController::RestartGame>("RestartGame");
    type.Operation<&MinigameController::WinButton_OnPointerUp>("WinButton_OnPointerUp");
    type.Operation<&MinigameController::LooseButton_OnPointerUp>("LooseButton_OnPointerUp");
}
MW_COMPONENT(MinigameDiamondCounter, Engine::Behaviour, text);
MW_COMPONENT(MinigameHeartCounter, Engine::Behaviour, heartCurrency, text);

// The camera of the bounds comes first and the main camera is the fallback; with neither the
// result is null, so callers must check.
Engine::Camera* GameCamera() {
    if (Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance())
        if (Engine::Camera* camera = bounds->GameCamera())
            return camera;
    Ref<Engine::Camera> main = Engine::Camera::Main();
    return main ? main.Get() : nullptr;
}

void MinigameController::WhenStarted() {
    BackButtonHandlerBase::WhenStarted();
    rewardsCollected = 0;
    StartBackgroundSound();
    if (rewardAudioController)
        rewardAudioController->SetLoop(true);
    Instance = Ref<MinigameController>(this);
}

void MinigameController::WhenEnabled() {
    BackButtonHandlerBase::WhenEnabled();
    // An enabling that comes before the start is left to WhenStarted, which does the same set-up;
    // later ones begin a new tally here.
    if (!HasStarted())
        return;
    rewardsCollected = 0;
    StartBackgroundSound();
    Instance = Ref<MinigameController>(this);
    if (diamondCounter)
        diamondCounter->Refresh();
}

void MinigameController::WhenDisabled() {
    BackButtonHandlerBase::WhenDisabled();
    StopRewardSound();
    StopBackgroundSound();
    // Another controller may have taken over Instance in the meantime, and its entry must survive
    // this one's disabling.
    if (Instance.Get() == this)
        Instance = {};
}

void MinigameController::WhenDestroyed() {
    StopRewardSound();
    // The music is a pooled controller of the game's: it must not play on in the room.
    StopBackgroundSound();
}

// Without a live tag the player counts as not VIP, so rewards are not doubled.
bool MinigameController::IsVip() const {
    Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(quillPassVIP);
    return tag && tag->IsUnlocked();
}

// The starter's current game decides; without one, the name is that of the scene this object is
// in, or empty if it has none.
std::string MinigameController::SceneName() const {
    if (MinigameStarter::Instance && MinigameStarter::Instance->currentGame) {
        return MinigameStarter::Instance->currentGame->gameSceneName;
    }
    const Engine::Scene* scene = Owner().GetScene();
    return scene ? scene->Name() : std::string();
}

void MinigameController::StartBackgroundSound() {
    // Borrowed once and then kept: StopBackgroundSound only stops the controller, so enabling
    // again plays the same one.
    if (backgroundSound && !backgroundAudioController)
        backgroundAudioController = Core::BorrowSound(*this, backgroundSound);
    if (backgroundAudioController) {
        backgroundAudioController->SetLoop(true);
        backgroundAudioController->Play();
    }
}

void MinigameController::StopBackgroundSound() {
    if (backgroundAudioController)
        backgroundAudioController->Stop();
}

void MinigameController::StopRewardSound() {
    if (rewardAudioController)
        rewardAudioController->Stop();
}

// Only tells the listeners; it changes no amount itself, since AddReward has already paid each
// reward.
void MinigameController::InvokeEvent(Ref<CurrencyType> currency, int amount) {
    CurrencyChanged.Raise(currency, amount);
}

Ref<Engine::SceneObject> MinigameController::ShowScreen(Ref<Engine::SceneObject> screenTemplate) {
    StopBackgroundSound();
    // The reward sound is borrowed with the first screen and kept for later ones. This comes
    // before the template check, so it happens even when there is no screen to show.
    if (rewardSound && !rewardAudioController) {
        rewardAudioController = Core::BorrowSound(*this, rewardSound);
        if (rewardAudioController)
            rewardAudioController->SetLoop(true);
    }
    if (!screenTemplate)
        return {};
    Engine::SceneObject* made =
        Engine::SceneObject::Instantiate(*screenTemplate, screenParent ? screenParent.Get() : &GetTransform());
    made->SetActive(true);
    Ref<Engine::SceneObject> screen(made);
    screens_.push_back(screen);
    return screen;
}

// The power-up bar comes back even when the screen is already gone. Dead entries are cleared from
// the list along with this screen.
void MinigameController::HideScreen(Ref<Engine::SceneObject> screen) {
    if (PowerupBar)
        PowerupBar->SetActive(true);
    if (!screen)
        return;
    std::erase_if(screens_, [&](const Ref<Engine::SceneObject>& s) { return !s || s == screen; });
    Engine::Destroy(*screen);
}

// Returns a copy in the order of showing, so callers may show or hide screens while they go
// through it.
std::vector<Ref<Engine::SceneObject>> MinigameController::ShownScreens() const {
    std::vector<Ref<Engine::SceneObject>> shown;
    for (const Ref<Engine::SceneObject>& s : screens_)
        if (s && !s->IsDestroyed())
            shown.push_back(s);
    return shown;
}

void MinigameController::CloseGame() {
    // With a close screen this only asks, and the game runs on; without one it stops at once.
    if (closeScreen) {
        // Once is enough: a second close while it asks changes nothing.
        for (const Ref<Engine::SceneObject>& s : ShownScreens())
            if (s->GetInChildren<MinigameCloseScreen>(true))
                return;
        ShowScreen(closeScreen);
        return;
    }
    StopRewardSound();
    StopGame();
}

void MinigameController::StopGame() {
    // Read before anything is stopped, because the event at the end needs the name and should not
    // depend on what stopping leaves of the current game.
    const std::string sceneName = SceneName();
    bool rewardShown = false;
    for (const Ref<Engine::SceneObject>& s : ShownScreens())
        rewardShown = rewardShown || s->GetInChildren<RewardScreenAnimation>(true);
    if (rewardShown)
        return; // the reward screen already ends the run
    // With 5 collected and a reward screen set, the screen is shown and the game is not stopped
    // here. With 0 collected, or no such screen, the game stops directly, through the starter if
    // there is one and else through the scene loader. Both ways go on to raise OnMiniGameClosed.
    if (rewardScreen && rewardsCollected > 0) {
        StopBackgroundSound();
        ShowScreen(rewardScreen);
        // Has to follow ShowScreen, which may only just have borrowed this controller.
        if (rewardAudioController)
            rewardAudioController->Play();
    } else {
        StopBackgroundSound();
        StopRewardSound();
        InvokeEvent(heartsCurrency, rewardsCollected);
        if (MinigameStarter::Instance)
            MinigameStarter::Instance->StopMinigame();
        else if (Ref<Core::SupervisorSceneLoader> loader =
                     Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>())
            loader->StopScene(sceneName);
    }
    OnMiniGameClosed.Raise(sceneName, std::to_string(rewardAmount), std::to_string(missionCounter));
}

void MinigameController::RestartGame() {
    StopRewardSound();
    if (MinigameStarter::Instance)
        MinigameStarter::Instance->RestartMinigame();
}

void MinigameController::AddReward(int amount, Ref<CurrencyType> currency) {
    // Counts rewards, not their size: one call adds 1, even for an amount of 0.
    ++missionCounter;
    if (rewardAudioController)
        rewardAudioController->Play();
    // Doubled before anything uses the amount, so the currency, the tally and the icons agree. For
    // a VIP with 4 collected, a reward of 3 pays 6 and brings the tally to 10. Without a currency
    // the tally still grows.
    if (IsVip())
        amount *= 2;
    if (amount != 0 && currency)
        currency->SetAmount(currency->Amount() + amount);
    rewardsCollected += amount;
    RewardAnimation(amount);
}

void MinigameController::RewardAnimation(int amount) {
    // Icons fly only for a positive amount and are capped in number, while the sound and the
    // counter below follow every reward. Without a target they end where they start.
    if (rewardAnimationStart && rewardAnimationTemplate && amount > 0)
        if (Menus::UISatelliteManager* flyer = Menus::UISatelliteManager::Instance.Get()) {
            const Vec3 to =
                rewardAnimationTarget ? rewardAnimationTarget->Position() : rewardAnimationStart->Position();
            flyer->SpawnSatellites(*rewardAnimationTemplate, std::min(amount, mostIconsOfAReward),
                                   rewardAnimationStart->Position(), to,
                                   diamondParentTransform ? diamondParentTransform.Get() : nullptr, -1, -1);
        }
    if (diamondcollected)
        if (Ref<Core::MWAudioController> sound = PlayOnce(*this, diamondcollected))
            StartRoutine(*this, StopIconSound(sound));
    // Reads the tally afresh, so AddReward has to raise it before it calls this method.
    if (diamondCounter)
        diamondCounter->Refresh();
}

Routine MinigameController::StopIconSound(Ref<Core::MWAudioController> sound) {
    co_await Seconds(0.55f);
    // The sound may be gone after the wait, so the reference is checked again.
    if (sound)
        sound->Stop();
}

void MinigameController::HandleBackButton() {
    std::vector<Ref<Engine::SceneObject>> shown = ShownScreens();
    // Goes from the newest screen to the oldest, so the key reaches the one shown last. Screens of
    // neither type are passed over, and if no screen answers, the key closes the game.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (Ref<MinigameScreen> screen = (*it)->GetInChildren<MinigameScreen>(true)) {
            screen->BackKey();
            return;
        }
        if (Ref<RewardScreenAnimation> screen = (*it)->GetInChildren<RewardScreenAnimation>(true)) {
            screen->BackKey();
            return;
        }
    }
    CloseGame();
}

// --- Counters

void MinigameDiamondCounter::Refresh() {
    if (!text)
        return;
    // Shows 0 while no game is running. Nothing here listens for changes, so whoever changes the
    // tally must call Refresh.
    MinigameController* game = MinigameController::Running();
    text->text = std::to_string(game ? game->rewardsCollected : 0);
}

void MinigameHeartCounter::WhenStarted() {
    if (heartCurrency)
        heartCurrency->OnAmountChanged.Add<&MinigameHeartCounter::Refresh>(this);
    // The event reports changes only, so the amount held at the start has to be shown here.
    Refresh();
}

void MinigameHeartCounter::Refresh() {
    if (text)
        text->text = std::to_string(heartCurrency ? heartCurrency->Amount() : 0);
}

} // namespace Mirrowen::Features
