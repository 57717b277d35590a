/*
 * Reads remote JSON into a kind's network list and copies the list's priorities and switches onto
 * the registered units. Start-up listens to two events, units added and remote values set, and
 * both run the same full pass, so either may come first. A pass uses the lists as they stand at
 * that moment, so a list overwritten afterwards takes effect at the next pass.
 */
#include "features/adverts/ad_system_initializer.hpp"

#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Ads::Core {

bool ScriptableAdNetworks::Overwrite(const std::string& text) {
    // With exceptions turned off, a malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::LogError("advert priorities: the remote value is not a JSON object");
        return false;
    }
    auto it = json.find("info");
    if (it == json.end())
        return true;
    if (!it->is_array()) {
        Engine::LogError("advert priorities: \"info\" is not a list");
        return false;
    }
    // Entries gather in a local list that replaces `info` only after the last one is read, so a
    // bad third entry leaves the old list whole instead of two new entries.
    std::vector<Config::AdNetworkInfo> read;
    for (const auto& entry : *it) {
        Config::AdNetworkInfo e;
        if (!entry.is_object()) {
            Engine::LogError("advert priorities: an entry of \"info\" is not an object");
            return false;
        }
        // A key that is absent or of another type leaves the field at its default: a priority of
        // 1.5 is not an integer and is passed over, while the rest of the entry still counts.
        if (auto p = entry.find("priority"); p != entry.end() && p->is_number_integer())
            e.priority = p->get<std::int32_t>();
        if (auto n = entry.find("network"); n != entry.end() && n->is_string())
            e.network = n->get<std::string>();
        if (auto b = entry.find("enabled"); b != entry.end() && b->is_boolean())
            e.enabled = b->get<bool>();
        read.push_back(std::move(e));
    }
    info = std::move(read);
    return true;
}

// Null both for an empty reference and for a component that does not implement IRemoteValues, so
// callers must test the result.
IRemoteValues* AdSystemInitializer::Remote() const {
    return handler ? dynamic_cast<IRemoteValues*>(handler.Get()) : nullptr;
}

void AdSystemInitializer::WhenStarted() {
    AdSystem& system = AdSystem::Instance();
    if (system.InitState() != AdSystem::InitializeState::None) {
        Engine::LogInfo("Already initialized");
        if (IRemoteValues* remote = Remote(); remote && remote->HasValidRemoteData())
            Handler_OnDataSet();
        return;
    }
    // Subscribed before the start, so that a network that adds its units during the Initialize
    // call already finds the handler in place.
    system.SubsystemAdded.Add<&AdSystemInitializer::Handler_OnDataSet>(this);
    AdSystem::Initialize({});
    if (IRemoteValues* remote = Remote())
        remote->RemoteDataSet().Add<&AdSystemInitializer::Handler_OnDataSet>(this);
}

void AdSystemInitializer::Handler_OnDataSet() {
    AdSystem& system = AdSystem::Instance();
    ApplyJson<IRewardedAd>(system, rewarded.Get());
    ApplyJson<IInterstitialAd>(system, interstitial.Get());
    ApplyJson<IBannerAd>(system, banner.Get());
}

// The first entry with the unit's network name wins: with admob at 2, kidoz at 0 and admob at 5,
// admob units get 2 and the 5 is never reached. A unit without an entry keeps its priority and
// switch. Get returns its own sorted list, so setting priorities inside the loop does not disturb
// the walk.
template <class T>
void AdSystemInitializer::ApplyJson(AdSystem& instance, const ScriptableAdNetworks* item) {
    Engine::LogInfo("### -------Start Ordering ADS--------");
    for (const std::shared_ptr<T>& unit : instance.Get<T>()) {
        const std::string& name = unit->NetworkName();
        Engine::LogInfo("### Ordering for {}", name);
        if (!item)
            continue;
        for (const Config::AdNetworkInfo& entry : item->info) {
            if (entry.network != name)
                continue;
            Engine::LogInfo("### now {} will have {}", name, entry.priority);
            instance.SetPriority(unit, entry.priority);
            instance.SetActive(unit, entry.enabled);
            Engine::LogInfo("Ads Priority provider: {} priority: {} enabled: {}", unit->Describe(), entry.priority,
                            entry.enabled);
            break;
        }
    }
    Engine::LogInfo("### -------Stop Ordering ADS--------");
}

// The template's body is in this source file, so other files can link only against the kinds
// instantiated here.
template void AdSystemInitializer::ApplyJson<IRewardedAd>(AdSystem&, const ScriptableAdNetworks*);
template void AdSystemInitializer::ApplyJson<IInterstitialAd>(AdSystem&, const ScriptableAdNetworks*);
template void AdSystemInitializer::ApplyJson<IBannerAd>(AdSystem&, const ScriptableAdNetworks*);

MW_COMPONENT(ScriptableAdNetworks, Engine::DataAsset, info);
MW_COMPONENT(AdSystemInitializer, MWBehaviour, rewarded, interstitial, banner, handler);

} // namespace Mirrowen::Ads::Core
