/*
 * Keeps the shared registry of ad units and starts the declared ad networks into it. Initialize
 * checks each declaration, makes its installer and starts one InitializeAsync per network, which
 * adds that network's units once it is ready, so units can arrive in batches after Initialize has
 * returned. SubsystemAdded announces a batch, and RefreshState a changed priority or activity.
 */
#include "features/adverts/ad_system.hpp"

#include <exception>

#include "engine/log/log.hpp"
#include "features/adverts/dispatcher.hpp"
#include "features/adverts/load_ad_system.hpp"

namespace Mirrowen::Ads::Core {
namespace {
std::shared_ptr<AdSystem>& Held() {
    static std::shared_ptr<AdSystem> instance;
    return instance;
}
} // namespace

// The registry is made on first use. The reference lasts only until SetInstance replaces the
// registry, unless someone else shares its ownership.
AdSystem& AdSystem::Instance() {
    auto& held = Held();
    if (!held)
        held = std::make_shared<AdSystem>();
    return *held;
}

void AdSystem::SetInstance(std::shared_ptr<AdSystem> system) {
    // Null puts a fresh registry in place, so the holder is not left empty.
    Held() = system ? std::move(system) : std::make_shared<AdSystem>();
}

void AdSystem::Initialize(Engine::CancellationToken cancel) {
    Instance().Initialize(DeclaredAdSystems(), cancel);
}

void AdSystem::Initialize(const std::vector<AdSystemInitializerAttribute>& declared, Engine::CancellationToken cancel) {
    // Both outcomes, NoSdks and Initialized, end the None state, so a later call does nothing and
    // a failed start is not retried.
    if (initState_ != InitializeState::None)
        return;
    if (declared.empty()) {
        Engine::LogError("Could not find AdSystemInitializerAttribute");
        initState_ = InitializeState::NoSdks;
        return;
    }
    struct Start {
        std::shared_ptr<void> made;
        IInitializeAdSystem* installer;
        std::string network;
    };
    // Installers are gathered before any is started: a bad declaration is skipped on its own, and
    // the Dispatcher is created only when there is something to start, ahead of the first
    // installer.
    std::vector<Start> starts;
    for (const AdSystemInitializerAttribute& record : declared) {
        if (!record.create) {
            Engine::LogError("Type {} passed to {} should not be abstract!", record.Type,
                             "AdSystemInitializerAttribute");
            continue;
        }
        std::shared_ptr<void> made;
        try {
            made = record.create();
        } catch (const std::exception& e) {
            Engine::LogError("{}", e.what());
            Engine::LogError("Failed to create instance of {} make sure it have a parameterless constructor.",
                             record.Type);
            continue;
        }
        IInitializeAdSystem* installer = made && record.asInstaller ? record.asInstaller(made.get()) : nullptr;
        if (!installer) {
            Engine::LogError("Type {} passed to {} does not inherit {}", record.Type, "AdSystemInitializerAttribute",
                             "IInitializeAdSystem");
            continue;
        }
        // A validator that declines drops its network without an error; a record with no validator
        // is accepted.
        if (IValidateAdSystem* v = record.asValidator ? record.asValidator(made.get()) : nullptr; v && !v->ShouldUse())
            continue;
        starts.push_back({std::move(made), installer, record.NetworkName});
    }
    if (starts.empty()) {
        Engine::LogError("No valid ad systems!");
        initState_ = InitializeState::NoSdks;
        return;
    }
    Dispatcher::Create();
    for (Start& s : starts) {
        // The copy for installers_ has to come before the move on the next statement, which
        // empties s.made.
        installers_.push_back(s.made);
        InitializeAsync(std::move(s.made), s.installer, std::move(s.network), cancel);
    }
    // Says that the networks were started, not that they are ready.
    initState_ = InitializeState::Initialized;
}

Engine::Task<void> AdSystem::InitializeAsync(std::shared_ptr<void> made, IInitializeAdSystem* installer,
                                             std::string networkName, Engine::CancellationToken cancel) {
    Engine::LogInfo("Initializing {}", networkName);
    // The registry outlives its installers' tasks only while it is the instance: a test's fresh registry must not
    // take the units of the one before.
    std::weak_ptr<AdSystem> self = Held();
    Engine::Task<AdList> task = installer->InitializeAsync(cancel);
    AdList ads;
    try {
        ads = co_await task;
    } catch (const Engine::TaskCancelled&) {
        // Caught ahead of std::exception so that a cancellation travels on to the awaiter and is
        // not logged as a failed start.
        throw;
    } catch (const std::exception& e) {
        // The network gives no units; nothing else is touched.
        Engine::LogError("{} did not start: {}", networkName, e.what());
        co_return;
    }
    // The registry may be gone after the wait, so this lock comes before any member is touched;
    // the pointer then keeps it alive to the end.
    auto system = self.lock();
    if (!system || system.get() != this)
        co_return;
    // Stored before the cancel check, so a network cancelled at this point leaves its result but
    // adds no units.
    initResults_.emplace(installer, task);
    if (cancel.IsCancelled())
        throw Engine::TaskCancelled();
    for (const std::shared_ptr<IAd>& ad : ads) {
        if (!ad)
            continue;
        ad->SetNetworkName(networkName);
        ads_.push_back(ad);
        // The handler is attached before LoadAdSystem takes the unit, so a state change raised
        // during that call is not missed.
        ad->LoadStateChanged.Add<&AdSystem::HandleLoadStateChanged>(this);
        LoadAdSystem::Initialize(ad);
    }
    SubsystemAdded.Raise();
    Engine::LogInfo("Initialized {}", networkName);
    (void)made;
}

std::int32_t AdSystem::GetPriority(const IAd* ad) const {
    if (!ad)
        return 0;
    // A unit that was given no priority counts as 0, the same as a null one.
    auto it = priorityData_.find(ad);
    return it == priorityData_.end() ? 0 : it->second;
}

void AdSystem::SetPriority(const std::shared_ptr<IAd>& ad, std::int32_t priority) {
    if (!ad)
        return;
    // Keyed by address without owning the unit. RefreshState is raised even when the priority is
    // unchanged, whereas SetActive stays quiet if nothing changes.
    priorityData_[ad.get()] = priority;
    RefreshState.Raise();
}

void AdSystem::SetActive(const std::shared_ptr<IAd>& ad, bool active) {
    if (!ad || ad->Enabled() == active)
        return;
    ad->SetEnabled(active);
    RefreshState.Raise();
}

} // namespace Mirrowen::Ads::Core
