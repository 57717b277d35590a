/*
 * Runs a wheel's overlay scene from the tap that opens it to the button that leaves it.
 * LoadWheelScene does the loading for the buttons in the rooms. Inside the scene, the random
 * database is filled at creation, and OpenRoombaRewardScreen listens to the wheel's OnReward and
 * makes a reward screen for each win. That screen runs as a routine which polls wasPress, the flag
 * its button sets, to move from one step to the next. LeaveWheelButton reads its way back at start
 * and uses it when tapped.
 */
#include "features/rewards/robot_vacuum_wheel.hpp"

#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/rewards/screen_fade.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(RoombaRouletteButton, MWBehaviour, isWatching, _canBeClicked);
MW_COMPONENT(PrizeWheelButton, RoombaRouletteButton, sceneName);
MW_COMPONENT(RoombaRouletteFirstFreeSpin, Engine::Behaviour, playerPrefName, spinCurrency);
MW_COMPONENT(RoombaSceneCameraController, Engine::Behaviour, roombaCanvas);
MW_COMPONENT(RoombaRouletteRotation, Engine::Behaviour, animation);
MW_COMPONENT(RoulleteRandomDatabase, Engine::Behaviour, database, rouletteScriptableRandomPockets, randomNumber);
MW_COMPONENT(RoombaRewardSceen, Engine::Behaviour, reward, giftGo, rewardParent, jackpotGo, fistPosition,
             middlePosition, endPosition, rewardImage, rewardButton, content, wasPress);
MW_COMPONENT(OpenRoombaRewardScreen, Engine::Behaviour, rouletteManager, rewardScreen, rewardSpawnLocation);
MW_COMPONENT(LeaveWheelButton, Engine::Behaviour, sceneName, button);

void RoombaRouletteButton::WhenStarted() {
    clickable->OnPointerDown.Add<&RoombaRouletteButton::HandlePointerDown>(this);
}

// The flag drops before the load starts and rises again in Load once LoadWheelScene has returned,
// which it also does after a failed load. The public openers call Open directly and do not look at
// the flag.
void RoombaRouletteButton::HandlePointerDown() {
    if (!_canBeClicked)
        return;
    _canBeClicked = false;
    Open();
}

void RoombaRouletteButton::Open() {
    loading.Restart(this, Load());
}

Routine RoombaRouletteButton::Load() {
    co_await LoadWheelScene(SceneName());
    _canBeClicked = true;
}

// Whatever way the load ends, the fade clears: a failed load must not leave the screen dark.
Routine LoadWheelScene(std::string sceneName) {
    Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
    co_await NextFrame();
    if (!loader) {
        Engine::LogError("No scene loader for the wheel {}: it stays closed", sceneName);
    } else {
        // The task lives in this routine's frame, so the wait below can hold a reference to it
        // until the load is done.
        Engine::Task<> load =
            loader->StartSceneAdditiveAsync(sceneName, true, [](float progress, Engine::SceneLoad& op) {
                // A scene whose activation is held back is let go from 0.8 of the progress on: at
                // 0.5 nothing happens, at 0.85 activation is allowed, and later calls find it
                // already set.
                if (progress >= 0.8f && !op.AllowActivation())
                    op.SetAllowActivation(true);
            });
        co_await Until([&load] { return load.IsDone(); });
        if (load.IsFailed())
            Engine::LogError("The wheel {} did not load", sceneName);
    }
    // The fade is looked up again, not kept from before the waits, so no pointer is carried across
    // the load.
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}

// The key's presence alone marks the spin as given; its value is not read. The key is written even
// when no currency is set, so a currency assigned later brings no free spin on that installation.
void RoombaRouletteFirstFreeSpin::WhenCreated() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    if (prefs.HasKey(playerPrefName))
        return;
    if (spinCurrency)
        spinCurrency->SetAmount(spinCurrency->Amount() + 1);
    prefs.SetInt(playerPrefName, 1);
    prefs.Flush();
}

void RoombaSceneCameraController::Follow() {
    Ref<Engine::Camera> camera = Engine::Camera::Main();
    Engine::SceneObject& target = roombaCanvas ? *roombaCanvas : Owner();
    if (!camera)
        return;
    const Vec3 at = camera->GetTransform().Position();
    const Vec3 was = target.GetTransform().Position();
    // Only x and y follow the camera, and the depth stays the target's own: a camera at (3, 5,
    // -10) and a target at depth 2 give (3, 5, 2).
    target.GetTransform().SetPosition({at.x, at.y, was.z});
}

void RoombaRouletteRotation::WhenStarted() {
    StartRoutine(*this, Turning());
}

// The flag picks the angle to turn to, 360 while false and 0 while true, so the turns alternate.
// The wait after the tween is as long as the tween, 4 seconds, so the flag changes only when the
// turn is over.
Routine RoombaRouletteRotation::Turning() {
    for (;;) {
        co_await Seconds(static_cast<float>(Engine::GameRandom().Range(5, 10)));
        Engine::Tween::Turn(Owner(), {0, 0, animation ? 0.f : 360.f}, 4).Local().Ease(Engine::Ease::InOutBack);
        co_await Seconds(4);
        animation = !animation;
    }
}

// Overwrites the entries of the database object itself, at most the first ten, and leaves their
// number alone: of 12 entries, the last two stay as they were. Each pick is independent, so the
// same pocket can come up more than once.
void RoulleteRandomDatabase::WhenCreated() {
    if (!database || rouletteScriptableRandomPockets.empty())
        return;
    auto& entries = database->rouletteScriptablePockets;
    const int pool = static_cast<int>(rouletteScriptableRandomPockets.size());
    for (std::size_t i = 0; i < entries.size() && i < 10; ++i) {
        randomNumber = Engine::GameRandom().Range(0, pool);
        entries[i] = rouletteScriptableRandomPockets[static_cast<std::size_t>(randomNumber)];
    }
}

void RoombaRewardSceen::SetReward(Ref<Engine::Sprite> picture, Ref<RouletteRoombaJackpotPocketType> jackpot) {
    _jackpotPocketType = jackpot;
    if (jackpot) {
        if (giftGo)
            giftGo->SetActive(false);
        if (jackpotGo)
            jackpotGo->SetActive(true);
        return;
    }
    if (jackpotGo)
        jackpotGo->SetActive(false);
    if (giftGo)
        giftGo->SetActive(true);
    if (rewardImage) {
        rewardImage->sprite = Ref<Engine::Object>(picture.Get());
        rewardImage->SetNativeSize();
        // The enlargement follows SetNativeSize, so it starts from the picture's own size: 100 by
        // 80 becomes 150 by 120.
        if (Ref<Engine::RectTransform> rect = rewardImage->Owner().Get<Engine::RectTransform>())
            rect->SetSizeDelta(rect->SizeDelta() * 1.5f);
    }
}

void RoombaRewardSceen::WhenStarted() {
    if (rewardButton)
        rewardButton->OnClick.Add<&RoombaRewardSceen::OnClicked>(this);
    presenting.Restart(this, Present());
}

void RoombaRewardSceen::OnClicked() {
    wasPress = true;
    Engine::Preferences::App().SetInt("firstOpen", 0);
}

void RoombaRewardSceen::CloseButton() {
    Owner().SetActive(false);
}

Routine RoombaRewardSceen::Present() {
    if (content)
        content->SetActive(false);
    if (Engine::Preferences::App().HasKey("firstOpen"))
        Engine::Preferences::App().SetInt("firstOpen", 0);
    // The kind of reward is read only after this wait, which leaves OpenRoombaRewardScreen time to
    // call SetReward on the new screen. A jackpot set later than that would be shown as a single
    // picture.
    co_await Seconds(0.5f);
    if (_jackpotPocketType)
        co_await Jackpot();
    else
        co_await Single();
}

Routine RoombaRewardSceen::Single() {
    if (content)
        content->SetActive(true);
    if (!reward)
        co_return;
    const Vec3 scale = reward->GetTransform().LocalScale();
    if (fistPosition)
        reward->GetTransform().SetPosition(fistPosition->Position());
    if (middlePosition)
        Engine::Tween::Move(*reward, middlePosition->Position(), 0.5f);
    shown = 1;
    co_await Until([this] { return wasPress; });
    // Each wait matches the tween before it, so the picture has finished growing by 0.1 before it
    // shrinks back, and has shrunk before it flies out.
    Engine::Tween::Scale(*reward, scale + Vec3{0.1f, 0.1f, 0}, 0.25f).Local();
    co_await Seconds(0.25f);
    Engine::Tween::Scale(*reward, scale, 0.25f).Local();
    co_await Seconds(0.25f);
    if (endPosition)
        Engine::Tween::Move(*reward, endPosition->Position(), 0.5f);
    co_await Seconds(0.5f);
    wasPress = false;
    CloseButton();
}

Routine RoombaRewardSceen::Jackpot() {
    co_await Seconds(2);
    if (content)
        content->SetActive(true);
    // The list is copied, so the loop does not go back to the pocket during its waits for taps. An
    // empty list goes straight on to closing the screen.
    const auto pictures =
        _jackpotPocketType ? _jackpotPocketType->rewardPrefabs : std::vector<Ref<Engine::SceneObject>>{};
    for (const Ref<Engine::SceneObject>& picture : pictures) {
        if (!picture || !reward)
            continue;
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(
            *picture, rewardParent ? &rewardParent->GetTransform() : &reward->GetTransform());
        made->SetActive(true);
        made->GetTransform().SetLocalScale({1, 1, 1});
        made->GetTransform().SetLocalPosition({0, 0, 0});
        const Vec3 scale = reward->GetTransform().LocalScale();
        if (fistPosition)
            reward->GetTransform().SetPosition(fistPosition->Position());
        if (middlePosition)
            Engine::Tween::Move(*reward, middlePosition->Position(), 0.5f);
        ++shown;
        co_await Until([this] { return wasPress; });
        // Cleared at once so that this tap cannot also dismiss the next picture. It is cleared
        // again after the flight out, which drops any tap made during the animation.
        wasPress = false;
        Engine::Tween::Scale(*reward, scale + Vec3{0.1f, 0.1f, 0}, 0.25f).Local();
        co_await Seconds(0.25f);
        Engine::Tween::Scale(*reward, scale, 0.25f).Local();
        if (endPosition)
            Engine::Tween::Move(*reward, endPosition->Position(), 0.5f);
        // The shrinking takes 0.25 seconds and runs alongside the flight, so this wait covers
        // both, and the next picture reads the normal scale.
        co_await Seconds(0.5f);
        wasPress = false;
        Engine::Destroy(*made);
    }
    CloseButton();
    Engine::Destroy(Owner());
}

void OpenRoombaRewardScreen::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&OpenRoombaRewardScreen::OnReward>(this);
}

// Runs inside RewardPlayer, before a respawning pocket is destroyed, so the pocket's image can
// still be read here. The cast gives null for an ordinary pocket, and SetReward then shows the
// single picture.
void OpenRoombaRewardScreen::OnReward(Ref<RouletteBasePocketType> pocket) {
    if (!rewardScreen) {
        Engine::LogError("The robot vacuum's wheel has no reward screen to show");
        return;
    }
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(
        *rewardScreen, rewardSpawnLocation ? &rewardSpawnLocation->GetTransform() : &GetTransform());
    made->SetActive(true);
    Ref<RoombaRewardSceen> screen = made->GetInChildren<RoombaRewardSceen>(true);
    if (!screen) {
        Engine::LogError("The robot vacuum's reward screen template has no reward screen");
        return;
    }
    Ref<Engine::Sprite> picture = pocket->pocketImage ? pocket->pocketImage->GetSprite() : Ref<Engine::Sprite>();
    screen->SetReward(
        picture, Ref<RouletteRoombaJackpotPocketType>(dynamic_cast<RouletteRoombaJackpotPocketType*>(pocket.Get())));
}

void LeaveWheelButton::WhenStarted() {
    if (!button)
        button = Owner().Get<Engine::Button>();
    if (button)
        button->OnClick.Add<&LeaveWheelButton::Leave>(this);
    // The load's arguments are there only while the wheel loads: what names the way back is kept now.
    Core::SceneArgumentsRef args;
    // The type is compared before the cast because any_cast to a reference throws on any other
    // type. With no string there, returnScene_ stays empty and Leave opens nothing.
    if (Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
        loader && loader->TryGetArgs(Owner().GetScene(), args) && args->front().type() == typeid(std::string))
        returnScene_ = std::any_cast<const std::string&>(args->front());
}

// A wheel opened from another overlay (the reward pass's free spin names its own scene when it opens the wheel) goes
// back there; any other goes back to the room under it. One tap leaves once, however quick the next one is.
void LeaveWheelButton::Leave() {
    if (left_)
        return;
    left_ = true;
    Ref<Core::SupervisorSceneLoader> loader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (!loader) {
        Engine::Destroy(Owner());
        return;
    }
    // The way back is opened before the wheel's scene is stopped, and the stop comes last because
    // this button goes with that scene.
    if (!returnScene_.empty())
        loader->StartSceneAdditive(returnScene_);
    loader->StopScene(sceneName);
}

} // namespace Mirrowen::Features
