// The boot steps that end the save slots' start-up: they make the cloud slot controller available when they can,
// then choose the slot to play.
//
// The slot server's address and the account come from local configuration only: the file "slot_server.json" of
// the persistent folder, {"address": "http://127.0.0.1:47181", "user": "anna", "password": "..."}, written by the
// grown-up (./play writes one for its own local server). No scene holds a password. Without the file, or with an
// incomplete one, the game plays on the slots of this device alone.
#pragma once

#include <optional>

#include "core/boot/boot_step_base.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"
#include "features/slots/continue_game.hpp"

namespace Mirrowen::Engine {
class SceneObject;
class TextField;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

struct SlotServerSettings {
    static constexpr const char* FileName = "slot_server.json";
    std::string address;
    std::string user;
    std::string password;

    // The settings of the persistent folder; none when the file is missing or not what it should be (logged).
    static std::optional<SlotServerSettings> Read();
    static std::optional<SlotServerSettings> Parse(std::string_view json);
};

// An account name the slot server can take: not empty, no space, colon or control character.
bool IsAcceptableUserName(std::string_view name);

class WaitTestCloudLogin : public Core::BootStepBase {
public:
    Ref<Engine::TextField> _input; // asks for the account when the settings name none
    Ref<Engine::Button> _ready;
    Ref<Engine::SceneObject> _panel; // shown while it asks; none: the step's own object
    Ref<CloudSlotControllerVar> _cloudControllerVariable;
    Ref<ContinueGameBehaviour> _continueBehaviour;

    Engine::Task<> RunAsync(Core::BootRunner& runner) override;

private:
    MW_REFLECTED(WaitTestCloudLogin);
    void Ready();
    bool ready_ = false;
};

// Stands for a login to a platform's cloud storage, which this build does not offer: the game plays on the
// device's slots.
class WaitCloudKitLogin : public Core::BootStepBase {
public:
    Ref<CloudSlotControllerVar> _cloudControllerVariable;
    Ref<ContinueGameBehaviour> _continueBehaviour;

    Engine::Task<> RunAsync(Core::BootRunner& runner) override;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(WaitCloudKitLogin);
};

} // namespace Mirrowen::Features
