// The age gate. At start it asks the platform's age signals about the player and waits for the game to start; a
// supervised child whose guardian refused the game ("SUPERVISED_APPROVAL_DENIED") or has not decided yet
// ("SUPERVISED_APPROVAL_PENDING") then gets the blocking screen over the game. Every other answer lets play go on:
// other statuses, no answer within the time limit, an error, data that does not read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/objects/mw_behaviour.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Features {

class BlockGame : public Core::MWBehaviour {
public:
    static constexpr const char* GoogleLogPrefix = "[334] GOOGLE DATA";
    static constexpr const char* AmazonLogPrefix = "AMAZON DATA[334]";

    Engine::Ref<Engine::SceneObject> _blockGameTemplate; // the blocking screen
    std::int32_t _testOption = 6;                        // handed to the store's user data
    std::int32_t _pollMs = 50;                           // between looks at the game's start
    std::int32_t _googleTimeoutMs = 10000;               // to wait for the age signals

    // True: play goes on.
    Engine::Task<bool> CheckGoogleConsentAsync();
    // The store's check of its user data; the start does not run it.
    Engine::Task<bool> CheckAmazonConsentAsync();
    // Done once the game has started, or at once without a game manager.
    Engine::Task<> WaitForGameStartAsync();
    // Settles the pending request; a second answer, or one after the time-out, changes nothing.
    void ResolveGoogleConsent(bool allow);
    // Puts the blocking screen up, once.
    void Block();
    static std::string SafeLog(const std::string& text) { return text.empty() ? "<empty>" : text; }

    void OnGoogleAgeSignalsSuccess(const std::string& json);
    void OnGoogleAgeSignalsError(const std::string& json);

    bool Blocked() const { return _blocked; }
    // The blocking screen once it is up.
    Engine::Ref<Engine::SceneObject> Screen() const { return screen_; }

protected:
    void WhenStarted() override;

private:
    struct Consent {
        std::optional<bool> result;
    };
    Engine::Task<> StartSequence();
    void ApplyGoogleAgeRules(const std::string& status, std::int32_t code, std::int32_t lower, std::int32_t upper,
                             const std::string& installId, std::int64_t approvalMs);
    void ApplyGoogleFallbackRules();

    bool _blocked = false;
    std::shared_ptr<Consent> _googleConsentTcs;
    Engine::Ref<Engine::SceneObject> screen_;
};

// Name of an age-signal error code ("NETWORK_ERROR" for -3).
const char* GetGoogleAgeSignalsErrorMeaning(int code);

// The store's user data, as its bridge gives it.
struct UserData {
    std::string responseStatus, userStatus;
    std::int32_t ageLower = 0, ageUpper = 0;
    std::string userId, mostRecentApprovalDate;
};

class AmazonUserDataClient {
public:
    AmazonUserDataClient(bool useTestProvider, std::int32_t testOption)
        : _useTestProvider(useTestProvider), _testOption(testOption) {}
    // Nullopt when the answer does not read.
    std::optional<UserData> GetUserData() const;
    // The answer's text, read on a worker.
    Engine::Task<std::optional<std::string>> GetUserDataJsonAsync() const;

private:
    bool _useTestProvider;
    std::int32_t _testOption;
};

// A development aid: destroys an object (the blocking screen) three seconds after it is made, in development builds.
class Dev_DisableBlock : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SceneObject> toDestroy;
    bool devBuild = true;

protected:
    void WhenCreated() override;
};

} // namespace Mirrowen::Features
