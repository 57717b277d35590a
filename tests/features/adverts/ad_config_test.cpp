// The networks' configurations: what ships (no keys), what this machine adds, the network list and its switch-offs,
// and the second network's mediation flags.
#include <gtest/gtest.h>

#include "adverts_fixture.hpp"
#include "engine/scene/assets.hpp"
#include "features/adverts/ad_config.hpp"
#include "features/adverts/ad_system_initializer.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Config::AdNetworkInfo;
using Config::AdNetworks;

// Loads the networks' configurations through the asset system and compares their values, then
// checks network lists and mediation flags built in the tests. Load turns an asynchronous load
// into a plain call by running frames. Tests that load finish with UnloadAll, and the first also
// unloads before it changes the local settings, so its later loads start anew. The network list is
// tried on the shared AdSystem, filled by a small installer.
struct Configuration : AdvertsTest {
    // Gives the load two frames to finish. If it has not finished by then the result is still
    // null, so callers assert the pointers before they use them.
    template <class T>
    T* Load() {
        T* loaded = nullptr;
        // The coroutine writes through a reference to the local above, which stays alive during
        // the frames that follow.
        auto load = [](T*& out) -> Engine::Task<void> { out = co_await T::LoadAsync(); };
        auto task = load(loaded);
        Frames(2);
        return loaded;
    }
};

TEST_F(Configuration, NoKeyShipsAndThoseOfThisMachineAreTaken) {
    auto* admob = Load<Config::AdMobAdsConfig>();
    auto* kidoz = Load<Config::KidozAdsConfig>();
    auto* ironsource = Load<Config::IronSourceAdsConfig>();
    ASSERT_TRUE(admob && kidoz && ironsource);
    EXPECT_EQ(admob->Key().Rewarded(), "");
    EXPECT_EQ(kidoz->SecurityToken(), "");
    EXPECT_EQ(kidoz->DeveloperId(), "");
    EXPECT_EQ(ironsource->Key(), "");
    // The pointers taken above are not used past this point: kidoz and ironsource are assigned
    // again below.
    Engine::Assets::UnloadAll();

    // Keys are given for two networks only. The value under androidKey is the one Key() has to
    // answer with in this run.
    SetLocalAdvertSettings(R"({"keys": {"kidoz": {"securityToken": "t0ken", "developerId": "42"},
                                        "ironsource": {"androidKey": "a-key"}}})");
    kidoz = Load<Config::KidozAdsConfig>();
    ironsource = Load<Config::IronSourceAdsConfig>();
    ASSERT_TRUE(kidoz && ironsource);
    EXPECT_EQ(kidoz->SecurityToken(), "t0ken");
    EXPECT_EQ(kidoz->DeveloperId(), "42");
    EXPECT_EQ(ironsource->Key(), "a-key");
    EXPECT_TRUE(kidoz->EnableRewarded());
    Engine::Assets::UnloadAll();
}

// The layout keeps a strip at the top of the screen for the banner, whichever network gives it.
TEST_F(Configuration, EveryShippedBannerSitsAtTheTopCentre) {
    auto* admob = Load<Config::AdMobAdsConfig>();
    auto* ironsource = Load<Config::IronSourceAdsConfig>();
    auto* kidoz = Load<Config::KidozAdsConfig>();
    auto* superawesome = Load<Config::SaAdsConfig>();
    ASSERT_TRUE(admob && ironsource && kidoz && superawesome);
    EXPECT_EQ(admob->BannerAdPosition(), 0);
    EXPECT_EQ(ironsource->BannerPosition(), Config::IronSourceAdsConfig::BannerPositions::TopCenter);
    EXPECT_EQ(kidoz->BannerPosition(), 0);
    EXPECT_EQ(superawesome->_bannerConfig.Position(), 0);
    Engine::Assets::UnloadAll();
}

TEST_F(Configuration, ANetworkListFindsNamesExactlyAndSwitchesOffWhatItDoesNotEnable) {
    // An entry reads priority, network, enabled. Here admob is listed but off, while kidoz,
    // installed below, is not listed.
    const AdNetworks list{{{3, "admob", false}, {1, "ironsource", true}}};
    EXPECT_NE(list.GetNetworkInfo("admob"), nullptr);
    EXPECT_EQ(list.GetNetworkInfo("AdMob"), nullptr);
    EXPECT_TRUE(list.Initialized());
    EXPECT_FALSE(AdNetworks{}.Initialized());

    Core::AdSystem& ads = Core::AdSystem::Instance();
    // Both declarations below use this one installer, so the network name that tells the two units
    // apart has to come from the attribute.
    struct Installer : Core::IInitializeAdSystem {
        Engine::Task<Core::AdList> InitializeAsync(Engine::CancellationToken) override {
            co_return Core::AdList{std::make_shared<FakeAd>()};
        }
    };
    ads.Initialize({Core::AdSystemInitializerAttribute::Of<Installer>("A", "admob", 1),
                    Core::AdSystemInitializerAttribute::Of<Installer>("B", "kidoz", 2)},
                   {});
    Frames(2);
    ASSERT_EQ(ads.Count(), 2u);
    list.ApplyTo(ads);
    for (const auto& ad : ads.Get()) {
        EXPECT_FALSE(ad->Enabled()) << ad->NetworkName() << ": off in the list, or missing from it";
        // The priority is taken even from an entry that is switched off: admob gets its 3, while
        // the unlisted kidoz is at 0.
        EXPECT_EQ(ads.GetPriority(ad.get()), ad->NetworkName() == "admob" ? 3 : 0);
    }
    AdNetworks{{{1, "admob", true}}}.ApplyTo(ads);
    EXPECT_FALSE(ads.Get().front()->Enabled()) << "the list never switches a unit on";
}

TEST_F(Configuration, AMediationFlagWithoutValueSendsTheChildDirectedFlag) {
    Config::IronSourceMediationNetwork network("partner");
    // This flag has no value of its own and gets "true" or "false" from childDirected at
    // Integrate. The next one carries "yes" and goes out the same in both rounds.
    network.AddFlag("meta", "is_child_directed", "");
    network.AddFlag("meta", "do_not_sell", "yes");
    for (const bool childDirected : {true, false}) {
        std::vector<std::pair<std::string, std::string>> sent;
        Config::IronSourceMediationNetworkIntegrationHelper({network}).Integrate(
            childDirected, [&](const std::string& k, const std::string& v) { sent.emplace_back(k, v); });
        // Comparing the whole vector also checks that the flags go out in the order they were
        // added and that nothing else is sent.
        EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{
                            {"is_child_directed", childDirected ? "true" : "false"}, {"do_not_sell", "yes"}}));
    }
}

TEST_F(Configuration, ARemotePriorityListOverwritesOnlyWhatItNamesAndRefusesWhatIsNoList) {
    Core::ScriptableAdNetworks list;
    list.info = {{1, "admob", true}};
    EXPECT_TRUE(list.Overwrite(R"({"other": 1})"));
    EXPECT_EQ(list.info.size(), 1u) << "no \"info\": nothing changes";
    AllowError("advert priorities: the remote value is not a JSON object");
    AllowError("advert priorities: \"info\" is not a list");
    EXPECT_FALSE(list.Overwrite("not json"));
    EXPECT_FALSE(list.Overwrite(R"({"info": 3})"));
    // The entry from before both refusals is still there: a refused value leaves the list as it
    // was.
    EXPECT_EQ(list.info.front().network, "admob");
    // This admob entry does not mention enabled and comes out false, although the entry it
    // replaces was true. The list is therefore taken over whole, not merged network by network.
    EXPECT_TRUE(list.Overwrite(
        R"({"info": [{"priority": 3, "network": "admob"}, {"priority": 1, "network": "ironsource", "enabled": true}]})"));
    ASSERT_EQ(list.info.size(), 2u);
    EXPECT_EQ(list.info[1].priority, 1);
    EXPECT_FALSE(list.info[0].enabled);
}

} // namespace
} // namespace Mirrowen::Ads::Testing
