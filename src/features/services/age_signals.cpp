/*
 * Everything rests on one Settings object, filled by the setters and, at first need, from the
 * settings file. Request reads the signal and the delay once, picks a callback and a JSON text,
 * and leaves the call to a small coroutine. The store's data takes the same route through
 * override, file and default, but is returned directly.
 */
#include "features/services/age_signals.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Features::AgeSignals {
namespace {

// Read on the main thread, and by the store's check on a worker too.
struct Settings {
    // Recursive because Signal and StoreUserDataJson hold it while they call File, which locks it
    // again.
    std::recursive_mutex mutex;
    // nullopt means not set, which differs from an empty text: that is a setting in its own right.
    std::optional<std::string> option, storeUserData;
    // nullopt means not read yet; an empty object means read, with nothing usable found.
    std::optional<nlohmann::json> file;
    float delay = 0.2f;
};
Settings& S() {
    static Settings s;
    return s;
}

// The reference points into the shared settings, and ForgetSettings destroys what it refers to.
// Callers therefore hold the mutex for as long as they use it.
const nlohmann::json& File() {
    Settings& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.file) {
        // Stored before the file is opened, so a missing or broken file counts as read and is not
        // tried, or logged, again until ForgetSettings.
        s.file = nlohmann::json::object();
        const auto path = Engine::Folders::Persistent() / "services.json";
        if (std::ifstream in(path, std::ios::binary); in) {
            std::ostringstream text;
            text << in.rdbuf();
            // With exceptions turned off, a syntax error gives a discarded value. That is no
            // object either, so it ends in the same branch as a valid array or number.
            nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
            if (json.is_object())
                s.file = std::move(json);
            else
                Engine::LogError("services settings: {} is no JSON object; it is left out", path.string());
        }
    }
    return *s.file;
}

std::string FileText(const char* key) {
    const nlohmann::json& file = File();
    auto it = file.find(key);
    return it != file.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// All parameters are taken by value, since the coroutine goes on after Request has returned and
// its locals are gone.
Engine::Task<> AnswerLater(float delay, Answer answer, std::string json) {
    co_await Engine::RealSeconds{delay};
    answer(json);
}

std::string SuccessJson(const std::string& status) {
    nlohmann::json j = {{"userStatus", status}, {"userStatusCode", -1}, {"ageLower", -1},
                        {"ageUpper", -1},       {"installId", ""},      {"mostRecentApprovalDateMs", 0}};
    // The prefix also matches the pending and denied states, which get the same code, ages and id;
    // only plain SUPERVISED gets an approval date. Verified and declared users get a lower age of
    // 18 and keep -1 as the upper one. Any other status keeps the defaults.
    if (status.starts_with("SUPERVISED")) {
        j["userStatusCode"] = 1;
        j["ageLower"] = 5;
        j["ageUpper"] = 8;
        j["installId"] = "desktop-install";
        if (status == "SUPERVISED")
            j["mostRecentApprovalDateMs"] = 1767225600000;
    } else if (status == "VERIFIED" || status == "DECLARED") {
        j["userStatusCode"] = 0;
        j["ageLower"] = 18;
    }
    return j.dump();
}

} // namespace

void SetSignal(std::optional<std::string> status) {
    std::lock_guard lock(S().mutex);
    S().option = std::move(status);
}

std::string Signal() {
    std::lock_guard lock(S().mutex);
    if (S().option)
        return *S().option;
    const nlohmann::json& file = File();
    if (auto it = file.find("ageSignal"); it != file.end() && it->is_string())
        return it->get<std::string>();
    return "error:-1"; // the desktop has no age-signal service
}

void SetAnswerDelay(float seconds) {
    S().delay = seconds;
}

void ForgetSettings() {
    std::lock_guard lock(S().mutex);
    S().file.reset();
}

// The special words are tested first, and whatever is left is taken as a user status. A setting
// changed after the call does not alter an answer already under way.
void Request(Answer onSuccess, Answer onError) {
    const std::string signal = Signal();
    const float delay = S().delay;
    if (signal == "none")
        return;
    if (signal == "error" || signal.starts_with("error:")) {
        int code = -1;
        // Six is the length of "error:", so the bare forms keep -1. "error:7" gives 7, "error:7x"
        // also gives 7, and "error:x" or a number too big for an int gives -100.
        if (signal.size() > 6) {
            const char* first = signal.data() + 6;
            if (std::from_chars(first, signal.data() + signal.size(), code).ec != std::errc())
                code = -100;
        }
        nlohmann::json j = {{"errorCode", code}, {"message", "age signals are not available on this device"}};
        AnswerLater(delay, std::move(onError), j.dump());
        return;
    }
    if (signal == "unparsable") {
        // Broken on purpose, with an unquoted value and no closing brace, so that the success
        // callback meets text it cannot parse.
        AnswerLater(delay, std::move(onSuccess), "{\"userStatus\": SUPERVISED_APPROVAL_DENIED");
        return;
    }
    if (signal.starts_with("json:")) {
        AnswerLater(delay, std::move(onSuccess), signal.substr(5));
        return;
    }
    AnswerLater(delay, std::move(onSuccess), SuccessJson(signal));
}

void SetStoreUserData(std::optional<std::string> json) {
    std::lock_guard lock(S().mutex);
    S().storeUserData = std::move(json);
}

std::string StoreUserDataJson(bool, int) {
    std::lock_guard lock(S().mutex);
    if (S().storeUserData)
        return *S().storeUserData;
    // An empty text in the file counts as not set, whereas an empty one given to SetStoreUserData
    // is returned as it is.
    if (std::string text = FileText("storeUserData"); !text.empty())
        return text;
    return nlohmann::json{
        {"responseStatus", "NOT_SUPPORTED"}, {"userStatus", ""}, {"ageLower", 0}, {"ageUpper", 0}, {"userId", ""},
        {"mostRecentApprovalDate", ""}}
        .dump();
}

} // namespace Mirrowen::Features::AgeSignals
