// The advert start-up of the game scene: it starts the advert system, and each time the remote values have come and
// each time a network has added its units it gives every rewarded, interstitial and banner unit the priority and
// switch its network has in that kind's ScriptableAdNetworks.
#pragma once

#include <string>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/adverts/ad_config.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Ads::Core {

// One kind's network list, shipped with the game and overwritten by the remote configuration.
class ScriptableAdNetworks : public Engine::DataAsset {
public:
    std::vector<Config::AdNetworkInfo> info;

    // Overwrites the fields the JSON object names ("info"); absent keys leave them, and a text that is no such
    // object is logged and changes nothing.
    bool Overwrite(const std::string& json);
};

// What the start-up needs of the remote configuration's loader: whether remote values came this run, and an event
// raised on the main thread once they have been handed to their entries.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    virtual bool HasValidRemoteData() const = 0;
    virtual Engine::Event<>& RemoteDataSet() = 0;
};

class AdSystemInitializer : public MWBehaviour {
public:
    Ref<ScriptableAdNetworks> rewarded, interstitial, banner;
    // The remote configuration's loader (a component that is an IRemoteValues); may be left empty.
    Ref<Engine::Component> handler;

    void Handler_OnDataSet();
    template <class T>
    static void ApplyJson(AdSystem& instance, const ScriptableAdNetworks* item);

protected:
    void WhenStarted() override;

private:
    IRemoteValues* Remote() const;
};

} // namespace Mirrowen::Ads::Core
