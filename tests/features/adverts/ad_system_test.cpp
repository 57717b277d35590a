// The registry: units by priority, what raises RefreshState, and a start that skips what it cannot use.
#include <gtest/gtest.h>

#include "adverts_fixture.hpp"

namespace Mirrowen::Ads::Testing {
namespace {

using Core::AdLoadState;
using Core::AdSystem;
using Core::IRewardedAd;

// An installer that answers with its units after a frame, or fails.
struct Installer : Core::IInitializeAdSystem {
    // Static because the registry makes the installers itself, so a test has no instance to set up
    // or ask. A test fills units through Registry::Unit, Initialize starts the installer, and the
    // units arrive a frame later. The values outlive a test, so the Registry constructor resets
    // them.
    static inline int made = 0, started = 0;
    static inline bool fail = false;
    static inline Core::AdList units;
    Installer() { ++made; }
    Engine::Task<Core::AdList> InitializeAsync(Engine::CancellationToken cancel) override {
        ++started;
        // Initialize returns before the units exist, which is why the tests run frames before they
        // look. The wait also leaves the cancelling test a moment in which to cancel.
        co_await Engine::NextFrame();
        (void)cancel;
        if (fail)
            throw std::runtime_error("the network did not start");
        // The token is not consulted here, so after a cancel it is up to the registry to drop the
        // units.
        co_return units;
    }
};
// Shares Installer's counters, so starting it by mistake would raise started to 2 in the test that
// declares both.
struct Unwanted : Installer, Core::IValidateAdSystem {
    bool ShouldUse() override { return false; }
};
// The exception from the constructor must not leave Initialize: the registry logs its text and
// goes on to the next declaration.
struct Broken {
    Broken() { throw std::runtime_error("no way to make it"); }
};
struct NotAnInstaller {};

struct Registry : AdvertsTest {
    // Bound when the fixture is made. Tests that call SetInstance(nullptr) fetch the new instance
    // and leave this reference alone afterwards.
    AdSystem& ads = AdSystem::Instance();
    int refreshes = 0;
    Registry() {
        Installer::made = Installer::started = 0;
        Installer::fail = false;
        Installer::units.clear();
        ads.RefreshState.Add(nullptr, [this] { ++refreshes; });
    }
    // Call it before Initialize, as the installer hands over the list as it stands when it
    // answers. With Never as the next answer, the load state is left for the test to move through
    // Set.
    std::shared_ptr<FakeAd> Unit(std::string name) {
        auto ad = std::make_shared<FakeAd>();
        ad->name = std::move(name);
        ad->next = FakeAd::Answer::Never;
        Installer::units.push_back(ad);
        return ad;
    }
    static Core::AdSystemInitializerAttribute Network(std::string_view name) {
        return Core::AdSystemInitializerAttribute::Of<Installer>("Installer", name, 1);
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& ad : ads.Get<IRewardedAd>())
            names.emplace_back(ad->TypeName());
        return names;
    }
};

TEST_F(Registry, ServesTheLoadedUnitOfLowestPriorityAndFallsBackToTheNext) {
    auto a = Unit("a"), b = Unit("b"), c = Unit("c"), d = Unit("d");
    ads.Initialize({Network("admob")}, {});
    Frames(3);
    ASSERT_EQ(ads.Count(), 4u);
    ads.SetPriority(a, 2);
    ads.SetPriority(b, 1);
    ads.SetPriority(d, -1); // c stays unset: 0
    EXPECT_EQ(Order(), (std::vector<std::string>{"d", "c", "b", "a"}));

    std::shared_ptr<IRewardedAd> got;
    EXPECT_FALSE(ads.TryGetLoaded(got));
    EXPECT_EQ(got, nullptr);
    a->Set(AdLoadState::Loaded);
    b->Set(AdLoadState::Loaded);
    // In the order d, c, b, a the first two are not loaded and are passed over, so b with priority
    // 1 wins over a with 2.
    ASSERT_TRUE(ads.TryGetLoaded(got));
    EXPECT_EQ(got, b);
    b->Set(AdLoadState::None);
    ASSERT_TRUE(ads.TryGetLoaded(got));
    EXPECT_EQ(got, a);
    std::shared_ptr<Core::IBannerAd> banner;
    EXPECT_FALSE(ads.TryGetLoaded(banner)) << "no unit of that kind";
}

TEST_F(Registry, PrioritiesAlwaysRefreshAndSwitchesOnlyWhenTheyChange) {
    auto a = Unit("a");
    ads.Initialize({Network("admob")}, {});
    Frames(3);
    a->Set(AdLoadState::Loaded);
    // Counting starts here, leaving out refreshes from the start and from the load above. Two
    // priorities make 2, one real switch 3, the calls with null add nothing, and the last load
    // state makes 4.
    refreshes = 0;
    ads.SetPriority(a, 0);
    ads.SetPriority(a, 0);
    EXPECT_EQ(refreshes, 2) << "the same priority again still refreshes";
    ads.SetActive(a, false);
    ads.SetActive(a, false);
    EXPECT_EQ(refreshes, 3) << "a second identical switch raises nothing";
    std::shared_ptr<IRewardedAd> got;
    EXPECT_FALSE(ads.TryGetLoaded(got)) << "a switched-off unit is skipped";
    ads.SetActive(nullptr, true);
    ads.SetPriority(nullptr, 4);
    EXPECT_EQ(ads.GetPriority(nullptr), 0);
    EXPECT_EQ(refreshes, 3);
    a->Set(AdLoadState::None);
    EXPECT_EQ(refreshes, 4) << "every load state of a unit refreshes";
}

TEST_F(Registry, StartsOnceSkipsWhatItCannotUseAndSurvivesAFailingNetwork) {
    AllowError("Type Abstract passed to AdSystemInitializerAttribute should not be abstract!");
    AllowError("no way to make it");
    AllowError("Failed to create instance of Broken make sure it have a parameterless constructor.");
    AllowError("Type Plain passed to AdSystemInitializerAttribute does not inherit IInitializeAdSystem");
    Unit("a");
    // Filled in by hand with a name alone, unlike the others, which Of ties to a type that can be
    // made.
    Core::AdSystemInitializerAttribute abstract;
    abstract.Type = "Abstract";
    const std::vector<Core::AdSystemInitializerAttribute> declared{
        abstract,
        Core::AdSystemInitializerAttribute::Of<Broken>("Broken", "kidoz", 2),
        Core::AdSystemInitializerAttribute::Of<NotAnInstaller>("Plain", "mock", 3),
        Core::AdSystemInitializerAttribute::Of<Unwanted>("Unwanted", "super_awesome_ads", 4),
        Network("admob"),
    };
    int added = 0;
    ads.SubsystemAdded.Add(nullptr, [&] { ++added; });
    ads.Initialize(declared, {});
    // The same list again: started must still be 1 afterwards.
    ads.Initialize(declared, {});
    EXPECT_EQ(ads.InitState(), AdSystem::InitializeState::Initialized) << "set once the installers are started";
    Frames(3);
    EXPECT_EQ(Installer::started, 1) << "the unwanted network is made but never started, and nothing twice";
    EXPECT_EQ(added, 1);
    EXPECT_EQ(ads.Count(), 1u);
    EXPECT_EQ(ads.Get<IRewardedAd>().front()->NetworkName(), "admob");
    EXPECT_EQ(Core::LoadAdSystem::Loaders().size(), 1u) << "each registered unit has its loader";
}

TEST_F(Registry, AFailedOrCancelledStartAddsNothing) {
    AllowError("admob did not start: the network did not start");
    Unit("a");
    int added = 0;
    ads.SubsystemAdded.Add(nullptr, [&] { ++added; });
    Installer::fail = true;
    ads.Initialize({Network("admob")}, {});
    Frames(3);
    // The state was set when the installer was started, so a network that fails a frame later does
    // not take it back.
    EXPECT_EQ(ads.InitState(), AdSystem::InitializeState::Initialized);
    EXPECT_EQ(added, 0);

    // A registry starts only once, so the cancelled start needs a new one. The count in added runs
    // on and must still be 0.
    AdSystem::SetInstance(nullptr);
    AdSystem& fresh = AdSystem::Instance();
    fresh.SubsystemAdded.Add(nullptr, [&] { ++added; });
    Installer::fail = false;
    Engine::CancellationSource cancel;
    fresh.Initialize({Network("admob")}, cancel.Token());
    // Cancelled before any frame has run, while the installer still waits for its own.
    cancel.Cancel();
    Frames(3);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(fresh.Count(), 0u);
}

TEST_F(Registry, NothingDeclaredOrNothingUsableMeansNoSdks) {
    AllowError("Could not find AdSystemInitializerAttribute");
    ads.Initialize({}, {});
    EXPECT_EQ(ads.InitState(), AdSystem::InitializeState::NoSdks);
    AdSystem::SetInstance(nullptr);
    AllowError("No valid ad systems!");
    // Here a network is declared but refuses to be used. That logs a different error from the
    // empty list, yet ends in the same state.
    AdSystem::Instance().Initialize({Core::AdSystemInitializerAttribute::Of<Unwanted>("Unwanted", "kidoz", 1)}, {});
    EXPECT_EQ(AdSystem::Instance().InitState(), AdSystem::InitializeState::NoSdks);
}

} // namespace
} // namespace Mirrowen::Ads::Testing
