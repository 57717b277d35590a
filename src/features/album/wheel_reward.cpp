/*
 * Shows what the album's wheel has won. The screen listens to the wheel, makes one pop-up per
 * reward from its template and hands it the pocket's picture. From then on the pop-up runs by
 * itself: Present moves the reward in, waits for the tap that OnClicked records, bounces it, moves
 * it out and destroys the pop-up.
 */
#include "features/album/wheel_reward.hpp"

#include "engine/device/preferences.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/tutorials.hpp"
#include "features/rewards/prize_wheel.hpp"
#include "features/rewards/wheel_pockets.hpp"

namespace Mirrowen::Features {

MW_REGISTER(AlbumReward, MWBehaviour) {
    MW_FIELDS(AlbumReward, reward, fistPosition, middlePosition, endPosition, rewardImage, rewardButton, wasPress);
    type.Operation<&AlbumReward::OnClicked>("OnClicked");
    type.Operation<&AlbumReward::CloseButton>("CloseButton");
}
MW_COMPONENT(AlbumRewardScreen, MWBehaviour, rouletteManager, rewardScreen, rewardSpawnLocation, closeButtonTutorial,
             delayTime);

namespace {
constexpr const char* FirstOpenKey = "firstOpen";

void NoteFirstOpen() {
    Engine::Preferences& prefs = Engine::Preferences::App();
    prefs.SetInt(FirstOpenKey, 0);
    prefs.Flush();
}
} // namespace

void AlbumReward::WhenStarted() {
    if (Engine::Preferences::App().HasKey(FirstOpenKey))
        NoteFirstOpen();
    if (rewardButton)
        rewardButton->OnClick.Add<&AlbumReward::OnClicked>(this);
    StartRoutine(*this, Present());
}

void AlbumReward::SetReward(Ref<Engine::Sprite> picture) {
    if (!rewardImage)
        return;
    // The native size must be set before scaling, since it replaces the size. With centred
    // anchors, a 200 by 100 picture ends up 300 by 150.
    rewardImage->sprite = picture;
    rewardImage->SetNativeSize();
    if (Ref<Engine::RectTransform> rect = rewardImage->Get<Engine::RectTransform>())
        rect->SetSizeDelta(rect->SizeDelta() * 1.5f);
}

void AlbumReward::OnClicked() {
    // Only a flag for Present. A tap while the reward is still moving in is kept, so the bounce
    // then follows without a second tap.
    wasPress = true;
    NoteFirstOpen();
}

void AlbumReward::CloseButton() {
    Engine::Destroy(Owner());
}

Routine AlbumReward::Present() {
    co_await Seconds(StartWait);
    // Checked before the reference below is taken. A pop-up without a reward object closes instead
    // of waiting for a tap.
    if (!reward) {
        CloseButton();
        co_return;
    }
    Engine::Transform& holder = reward->GetTransform();
    if (fistPosition)
        holder.SetPosition(fistPosition->Position());
    co_await MoveTo(middlePosition);
    co_await Until([this] { return wasPress; });
    // Growth is added to the current scale and then undone: 1 goes to 1.1 and back to 1, with z
    // unchanged. The lambdas capture these locals by reference, which holds because they live in
    // the routine's frame across the awaits.
    const Vec3 scale = holder.LocalScale();
    const Vec3 bigger{scale.x + 0.1f, scale.y + 0.1f, scale.z};
    co_await Over(BounceTime, [&](float t) { holder.SetLocalScale(scale + (bigger - scale) * t); });
    co_await Seconds(BounceTime);
    co_await Over(BounceTime, [&](float t) { holder.SetLocalScale(bigger + (scale - bigger) * t); });
    co_await Seconds(BounceTime);
    co_await MoveTo(endPosition);
    co_await Seconds(MoveTime);
    wasPress = false;
    CloseButton();
}

Routine AlbumReward::MoveTo(Ref<Engine::Transform> to) {
    if (!reward)
        co_return;
    Engine::Transform& holder = reward->GetTransform();
    const Vec3 from = holder.Position();
    // Without a target the reward stays where it is, but the move still takes MoveTime, so the
    // sequence keeps its pace.
    const Vec3 end = to ? to->Position() : from;
    co_await Over(MoveTime, [&](float t) { holder.SetPosition(from + (end - from) * t); });
}

void AlbumRewardScreen::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&AlbumRewardScreen::OnReward>(this);
}

void AlbumRewardScreen::OnReward(Ref<RouletteBasePocketType> pocket) {
    if (!rewardScreen) {
        Engine::LogError("The album's wheel reward {} has no pop-up to show", Owner().Name());
        return;
    }
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(
        *rewardScreen, rewardSpawnLocation ? &rewardSpawnLocation->GetTransform() : &GetTransform());
    made->SetActive(true);
    Ref<AlbumReward> popup = made->GetInChildren<AlbumReward>(true);
    if (!popup) {
        Engine::LogError("The album's wheel reward {}: its pop-up has no AlbumReward", Owner().Name());
        // Without the component nothing would ever close the new object, so it is removed at once.
        Engine::Destroy(*made);
        return;
    }
    // The tap that sets off the bounce also asks for the close button's hint. Every pop-up
    // connects it, but the hint's own key lets it through only once.
    if (popup->rewardButton && closeButtonTutorial)
        popup->rewardButton->OnClick.Add<&AlbumRouletteCloseButtonTutorial::StartTutorial>(closeButtonTutorial.Get());
    // A missing pocket or pocket image gives an empty picture, and the pop-up still runs.
    Ref<Engine::Sprite> picture =
        pocket && pocket->pocketImage ? pocket->pocketImage->GetSprite() : Ref<Engine::Sprite>();
    popup->SetReward(picture);
}

} // namespace Mirrowen::Features
