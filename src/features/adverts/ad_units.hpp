// The advert units every network offers, and the installer that starts a network and hands its units over.
//
// A unit is one loadable advert of one kind (banner, interstitial, rewarded). Units are plain objects of the main
// thread: their events are raised there, whatever thread the network's own notifications came from. They are held
// by shared pointers and live for the rest of the run once registered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Ads::Core {

enum class AdLoadState : std::int32_t { None = 0, Loading = 1, Loaded = 2, FailedToLoad = 3, LoadCanceled = 4 };
enum class AdShowState : std::int32_t {
    Shown = 0,
    Waiting = 1,
    Opening = 2,
    Showing = 3,
    Closed = 4,
    FailedToShow = 5
};
enum class BannerPosition : std::int32_t { TOP = 1, BOTTOM = 2 };

std::string_view ToString(AdLoadState state);
std::string_view ToString(AdShowState state);

// The networks' names, compared exactly.
namespace AdNetworkNames {
inline constexpr std::string_view AdMob = "admob";
inline constexpr std::string_view IronSource = "ironsource";
inline constexpr std::string_view Kidoz = "kidoz";
inline constexpr std::string_view SuperAwesomeAds = "super_awesome_ads";
inline constexpr std::string_view Huawei = "huawei";
inline constexpr std::string_view CrazyGames = "crazy_games";
inline constexpr std::string_view Mock = "mock";
} // namespace AdNetworkNames

class IAd {
protected:
    // The flag and load state of the units that keep them here, beside the address of the class table.
    bool enabled_ = true;
    AdLoadState loadState_ = AdLoadState::None;
    // Set by the units whose LoadState is loadState_, which they write through StoreLoadState alone.
    bool stateKeptHere_ = false;
    void StoreLoadState(AdLoadState state) {
        loadState_ = state;
        if (mirror_ >= 0)
            mirrored_[static_cast<std::size_t>(mirror_)] = state;
    }

public:
    virtual ~IAd();

    // A unit that keeps its load state here can have it followed, from now on, in one table for every unit so
    // followed: the place in it, or -1 for a unit that keeps its state otherwise. A unit's loader looks at its state
    // each frame, and the table holds every loader's on a line, where a look at each unit would read a line of it and
    // one of its class.
    int MirrorLoadState();
    static const std::vector<AdLoadState>& MirroredStates() { return mirrored_; }

    Engine::Event<bool> EnabledStateChanged;     // the new flag
    Engine::Event<AdLoadState> LoadStateChanged; // the new state

    // A disabled unit is never displayable and is not loaded.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual AdLoadState LoadState() const = 0;
    // Loads one advert; finishes with the state reached (normally Loaded or FailedToLoad). Cancelling ends it with
    // TaskCancelled.
    virtual Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) = 0;
    // Loaded and enabled (and whatever more the network asks).
    virtual bool CanBeDisplayed() const = 0;
    const std::string& NetworkName() const { return networkName_; }
    void SetNetworkName(std::string name) { networkName_ = std::move(name); }

    // How the log names the unit: its class and network.
    virtual std::string Describe() const;
    // The class name, namespace included, as "Ads.Core.AdMobBannerAd".
    virtual std::string_view TypeName() const = 0;

private:
    std::string networkName_;
    int mirror_ = -1;
    static inline std::vector<AdLoadState> mirrored_;
};

class IBannerAd : public IAd {
public:
    Engine::Event<IBannerAd*, bool> VisibleStateChanged; // the banner, whether it is now shown

    // True when the banner is now shown.
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual std::int32_t SizeInPixels() const = 0;
};

class IInterstitialAd : public IAd {
public:
    // Shows the loaded advert full screen; true when it was shown.
    virtual Engine::Task<bool> ShowAsync() = 0;
};

class IRewardedAd : public IAd {
public:
    // Shows the loaded advert; true when the player earned the reward.
    virtual Engine::Task<bool> ShowAsync() = 0;
};

// Units whose network addresses adverts by a numeric placement.
class IPlacementId {
public:
    virtual ~IPlacementId() = default;
    virtual std::int32_t PlacementId() const = 0;
};

using AdList = std::vector<std::shared_ptr<IAd>>;

// The installer of one network: starts its SDK and makes its units.
class IInitializeAdSystem {
public:
    virtual ~IInitializeAdSystem() = default;
    virtual Engine::Task<AdList> InitializeAsync(Engine::CancellationToken cancel) = 0;
};

// An installer's second face: false skips the network on this device.
class IValidateAdSystem {
public:
    virtual ~IValidateAdSystem() = default;
    virtual bool ShouldUse() = 0;
};

// One network of the module. `create` makes the installer; it is null for a type that cannot be made, may throw,
// and may give an object that is no installer.
struct AdSystemInitializerAttribute {
    std::string Type; // the installer's class name
    std::string NetworkName;
    bool WorksInEditor = false;
    bool ForceEnabled = false;
    std::shared_ptr<void> (*create)() = nullptr;
    IInitializeAdSystem* (*asInstaller)(void* made) = nullptr;
    IValidateAdSystem* (*asValidator)(void* made) = nullptr;
    int order = 0; // the place among the module's networks, lowest first

    template <class T>
    static AdSystemInitializerAttribute Of(std::string type, std::string_view network, int order) {
        AdSystemInitializerAttribute a;
        a.Type = std::move(type);
        a.NetworkName = std::string(network);
        a.order = order;
        a.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        a.asInstaller = [](void* p) -> IInitializeAdSystem* {
            if constexpr (std::is_base_of_v<IInitializeAdSystem, T>)
                return static_cast<T*>(p);
            else
                return nullptr;
        };
        a.asValidator = [](void* p) -> IValidateAdSystem* {
            if constexpr (std::is_base_of_v<IValidateAdSystem, T>)
                return static_cast<T*>(p);
            else
                return nullptr;
        };
        return a;
    }
};

// Declares a network of the module from a static object beside its installer:
//   static const DeclareAdSystem admob{AdSystemInitializerAttribute::Of<AdMobAdSystemInstaller>(...)};
struct DeclareAdSystem {
    explicit DeclareAdSystem(AdSystemInitializerAttribute attribute);
};
// The module's networks in their order.
std::vector<AdSystemInitializerAttribute> DeclaredAdSystems();

} // namespace Mirrowen::Ads::Core
