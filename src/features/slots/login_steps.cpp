/*
 * Turns the local server settings into a web slot controller, then lets the continue behaviour
 * choose the slot. Parse refuses only a text that is no object or an address that is not a web
 * one; a missing user or password passes through as empty text and is judged in RunAsync. Whatever
 * fails there, the cloud variable stays as it was and the step still goes on to continue the game.
 */
#include "features/slots/login_steps.hpp"

#include "engine/log/log.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/device/files.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/text_field.hpp"
#include "features/slots/web_slots.hpp"

namespace Mirrowen::Features {

bool IsAcceptableUserName(std::string_view name) {
    // The limit counts bytes, so a UTF-8 name with accented letters reaches it with fewer than 128
    // letters.
    if (name.empty() || name.size() > 128)
        return false;
    // Read as unsigned, bytes of 0x80 and above are not taken for negative values below 0x20, so
    // the two bytes of an "ë" pass.
    for (const unsigned char c : name)
        if (c == ' ' || c == ':' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::optional<SlotServerSettings> SlotServerSettings::Parse(std::string_view json) {
    // With exceptions off, a text that does not parse gives a discarded value, which is no object
    // either: the one test below catches both.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        Engine::LogWarning("The slot server settings are not a JSON object: the game plays on this device's slots");
        return std::nullopt;
    }
    SlotServerSettings s;
    // A member that is absent or of another type reads as empty, so a password given as a number
    // counts as missing instead of throwing.
    auto text = [&j](const char* name) {
        const auto it = j.find(name);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    s.address = text("address");
    s.user = text("user");
    s.password = text("password");
    // An address ending in "//" loses both slashes, and one of slashes alone ends empty and is
    // refused below.
    while (!s.address.empty() && s.address.back() == '/')
        s.address.pop_back();
    if (!IsWebAddress(s.address)) {
        Engine::LogWarning("The slot server settings name no http or https address: the game plays on this "
                           "device's slots");
        return std::nullopt;
    }
    return s;
}

std::optional<SlotServerSettings> SlotServerSettings::Read() {
    const auto path = Engine::Folders::Persistent() / FileName;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// A press with an unacceptable name changes nothing, so the panel stays up and RunAsync keeps
// waiting.
void WaitTestCloudLogin::Ready() {
    if (_input && IsAcceptableUserName(_input->text))
        ready_ = true;
}

Engine::Task<> WaitTestCloudLogin::RunAsync(Core::BootRunner&) {
    std::optional<SlotServerSettings> settings = SlotServerSettings::Read();
    if (settings && settings->user.empty() && _input && _ready) {
        // The settings leave the account to the tester: ask for it.
        Engine::SceneObject& panel = _panel ? *_panel : Owner();
        panel.SetActive(true);
        // Cleared before the button is listened to, so that only a press made during this wait can
        // end it.
        ready_ = false;
        _ready->OnClick.Add<&WaitTestCloudLogin::Ready>(this);
        while (!ready_)
            co_await NextFrame();
        settings->user = _input->text;
        panel.SetActive(false);
    }
    if (!settings) {
        Engine::LogInfo("No slot server is set up: the game plays on this device's slots");
    } else if (!IsAcceptableUserName(settings->user) || settings->password.empty()) {
        Engine::LogWarning("The slot server settings name no usable account: the game plays on this device's slots");
    } else if (_cloudControllerVariable) {
        _cloudControllerVariable->SetValue(std::make_shared<WebSlotController>(
            settings->address, std::make_shared<BasicAuthorizer>(settings->user, settings->password)));
    }
    if (_continueBehaviour) {
        Engine::Task<> continuing = _continueBehaviour->ContinueGameAsync();
        co_await continuing;
    }
}

void WaitCloudKitLogin::WhenCreated() {
    Engine::LogError("Cloud kit not enabled!");
}

// The cloud variable is left untouched here.
Engine::Task<> WaitCloudKitLogin::RunAsync(Core::BootRunner&) {
    if (_continueBehaviour) {
        Engine::Task<> continuing = _continueBehaviour->ContinueGameAsync();
        co_await continuing;
    }
}

MW_COMPONENT(WaitTestCloudLogin, Core::BootStepBase, _input, _ready, _panel, _cloudControllerVariable,
             _continueBehaviour);
MW_COMPONENT(WaitCloudKitLogin, Core::BootStepBase, _cloudControllerVariable, _continueBehaviour);

} // namespace Mirrowen::Features
