// The game's analytics service. Each event goes as one JSON line to analytics.jsonl in the game's data folder, with
// its parameters in the order given and the user properties set so far, where a grown-up or a test can read it:
//
//   {"time":"2026-05-01T10:00:00.000Z","event":"room_session","parameters":{"time_spent":"1_10","room_name":"kitchen"},
//    "user_properties":{"allow_personalized_ads":"false"}}
//
// Nothing is written until collection is enabled. A line is written whole with one append, so a crash leaves the
// lines before it readable. Main thread only, apart from the dependency check, which runs on a worker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/time/task.hpp"

namespace Mirrowen::Features {

class AnalyticsService {
public:
    enum class DependencyStatus : std::int32_t {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther,
    };
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };
    // The one event as it was written, for readers of the file.
    struct Entry {
        std::string event;
        std::vector<Parameter> parameters;
        std::vector<std::pair<std::string, std::string>> userProperties;
    };

    static AnalyticsService& Instance();

    // The name of the service's default application object.
    static constexpr std::string_view AppName = "[DEFAULT]";
    // Whether the service can work here: on the desktop, whether the data folder takes a file. Runs on a worker.
    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    void SetDebugLogLevel() { debugLog_ = true; }
    void SetUserProperty(std::string name, std::string value);
    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool CollectionEnabled() const { return collecting_; }
    void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});

    // analytics.jsonl in the data folder.
    static std::filesystem::path File();
    // Every event in the file, oldest first; a line that does not read is skipped.
    static std::vector<Entry> ReadFile();

    // Replaces the dependency check (tests); empty gives the desktop's back.
    std::function<DependencyStatus()> dependencyCheck;
    // Back to a service that has set nothing and collects nothing.
    void Reset();

private:
    std::vector<std::pair<std::string, std::string>> userProperties_;
    bool collecting_ = false, debugLog_ = false, writeFailed_ = false;
};

} // namespace Mirrowen::Features
