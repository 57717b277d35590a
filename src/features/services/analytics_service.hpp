// The game's analytics service. Each event goes as one JSON line to analytics.jsonl in the game's data folder, with
// its parameters in the order given and the user properties set so far, where a grown-up or a test can read it:
//
//   {"time":"2026-05-01T10:00:00.000Z","event":"room_session","parameters":{"time_spent":"1_10","room_name":"kitchen"},
//    "user_properties":{"allow_personalized_ads":"false"}}
//
// Nothing is written until collection is enabled. A line is written whole with one append, so a crash leaves the
// lines before it readable. The file holds at most FileLimit bytes: a line that would pass it first moves the file to
// analytics.old.jsonl (replacing the older one there), so the two files together never hold much more than twice the
// limit. The first line of a run looks at the file first: one that does not read as whole lines of events (cut short,
// zeroed, a folder in its place) is kept aside as analytics.jsonl.bad, logged, and a new file begun. Main thread
// only, apart from the dependency check, which runs on a worker.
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
    // Switching collection on looks at the file (above).
    void SetAnalyticsCollectionEnabled(bool enabled);
    bool CollectionEnabled() const { return collecting_; }
    void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});

    // The most bytes analytics.jsonl holds before it is moved aside for a new one: about ten hours of play.
    static constexpr std::uintmax_t FileLimit = 1024 * 1024;

    // analytics.jsonl in the data folder, and the one older file kept beside it.
    static std::filesystem::path File();
    static std::filesystem::path OlderFile();
    // Every event of both files, oldest first; a line that does not read is skipped.
    static std::vector<Entry> ReadFile();

    // Replaces the dependency check (tests); empty gives the desktop's back.
    std::function<DependencyStatus()> dependencyCheck;
    // Back to a service that has set nothing and collects nothing.
    void Reset();

private:
    // Sets a damaged file aside before the run's first line goes in.
    void CheckFile();

    std::vector<std::pair<std::string, std::string>> userProperties_;
    bool collecting_ = false, debugLog_ = false, writeFailed_ = false, fileChecked_ = false;
};

} // namespace Mirrowen::Features
