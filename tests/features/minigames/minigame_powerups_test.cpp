// A power-up with none owned: offered for a rewarded advert while the device is online, for its price in hearts when
// it is not, grey when neither can be had; and one power-up of a game on at a time.
#include <gtest/gtest.h>

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/adverts_fixture.hpp"
#include "features/minigames/bug_finder/bug_finder_powerups.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/rewards/gift_trip.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Runs the power-up buttons of the shipped bug_finder scene through owning, buying, watching an
// advert and switching off. The fixture opens the game, hides the screens shown at its start so
// that taps reach the buttons, and records what the compass grants and charges. The tests then set
// the network, the amount owned and the hearts, and call UpdateCounter so that the button redraws
// from them. The network kind is state shared by the whole device, so the destructor sets it back
// to LocalArea for the tests that follow.
struct PowerUps : MinigameTest {
    MinigameController* game = nullptr;
    MinigamePowerups* compass = nullptr;
    MinigamePowerups* magnifier = nullptr;
    CurrencyType* hearts = nullptr;
    std::vector<std::string> obtained;
    std::vector<int> charged;

    PowerUps() {
        game = &Open("overlays/bug_finder");
        for (const Ref<Engine::SceneObject>& s : game->ShownScreens())
            game->HideScreen(s);
        Frames(1);
        compass = Find("Game screen/Power-ups/Compass").Get<Powerup_Compass>().Get();
        magnifier = Find("Game screen/Power-ups/Bug magnifier").Get<Powerup_Magnifying_Bugs>().Get();
        hearts = compass->priceCurrency.Get();
        compass->OnPowerUpUnlocked.Add(
            nullptr, [this](const std::string& name, const std::string& how) { obtained.push_back(name + " " + how); });
        compass->CurrencyChanged.Add(nullptr, [this](Ref<CurrencyType>, int amount) { charged.push_back(amount); });
    }
    ~PowerUps() override { Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea); }
    bool Shown(const char* part) { return Find(std::string("Game screen/Power-ups/Compass/") + part).ActiveSelf(); }
    void Press(MinigamePowerups& p) { TapWidget(p.PowerUpButton->Owner()); }
};

TEST_F(PowerUps, TheOfferFollowsWhatIsOwnedTheNetworkAndTheHearts) {
    struct Case {
        int owned, hearts;
        bool online;
        bool badge, advert, price, grey;
    };
    // The rows follow the order of choice. Two owned show the badge, even offline with no hearts;
    // none owned shows the advert when online; offline, 50 hearts just reach the price and 49
    // leave the button grey.
    for (const Case& c :
         {Case{2, 0, false, true, false, false, false}, Case{0, 0, true, false, true, false, false},
          Case{0, 50, false, false, false, true, false}, Case{0, 49, false, false, false, false, true}}) {
        Engine::Device::SetNetwork(c.online ? Engine::NetworkKind::LocalArea : Engine::NetworkKind::None);
        compass->powerupCurrency->SetAmount(c.owned);
        hearts->SetAmount(c.hearts);
        compass->UpdateCounter();
        EXPECT_EQ(Shown("Count"), c.badge) << c.owned << c.hearts << c.online;
        // ActiveSelf tells of an object's own switch and not its parent's, so the part and the
        // Offer around it are both asked.
        EXPECT_EQ(Shown("Offer/Advert") && Shown("Offer"), c.advert) << c.owned << c.hearts << c.online;
        EXPECT_EQ(Shown("Offer/Price") && Shown("Offer"), c.price) << c.owned << c.hearts << c.online;
        EXPECT_EQ(Shown("Grey"), c.grey) << c.owned << c.hearts << c.online;
    }
}

TEST_F(PowerUps, OfflineTheHeartsBuyOneWhichGoesOnAtOnce) {
    Engine::Device::SetNetwork(Engine::NetworkKind::None);
    hearts->SetAmount(80);
    compass->UpdateCounter();
    ASSERT_TRUE(Shown("Offer/Price"));
    Press(*compass);
    // The price is 50: 80 hearts become 30, and the listener hears the charge as a negative
    // amount.
    EXPECT_EQ(hearts->Amount(), 30);
    EXPECT_EQ(charged, std::vector<int>{-50});
    ASSERT_EQ(obtained.size(), 1u);
    EXPECT_EQ(obtained[0], "compass purchased_by_hearts") << "named by the currencies' names in lower case";
    EXPECT_TRUE(compass->IsOn());
    EXPECT_EQ(compass->Owned(), 0) << "bought and used";

    // With too few hearts left the button is grey and a press only tells that there is no internet.
    compass->Deactivate();
    // The 30 hearts left are below the price of 50 and nothing is owned, so switching off must
    // bring up the grey state without a call to UpdateCounter from here.
    EXPECT_TRUE(Shown("Grey"));
    Press(*compass);
    EXPECT_TRUE(Find("Game screen/No internet").ActiveSelf());
    EXPECT_FALSE(compass->IsOn());
    EXPECT_EQ(hearts->Amount(), 30);
}

// Being online is enough for the advert to be offered; whether one is loaded comes out at the
// press. The button then turns grey, and neither the power-up nor a grant may follow.
TEST_F(PowerUps, OnlineWithoutALoadedAdvertTheButtonGreysAndNothingIsGiven) {
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    compass->UpdateCounter();
    EXPECT_TRUE(Shown("Offer/Advert"));
    Press(*compass);
    Frames(2);
    EXPECT_TRUE(Shown("Grey"));
    EXPECT_FALSE(compass->IsOn());
    EXPECT_TRUE(obtained.empty());
}

// A network whose one rewarded unit is loaded from the start.
struct OneAdvert : Ads::Core::IInitializeAdSystem {
    // The ad system is handed the type and not an object, so the test passes its units in through
    // this static list. It outlives the test and has to be emptied at its end.
    static inline Ads::Core::AdList units;
    Engine::Task<Ads::Core::AdList> InitializeAsync(Engine::CancellationToken) override {
        // Finishes a frame late, as a real network would not answer at once; the test therefore
        // runs a few frames after Initialize before it presses.
        co_await Engine::NextFrame();
        co_return units;
    }
};

TEST_F(PowerUps, OnlineAWatchedAdvertGivesOneAndSwitchesItOn) {
    // Drops the ad system left by earlier code, so that Initialize below starts a fresh one with
    // OneAdvert as its sole network.
    Ads::Core::AdSystem::SetInstance(nullptr);
    auto ad = std::make_shared<Ads::Testing::FakeAd>();
    ad->Set(Ads::Core::AdLoadState::Loaded);
    OneAdvert::units = {ad};
    Ads::Core::AdSystem::Instance().Initialize(
        {Ads::Core::AdSystemInitializerAttribute::Of<OneAdvert>("OneAdvert", "admob", 1)}, {});
    Frames(3);
    Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    compass->UpdateCounter();
    Press(*compass);
    RunFor(0.2f);
    EXPECT_TRUE(compass->IsOn());
    EXPECT_EQ(compass->Owned(), 0) << "given one and used it";
    EXPECT_EQ(obtained, std::vector<std::string>{"compass rewarded_from_ad"});
    // The watching flag must fall once the reward is given, or the button would still count as
    // busy with an advert.
    EXPECT_FALSE(compass->isWatching);
    // Both the static list and the ad system would carry the loaded advert into later tests, such
    // as the one that expects none.
    OneAdvert::units.clear();
    Ads::Core::AdSystem::SetInstance(nullptr);
}

// Switching on takes one from the amount owned: the compass goes from 2 to 1, and a second press
// while it is on leaves the 1. Pressing the magnifier switches the compass off through the game's
// activePowerup. The cross ends the magnifier early, and its count stays at 0 because the one
// spent is not returned.
TEST_F(PowerUps, OnePowerUpIsOnAtATimeAndItsCrossGivesNothingBack) {
    compass->powerupCurrency->SetAmount(2);
    magnifier->powerupCurrency->SetAmount(1);
    compass->UpdateCounter();
    magnifier->UpdateCounter();
    Press(*compass);
    EXPECT_TRUE(compass->IsOn());
    EXPECT_EQ(Find("Game screen/Power-ups/Compass/Count/Number").Get<Engine::Text>()->text, "1");
    Press(*compass);
    EXPECT_EQ(compass->Owned(), 1) << "pressing it while on does nothing";

    Press(*magnifier);
    EXPECT_FALSE(compass->IsOn());
    EXPECT_TRUE(magnifier->IsOn());
    EXPECT_EQ(game->activePowerup.Get(), magnifier);
    EXPECT_FALSE(Find("Game screen/Power-ups/Compass/Off").ActiveSelf());

    TapWidget(magnifier->XButton->Owner());
    EXPECT_FALSE(magnifier->IsOn());
    EXPECT_FALSE(game->activePowerup);
    EXPECT_EQ(magnifier->Owned(), 0);
}

} // namespace
} // namespace Mirrowen::Features::Testing
