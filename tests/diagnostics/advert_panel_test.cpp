#include <gtest/gtest.h>

#include "core/runtime/mw_game_manager.hpp"
#include "diagnostics/advert_panel.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/log/log.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/basic_ad.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

using Ads::Core::AdLoadState;
using Ads::Core::AdSystem;

// A unit of one kind whose advert stays on screen until the test closes it.
template <class Kind>
class HeldAd : public Ads::Core::BasicAd<Kind> {
public:
    std::string name;
    int shows = 0;
    bool closed = false;
    bool fails = false;
    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken) override { co_return this->LoadState(); }
    Engine::Task<bool> ShowAsync() override {
        ++shows;
        closed = false;
        while (!closed)
            co_await Engine::NextFrame();
        if (fails)
            throw std::runtime_error("the advert broke");
        co_return true;
    }
    std::string_view TypeName() const override { return name; }
    void Set(AdLoadState state) { this->SetLoadStateNow(state); }
};
using Rewarded = HeldAd<Ads::Core::IRewardedAd>;
using Interstitial = HeldAd<Ads::Core::IInterstitialAd>;
class Banner : public Ads::Core::BasicAd<Ads::Core::IBannerAd> {
public:
    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken) override { co_return LoadState(); }
    bool Show() override { return false; }
    void Hide() override {}
    bool IsVisible() const override { return false; }
    std::int32_t SizeInPixels() const override { return 50; }
    std::string_view TypeName() const override { return "Banner"; }
};

struct Installer : Ads::Core::IInitializeAdSystem {
    static inline Ads::Core::AdList units;
    Engine::Task<Ads::Core::AdList> InitializeAsync(Engine::CancellationToken) override { co_return units; }
};

class AdvertPanelTest : public DiagnosticsTest {
protected:
    AdvertPanelTest() {
        AdSystem::SetInstance(nullptr);
        rewarded->name = "Rewarded";
        interstitial->name = "Interstitial";
        Installer::units = {banner, interstitial, rewarded};
        AdSystem::Instance().Initialize(
            {Ads::Core::AdSystemInitializerAttribute::Of<Installer>("Installer", "mock", 1)}, {});
        // A game manager without the game's settings keeps its sharing off; only its focus handling is wanted here.
        AllowError("sharing stays off");
        InstallShared();
        LoadScene(R"(
- {name: Game, MWGameManager: {}}
- name: Panel
  AutoTestAdsPanel: {_spawnLocation: ./Rows, _adsPrefabs: /Row}
  children: [{name: Rows}]
- name: Row
  active: false
  AutoTestAdsButton: {name: ./Name, button: ./Button, buttonText: ./Button/Text}
  children:
    - {name: Name, Text: {}}
    - {name: Button, Button: {}, children: [{name: Text, Text: {}}]}
)");
        Frames(2);
        panel = Find("Panel").Get<AutoTestAdsPanel>().Get();
    }
    ~AdvertPanelTest() override {
        Installer::units.clear();
        AdSystem::SetInstance(nullptr);
    }
    bool Pressable(const char* row) {
        return Find(std::string("Panel/Rows/") + row + "/Button").Get<Engine::Button>()->interactable;
    }
    bool Listening() { return Core::MWGameManager::Instance()->listenToFocusUnfocus; }

    std::shared_ptr<Rewarded> rewarded = std::make_shared<Rewarded>();
    std::shared_ptr<Interstitial> interstitial = std::make_shared<Interstitial>();
    std::shared_ptr<Banner> banner = std::make_shared<Banner>();
    AutoTestAdsPanel* panel = nullptr;
};

// The panel starts with the toggle row alone, which flips between OFF and ON.
TEST_F(AdvertPanelTest, TheInstantRewardsToggleFlips) {
    ASSERT_EQ(panel->Rows().size(), 0u);
    EXPECT_EQ(TextOf("Panel/Rows/Instant Rewards/Name"), "Instant Rewards");
    EXPECT_EQ(TextOf("Panel/Rows/Instant Rewards/Button/Text"), "OFF");
    Click("Panel/Rows/Instant Rewards/Button");
    EXPECT_TRUE(panel->InstantAds());
    EXPECT_EQ(TextOf("Panel/Rows/Instant Rewards/Button/Text"), "ON");
    Click("Panel/Rows/Instant Rewards/Button");
    EXPECT_FALSE(panel->InstantAds());
    EXPECT_EQ(TextOf("Panel/Rows/Instant Rewards/Button/Text"), "OFF");
}

// Every unit but the banner gets a row, which can be pressed exactly while the refresh finds its unit loaded; the
// loaded-only set takes the first loaded interstitial and rewarded unit.
TEST_F(AdvertPanelTest, AUnitsButtonWorksOnlyWhileItsAdvertIsLoaded) {
    panel->CreateAllButtons();
    ASSERT_EQ(panel->Rows().size(), 2u);
    EXPECT_EQ(TextOf("Panel/Rows/Rewarded/Button/Text"), "Watch ad");
    EXPECT_FALSE(Exists("Panel/Rows/Banner"));
    EXPECT_FALSE(Pressable("Rewarded"));
    rewarded->Set(AdLoadState::Loaded);
    EXPECT_TRUE(Pressable("Rewarded"));
    EXPECT_FALSE(Pressable("Interstitial"));
    rewarded->Set(AdLoadState::Loading);
    EXPECT_FALSE(Pressable("Rewarded"));

    interstitial->Set(AdLoadState::Loaded);
    panel->CreateAdsButtons();
    EXPECT_EQ(panel->Rows().size(), 3u);
    EXPECT_FALSE(panel->Rows().back()->Get<AutoTestAdsButton>()->button->interactable);
    // The overlay's list button makes the rows of units loaded already pressable at once.
    panel->ListUnits();
    ASSERT_EQ(panel->Rows().size(), 5u);
    for (const Ref<Engine::SceneObject>& row : panel->Rows()) {
        const auto& entry = *row->Get<AutoTestAdsButton>();
        EXPECT_EQ(entry.button->interactable, entry.ad == interstitial);
    }
}

// Two quick presses show one advert; while it shows the game ignores focus changes, and afterwards the button shows
// again, also after an advert that broke.
TEST_F(AdvertPanelTest, OneAdvertAtATimeWithTheFocusHandlingOff) {
    panel->CreateAllButtons();
    rewarded->Set(AdLoadState::Loaded);
    Click("Panel/Rows/Rewarded/Button");
    Click("Panel/Rows/Rewarded/Button");
    EXPECT_EQ(rewarded->shows, 1);
    EXPECT_TRUE(panel->Watching());
    EXPECT_FALSE(Listening());
    rewarded->closed = true;
    Frames(2);
    EXPECT_FALSE(panel->Watching());
    EXPECT_TRUE(Listening());

    rewarded->fails = true;
    Click("Panel/Rows/Rewarded/Button");
    EXPECT_FALSE(Listening());
    rewarded->closed = true;
    Frames(2);
    EXPECT_EQ(rewarded->shows, 2);
    EXPECT_TRUE(Listening());
    EXPECT_FALSE(panel->Watching());
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
