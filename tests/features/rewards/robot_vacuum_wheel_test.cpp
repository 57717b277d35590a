// The robot vacuum's wheel: opening its scene once however quickly it is pressed, a load that fails leaves the screen
// clear and the vacuum answering, the first visit's free spin, and the reward screen's pictures and taps.
#include <gtest/gtest.h>

#include "core/scenes/supervisor_scene_loader.hpp"
#include "engine/device/preferences.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "extensions/extensions_fixture.hpp"
#include "features/rewards/robot_vacuum_wheel.hpp"
#include "features/rewards/screen_fade.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using Engine::TouchScript;

// Each test gets a clear black-out image of its own in `dark`, whose alpha tells whether the
// screen is dark, and a fade component that drives it.
struct VacuumTest : Extensions::Testing::ExtensionsTest {
    Engine::Image* dark = nullptr;

    VacuumTest() {
        // The first fade made stays the one that Find returns, so a leftover from an earlier test
        // would keep the fade built here from being used.
        FadeInOut::instance = {};
        auto& f = Make("Fade");
        dark = &f.Add<Engine::Image>();
        dark->color.a = 0;
        f.Add<FadeInOut>().img = Ref<Engine::Image>(dark);
        Engine::Preferences::App().DeleteKey("roombaFreeSpin");
    }
    // Preferences outlive the world, so the key goes both before and after a test; a recorded
    // visit would otherwise take the free spin from the next run.
    ~VacuumTest() override { Engine::Preferences::App().DeleteKey("roombaFreeSpin"); }

    // The button is added once the room is loaded and is returned before a frame has run, so a
    // test can still set its fields, as the failing load does with sceneName.
    template <class Button = RoombaRouletteButton>
    Button& Vacuum() {
        Room(R"(
- {name: Vacuum, use: toys/tappable, with: {picture: "emoji:🤖"}}
- {name: Scene loader, SupervisorSceneLoader: {}}
)");
        return Find("Vacuum").Add<Button>();
    }
    // Counts instead of answering yes or no, so a wheel opened twice shows up as 2; a scene still
    // loading adds 0.
    int Loaded(const std::string& name) const {
        int n = 0;
        for (const Engine::Scene* s : world.Scenes())
            n += s->IsLoaded() && s->Name() == name;
        return n;
    }
    // Down and up fall in separate frames, so a press takes two frames. It lands at the world's
    // origin, where the vacuum stands because the room gives it no position.
    void Press() {
        TouchScript::Down(1, Pixel({0, 0}));
        Frames(1);
        TouchScript::Up(1, Pixel({0, 0}));
        Frames(1);
    }
};

TEST_F(VacuumTest, TwoQuickPressesOpenTheWheelOnceBehindTheFade) {
    auto& vacuum = Vacuum();
    Frames(1);
    Press();
    EXPECT_FALSE(vacuum.CanBeClicked());
    // This press comes while the first one's load is still under way and the vacuum refuses
    // clicks, so the count below must stay 1.
    Press();
    RunFor(1.5f);
    EXPECT_EQ(Loaded(RoombaRouletteButton::_sceneName), 1);
    EXPECT_TRUE(vacuum.CanBeClicked());
    EXPECT_FLOAT_EQ(dark->color.a, 0);
    EXPECT_FALSE(FadeInOut::Find()->HoldsBannerHandle());
}

// A wheel that cannot be loaded must not leave the screen dark and the vacuum deaf.
TEST_F(VacuumTest, AFailedLoadClearsTheFadeAndTheVacuumAnswersAgain) {
    auto& vacuum = Vacuum<PrizeWheelButton>();
    vacuum.sceneName = "overlays/no_such_wheel";
    // The load is meant to fail and log this message.
    AllowError("Cannot load scene");
    Frames(1);
    Press();
    RunFor(1.5f);
    EXPECT_TRUE(vacuum.CanBeClicked());
    EXPECT_FLOAT_EQ(dark->color.a, 0);
}

TEST_F(VacuumTest, TheFirstVisitEverGivesOneSpin) {
    auto* spins = new CurrencyType();
    // The three visits add to one shared currency: the first takes it from 0 to 1, and the other
    // two must leave it there.
    for (int visit = 0; visit < 3; ++visit) {
        auto& o = Make("Spin " + std::to_string(visit));
        // Adding the component to an inactive object lets spinCurrency be set before activation
        // starts it.
        o.SetActive(false);
        o.Add<RoombaRouletteFirstFreeSpin>().spinCurrency = Ref<CurrencyType>(spins);
        o.SetActive(true);
    }
    EXPECT_EQ(spins->Amount(), 1);
}

struct VacuumRewardTest : Mirrowen::Testing::WorldTest {
    RoombaRewardSceen* screen = nullptr;
    Engine::Button* tap = nullptr;
    Engine::SceneObject* root = nullptr;

    // Leaves the root inactive so that SetReward can be called before the screen starts; a test
    // that needs it running activates the root itself.
    void Screen() {
        root = &Make("Screen");
        root->SetActive(false);
        screen = &root->Add<RoombaRewardSceen>();
        auto part = [&](const char* name) { return Ref<Engine::SceneObject>(&Make(name, root)); };
        screen->content = part("Content");
        screen->reward = part("Reward");
        screen->giftGo = part("Gift");
        screen->jackpotGo = part("Jackpot");
        screen->rewardParent = screen->jackpotGo;
        auto& picture = Make("Picture", root);
        picture.Add<Engine::RectTransform>();
        screen->rewardImage = Ref<Engine::Image>(&picture.Add<Engine::Image>());
        tap = &Make("Tap", root).Add<Engine::Button>();
        screen->rewardButton = Ref<Engine::Button>(tap);
    }
};

TEST_F(VacuumRewardTest, AJackpotOfThreePicturesNeedsThreeTapsAndThenGoes) {
    Screen();
    auto& pocketObject = Make("Pocket");
    auto& jackpot = pocketObject.Add<RouletteRoombaJackpotPocketType>();
    for (int i = 0; i < 3; ++i) {
        auto& picture = Make("Picture " + std::to_string(i));
        picture.SetActive(false);
        jackpot.rewardPrefabs.emplace_back(&picture);
    }
    screen->SetReward({}, Ref<RouletteRoombaJackpotPocketType>(&jackpot));
    root->SetActive(true);
    EXPECT_FALSE(screen->giftGo->ActiveSelf());
    RunFor(3);
    // The reference turns false once the screen is destroyed, while the plain pointer would
    // dangle, so it is checked before each round reads the screen.
    Ref<RoombaRewardSceen> alive(screen);
    // Shown() goes 1, 2, 3 with a tap between each; the third tap has no picture left to bring and
    // removes the screen.
    for (int shown = 1; shown <= 3; ++shown) {
        ASSERT_TRUE(alive);
        EXPECT_EQ(screen->Shown(), shown);
        RunFor(1);
        EXPECT_EQ(screen->Shown(), shown) << "a picture goes only on a tap";
        tap->OnClick.Raise();
        RunFor(1.2f);
    }
    EXPECT_FALSE(alive);
}

// The picture of 100 by 60 becomes 150 by 90 within SetReward itself, as no frame runs here. The
// root stays inactive, which is why ActiveSelf, an object's own flag, is checked.
TEST_F(VacuumRewardTest, AGiftShowsItsPictureAtOneAndAHalfTimesItsSize) {
    Screen();
    auto* sprite = Engine::Sprite::Create(Ref<Engine::Texture>(Engine::Texture::Create(100, 60)), {0, 0, 100, 60});
    screen->SetReward(Ref<Engine::Sprite>(sprite), {});
    EXPECT_TRUE(screen->giftGo->ActiveSelf());
    EXPECT_FALSE(screen->jackpotGo->ActiveSelf());
    const Vec2 size = screen->rewardImage->Owner().Get<Engine::RectTransform>()->SizeDelta();
    EXPECT_FLOAT_EQ(size.x, 150);
    EXPECT_FLOAT_EQ(size.y, 90);
}

} // namespace
} // namespace Mirrowen::Features::Testing
