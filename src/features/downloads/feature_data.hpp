// Settings of a feature that the family's web host may change without a new release: how often an interstitial
// advert shows, what a gift in a room holds. Each set is one small JSON file on the host, read into the caller's
// record; any failure gives nullopt, and the caller keeps its built-in values.
//
//   struct Pacing { int interstitialInterval = 90; };        // registered with MW_STRUCT
//   std::optional<Pacing> p = co_await FeatureDataProvider::Instance()->GetFeatureDataGeneral<Pacing>(
//       "FeatureManager", "Fennick", "Pacing", cancel);
//   const int interval = p ? p->interstitialInterval : Pacing{}.interstitialInterval;
//
// The key is folder/project/Google/ then "General" or the app's identifier, then "/dev_" or "/release_" (a debug
// build or not), the feature and ".json"; a debug build reads through the development client.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/scene/data_asset.hpp"
#include "features/downloads/file_client_extensions.hpp"

namespace Mirrowen::Features {

class FeatureDataProvider : public Engine::DataAsset {
public:
    Engine::Ref<ScriptableFileClient> developmentFileClient;
    Engine::Ref<ScriptableFileClient> releaseFileClient;

    static constexpr const char* AssetName = "features/FeatureDataProvider";

    // The provider of the shipped content, loaded at the first call and held; null (and tried again at the next
    // call) while it cannot be loaded.
    static Engine::Ref<FeatureDataProvider> Instance();
    // folder + "/" + project + "/Google/"
    static std::string SetupDownloadPath(const std::string& folder, const std::string& project);
    // The key of the general or this app's own file of a feature, and the client that reads it in this build.
    std::string KeyOf(const std::string& folder, const std::string& project, const std::string& feature,
                      bool general) const;
    Engine::Ref<ScriptableFileClient> ClientForThisBuild() const;

    template <class T>
    Engine::Task<std::optional<T>> GetFeatureDataGeneral(const std::string& folder, const std::string& project,
                                                         const std::string& feature, Engine::CancellationToken cancel) {
        return Read<T>(KeyOf(folder, project, feature, true), cancel);
    }
    template <class T>
    Engine::Task<std::optional<T>> GetFeatureDataIndividual(const std::string& folder, const std::string& project,
                                                            const std::string& feature,
                                                            Engine::CancellationToken cancel) {
        return Read<T>(KeyOf(folder, project, feature, false), cancel);
    }

private:
    template <class T>
    Engine::Task<std::optional<T>> Read(std::string key, Engine::CancellationToken cancel) {
        Engine::Ref<ScriptableFileClient> client = ClientForThisBuild();
        if (!client) {
            LogNoClient(key);
            co_return std::nullopt;
        }
        try {
            co_return co_await LoadObjectFromJsonAsync<T>(*client, key, cancel, false);
        } catch (const InternetNotReachableException&) {
            co_return std::nullopt;
        } catch (...) {
            LogFailure(key, std::current_exception());
            co_return std::nullopt;
        }
    }
    static void LogNoClient(const std::string& key);
    static void LogFailure(const std::string& key, const std::exception_ptr& error);
};

} // namespace Mirrowen::Features
