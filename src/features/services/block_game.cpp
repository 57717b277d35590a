/*
 * Decides whether the player may go on, from age data supplied by the platform, and puts up a
 * blocking screen when not. StartSequence requests the signals and waits for the game to start;
 * the request is settled through a shared Consent record, filled either by one of the two answer
 * callbacks or by the time-out. ResolveGoogleConsent lets only the first callback answer count,
 * and StartSequence calls Block when the result is false. The Amazon check is a separate path that
 * reads the store's JSON through AmazonUserDataClient and returns its own verdict.
 */
#include "features/services/block_game.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/platform/fennick_utils.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/date_time.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "features/services/age_signals.hpp"

namespace Mirrowen::Features {
namespace {

constexpr const char* G = BlockGame::GoogleLogPrefix;
constexpr const char* A = BlockGame::AmazonLogPrefix;

// A member as the record reads it: a missing or mistyped member keeps its "absent" value.
template <class T>
T Member(const nlohmann::json& j, const char* name, T absent) {
    auto it = j.find(name);
    if (it == j.end())
        return absent;
    // The branch is chosen at compile time, and nothing is converted: for an integer member, "13"
    // in quotes, 13.0 and null all give the absent value.
    if constexpr (std::is_same_v<T, std::string>)
        return it->is_string() ? it->get<std::string>() : absent;
    else
        return it->is_number_integer() ? it->get<T>() : absent;
}

// Milliseconds since 1970 as a UTC date-time in round-trip form.
std::string ApprovalDate(std::int64_t ms) {
    // A tick is 100 nanoseconds, so a millisecond is 10'000 of them. For ms = 1500 the sum lies
    // 15'000'000 ticks past the epoch and prints as 1970-01-01T00:00:01.5000000Z; the appended
    // zeros fill the fraction up to seven digits.
    const std::int64_t epoch = Engine::DateTime(1970, 1, 1, 0, 0, 0, 0, Engine::DateKind::Utc).Ticks();
    const Engine::DateTime t(epoch + ms * 10'000, Engine::DateKind::Utc);
    return t.Format("yyyy-MM-dd'T'HH:mm:ss.fff") + "0000Z";
}

// Both strings are taken by value, so lowering them leaves the caller's text alone.
bool EqualsIgnoringCase(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(a);
    lower(b);
    return a == b;
}

} // namespace

const char* GetGoogleAgeSignalsErrorMeaning(int code) {
    switch (code) {
    case -1:
        return "API_NOT_AVAILABLE";
    case -2:
        return "PLAY_STORE_NOT_FOUND";
    case -3:
        return "NETWORK_ERROR";
    case -4:
        return "PLAY_SERVICES_NOT_FOUND";
    case -5:
        return "CANNOT_BIND_TO_SERVICE";
    case -6:
        return "PLAY_STORE_VERSION_OUTDATED";
    case -7:
        return "PLAY_SERVICES_VERSION_OUTDATED";
    case -8:
        return "CLIENT_TRANSIENT_ERROR";
    case -9:
        return "APP_NOT_OWNED";
    case -10:
        return "SDK_VERSION_OUTDATED";
    case -100:
        return "INTERNAL_ERROR";
    // Also the answer for 0, which OnGoogleAgeSignalsError uses when the error data carries no
    // readable code.
    default:
        return "UNKNOWN_ERROR_CODE";
    }
}

void BlockGame::WhenStarted() {
    StartSequence();
}

Engine::Task<> BlockGame::StartSequence() {
    try {
        Engine::Task<> started = WaitForGameStartAsync();
        // Both tasks are made before either is awaited, so the signals can be requested while the
        // game is still loading. The verdict is acted on only after the first wait is over, which
        // keeps the blocking screen from appearing before the game has started.
        Engine::Task<bool> consent = CheckGoogleConsentAsync();
        co_await started;
        const bool allow = co_await consent;
        if (allow) {
            Engine::LogInfo("{} BlockGame: allowed (not supervised-denied / fallback / unsupported / error).", G);
        } else {
            Engine::LogWarning("{} BlockGame: blocking due to age signals result.", G);
            Block();
        }
    } catch (const Engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        // A failure anywhere in the sequence ends it without calling Block, so play goes on.
        Engine::LogWarning("{} BlockGame: unexpected exception -> allow. {}", G, e.what());
    }
}

Engine::Task<> BlockGame::WaitForGameStartAsync() {
    for (;;) {
        // Fetched anew on each round, because the manager may change or vanish while the coroutine
        // sleeps.
        const Engine::Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
        if (!game || game->GameStarted())
            co_return;
        // The float divisor keeps the fraction: 50 ms becomes 0.05 s, where integer division would
        // give 0.
        co_await Engine::RealSeconds{static_cast<float>(_pollMs) / 1000.f};
    }
}

Engine::Task<bool> BlockGame::CheckGoogleConsentAsync() {
    if (_googleConsentTcs && !_googleConsentTcs->result) {
        Engine::LogWarning("{} request already in flight, awaiting existing task.", G);
        // The waiter holds its own share of the record. Once that is settled, another call may put
        // a new one in the member, and this waiter must still read the answer to the request it
        // joined.
        const std::shared_ptr<Consent> pending = _googleConsentTcs;
        while (!pending->result)
            co_await Engine::NextFrame();
        co_return *pending->result;
    }
    const auto pending = std::make_shared<Consent>();
    // Stored before the request goes out, so that an answer delivered during the call itself
    // already finds a record to settle.
    _googleConsentTcs = pending;
    try {
        // What the log tells of the package and where it came from; the desktop has no installer to name.
        std::string source;
        const std::string packageName = Engine::App::Identifier();
        if (Core::AndroidVersion::SDK_INT() >= 30)
            source = "installingPackage=" + SafeLog({}) + ", initiatingPackage=" + SafeLog({}) +
                     ", originatingPackage=" + SafeLog({});
        else
            source = "installerPackage=" + SafeLog({});
        Engine::LogInfo("{} requesting age signals | frame={} realtime={:.3f}s packageName={} {}", G,
                        Engine::FrameCount(), Engine::RealTime(), SafeLog(packageName), source);

        // An answer can arrive long after the request, so each callback tests this reference
        // before calling into the component.
        const Engine::Ref<BlockGame> self(this);
        AgeSignals::Request(
            [self](const std::string& json) {
                if (self)
                    self->OnGoogleAgeSignalsSuccess(json);
            },
            [self](const std::string& json) {
                if (self)
                    self->OnGoogleAgeSignalsError(json);
            });

        // Real time in seconds: with the default 10000 ms, a request made at 42.5 s gives up at
        // 52.5 s. The loop looks once a frame, so the time-out takes effect on the first frame at
        // or past the deadline.
        const double deadline = Engine::Now().realTime + _googleTimeoutMs / 1000.0;
        while (!pending->result && Engine::Now().realTime < deadline)
            co_await Engine::NextFrame();
        if (!pending->result) {
            Engine::LogWarning("{} timeout waiting for age signals after {}ms -> allow", G, _googleTimeoutMs);
            // Written into the record and not merely returned: this releases callers that joined
            // the request and makes ResolveGoogleConsent ignore a late answer.
            pending->result = true;
        }
        co_return *pending->result;
    } catch (const Engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::LogWarning("{} bridge call failed -> allow. {}", G, e.what());
        co_return true;
    }
}

void BlockGame::OnGoogleAgeSignalsSuccess(const std::string& json) {
    Engine::LogInfo("{} success raw json: {}", G, json);
    try {
        const nlohmann::json data = nlohmann::json::parse(json); // throws on text that is no JSON
        if (!data.is_object()) {
            Engine::LogWarning("{} parsed success data is null -> allow", G);
            ResolveGoogleConsent(true);
            return;
        }
        const std::string status = Member<std::string>(data, "userStatus", "");
        // -1 stands for "absent" because 0 is a possible code or age; the has... flags below
        // therefore test for >= 0. The approval date uses 0 for absent and needs a value above it.
        const auto code = Member<std::int32_t>(data, "userStatusCode", -1);
        const auto lower = Member<std::int32_t>(data, "ageLower", -1);
        const auto upper = Member<std::int32_t>(data, "ageUpper", -1);
        const std::string installId = Member<std::string>(data, "installId", "");
        const auto approvalMs = Member<std::int64_t>(data, "mostRecentApprovalDateMs", 0);
        const bool hasStatus = !status.empty(), hasCode = code >= 0, hasLower = lower >= 0, hasUpper = upper >= 0,
                   hasInstall = !installId.empty(), hasDate = approvalMs > 0;
        // Only logged. An answer with nothing in it has an empty status and so reaches the
        // fallback in the last branch.
        const bool sentinel = !hasStatus && !hasCode && !hasLower && !hasUpper && !hasInstall && !hasDate;
        Engine::LogInfo("{} parsed success | userStatus={}, userStatusCode={}, ageLower={}, ageUpper={}, installId={}, "
                        "mostRecentApprovalDateMs={}, approvalDateUtc={}, hasUserStatus={}, hasUserStatusCode={}, "
                        "hasAgeLower={}, hasAgeUpper={}, hasInstallId={}, hasApprovalDate={}, isSentinelNoData={}",
                        G, SafeLog(status), code, lower, upper, SafeLog(installId), approvalMs,
                        hasDate ? ApprovalDate(approvalMs) : "n/a", hasStatus, hasCode, hasLower, hasUpper, hasInstall,
                        hasDate, sentinel);
        // The comparison is exact, including letter case, unlike the Amazon check. These two
        // values are the only ones that settle the request with false; a status spelt any other
        // way falls through to a branch that allows.
        if (status == "SUPERVISED_APPROVAL_DENIED" || status == "SUPERVISED_APPROVAL_PENDING") {
            Engine::LogWarning("{} policy decision: {} -> block", G, status);
            ResolveGoogleConsent(false);
        } else if (status == "SUPERVISED" || status == "DECLARED" || status == "VERIFIED") {
            ApplyGoogleAgeRules(status, code, lower, upper, installId, approvalMs);
        } else if (status == "UNKNOWN") {
            Engine::LogWarning("{} policy decision: UNKNOWN -> fallback", G);
            ApplyGoogleFallbackRules();
        } else {
            Engine::LogWarning("{} policy decision: empty/unrecognized status '{}' -> fallback", G, SafeLog(status));
            ApplyGoogleFallbackRules();
        }
    } catch (const std::exception& e) {
        Engine::LogWarning("{} success parse exception -> allow. {}", G, e.what());
        // Covers unreadable JSON as well as failures later in the block. If the request was
        // settled before the throw, this call changes nothing.
        ResolveGoogleConsent(true);
    }
}

void BlockGame::OnGoogleAgeSignalsError(const std::string& json) {
    Engine::LogWarning("{} error raw json: {}", G, json);
    // Parsed without exceptions, so broken error data is merely logged differently and still
    // reaches the fallback rules below.
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_discarded() && data.is_object()) {
        const auto code = Member<std::int32_t>(data, "errorCode", 0);
        Engine::LogWarning("{} parsed error | errorCode={}, message={}, meaning={}", G, code,
                           SafeLog(Member<std::string>(data, "message", "")), GetGoogleAgeSignalsErrorMeaning(code));
    } else {
        Engine::LogWarning("{} parsed error data is null -> fallback", G);
    }
    ApplyGoogleFallbackRules();
}

void BlockGame::ApplyGoogleAgeRules(const std::string& status, std::int32_t code, std::int32_t lower,
                                    std::int32_t upper, const std::string& installId, std::int64_t approvalMs) {
    // The age range is logged; it does not change the outcome.
    Engine::LogInfo("{} ApplyAgeRules | status={}, statusCode={}, ageLower={}, ageUpper={}, installId={}, "
                    "approvalDateMs={}",
                    G, status, code, lower, upper, installId, approvalMs);
    // The arguments serve the log line alone: SUPERVISED, DECLARED and VERIFIED all allow play,
    // whatever the ages say.
    ResolveGoogleConsent(true);
}

void BlockGame::ApplyGoogleFallbackRules() {
    Engine::LogWarning("{} fallback rules applied -> allow", G);
    ResolveGoogleConsent(true);
}

void BlockGame::ResolveGoogleConsent(bool allow) {
    // The handlers are public and may be called with no request made, so the record can be null;
    // that case is logged and otherwise ignored.
    const bool none = !_googleConsentTcs;
    Engine::LogInfo("{} ResolveGoogleConsent called | allow={}, tcsNull={}, taskCompleted={}", G, allow, none,
                    none ? std::string() : (_googleConsentTcs->result ? "True" : "False"));
    // The first answer wins. If the time-out has already stored true, a denial arriving two
    // seconds later leaves it true.
    if (!none && !_googleConsentTcs->result)
        _googleConsentTcs->result = allow;
}

void BlockGame::Block() {
    if (_blocked)
        return;
    // Set before the template is looked at, so Blocked() is true even when there is no template
    // and Screen() stays empty.
    _blocked = true;
    Engine::LogWarning("{} BlockGame: creating the blocking screen (template set: {})", G,
                       _blockGameTemplate ? "True" : "False");
    if (!_blockGameTemplate)
        return;
    if (Engine::SceneObject* screen = Engine::SceneObject::Instantiate(*_blockGameTemplate)) {
        // Position and rotation are reset so that the screen does not keep wherever the template
        // happened to stand.
        screen->GetTransform().SetPosition({0, 0, 0});
        screen->GetTransform().SetRotation({});
        screen->SetActive(true); // templates are kept switched off
        screen_ = Engine::Ref<Engine::SceneObject>(screen);
    }
}

// Nothing is awaited inside, so the store's data is read on the thread that runs this coroutine;
// GetUserDataJsonAsync is the variant that uses a worker.
Engine::Task<bool> BlockGame::CheckAmazonConsentAsync() {
    try {
        Engine::LogWarning("{} Amazon consent check: useTestProvider={}, testOption={}", A, "False", _testOption);
        const std::optional<UserData> data = AmazonUserDataClient(false, _testOption).GetUserData();
        if (!data) {
            Engine::LogWarning("{} AmazonUserData: null -> allow", A);
            co_return true;
        }
        // Built from the parsed fields, so this log shows missing members as the defaults they
        // were given, while GetUserData logs the raw text.
        const nlohmann::json back = {{"responseStatus", data->responseStatus},
                                     {"userStatus", data->userStatus},
                                     {"ageLower", data->ageLower},
                                     {"ageUpper", data->ageUpper},
                                     {"userId", data->userId},
                                     {"mostRecentApprovalDate", data->mostRecentApprovalDate}};
        Engine::LogInfo("{} Amazon response JSON: {}", A, back.dump());
        Engine::LogWarning("{}: responseStatus={} userStatus={} ageUpper={}", A, data->responseStatus, data->userStatus,
                           data->ageUpper);
        // All three conditions must hold. "success", "consent_not_granted" and an ageUpper of 12
        // block; the same answer with ageUpper 0, which is also what a missing age reads as, does
        // not.
        const bool block = EqualsIgnoringCase(data->responseStatus, "SUCCESS") &&
                           EqualsIgnoringCase(data->userStatus, "CONSENT_NOT_GRANTED") && data->ageUpper >= 1;
        co_return !block;
    } catch (const std::exception& e) {
        Engine::LogWarning("{} AmazonUserData: exception -> allow. {}", A, e.what());
        co_return true;
    }
}

std::optional<UserData> AmazonUserDataClient::GetUserData() const {
    const std::string json = AgeSignals::StoreUserDataJson(_useTestProvider, _testOption);
    Engine::LogInfo("Amazon responseStatus JSON: {}", json);
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    UserData d;
    d.responseStatus = Member<std::string>(j, "responseStatus", "");
    d.userStatus = Member<std::string>(j, "userStatus", "");
    // Missing ages become 0 here, not -1 as in the age signals, and the block rule's ageUpper >= 1
    // relies on that.
    d.ageLower = Member<std::int32_t>(j, "ageLower", 0);
    d.ageUpper = Member<std::int32_t>(j, "ageUpper", 0);
    d.userId = Member<std::string>(j, "userId", "");
    d.mostRecentApprovalDate = Member<std::string>(j, "mostRecentApprovalDate", "");
    return d;
}

Engine::Task<std::optional<std::string>> AmazonUserDataClient::GetUserDataJsonAsync() const {
    // Both settings are copied into the worker's function, so the client object may be gone before
    // the worker runs.
    return Engine::RunOnWorker([test = _useTestProvider, option = _testOption] {
        std::optional<std::string> json = AgeSignals::StoreUserDataJson(test, option);
        Engine::LogInfo("Amazon response JSON: {}", *json);
        return json;
    });
}

void Dev_DisableBlock::WhenCreated() {
    // devBuild is an ordinary field of the component, so its value on the object decides, and
    // without a target nothing happens. The three seconds count from this component's creation,
    // not from the moment a blocking screen appears.
    if (devBuild && toDestroy)
        Engine::Destroy(*toDestroy, 3.f);
}

MW_COMPONENT(BlockGame, Core::MWBehaviour, _blockGameTemplate, _testOption, _pollMs, _googleTimeoutMs);
MW_COMPONENT(Dev_DisableBlock, Core::MWBehaviour, toDestroy, devBuild);

} // namespace Mirrowen::Features
