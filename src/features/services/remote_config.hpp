// Remote values: a few settings the family changes without a new build, each a JSON text under a key (the advert
// networks' priorities and switches, the address of a web file client's configuration). The family's web host
// serves them as one JSON document of keys and texts, `RemoteConfig.json`; the same document ships in the content
// (web/RemoteConfig.json) and answers for every key the host did not send.
//
// FirebaseRemoteConfigHandler fetches once, when created, hands each asset of its list the text under its key, and
// then raises OnDataSet. A listener that comes later reads HasValidRemoteData first:
//
//   if (handler->HasValidRemoteData()) Apply(); else handler->OnDataSet.Add<&Ads::Apply>(this);
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/device/date_time.hpp"
#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Features {

// The service behind the handler: fetches the host's document, keeps it apart until activated, and answers a key
// with the activated text, else the shipped one, else "". Main thread only.
class RemoteConfigService {
public:
    enum class LastFetchStatus : std::int32_t { Success, Failure, Pending };
    enum class FetchFailureReason : std::int32_t { Invalid, Throttled, Error };
    struct ConfigInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        Engine::DateTime throttledEndTime; // when a throttled fetch may be tried again
        Engine::DateTime fetchTime;        // of the last successful fetch
    };

    static RemoteConfigService& DefaultInstance();

    // Fetches `<web host>/RemoteConfig.json`. A fetch sooner than the minimum interval after the last successful
    // one is throttled; an answer that is not a JSON object, an error status or no answer is a failure. Never throws
    // for those: the outcome is in Info().
    Engine::Task<> FetchAsync(Engine::CancellationToken cancel = {});
    // Reads the shipped values once; the last fetch's outcome.
    ConfigInfo EnsureInitialized();
    const ConfigInfo& Info() const { return info_; }
    // Makes the fetched values the current ones; false when there was nothing new.
    bool Activate();
    // The text under a key: activated, else shipped, else empty. A value that is not a text is its compact JSON.
    std::string GetValue(std::string_view key);

    // The least time between two successful fetches (none on the desktop by default).
    std::chrono::seconds minimumFetchInterval{0};
    // Where the document is fetched; empty means the web host's address.
    std::string address;
    std::chrono::milliseconds connectTimeout{4000}, stallTimeout{8000}, totalTimeout{10000};
    // Forgets every fetched value and outcome and reads the shipped values again at the next use.
    void Reset();

private:
    struct Value {
        std::string key, text;
    };
    static const std::string* Find(const std::vector<Value>& values, std::string_view key);
    std::vector<Value> shipped_, fetched_, active_;
    bool shippedRead_ = false, fetchedPending_ = false;
    std::optional<Engine::DateTime> lastSuccess_;
    ConfigInfo info_;
};

// The base of every remotely configured asset: the key it reads and what it makes of the text.
class FirebaseCustomRemoteConfig : public Engine::DataAsset {
public:
    std::string _jsonKey;
    virtual std::string JsonKey() const { return _jsonKey; }
    // Throws on a text it cannot take.
    virtual void FromJson(const std::string& jsonData) = 0;
};

// The assets to fill, in the order they are filled.
class FirebaseRemoteConfig : public Engine::DataAsset {
public:
    std::vector<Engine::Ref<FirebaseCustomRemoteConfig>> configParams;
};

// An advert network list of one kind of unit: the text ({"info": [{"priority", "network", "enabled"}]}) overwrites
// the members it names in the list asset and leaves the others.
class FirebaseAdsPriority : public FirebaseCustomRemoteConfig {
public:
    Engine::Ref<Engine::DataAsset> scriptableAdNetworks;
    void FromJson(const std::string& jsonData) override;
};

// The address of a web file client's configuration: {"url": "..."}.
class FirebaseCDNRemoteConfig : public FirebaseCustomRemoteConfig {
public:
    struct RemoteConfigCDN {
        std::string url;
    };
    std::string _releaseValue;
    std::string _developmentValue; // kept for the files that name it; nothing reads it

    std::string JsonKey() const override { return _releaseValue; }
    void FromJson(const std::string& jsonData) override;
    bool IsReady() const { return _isReady; }
    // The parsed address, or "" before a value came.
    std::string GetURL() const { return _remoteConfigCdn ? _remoteConfigCdn->url : std::string(); }

private:
    std::optional<RemoteConfigCDN> _remoteConfigCdn;
    bool _isReady = false;
};

class FirebaseRemoteConfigHandler : public Core::MWBehaviour {
public:
    Engine::Ref<FirebaseRemoteConfig> _firebaseRemoteConfigGame;
    bool _autoFetchData = true;

    // The handler made last; none before one is.
    static Engine::Ref<FirebaseRemoteConfigHandler> Instance();
    // False until the values were handed over in this run.
    bool HasValidRemoteData() const { return hasValidRemoteData_; }
    // Raised once the values are in the assets.
    Engine::Event<> OnDataSet;

    Engine::Task<> FetchDataAsync();

protected:
    void WhenCreated() override;

private:
    void FetchComplete();
    void UpdateLocalValues();
    bool hasValidRemoteData_ = false;
};

} // namespace Mirrowen::Features
