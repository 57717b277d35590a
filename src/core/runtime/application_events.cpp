/*
 * Turns the engine's pause notifications into calls on the two callback lists, through one
 * registered instance that Instance makes when none is alive.
 */
#include "core/runtime/application_events.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

namespace {
Engine::Ref<ApplicationEvents> applicationEvents;
}

MW_COMPONENT(ApplicationEvents, Engine::Behaviour);

ApplicationEvents& ApplicationEvents::Instance() {
    if (ApplicationEvents* live = applicationEvents.Get())
        return *live;
    auto* holder = Engine::SceneObject::Create("ApplicationEvents");
    Engine::World::Current().KeepAcrossLoads(*holder);
    auto& made = holder->Add<ApplicationEvents>();
    applicationEvents = &made;
    return made;
}

void ApplicationEvents::WhenCreated() {
    // A further instance leaves the registered one in place, and WhenDestroyed clears the
    // reference only for the registered one.
    if (!applicationEvents)
        applicationEvents = this;
}

void ApplicationEvents::WhenDestroyed() {
    if (applicationEvents == this)
        applicationEvents = nullptr;
}

void ApplicationEvents::WhenPaused(bool paused) {
    // An early notification is dropped, not kept for later.
    if (!_started)
        return;
    if (paused)
        Pause.Invoke();
    else
        Unpause.Invoke();
}

} // namespace Mirrowen::Core
