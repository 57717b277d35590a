// The album's own wheel: every pocket it pays shows the album's pop-up with the pocket's picture, which comes to the
// middle, waits there for the child's tap and then leaves and goes; the first tap brings the close button's hint,
// once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/device/preferences.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/placement/placement_fixture.hpp"
#include "features/album/album_analytics.hpp"
#include "features/album/wheel_reward.hpp"
#include "features/heard_events.hpp"
#include "features/rewards/prize_wheel.hpp"
#include "features/rewards/wheel_pockets.hpp"
#include "features/rewards/wheel_spin.hpp"

namespace Mirrowen::Features::Testing {
namespace {

class AlbumWheel : public PlacementTest {
protected:
    // The key is deleted before the scene loads, so a value left by an earlier run cannot reach
    // the components as they start.
    AlbumWheel() {
        Engine::Preferences::App().DeleteKey("AlbumWheelCloseHint");
        std::ifstream in(ContentFolder() + "/overlays/sticker_wheel.yaml");
        std::stringstream text;
        text << in.rdbuf();
        LoadScene(text.str(), "overlays/sticker_wheel.yaml");
        manager = Find("Wheel stage/Prize wheel/Wheel").Get<RouletteManager>().Get();
        hint = &Find("Wheel buttons/Close button/Hint");
        Frames(2);
    }
    // The tests write preferences themselves, such as firstOpen on a tap, so all of them are
    // cleared for whatever runs next.
    ~AlbumWheel() override { Engine::Preferences::App().DeleteAll(); }
    // Pays the pocket directly, with no spin to wait for, and gives the wheel one frame before it
    // looks under the reward spot. The result is null when no pop-up was made, which the last test
    // relies on. The pointer is raw and must not be used once the pop-up has gone.
    AlbumReward* Won(int index) {
        manager->RewardPlayer(index);
        Frames(1);
        return Find("Wheel buttons/Reward spot").GetInChildren<AlbumReward>(true).Get();
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre wherever the pivot is.
    // TapAt takes the result as a pixel with no camera conversion, which holds only while the
    // canvas measures the world in screen pixels.
    Vec2 Middle(const Engine::SceneObject& widget) {
        Vec3 c[4];
        widget.Get<Engine::RectTransform>()->WorldCorners(c);
        return ((c[0] + c[2]) * 0.5f).XY();
    }
    // Press and release each get a frame of their own, under the same touch number, so the input
    // sees a finger go down and then lift.
    void TapAt(Vec2 pixel) {
        Engine::TouchScript::Down(1, pixel);
        Frames(1);
        Engine::TouchScript::Up(1, pixel);
        Frames(1);
    }
    RouletteManager* manager = nullptr;
    Engine::SceneObject* hint = nullptr;
};

TEST_F(AlbumWheel, APrizeComesToTheMiddleWaitsForATapAndGoes) {
    ASSERT_FALSE(manager->totalPockets.empty());
    RouletteBasePocketType& pocket = *manager->totalPockets[0];
    ASSERT_TRUE(pocket.pocketImage);
    AlbumReward* popup = Won(0);
    ASSERT_NE(popup, nullptr) << "the wheel's prize shows the album's pop-up";
    EXPECT_EQ(popup->rewardImage->sprite.Get(), pocket.pocketImage->GetSprite().Get()) << "the pocket's own picture";
    const Vec2 native = Engine::PictureSize(pocket.pocketImage->GetSprite().Get());
    EXPECT_NEAR(popup->rewardImage->Get<Engine::RectTransform>()->SizeDelta().x, native.x * 1.5f, 0.01f);

    Engine::Transform& prize = popup->reward->GetTransform();
    RunFor(1.1f);
    EXPECT_NEAR((prize.Position() - popup->middlePosition->Position()).Magnitude(), 0, 0.01f) << "in the middle";
    // Three more seconds without a touch show that the prize does not leave on a timer.
    RunFor(3);
    EXPECT_NEAR((prize.Position() - popup->middlePosition->Position()).Magnitude(), 0, 0.01f) << "waiting there";
    EXPECT_FALSE(hint->ActiveSelf());

    // The reference is taken while the pop-up still exists. It turns false when the pop-up is
    // destroyed, whereas the raw pointer would dangle.
    const Ref<AlbumReward> shown(popup);
    TapAt(Middle(*popup->reward));
    EXPECT_TRUE(popup->wasPress);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::Preferences::App().GetInt("firstOpen", -1), 0);
    RunFor(1.1f);
    EXPECT_TRUE(hint->ActiveSelf()) << "the close button's hint follows the first tap";
    RunFor(1.2f);
    EXPECT_FALSE(shown) << "the pop-up goes once its prize has left";

    // Switched off by hand, so that if it is on at the end, only the second tap can have done it.
    hint->SetActive(false);
    AlbumReward* again = Won(0);
    ASSERT_NE(again, nullptr);
    RunFor(1.1f);
    TapAt(Middle(*again->reward));
    RunFor(2.5f);
    EXPECT_FALSE(hint->ActiveSelf()) << "the hint shows once";
}

// Analytics hear each press of the spin button, each pocket won with where its pack came from, and each advert
// watched for a spin.
TEST_F(AlbumWheel, AnalyticsHearTheSpinsThePacksWonAndTheAdvertsWatched) {
    Core::AnalyticEventPipe* pipe = Find("Spin").Get<RouletteSpinedEvent>()->eventPipe.Get();
    ASSERT_NE(pipe, nullptr);
    const auto heard = Hear(*pipe);
    // With a spin to give, the spin button shows; its press is the wheel's spin.
    Engine::Button& spin = *Find("Wheel buttons/Spin button").Get<Engine::Button>();
    spin.Owner().SetActive(true);
    spin.interactable = true;
    // The click goes straight to the button with no hit test, so the button is made active and
    // interactable first.
    spin.WhenPointerClick({});
    EXPECT_NE(std::find(heard->begin(), heard->end(), "album_wheel_spun"), heard->end());
    heard->clear();
    Won(0);
    EXPECT_NE(std::find(heard->begin(), heard->end(), "pack_received source=album_wheel"), heard->end());
    heard->clear();
    Find("Spin").Get<RouletteSpinBehaviour>()->OnRouletteAdWatched.Raise();
    // The list was cleared just before, and the whole of it is compared here: the advert must add
    // this one event and nothing else.
    EXPECT_EQ(*heard, std::vector<std::string>{"album_wheel_ad_watched"});
}

TEST_F(AlbumWheel, APopUpWithoutItsPartsIsLoggedAndTheWheelGoesOn) {
    auto* screen = Find("Spin").Get<AlbumRewardScreen>().Get();
    screen->rewardScreen = Ref<Engine::SceneObject>(&Make("Empty pop-up"));
    // The error is allowed before the prize is paid, because it is logged during that call. The
    // first case has a pop-up object without the component, the second has no object at all.
    AllowError("has no AlbumReward");
    EXPECT_EQ(Won(0), nullptr);
    screen->rewardScreen = {};
    AllowError("has no pop-up");
    EXPECT_EQ(Won(0), nullptr);
}

} // namespace
} // namespace Mirrowen::Features::Testing
