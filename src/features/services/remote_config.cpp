/*
 * Carries remote settings from the web host into game assets, by way of three lists of keys and
 * texts: shipped, fetched and active. Creating the handler starts a fetch unless that is switched
 * off; a good answer fills the fetched list, activation copies it over the active one, and each
 * asset then parses the text found under its key. The result of a fetch is not returned but left
 * in the service's info record, so the handler awaits the fetch first and reads the record
 * afterwards. Activation has to come before the hand-over, because lookups never see the fetched
 * list.
 */
#include "features/services/remote_config.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/json.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/reflect/register.hpp"
#include "features/services/web_host.hpp"
#include "features/services/web_request.hpp"

namespace Mirrowen::Features {
namespace {

constexpr std::string_view HandlerName = "FirebaseRemoteConfigHandler";
constexpr std::string_view DocumentName = "RemoteConfig.json";

// The members of a document of keys and texts; nullopt when it is no JSON object.
std::optional<std::vector<std::pair<std::string, std::string>>> ReadDocument(std::string_view text) {
    // Writing a value back as text recurses into it, so nesting is bounded first.
    if (Engine::JsonNesting(text) > Engine::MaxJsonDepth) {
        Engine::LogWarning("remote values: {}", Engine::JsonTooDeepText());
        return std::nullopt;
    }
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception, so bad input ends in nullopt below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> values;
    // Texts are taken without their quotes, while other values become JSON text: {"a": "x", "b":
    // {"n": 1}} gives a = x and b = {"n":1}. A key repeated in the document arrives once, with its
    // last value.
    for (const auto& [key, value] : doc.items())
        values.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    return values;
}

const char* StatusName(RemoteConfigService::LastFetchStatus status) {
    switch (status) {
    case RemoteConfigService::LastFetchStatus::Success:
        return "Success";
    case RemoteConfigService::LastFetchStatus::Failure:
        return "Failure";
    case RemoteConfigService::LastFetchStatus::Pending:
        break;
    }
    return "Pending";
}

std::string TimeText(const Engine::DateTime& t) {
    return t.Format("yyyy-MM-dd HH:mm:ss");
}

// The slot is built on first use, so it does not depend on the order in which static objects are
// initialised.
Engine::Ref<FirebaseRemoteConfigHandler>& CurrentHandler() {
    static Engine::Ref<FirebaseRemoteConfigHandler> handler;
    return handler;
}

} // namespace

RemoteConfigService& RemoteConfigService::DefaultInstance() {
    static RemoteConfigService service;
    return service;
}

// The interval, the address and the timeouts are settings, not results, and keep their values.
void RemoteConfigService::Reset() {
    shipped_.clear();
    fetched_.clear();
    active_.clear();
    shippedRead_ = fetchedPending_ = false;
    lastSuccess_.reset();
    info_ = {};
}

RemoteConfigService::ConfigInfo RemoteConfigService::EnsureInitialized() {
    if (!shippedRead_) {
        // Set before the read, so a missing or malformed file is tried once and not again at each
        // lookup. A missing file is passed over silently.
        shippedRead_ = true;
        const std::filesystem::path file = Engine::Folders::ShippedAssets() / "web" / DocumentName;
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            if (auto values = ReadDocument(text.str())) {
                for (auto& [key, value] : *values)
                    shipped_.push_back({std::move(key), std::move(value)});
            } else {
                Engine::LogWarning("remote values: the shipped {} is no JSON object of keys; it is left out",
                                   DocumentName);
            }
        }
    }
    return info_;
}

Engine::Task<> RemoteConfigService::FetchAsync(Engine::CancellationToken cancel) {
    EnsureInitialized();
    // Taken before the request goes out, so the minimum interval runs from the start of the last
    // successful fetch, not from its end.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // With an interval of 60 and a success at 12:00:00, a call at 12:00:40 finds 40 < 60 and is
    // throttled until 12:01:00. Failed fetches leave lastSuccess_ alone, so they never delay the
    // next try.
    if (lastSuccess_ && now.SecondsSince(*lastSuccess_) < static_cast<double>(minimumFetchInterval.count())) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = lastSuccess_->AddSeconds(static_cast<double>(minimumFetchInterval.count()));
        co_return;
    }
    if (Engine::Device::Network() == Engine::NetworkKind::None) {
        Engine::LogInfo("remote values: offline, nothing is fetched");
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        co_return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The slash is added here, so an address is given without one at its end.
    const std::string url = (address.empty() ? WebHostAddress() : address) + "/" + std::string(DocumentName);
    // Made apart from the wait: gcc 12 destroys a temporary of an awaiting expression once too often.
    WebRequest request{
        .url = url, .connectTimeout = connectTimeout, .stallTimeout = stallTimeout, .totalTimeout = totalTimeout};
    Engine::Task<WebResponse> sent = SendWebRequest(std::move(request), cancel);
    const WebResponse response = co_await sent;
    std::optional<std::vector<std::pair<std::string, std::string>>> values;
    if (response.Ok())
        values = ReadDocument(response.body);
    // Empty for three reasons, told apart in this order: no answer, an error status, or a body
    // that is no JSON object. The lists stay untouched in each case.
    if (!values) {
        if (!response.Answered())
            Engine::LogInfo("remote values: no answer from {}: {}", url, response.error);
        else if (!response.Ok())
            Engine::LogWarning("remote values: {} answered {}", url, response.status);
        else
            Engine::LogWarning("remote values: {} sent no JSON object of keys", url);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        co_return;
    }
    // The new document replaces the earlier one whole. A key the host has stopped sending is gone
    // after the next activation, and its shipped text answers again.
    fetched_.clear();
    for (auto& [key, value] : *values)
        fetched_.push_back({std::move(key), std::move(value)});
    fetchedPending_ = true;
    lastSuccess_ = now;
    info_.lastFetchStatus = LastFetchStatus::Success;
    // Clears the reason an earlier failure may have left; beside Success, Invalid means there was
    // none.
    info_.lastFetchFailureReason = FetchFailureReason::Invalid;
    info_.fetchTime = now;
}

bool RemoteConfigService::Activate() {
    if (!fetchedPending_)
        return false;
    // A copy, so fetched_ keeps its content; the flag alone makes a second call return false until
    // another fetch succeeds.
    active_ = fetched_;
    fetchedPending_ = false;
    return true;
}

const std::string* RemoteConfigService::Find(const std::vector<Value>& values, std::string_view key) {
    for (const Value& v : values)
        if (v.key == key)
            return &v.text;
    return nullptr;
}

std::string RemoteConfigService::GetValue(std::string_view key) {
    EnsureInitialized();
    // Find returns a pointer so that an empty text still counts as found: a key activated with ""
    // hides its shipped value.
    if (const std::string* v = Find(active_, key))
        return *v;
    if (const std::string* v = Find(shipped_, key))
        return *v;
    return {};
}

void FirebaseAdsPriority::FromJson(const std::string& jsonData) {
    // An empty text is a key with no value: nothing to overwrite.
    if (jsonData.empty() || !scriptableAdNetworks)
        return;
    Engine::ObjectFromJson(jsonData, *scriptableAdNetworks);
}

// Parses into a local and stores it only at the end, so a throw leaves the previous address and
// the ready flag as they were. An empty text, or an object without "url", is accepted and makes
// the asset ready with an empty address.
void FirebaseCDNRemoteConfig::FromJson(const std::string& jsonData) {
    RemoteConfigCDN parsed;
    if (!jsonData.empty()) {
        if (Engine::JsonNesting(jsonData) > Engine::MaxJsonDepth)
            throw Engine::JsonError(std::string(Engine::JsonTooDeepText()));
        const nlohmann::json doc = nlohmann::json::parse(jsonData, nullptr, false);
        if (doc.is_discarded() || !doc.is_object())
            throw Engine::JsonError("the address value is no JSON object");
        if (auto url = doc.find("url"); url != doc.end()) {
            if (!url->is_string())
                throw Engine::JsonError("the address value's \"url\" is no text");
            parsed.url = url->get<std::string>();
        }
    }
    _remoteConfigCdn = std::move(parsed);
    _isReady = true;
}

Engine::Ref<FirebaseRemoteConfigHandler> FirebaseRemoteConfigHandler::Instance() {
    return CurrentHandler();
}

void FirebaseRemoteConfigHandler::WhenCreated() {
    CurrentHandler() = Engine::Ref<FirebaseRemoteConfigHandler>(this);
    // The returned task is dropped, so other code learns of the result through OnDataSet or
    // HasValidRemoteData.
    if (_autoFetchData)
        FetchDataAsync();
}

Engine::Task<> FirebaseRemoteConfigHandler::FetchDataAsync() {
    Engine::LogInfo("{} Fetching data...", HandlerName);
    try {
        // The token ties the wait to this handler's life, since FetchComplete uses its members
        // afterwards.
        Engine::Task<> fetch =
            RemoteConfigService::DefaultInstance().FetchAsync(Engine::CancellationToken::WhenDestroyed(*this));
        co_await fetch;
        FetchComplete();
    } catch (const Engine::TaskCancelled&) {
        // Passed on, so that the catch-all below does not turn a cancelled task into one that
        // ended normally.
        throw;
    } catch (...) {
        // A failure of the fetch leaves every asset as it was; the outcome was logged where it is known.
    }
}

void FirebaseRemoteConfigHandler::FetchComplete() {
    RemoteConfigService& service = RemoteConfigService::DefaultInstance();
    const RemoteConfigService::ConfigInfo info = service.EnsureInitialized();
    // Only Success fills the assets. After any other outcome they keep what they held, and
    // OnDataSet is not raised.
    switch (info.lastFetchStatus) {
    case RemoteConfigService::LastFetchStatus::Success:
        service.Activate();
        UpdateLocalValues();
        Engine::LogInfo("{} Remote data loaded and ready (last fetch time {}).", HandlerName, TimeText(info.fetchTime));
        break;
    case RemoteConfigService::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Throttled)
            Engine::LogWarning("{} Fetch throttled until {}", HandlerName, TimeText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Error)
            Engine::LogWarning("{} Fetch failed for unknown reason", HandlerName);
        break;
    case RemoteConfigService::LastFetchStatus::Pending:
        Engine::LogInfo("{} Latest Fetch call still pending.", HandlerName);
        break;
    }
    // A warning, not an error: playing without the web host is a normal state of the game.
    if (info.lastFetchStatus != RemoteConfigService::LastFetchStatus::Success)
        Engine::LogWarning("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus",
                           StatusName(info.lastFetchStatus));
}

void FirebaseRemoteConfigHandler::UpdateLocalValues() {
    RemoteConfigService& service = RemoteConfigService::DefaultInstance();
    // Empty list entries are skipped. If an asset throws, those before it stay filled, those after
    // it are not reached, and neither the flag nor the event below follows; FetchDataAsync absorbs
    // the exception.
    if (_firebaseRemoteConfigGame)
        for (const Engine::Ref<FirebaseCustomRemoteConfig>& asset : _firebaseRemoteConfigGame->configParams)
            if (asset)
                asset->FromJson(service.GetValue(asset->JsonKey())); // a text it cannot take ends the hand-over
    // Set before the event, so a listener that asks HasValidRemoteData while being called gets
    // true.
    hasValidRemoteData_ = true;
    OnDataSet.Raise();
}

MW_COMPONENT(FirebaseCustomRemoteConfig, Engine::DataAsset, _jsonKey);
MW_COMPONENT(FirebaseRemoteConfig, Engine::DataAsset, configParams);
MW_COMPONENT(FirebaseAdsPriority, FirebaseCustomRemoteConfig, scriptableAdNetworks);
MW_COMPONENT(FirebaseCDNRemoteConfig, FirebaseCustomRemoteConfig, _releaseValue, _developmentValue);
MW_COMPONENT(FirebaseRemoteConfigHandler, Core::MWBehaviour, _firebaseRemoteConfigGame, _autoFetchData);

} // namespace Mirrowen::Features
