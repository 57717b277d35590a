#include "features/services/analytics_service.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/device/date_time.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"

namespace Mirrowen::Features {
namespace {

using Json = nlohmann::ordered_json;

AnalyticsService::DependencyStatus DesktopCheck(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || access(folder.c_str(), W_OK) != 0)
        return AnalyticsService::DependencyStatus::UnavailablePermission;
    return AnalyticsService::DependencyStatus::Available;
}

} // namespace

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::Reset() {
    userProperties_.clear();
    collecting_ = debugLog_ = writeFailed_ = false;
    dependencyCheck = nullptr;
}

std::filesystem::path AnalyticsService::File() {
    return Engine::Folders::Persistent() / "analytics.jsonl";
}

Engine::Task<AnalyticsService::DependencyStatus> AnalyticsService::CheckAndFixDependenciesAsync() {
    if (dependencyCheck)
        return Engine::RunOnWorker([status = dependencyCheck()] { return status; });
    return Engine::RunOnWorker([folder = File().parent_path()] { return DesktopCheck(folder); });
}

void AnalyticsService::SetUserProperty(std::string name, std::string value) {
    for (auto& [n, v] : userProperties_)
        if (n == name) {
            v = std::move(value);
            return;
        }
    userProperties_.emplace_back(std::move(name), std::move(value));
}

void AnalyticsService::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    if (!collecting_)
        return;
    Json line;
    line["time"] = Engine::DateTime::UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    line["event"] = name;
    Json params = Json::object();
    for (const Parameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    line["parameters"] = std::move(params);
    Json properties = Json::object();
    for (const auto& [n, v] : userProperties_)
        properties[n] = v;
    line["user_properties"] = std::move(properties);
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    if (debugLog_)
        Engine::LogDebug("analytics: {}", text.substr(0, text.size() - 1));

    const std::filesystem::path file = File();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // One append of the whole line: readers never see half of one.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const int error = errno;
    if (fd >= 0)
        close(fd);
    if (!written && !writeFailed_) {
        writeFailed_ = true; // said once a run: the game plays on without analytics
        Engine::LogWarning("analytics: cannot write {}: {}", file.string(), std::strerror(error));
    }
}

std::vector<AnalyticsService::Entry> AnalyticsService::ReadFile() {
    std::vector<Entry> entries;
    std::ifstream in(File());
    for (std::string text; std::getline(in, text);) {
        const Json line = Json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object() || !line.contains("event") || !line["event"].is_string())
            continue;
        Entry e;
        e.event = line["event"].get<std::string>();
        if (auto p = line.find("parameters"); p != line.end() && p->is_object())
            for (const auto& [k, v] : p->items()) {
                if (v.is_string())
                    e.parameters.push_back({k, v.get<std::string>()});
                else if (v.is_number_integer())
                    e.parameters.push_back({k, v.get<std::int64_t>()});
                else if (v.is_number())
                    e.parameters.push_back({k, v.get<double>()});
            }
        if (auto p = line.find("user_properties"); p != line.end() && p->is_object())
            for (const auto& [k, v] : p->items())
                if (v.is_string())
                    e.userProperties.emplace_back(k, v.get<std::string>());
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace Mirrowen::Features
