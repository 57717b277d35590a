/*
 * Passes install records between apps as JSON files in a file service. Writing waits for the one
 * connection that the tracker's constructor begins to open on a thread of its own; reading opens a
 * short-lived connection to each of the other apps and searches them side by side. The blocking
 * work runs on workers, while the coroutines collect the results and log the failures. The worker
 * lambdas hold copies or the shared Own rather than the tracker itself, so they may outlive it.
 */
#include "features/cross_promo/install_records.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <future>
#include <thread>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "features/travel/family_apps.hpp"
#include "storage/file_interface.hpp"
#include "storage/file_interface_connection.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Features {

namespace {

using Json = nlohmann::ordered_json;
using Connection = FileInterface::FileInterfaceConnection;
constexpr std::int64_t HourTicks = 3600 * Engine::DateTime::TicksPerSecond;

std::string Folder(const FileInterface::IFileInterface& files) {
    return files.RootPath() + "/" + AndroidFileInterfaceInstallTracker::FolderName;
}

// The connection, or none, without throwing: a service that is not there is an answer, not a failure.
std::shared_ptr<Connection> Connect(const std::string& package, std::chrono::milliseconds limit) {
    try {
        return Connection::TryCreate(package, limit);
    } catch (const std::exception& e) {
        Engine::LogWarning("Cross promotion: no file service of {}: {}", package, e.what());
        return nullptr;
    }
}

} // namespace

// The limit is strict: a record written at 10:00 is fresh at 10:59 and stale at 11:00 exactly. A
// time of unspecified kind is taken as local and compared as it stands; the others are compared in
// UTC, so a change of time zone between writing and reading does not matter.
bool InstallTrackEntry::IsFresh(const Engine::DateTime& now) const {
    const Engine::DateTime time = Time();
    if (time.Kind() == Engine::DateKind::Unspecified)
        return time.AddTicks(HourTicks) > now.ToLocal();
    return time.ToUniversal().AddTicks(HourTicks) > now.ToUniversal();
}

std::string InstallTrackEntry::ToJson() const {
    // The ordered JSON type keeps members in the order they are added here, where the library's
    // default type would sort them by name.
    Json json;
    json["SenderApplication"] = SenderApplication;
    json["TargetApplication"] = TargetApplication;
    json["Sender"] = Sender;
    Json list = Json::array();
    for (const FullABCustomization& c : Customizations)
        list.push_back({{"Path", c.Path},
                        {"Key", c.Key},
                        {"Value", c.Value},
                        {"ValueIndex", c.ValueIndex},
                        {"IsMainAB", c.IsMainAB}});
    json["Customizations"] = std::move(list);
    json["_generateTime"] = _generateTime;
    // Throws on a string that is not valid UTF-8; AddInstallTrackEntry catches that in its worker
    // and logs it as a failed write.
    return json.dump();
}

std::optional<InstallTrackEntry> InstallTrackEntry::FromJson(const std::string& text) {
    // With exceptions turned off, broken text comes back as a discarded value, which the next test
    // turns into no entry.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    // A member of the wrong type reads like an absent one, as an empty string, so one odd field
    // does not lose the whole record.
    auto text_of = [](const Json& o, const char* name) {
        auto it = o.find(name);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    InstallTrackEntry entry;
    entry.SenderApplication = text_of(json, "SenderApplication");
    entry.TargetApplication = text_of(json, "TargetApplication");
    entry.Sender = text_of(json, "Sender");
    if (auto it = json.find("Customizations"); it != json.end() && it->is_array())
        for (const Json& c : *it) {
            if (!c.is_object())
                continue;
            FullABCustomization full{text_of(c, "Path"), text_of(c, "Key"), text_of(c, "Value")};
            // Only a whole number is taken: 2 is read, while 2.0 or "2" leaves the field's
            // default.
            if (auto i = c.find("ValueIndex"); i != c.end() && i->is_number_integer())
                full.ValueIndex = i->get<std::int32_t>();
            if (auto m = c.find("IsMainAB"); m != c.end() && m->is_boolean())
                full.IsMainAB = m->get<bool>();
            entry.Customizations.push_back(std::move(full));
        }
    if (auto it = json.find("_generateTime"); it != json.end() && it->is_number_integer())
        entry._generateTime = it->get<std::int64_t>();
    return entry;
}

// Holds the connection for the tracker and for each write in progress, so it is disposed of only
// after the last of them lets go. The zero wait in the destructor merely asks whether connecting
// has ended, so that letting go does not block on it.
struct AndroidFileInterfaceInstallTracker::Own {
    std::shared_future<std::shared_ptr<Connection>> connection;
    ~Own() {
        // The connection is disposed on whichever thread lets the last hold of it go.
        if (connection.valid() && connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            if (const auto c = connection.get())
                c->Dispose();
    }
};

// Returns at once. The thread tries the app's own service, then the fallback if that is a
// different package, and fulfils the promise with a connection or null; a writer that comes
// earlier waits for that answer.
AndroidFileInterfaceInstallTracker::AndroidFileInterfaceInstallTracker(std::string appIdentifier,
                                                                       std::string fallbackPackage)
    : own_(std::make_shared<Own>()), appIdentifier_(std::move(appIdentifier)) {
    // A thread of its own rather than std::async, whose future would hold up whoever lets it go before it ends.
    std::promise<std::shared_ptr<Connection>> promise;
    // Shared, because each write asks for the same connection and a plain future gives its value
    // only once.
    own_->connection = promise.get_future().share();
    std::thread([promise = std::move(promise), own = appIdentifier_, fallback = std::move(fallbackPackage)]() mutable {
        std::shared_ptr<Connection> c = Connect(own, Connection::ConnectLimit);
        // An equal fallback is skipped, as it would only repeat the attempt that has just failed.
        if (!c && !fallback.empty() && fallback != own)
            c = Connect(fallback, Connection::ConnectLimit);
        promise.set_value(std::move(c));
    }).detach();
}

// Gives up only the tracker's own hold: a write still running keeps Own, and with it the
// connection, until it is done.
AndroidFileInterfaceInstallTracker::~AndroidFileInterfaceInstallTracker() = default;

// The file is named after the target, so an area has one record place per promoted app, whoever
// the sender is. The target goes into the path unchecked here; AddInstallTrackEntry tests it
// first, and other callers must do the same.
void AndroidFileInterfaceInstallTracker::WriteTrackEntry(FileInterface::IFileInterface& files,
                                                         const InstallTrackEntry& entry) {
    const std::string folder = Folder(files);
    if (!files.DirectoryExists(folder))
        files.CreateDirectory(folder);
    FileInterface::WriteAllText(files, folder + "/" + entry.TargetApplication + ".json", entry.ToJson());
}

std::optional<InstallTrackEntry>
AndroidFileInterfaceInstallTracker::TryGetTrackEntry(FileInterface::IFileInterface& files,
                                                     const std::string& identifier) {
    const std::string folder = Folder(files);
    if (!files.DirectoryExists(folder))
        files.CreateDirectory(folder);
    const std::string file = folder + "/" + identifier + ".json";
    if (!files.FileExists(file))
        return std::nullopt;
    const std::string text = FileInterface::ReadAllText(files, file);
    // Taken before it is read: a stale or broken record is consumed as well.
    files.DeleteFile(file);
    std::optional<InstallTrackEntry> entry = InstallTrackEntry::FromJson(text);
    // Thrown rather than returned as none, so the search can log a broken record; a missing or
    // stale one stays quiet.
    if (!entry)
        throw std::runtime_error("the install record " + file + " does not read");
    if (!entry->IsFresh(Engine::DateTime::UtcNow()))
        return std::nullopt;
    return entry;
}

Engine::Task<void> AndroidFileInterfaceInstallTracker::AddInstallTrackEntry(InstallTrackEntry entry) {
    if (!IsWellFormedPackageId(entry.TargetApplication)) {
        Engine::LogError("Cross promotion: no install record for \"{}\", which is not a package id",
                         entry.TargetApplication);
        co_return;
    }
    // A local hold, so the write does not depend on the tracker living until it ends.
    std::shared_ptr<Own> own = own_;
    // Gives back an empty string for success, a text with a leading '-' for a missing service, and
    // other text for a real failure. Caught exceptions get a fixed prefix, so their own wording
    // cannot be mistaken for the '-' mark.
    auto write = [own, entry = std::move(entry)]() -> std::string {
        try {
            // Blocks until the constructor's thread has answered, which is why this runs on a
            // worker.
            const std::shared_ptr<Connection> connection = own->connection.get();
            const auto files = connection ? connection->FileInterface() : nullptr;
            if (!files)
                return "-Failed to connect to file service!";
            WriteTrackEntry(*files, entry);
            return {};
        } catch (const std::exception& e) {
            return std::string("the install record was not written: ") + e.what();
        }
    };
    Engine::Task<std::string> job = Engine::RunOnWorker(std::move(write));
    const std::string failure = co_await job;
    // The game plays on local files where the family's service is not there: then there is only no record.
    if (failure.starts_with('-'))
        Engine::LogWarning("Cross promotion: {}", failure.substr(1));
    else if (!failure.empty())
        Engine::LogError("Cross promotion: {}", failure);
}

// Starts one search per other app, then looks at them once a frame until a record is found, all
// have ended or the time is up. With no other apps, the first pass finds nothing pending and
// returns none without waiting a frame.
Engine::Task<std::optional<InstallTrackEntry>> AndroidFileInterfaceInstallTracker::TryGetInstallTrackEntry() {
    struct Search {
        std::optional<InstallTrackEntry> found;
        std::string failure;
    };
    std::vector<Engine::Task<Search>> searches;
    for (const std::string& name : Connection::GetOthersNames()) {
        if (name == appIdentifier_)
            continue;
        auto search = [name, me = appIdentifier_]() {
            Search out;
            const std::shared_ptr<Connection> connection =
                Connect(name, std::chrono::milliseconds(CancelationTokenWaitMiliseconds));
            // No connection is not a failure: the app may be absent or host no service.
            if (!connection)
                return out;
            try {
                if (const auto files = connection->FileInterface())
                    out.found = TryGetTrackEntry(*files, me);
            } catch (const std::exception& e) {
                out.failure = name + ": " + e.what();
            }
            // Reached after a caught failure too, so a broken record does not leave the connection
            // open.
            connection->Dispose();
            return out;
        };
        searches.push_back(Engine::RunOnWorker(std::move(search)));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CancelationTokenWaitMiliseconds);
    // Marks the searches already dealt with, so that a failure is logged once and not on every
    // frame.
    std::vector<bool> seen(searches.size(), false);
    std::optional<InstallTrackEntry> result;
    for (;;) {
        bool all = true;
        for (std::size_t i = 0; i < searches.size(); ++i) {
            if (!searches[i].IsDone()) {
                all = false;
                continue;
            }
            if (seen[i])
                continue;
            seen[i] = true;
            const Search s = searches[i].Result();
            if (!s.failure.empty())
                Engine::LogError("Cross promotion: {}", s.failure);
            // The first record found is kept; when two searches end within the same pass, the app
            // named earlier wins.
            if (s.found && !result)
                result = s.found;
        }
        // Tested after the pass, so a search that ended just before the deadline still counts.
        if (result || all || std::chrono::steady_clock::now() >= deadline)
            break;
        co_await Engine::NextFrame();
    }
    co_return result;
}

namespace CrossPromoUtils {

// Sender is the customizer's full path, the value GetABIndex compares with each customization's
// Path.
InstallTrackEntry CreateTrackEntry(const std::string& target, const Customizer& customizer) {
    InstallTrackEntry entry;
    entry.SenderApplication = Engine::App::Identifier();
    entry.TargetApplication = target;
    entry.SetTime(Engine::DateTime::Now());
    entry.Sender = customizer.FullPath();
    entry.Customizations = customizer.GetFullCustomizations();
    return entry;
}

// The first match wins and both conditions must hold: for sender "a", a non-main choice at "a"
// with index 3 is passed over and a main one at "a" with index 2 gives 2.
std::int32_t GetABIndex(const std::vector<FullABCustomization>& customizations, const std::string& sender) {
    for (const FullABCustomization& c : customizations)
        if (c.Path == sender && c.IsMainAB)
            return c.ValueIndex;
    return -1;
}

} // namespace CrossPromoUtils

} // namespace Mirrowen::Features
