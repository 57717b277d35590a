// The promotion's configuration for this app, fetched once when the scene starts through the family's file client,
// and handed group by group to the views that asked for a group by its key.
//
//   core->SubscribeGroupChange<&CornerBanner::Updated>(this, "corner");   // called now when the group is known
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/cross_promo/promo_config.hpp"
#include "features/downloads/file_client_core.hpp"

namespace Mirrowen::Features {

using GroupPtr = std::shared_ptr<const GamesGroup>;
using ConfigurationPtr = std::shared_ptr<const CrossPromoConfiguration>;

class CrossPromoCoreBehaviour : public Core::MWBehaviour {
public:
    Engine::Ref<FileClientCore> _fileClientCore;
    // Formats of the configuration's file key; "{0}" takes this app's package id.
    std::string FallbackConfigurationKey = "{0}.json";
    std::string AndroidConfigurationKey = "Android/{0}.json";
    std::string AmazonConfigurationKey;
    std::string IosConfigurationKey = "iOS/{0}.json";
    std::string HuaweiConfigurationKey;

    // The groups of one key as they come: the newest, and the one the handlers heard last.
    struct StateData {
        Engine::Event<GroupPtr> Callbacks;
        GroupPtr CurrentValue;
        void SendEvents();

    private:
        GroupPtr _oldGroup;
    };

    std::string GetConfigurationKey() const;
    // Loads and applies the configuration of the key; none when there is no such file or it does not read.
    Engine::Task<ConfigurationPtr> UpdateConfigAsync(std::string configurationKey, Engine::CancellationToken cancel);
    void UpdateGroups(ConfigurationPtr configuration);
    StateData& GetStateData(const std::string& key);

    // Adds the handler to the key's and, when the key's group is known, calls this handler with it at once.
    template <auto Method, class C>
    void SubscribeGroupChange(C* self, const std::string& key) {
        if (key.empty())
            throw std::invalid_argument("key");
        StateData& state = GetStateData(key);
        state.Callbacks.template Add<Method>(self);
        if (state.CurrentValue)
            (self->*Method)(state.CurrentValue);
    }
    template <auto Method, class C>
    void UnsubscribeGroupChange(C* self, const std::string& key) {
        if (key.empty())
            throw std::invalid_argument("key");
        GetStateData(key).Callbacks.template Remove<Method>(self);
    }

    const ConfigurationPtr& Configuration() const { return configuration_; }
    Engine::Event<ConfigurationPtr> ConfigurationChanged;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(CrossPromoCoreBehaviour);
    Engine::Task<> UpdateConfig(Engine::CancellationToken cancel);
    std::map<std::string, StateData, std::less<>> _bannerListeners;
    ConfigurationPtr configuration_;
};

} // namespace Mirrowen::Features
