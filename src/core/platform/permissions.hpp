// Asking the platform for a permission, and the app's page in the system settings. One request is pending at a
// time: a new one replaces the answers of an unanswered one, and an answer reaches only the request that was
// pending, once. The platform delivers its answer to OnAllow, OnDeny or OnDenyAndNeverAskAgain.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/component.hpp"

namespace Mirrowen::Core {

class FrameworkAndroidPluginInterface : public Engine::Behaviour {
public:
    enum class AndroidPermission : std::int32_t {
        ADD_VOICEMAIL,
        BODY_SENSORS,
        CALL_PHONE,
        CAMERA,
        GET_ACCOUNTS,
        PROCESS_OUTGOING_CALLS,
        READ_CALENDAR,
        READ_CALL_LOG,
        READ_CONTACTS,
        READ_EXTERNAL_STORAGE,
        READ_PHONE_STATE,
        READ_SMS,
        RECEIVE_MMS,
        RECEIVE_SMS,
        RECEIVE_WAP_PUSH,
        RECORD_AUDIO,
        SEND_SMS,
        USE_SIP,
        WRITE_CALENDAR,
        WRITE_CALL_LOG,
        WRITE_CONTACTS,
        WRITE_EXTERNAL_STORAGE,
    };
    using Action = std::function<void()>;

    // The component that receives the answers, made on first use and kept across scene loads.
    static FrameworkAndroidPluginInterface& Instance();

    // "android.permission." and the permission's name.
    static std::string GetPermissionStr(AndroidPermission permission);
    // The answers replace those of a pending request; a failure of the platform leaves them as they were.
    static void RequestPermission(AndroidPermission permission, Action onAllow, Action onDeny,
                                  Action onDenyAndNeverAskAgain);
    static bool IsPermitted(AndroidPermission permission);
    static void OpenSettings();
    static void ResetAllCallBacks();

    void OnAllow() { Answer(_onAllowCallback); }
    void OnDeny() { Answer(_onDenyCallback); }
    void OnDenyAndNeverAskAgain() { Answer(_onDenyAndNeverAskAgainCallback); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    static void Answer(Action& which);

    static Action _onAllowCallback, _onDenyCallback, _onDenyAndNeverAskAgainCallback;
    static bool _settingsOpened;
};

} // namespace Mirrowen::Core
