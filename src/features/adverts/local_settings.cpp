#include "features/adverts/local_settings.hpp"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "features/adverts/standin/standin_network.hpp"

namespace Mirrowen::Ads {
namespace {
struct Local {
    std::mutex mutex;
    nlohmann::json json = nlohmann::json::object();
    bool read = false;
};
Local& L() {
    static Local l;
    return l;
}

void Take(const std::string& text, std::string_view from) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // both cases end with an empty set.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::LogError("advert settings: {} is not a JSON object; no keys are set", from);
        json = nlohmann::json::object();
    }
    {
        Local& l = L();
        // The lock ends with this block, before ReadSettings runs, so that call may look up a key
        // without deadlocking.
        std::lock_guard guard(l.mutex);
        l.json = json;
        l.read = true;
    }
    if (json.contains("standIn"))
        StandIn::ReadSettings(json["standIn"].dump());
}

void ReadOnce() {
    {
        Local& l = L();
        std::lock_guard guard(l.mutex);
        if (l.read)
            return;
    }
    ReadLocalAdvertSettings();
}
} // namespace

void ReadLocalAdvertSettings() {
    const auto path = Engine::Folders::Persistent() / "adverts.json";
    std::ifstream in(path, std::ios::binary);
    // A missing file counts as read, so later lookups do not try the disk again.
    if (!in) {
        Local& l = L();
        std::lock_guard guard(l.mutex);
        l.json = nlohmann::json::object();
        l.read = true;
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    Take(text.str(), "adverts.json");
}

void SetLocalAdvertSettings(const std::string& json) {
    Take(json, "the advert settings given");
}

std::string LocalKey(std::string_view network, std::string_view name) {
    ReadOnce();
    Local& l = L();
    std::lock_guard guard(l.mutex);
    const nlohmann::json& keys = l.json.contains("keys") ? l.json["keys"] : nlohmann::json();
    if (!keys.is_object())
        return {};
    auto n = keys.find(std::string(network));
    if (n == keys.end() || !n->is_object())
        return {};
    auto k = n->find(std::string(name));
    return k != n->end() && k->is_string() ? k->get<std::string>() : std::string();
}

} // namespace Mirrowen::Ads
