#include "engine/object/component.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
Scene* Component::GetScene() const {
    return owner_->GetScene();
}
std::string Component::Path() const {
    return owner_ ? owner_->Path() : Name();
}

void Component::SendMessage(std::string_view operation) const {
    owner_->SendMessage(operation);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy() || !created_ || IsDestroyPending())
        return;
    World& w = World::Current();
    if (enabled) {
        live_ = true;
        w.Track(*this);
        if (!started_)
            w.QueueStart(*this);
        Guarded(this, "WhenEnabled", [&] { WhenEnabled(); });
    } else {
        live_ = false;
        w.Untrack(*this);
        Guarded(this, "WhenDisabled", [&] { WhenDisabled(); });
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Behaviour::EnsureStarted() {
    if (started_ || !IsActiveAndEnabled() || IsDestroyed())
        return;
    started_ = true;
    startQueued_ = false;
    Guarded(this, "WhenStarted", [&] { WhenStarted(); });
}

void Behaviour::StopAllRoutines() {
    Engine::StopAllRoutines(*this);
}

// The engine's own bodies of the per-frame hooks only run for classes that do not override them: the first call
// tells the registry so, and the class's objects leave that list.
void Behaviour::EachFrame() {
    Type().idleHooks |= 1;
}
void Behaviour::LateInFrame() {
    Type().idleHooks |= 2;
}
void Behaviour::EachPhysicsStep() {
    Type().idleHooks |= 4;
}

} // namespace Mirrowen::Engine
