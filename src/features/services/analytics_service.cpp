/*
 * Appends analytics events to a size-limited file, one JSON object per line, and reads them back
 * as entries. Switching collection on examines the existing file once and sets a damaged one
 * aside; LogEvent then builds a line from the event, its parameters and the stored user
 * properties, moves a full file away and appends. ReadEntry decides what counts as an event both
 * for the damage check and for ReadFile, so the two agree on what is readable. The flags and user
 * properties live in one shared instance and are used without a lock, so worker tasks are handed
 * copied values instead.
 */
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
    // create_directories reports no error for a folder that already exists, so write permission
    // has to be asked for separately.
    if (ec || access(folder.c_str(), W_OK) != 0)
        return AnalyticsService::DependencyStatus::UnavailablePermission;
    return AnalyticsService::DependencyStatus::Available;
}

// One line of the file as LogEvent writes it; false for a line that does not read as an event.
bool ReadEntry(const std::string& text, AnalyticsService::Entry& e) {
    // With exceptions switched off, bad text gives a discarded value, so a broken line costs a
    // false return and not a throw.
    const Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("event") || !line["event"].is_string())
        return false;
    e.event = line["event"].get<std::string>();
    if (auto p = line.find("parameters"); p != line.end() && p->is_object())
        for (const auto& [k, v] : p->items()) {
            // Integers must be tested before is_number, which is true for them as well: 3 comes
            // back as an int64, 3.0 as a double. Booleans, nulls and nested values are passed over
            // without failing the line.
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
    return true;
}

// Why the file does not read as whole lines of events; empty when it does (or is not there).
std::string DamageOf(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at a link itself and not at its target, so a link standing here counts
    // as damage even if it leads to a good file.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::exists(status))
        return {};
    if (!std::filesystem::is_regular_file(status))
        return "something that is no file stands in its place";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // This test also protects the loop below: with a newline at the very end, every search from
    // inside the text finds one, so end is never npos. An empty file skips the loop and counts as
    // whole.
    if (!text.empty() && text.back() != '\n')
        return "its last line is cut short";
    std::size_t number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        ++number;
        AnalyticsService::Entry ignored;
        // Stricter than ReadFile, which skips bad lines: here the first one condemns the file. An
        // empty line is no JSON either, so two newlines in a row are reported as damage.
        if (!ReadEntry(text.substr(at, end - at), ignored))
            return "line " + std::to_string(number) + " does not read as an event";
        at = end + 1;
    }
    return {};
}

} // namespace

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service;
    return service;
}

void AnalyticsService::Reset() {
    userProperties_.clear();
    // Clearing fileChecked_ has the file examined again when collection is next switched on, and
    // clearing writeFailed_ lets a write problem be reported once more. The files on disk are left
    // as they are.
    collecting_ = debugLog_ = writeFailed_ = fileChecked_ = false;
    dependencyCheck = nullptr;
}

std::filesystem::path AnalyticsService::File() {
    return Engine::Folders::Persistent() / "analytics.jsonl";
}

std::filesystem::path AnalyticsService::OlderFile() {
    return Engine::Folders::Persistent() / "analytics.old.jsonl";
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    collecting_ = enabled;
    if (enabled)
        CheckFile();
}

void AnalyticsService::CheckFile() {
    if (fileChecked_)
        return;
    // Set before the work, so the file is looked at once until Reset, even if setting it aside
    // fails.
    fileChecked_ = true;
    const std::filesystem::path file = File();
    std::error_code ec;
    // A file past the limit is moved aside whole by the next line; only a smaller one is read through.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > FileLimit)
        return;
    const std::string damage = DamageOf(file);
    if (damage.empty())
        return;
    std::filesystem::path aside = file;
    // += extends the file name itself, giving analytics.jsonl.bad; the / operator would have named
    // something inside it.
    aside += ".bad";
    // Whatever was set aside earlier may have been a folder, which a rename cannot simply replace,
    // so it is cleared first. Only the rename's error is reported, since that call overwrites ec.
    std::filesystem::remove_all(aside, ec);
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Engine::LogError("analytics: {} is damaged ({}) and cannot be kept aside: {}", file.string(), damage,
                         ec.message());
    else
        Engine::LogError("analytics: {} is damaged ({}): it is kept as {} and a new one begun", file.string(), damage,
                         aside.string());
}

Engine::Task<AnalyticsService::DependencyStatus> AnalyticsService::CheckAndFixDependenciesAsync() {
    // The replacement check runs here, on the calling thread, while the capture is filled; the
    // worker only hands its result back.
    if (dependencyCheck)
        return Engine::RunOnWorker([status = dependencyCheck()] { return status; });
    // The folder is worked out before the worker starts, so the worker holds its own copy of the
    // path and touches no member of the service.
    return Engine::RunOnWorker([folder = File().parent_path()] { return DesktopCheck(folder); });
}

void AnalyticsService::SetUserProperty(std::string name, std::string value) {
    for (auto& [n, v] : userProperties_)
        if (n == name) {
            // The value is replaced in place, so a property keeps the position in the written line
            // that it got when first set.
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
    // Begun as an explicit object so that an event without parameters writes {} and not null.
    Json params = Json::object();
    // visit passes on the value's own type, so numbers stay numbers in the file. A name given
    // twice keeps its first position and takes the last value.
    for (const Parameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    line["parameters"] = std::move(params);
    Json properties = Json::object();
    for (const auto& [n, v] : userProperties_)
        properties[n] = v;
    line["user_properties"] = std::move(properties);
    // Compact output escapes newlines inside strings, which keeps one event on one line. The
    // replace handler swaps invalid UTF-8 for the replacement character, where the default handler
    // would throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    if (debugLog_)
        Engine::LogDebug("analytics: {}", text.substr(0, text.size() - 1));

    const std::filesystem::path file = File();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    CheckFile();
    // A missing file sets ec and skips the move. With the limit at 1048576 bytes, a file of
    // 1048500 and a line of 100 make 1048600, so the file is moved first; a sum of exactly the
    // limit still goes in.
    if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec && size + text.size() > FileLimit) {
        std::filesystem::rename(file, OlderFile(), ec);
        if (ec && !writeFailed_) {
            writeFailed_ = true; // said once a run; the file then grows past the limit
            Engine::LogWarning("analytics: {} cannot be moved to {}: {}", file.string(), OlderFile().string(),
                               ec.message());
        }
    }
    // One append of the whole line: readers never see half of one.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Copied before close, which may change errno.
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
    // The older file is read first, which gives the entries in the order they were written. A file
    // that is not there yields no lines.
    for (const std::filesystem::path& file : {OlderFile(), File()}) {
        std::ifstream in(file);
        for (std::string text; std::getline(in, text);)
            if (Entry e; ReadEntry(text, e))
                entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace Mirrowen::Features
