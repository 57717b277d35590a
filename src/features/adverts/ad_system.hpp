// The one registry of advert units. It starts the module's installers, registers the units they give under their
// network's name, hands each to its loader, and keeps a priority per unit (lower first, 0 when unset). The game asks
// it for the best loaded unit of a kind and shows that; it never talks to a network itself.
//
//   std::shared_ptr<IRewardedAd> ad;
//   if (AdSystem::Instance().TryGetLoaded(ad)) { bool paid = co_await ad->ShowAsync(); ... }
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Ads::Core {

class AdSystem {
public:
    enum class InitializeState : std::int32_t {
        None = 0,
        Initialized = 1,
        NoActiveNetworks = 2,
        NoSdks = 3,
        Canceled = 4,
        Failed = 5
    };

    // Made on first use.
    static AdSystem& Instance();
    // Replaces the instance (a fresh one when null): for tests.
    static void SetInstance(std::shared_ptr<AdSystem> system);

    // Starts every declared installer once; later calls do nothing.
    static void Initialize(Engine::CancellationToken cancel);
    void Initialize(const std::vector<AdSystemInitializerAttribute>& declared, Engine::CancellationToken cancel);

    InitializeState InitState() const { return initState_; }

    // Readiness may have changed: a unit's load state moved, a priority was set, a unit switched on or off.
    Engine::Event<> RefreshState;
    // A network's units are all registered.
    Engine::Event<> SubsystemAdded;

    std::int32_t GetPriority(const IAd* ad) const;
    void SetPriority(const std::shared_ptr<IAd>& ad, std::int32_t priority);
    void SetActive(const std::shared_ptr<IAd>& ad, bool active);

    // Every registered unit that is a T and that the filter takes, by priority, lowest first.
    template <class T = IAd>
    std::vector<std::shared_ptr<T>> Get(const std::function<bool(const T&)>& filter = {}) const {
        std::vector<std::shared_ptr<T>> kept;
        for (const auto& ad : ads_)
            if (auto t = std::dynamic_pointer_cast<T>(ad); t && (!filter || filter(*t)))
                kept.push_back(std::move(t));
        std::stable_sort(kept.begin(), kept.end(),
                         [this](const auto& a, const auto& b) { return GetPriority(a.get()) < GetPriority(b.get()); });
        return kept;
    }
    // The first displayable unit of Get<T>().
    template <class T>
    bool TryGetLoaded(std::shared_ptr<T>& out) const {
        for (auto& ad : Get<T>())
            if (ad->CanBeDisplayed()) {
                out = std::move(ad);
                return true;
            }
        out = nullptr;
        return false;
    }

    // Each started installer with its task, once it has finished.
    const std::map<const IInitializeAdSystem*, Engine::Task<AdList>>& InitTasks() const { return initResults_; }
    std::size_t Count() const { return ads_.size(); }

private:
    Engine::Task<void> InitializeAsync(std::shared_ptr<void> made, IInitializeAdSystem* installer,
                                       std::string networkName, Engine::CancellationToken cancel);
    void HandleLoadStateChanged() { RefreshState.Raise(); }

    InitializeState initState_ = InitializeState::None;
    AdList ads_;
    std::vector<std::shared_ptr<void>> installers_;
    std::map<const IInitializeAdSystem*, Engine::Task<AdList>> initResults_;
    std::map<const IAd*, std::int32_t> priorityData_;
};

} // namespace Mirrowen::Ads::Core
