/*
 * Turns a permission value into the platform's name for it, sends the request and routes the reply
 * to one of three stored callbacks. The callbacks are static, so they do not depend on the life of
 * the component that takes the reply; that component is found through a file-level reference or
 * built on demand. A request stores its callbacks first and then calls the platform, whose reply
 * ends in Answer.
 */
#include "core/platform/permissions.hpp"

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using Plugin = FrameworkAndroidPluginInterface;

MW_REGISTER(FrameworkAndroidPluginInterface, Engine::Behaviour) {
    type.Operation<&Plugin::OnAllow>("OnAllow");
    type.Operation<&Plugin::OnDeny>("OnDeny");
    type.Operation<&Plugin::OnDenyAndNeverAskAgain>("OnDenyAndNeverAskAgain");
}

Plugin::Action Plugin::_onAllowCallback, Plugin::_onDenyCallback, Plugin::_onDenyAndNeverAskAgainCallback;
bool Plugin::_settingsOpened = false;

namespace {
Engine::Ref<Plugin> permissionReceiver;

// Indexed by the numeric value of AndroidPermission, so both lists must keep the same order and
// length. CAMERA is 3, which picks the fourth entry and gives android.permission.CAMERA.
constexpr const char* PermissionNames[] = {"ADD_VOICEMAIL",    "BODY_SENSORS",
                                           "CALL_PHONE",       "CAMERA",
                                           "GET_ACCOUNTS",     "PROCESS_OUTGOING_CALLS",
                                           "READ_CALENDAR",    "READ_CALL_LOG",
                                           "READ_CONTACTS",    "READ_EXTERNAL_STORAGE",
                                           "READ_PHONE_STATE", "READ_SMS",
                                           "RECEIVE_MMS",      "RECEIVE_SMS",
                                           "RECEIVE_WAP_PUSH", "RECORD_AUDIO",
                                           "SEND_SMS",         "USE_SIP",
                                           "WRITE_CALENDAR",   "WRITE_CALL_LOG",
                                           "WRITE_CONTACTS",   "WRITE_EXTERNAL_STORAGE"};
} // namespace

Plugin& Plugin::Instance() {
    if (Plugin* live = permissionReceiver.Get())
        return *live;
    auto* holder = Engine::SceneObject::Create("FrameworkAndroidPluginInterface");
    Engine::World::Current().KeepAcrossLoads(*holder);
    return holder->Add<Plugin>();
}

void Plugin::WhenCreated() {
    // The first live component keeps the role; a second one created beside it changes nothing.
    if (!permissionReceiver)
        permissionReceiver = this;
}

void Plugin::WhenDestroyed() {
    // A spare component may go without clearing the registered one.
    if (permissionReceiver == this)
        permissionReceiver = nullptr;
}

std::string Plugin::GetPermissionStr(AndroidPermission permission) {
    return std::string("android.permission.") + PermissionNames[static_cast<int>(permission)];
}

void Plugin::RequestPermission(AndroidPermission permission, Action onAllow, Action onDeny,
                               Action onDenyAndNeverAskAgain) {
    // The answer may come inside the request, so the answers are in place before it is made.
    Action allow = std::exchange(_onAllowCallback, std::move(onAllow));
    Action deny = std::exchange(_onDenyCallback, std::move(onDeny));
    Action never = std::exchange(_onDenyAndNeverAskAgainCallback, std::move(onDenyAndNeverAskAgain));
    Instance();
    try {
        Engine::Platform::Current().RequestPermission(GetPermissionStr(permission), [](bool granted) {
            // Looked up when the reply comes rather than captured, because the component that
            // existed at the request may be gone by then.
            Plugin& receiver = Instance();
            granted ? receiver.OnAllow() : receiver.OnDeny();
        });
    } catch (...) {
        _onAllowCallback = std::move(allow);
        _onDenyCallback = std::move(deny);
        _onDenyAndNeverAskAgainCallback = std::move(never);
        throw;
    }
}

bool Plugin::IsPermitted(AndroidPermission permission) {
    return Engine::Platform::Current().HasPermission(GetPermissionStr(permission));
}

void Plugin::OpenSettings() {
    _settingsOpened = true;
    Engine::Platform::Current().OpenSettings();
}

void Plugin::ResetAllCallBacks() {
    _onAllowCallback = nullptr;
    _onDenyCallback = nullptr;
    _onDenyAndNeverAskAgainCallback = nullptr;
}

void Plugin::Answer(Action& which) {
    // The parameter refers to one of the three members that the reset empties, so the callback is
    // moved out first. The reset comes before the call because the callback may itself request a
    // permission, and a later reset would wipe the new callbacks.
    Action call = std::move(which);
    ResetAllCallBacks();
    if (call)
        call();
}

} // namespace Mirrowen::Core
