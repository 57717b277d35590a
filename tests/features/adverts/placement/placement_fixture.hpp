// A room of the game with its camera and managers, real touches, unlock tags and currencies written on the spot,
// the sound and pool managers awake, and advert units whose outcome the test decides.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/scene/assets.hpp"
#include "extensions/things_fixture.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/load_ad_system.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "testing/data_assets.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features::Testing {

using Ads::Core::AdLoadState;

// An advert unit whose load and show the test decides: a show stays on screen until `outcome` is set.
template <class Interface>
class FakeAd : public Interface {
public:
    explicit FakeAd(std::string type = "Test.FakeAd") : type_(std::move(type)) {}
    bool enabled = true;
    AdLoadState state = AdLoadState::Loaded;
    std::optional<bool> outcome;
    bool consumed = false; // a shown advert is gone until it loads again
    int shows = 0;

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool e) override { enabled = e; }
    AdLoadState LoadState() const override { return state; }
    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken) override { co_return state; }
    bool CanBeDisplayed() const override { return enabled && state == AdLoadState::Loaded; }
    std::string_view TypeName() const override { return type_; }
    void SetState(AdLoadState s) {
        state = s;
        this->LoadStateChanged.Raise(s);
    }
    Engine::Task<bool> ShowAsync() {
        ++shows;
        while (!outcome)
            co_await Engine::NextFrame();
        const bool result = *outcome;
        outcome.reset();
        if (consumed)
            SetState(AdLoadState::None);
        co_return result;
    }

private:
    std::string type_;
};

class FakeRewarded : public FakeAd<Ads::Core::IRewardedAd> {
public:
    using FakeAd::FakeAd;
    Engine::Task<bool> ShowAsync() override { return FakeAd::ShowAsync(); }
};
class FakeInterstitial : public FakeAd<Ads::Core::IInterstitialAd> {
public:
    using FakeAd::FakeAd;
    Engine::Task<bool> ShowAsync() override { return FakeAd::ShowAsync(); }
};
class FakeBanner : public FakeAd<Ads::Core::IBannerAd> {
public:
    bool visible = false;
    bool Show() override {
        visible = true;
        return true;
    }
    void Hide() override { visible = false; }
    bool IsVisible() const override { return visible; }
    std::int32_t SizeInPixels() const override { return 90; }
};

class FakeInstaller : public Ads::Core::IInitializeAdSystem {
public:
    static inline Ads::Core::AdList units;
    Engine::Task<Ads::Core::AdList> InitializeAsync(Engine::CancellationToken) override { co_return units; }
};

class PlacementTest : public Extensions::Testing::ThingsTest {
protected:
    PlacementTest() {
        Engine::Folders::SetDataFolder(scratch / "data");
        Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    }
    ~PlacementTest() override {
        Ads::Core::AdSystem::SetInstance(nullptr);
        Ads::Core::LoadAdSystem::ForgetLoaders();
        FakeInstaller::units.clear();
        Engine::Assets::UnloadAll();
        Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
        Engine::App::SetEditor(false);
        Engine::App::SetDebugBuild(std::nullopt);
        Engine::Folders::SetDataFolder({});
    }

    // A data asset file in the test's own content folder, loaded as the game loads one.
    template <class T>
    T& Asset(const std::string& name, const std::string& yaml) {
        return Mirrowen::Testing::WriteDataAsset<T>(scratch / "content", name, yaml);
    }
    // A fresh advert registry holding these units.
    void InstallAds(Ads::Core::AdList units) {
        Ads::Core::AdSystem::SetInstance(nullptr);
        FakeInstaller::units = std::move(units);
        Ads::Core::AdSystem::Instance().Initialize(
            {Ads::Core::AdSystemInitializerAttribute::Of<FakeInstaller>("FakeInstaller", "mock", 0)}, {});
    }
    template <class T>
    std::shared_ptr<T> Install(std::shared_ptr<T> unit) {
        InstallAds({unit});
        return unit;
    }

    ObjectUniqueTag& Tag(const std::string& guid) {
        return Asset<ObjectUniqueTag>("tags/" + guid, "ObjectUniqueTag: {_GUID: \"" + guid + "\"}");
    }
    CurrencyType& Currency(const std::string& name, int amount) {
        std::string guid = name;
        guid.resize(32, '0');
        CurrencyType& c = Asset<CurrencyType>("currencies/" + name, "CurrencyType: {_GUID: \"" + guid + "\"}");
        c.SetAmount(amount);
        return c;
    }

    Mirrowen::Testing::ScratchFolder scratch{"mw-placement"};
};

} // namespace Mirrowen::Features::Testing
