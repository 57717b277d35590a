// The application going to the background and coming back, as two ordered callback lists. Subscribers add their
// callback when created and remove it when destroyed: the lists outlive scenes. Orders in use: on resume the
// core-app connection at 98 (it may stop the rest), the game manager at 100; on pause the game manager's save at 100,
// the room-session report at 101.
#pragma once

#include "core/runtime/ordered_action.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Core {

class ApplicationEvents : public Engine::Behaviour {
public:
    // The one instance, made on first use on an object kept across scene loads.
    static ApplicationEvents& Instance();

    OrderedAction Pause;
    OrderedAction Unpause;

private:
    void WhenCreated() override;
    void WhenStarted() override { _started = true; }
    void WhenPaused(bool paused) override;
    void WhenDestroyed() override;

    // Notifications before the first start (the one sent while the app launches) are ignored.
    bool _started = false;
};

} // namespace Mirrowen::Core
