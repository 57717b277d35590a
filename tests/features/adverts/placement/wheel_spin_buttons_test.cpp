/*
 * Checks which button a prize wheel offers for a given number of hearts and spins, network and
 * advert state, and how a wheel standing in a room opens the prize scene after a watched advert.
 * The first fixture loads a shipped scene, sets both currencies and presses buttons by name; the
 * second builds a small room and uses real taps. In both, a fake advert stays on screen until its
 * outcome is set, and frames must then run before the reward or refusal can be seen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/sprite_renderer.hpp"
#include "features/adverts/placement/placement_fixture.hpp"
#include "features/adverts/placement/wheel_spin_buttons.hpp"
#include "features/rewards/wheel_spin.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// The shipped prize wheel with its spin buttons.
class WheelSpinButtonsTest : public PlacementTest {
protected:
    void Wheel(int hearts, int spins, const std::string& scene = "overlays/prize_wheel") {
        std::ifstream in(ContentFolder() + "/" + scene + ".yaml");
        std::stringstream text;
        text << in.rdbuf();
        LoadScene(text.str(), scene + ".yaml");
        spin = Find("Spin").Get<RouletteSpinBehaviour>().Get();
        // Amounts are set after loading, since the currencies are reached through the loaded
        // wheel, and before the two frames in which the buttons settle on them.
        spin->heartCurrency->SetAmount(hearts);
        spin->rouletteCurrency->SetAmount(spins);
        Frames(2);
    }
    bool Shown(const std::string& button) { return Find("Wheel buttons/" + button).ActiveSelf(); }
    void Press(const std::string& button) {
        // Calls the click handler directly, so the button's place on the screen and whatever
        // covers it play no part.
        Find("Wheel buttons/" + button).Get<Engine::Button>()->WhenPointerClick({});
        Frames(1);
    }
    int Hearts() const { return spin->heartCurrency->Amount(); }
    int Spins() const { return spin->rouletteCurrency->Amount(); }

    // Null until Wheel has run, so Hearts and Spins may be called only after it.
    RouletteSpinBehaviour* spin = nullptr;
};

TEST_F(WheelSpinButtonsTest, AHundredHeartsBuyOneSpinAndNinetyNineShowANotice) {
    Wheel(100, 0);
    ASSERT_TRUE(Shown("Heart spin button"));
    Press("Heart spin button");
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Spins(), 1);
    EXPECT_TRUE(Shown("Spin button"));
    EXPECT_FALSE(Shown("Heart spin button"));

    spin->heartCurrency->SetAmount(99);
    // The heart button is hidden while a spin is held, so the purchase is called on its component.
    // With 99 hearts against a price of 100, nothing is taken and no spin is added.
    Find("Spin").Get<HeartCurrencyRouletteButton>()->BuySpinBehaviour();
    EXPECT_EQ(Hearts(), 99);
    EXPECT_EQ(Spins(), 1);
    EXPECT_TRUE(Shown("No advert notice"));
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Find("Spin").Get<HeartCurrencyRouletteButton>()->BuySpinBehaviour();
    EXPECT_TRUE(Shown("No internet notice"));
    // Long enough for both notices to have closed by themselves.
    RunFor(2.5f);
    EXPECT_FALSE(Shown("No advert notice"));
    EXPECT_FALSE(Shown("No internet notice"));
}

TEST_F(WheelSpinButtonsTest, AnAdvertSpinPaysOnlyWhenWatchedToTheEnd) {
    // Both units are the same fake class; they differ in the type name they report and in their
    // place in the list.
    auto mixed = std::make_shared<FakeRewarded>("Ads.Core.AdMobRewardedInterstitialAd");
    auto plain = std::make_shared<FakeRewarded>();
    InstallAds({mixed, plain});
    Wheel(0, 1);
    spin->StartSpinning();
    // Waits half a second beyond the rotation time, so the only spin is used up and the buttons
    // have changed.
    RunFor(spin->rouletteRotationTime + 0.5f);
    ASSERT_EQ(Spins(), 0);
    EXPECT_TRUE(Shown("Advert spin button")) << "no spin left, online";
    EXPECT_FALSE(Shown("Spin button"));

    Press("Advert spin button");
    EXPECT_EQ(mixed->shows, 1) << "the mixed kind first";
    Press("Advert spin button"); // while it plays
    // Adds both counters, so a second press that fell through to the plain advert would also be
    // caught.
    EXPECT_EQ(mixed->shows + plain->shows, 1);
    mixed->outcome = false;
    Frames(2);
    EXPECT_EQ(Spins(), 0);
    EXPECT_FALSE(Shown("Spin button"));

    // The mixed kind is gone by the next tap: the plain rewarded one stands in, and a watched one pays a spin.
    mixed->state = AdLoadState::None;
    // The mixed unit's state was assigned without raising LoadStateChanged, so the press itself
    // has to find that it can no longer be shown.
    Press("Advert spin button");
    EXPECT_EQ(plain->shows, 1);
    plain->outcome = true;
    Frames(2);
    EXPECT_EQ(Spins(), 1);
    EXPECT_TRUE(Shown("Spin button"));
    EXPECT_EQ(spin->triggeredBy, "rewarded_from_ad");

    // With nothing loaded the hearts button takes the advert button's place.
    plain->SetState(AdLoadState::None);
    EXPECT_FALSE(Shown("Advert spin button"));
    EXPECT_TRUE(Shown("Heart spin button"));
}

TEST_F(WheelSpinButtonsTest, AWheelOpenedWithNoTokenOffersTheAdvertSpinAtOnce) {
    InstallAds({std::make_shared<FakeRewarded>("Ads.Core.AdMobRewardedInterstitialAd")});
    Wheel(0, 0);
    EXPECT_TRUE(Shown("Advert spin button"));
    EXPECT_FALSE(Shown("Spin button"));
    Press("Advert spin button");
    // The unit was created inline, so it is fetched back from the registry; the unchecked cast
    // holds because InstallAds registered just this one FakeRewarded.
    std::static_pointer_cast<FakeRewarded>(Ads::Core::AdSystem::Instance().Get<Ads::Core::IRewardedAd>()[0])->outcome =
        true;
    Frames(2);
    for (const char* other : {"Advert spin button", "Heart spin button", "Grey spin button"})
        EXPECT_FALSE(Shown(other)) << other;
    EXPECT_TRUE(Shown("Spin button"));
}

TEST_F(WheelSpinButtonsTest, OfflineWithNoSpinLeftOnlyTheHeartsButtonShows) {
    Wheel(0, 1);
    // The connection drops after the wheel has opened, so the buttons must take the network into
    // account when the spin ends.
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    spin->StartSpinning();
    RunFor(spin->rouletteRotationTime + 0.5f);
    EXPECT_TRUE(Shown("Heart spin button"));
    for (const char* other : {"Spin button", "Advert spin button", "Grey spin button"})
        EXPECT_FALSE(Shown(other)) << other;
}

TEST_F(WheelSpinButtonsTest, TheRobotVacuumsWheelOfflineOffersHeartsAndOnlineAnAdvertAfterASpin) {
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    Wheel(150, 0, "overlays/RoombaRouletteScene");
    ASSERT_TRUE(Find("Spin").Get<UnlockSpinAds_Roomba>());
    EXPECT_TRUE(Shown("Heart spin button"));
    Press("Heart spin button");
    // The spin costs 100 of the 150 hearts.
    EXPECT_EQ(Hearts(), 50);
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    spin->StartSpinning();
    RunFor(spin->rouletteRotationTime + 0.5f);
    EXPECT_EQ(Spins(), 0);
    // This test installs no advert: the button is expected once the network is back and the bought
    // spin is used up.
    EXPECT_TRUE(Shown("Advert spin button"));
}

// A wheel standing in a room, opened by a watched advert after a short spin of its own picture.
class RoomWheelTest : public PlacementTest {
protected:
    // The notice starts inactive, so finding it active later means the wheel showed it.
    // `./Picture` is looked up under the wheel itself and `/No advert` from the scene's root.
    UnlockRouletteAds& RoomWheel() {
        LoadScene(R"(
- {name: Loader, SupervisorSceneLoader: {}}
- name: Room wheel
  use: toys/tappable
  with: {picture: art/rewards/wheel}
  UnlockRouletteAds: {openingSceneName: overlays/prize_wheel, staticRoulette: ./Picture, noAdPopup: /No advert}
- {name: No advert, active: false}
)");
        Frames(2);
        wheel = Find("Room wheel").Get<UnlockRouletteAds>().Get();
        return *wheel;
    }
    Color Colour() { return wheel->staticRoulette->GetColor(); }
    UnlockRouletteAds* wheel = nullptr;
};

TEST_F(RoomWheelTest, ATapWhileTheAdvertPlaysKeepsItsReward) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    RoomWheel();
    Tap({0, 0});
    EXPECT_TRUE(wheel->isWatching);
    Tap({0, 0});
    ad->outcome = true;
    Frames(2);
    EXPECT_TRUE(wheel->Running()) << "the watched advert still pays";
    // Zero alpha means the standing picture is hidden while the opening spin runs.
    EXPECT_EQ(Colour().a, 0);
    RunFor(1.6f);
    EXPECT_EQ(Colour(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(wheel->Running());
    // The room has no object called Spin, so finding one shows that the prize scene was opened.
    EXPECT_NO_THROW(Find("Spin")) << "the wheel's scene is open";
}

TEST_F(RoomWheelTest, AnAdvertClosedEarlyOpensNothingAndSaysSo) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    RoomWheel();
    Tap({0, 0});
    ad->outcome = false;
    Frames(2);
    EXPECT_FALSE(wheel->Running());
    EXPECT_TRUE(Find("No advert").ActiveSelf());
}

TEST_F(RoomWheelTest, ASecondTapDuringTheSpinCancelsTheFirstAndTheColourIsKept) {
    auto ad = Install(std::make_shared<FakeRewarded>());
    RoomWheel();
    // A tint other than white tells a restored colour apart from a reset to the default.
    wheel->staticRoulette->SetColor({1, 0.5f, 0.5f, 1});
    Tap({0, 0});
    ad->outcome = true;
    Frames(2);
    ASSERT_EQ(Colour().a, 0);
    Tap({0, 0}); // cancels the spin before its scene opens
    // ShowAsync clears the outcome when it finishes, so the second show needs its own.
    ad->outcome = true;
    Frames(2);
    RunFor(1.6f);
    // The second run starts while alpha is 0; had it saved that colour as the one to restore, the
    // picture would stay invisible.
    EXPECT_EQ(Colour(), (Color{1, 0.5f, 0.5f, 1})) << "not the clear colour of the cancelled run";
    EXPECT_EQ(ad->shows, 2);
}

} // namespace
} // namespace Mirrowen::Features::Testing
