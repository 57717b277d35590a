/*
 * Takes a behaviour through its life: requirements are resolved first, then come binding and
 * creation, and after that enabling, starting and the save hooks. Flags on the behaviour decide
 * whether a hook may run, and SetEnabled and EnsureStarted set theirs before calling it. The
 * engine's own bodies of the frame, save and contact hooks mark the class as not overriding them,
 * so an override that called its base would switch itself off.
 */
#include "engine/object/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/log/log.hpp"
#include "engine/object/idle_hooks.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

Scene* Component::GetScene() const {
    return owner_->GetScene();
}
// Falls back to the component's own name when it has no owner.
std::string Component::Path() const {
    return owner_ ? owner_->Path() : Name();
}

void Component::SendMessage(std::string_view operation) const {
    owner_->SendMessage(operation);
}

RequiredBase::RequiredBase(Behaviour* owner) {
    if (!owner)
        return;
    // Added at the front, so RunCreation resolves the requirement constructed last first.
    next_ = owner->required_;
    owner->required_ = this;
}

namespace {
std::string Readable(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer has to go back through free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

bool Behaviour::RunCreation() {
    for (RequiredBase* r = required_; r; r = r->next_)
        if (!r->Resolve(*this)) {
            LogError("{} needs a {} on its object and stays off", Describe(this), Readable(r->Wanted()));
            missingRequirement_ = true;
            // Set directly, not through SetEnabled, so no disable hook can run for a behaviour
            // that was never created; missingRequirement_ then refuses later enabling.
            enabled_ = false;
            return false;
        }
    Guarded(this, "BindToObject", [&] { BindToObject(); });
    Guarded(this, "WhenCreated", [&] { WhenCreated(); });
    return true;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled && missingRequirement_)
        return;
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // The new flag is kept even when the object is inactive or not yet created; only the lists and
    // hooks are left alone.
    if (!owner_ || !owner_->ActiveInHierarchy() || !created_ || IsDestroyPending())
        return;
    World& w = World::Current();
    if (enabled) {
        // The flag, the tracking and the start queue are settled before the hook, so when
        // WhenEnabled itself calls SetEnabled(false), nothing here overwrites that inner call's
        // work afterwards.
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
    // Set before the hook, so that a call to EnsureStarted from within WhenStarted returns at
    // once.
    started_ = true;
    startQueued_ = false;
    Guarded(this, "WhenStarted", [&] { WhenStarted(); });
}

void Behaviour::StopAllRoutines() {
    // Qualified because this member's name hides the free function.
    Engine::StopAllRoutines(*this);
}

// Save hooks follow the per-frame hooks' rule: the engine's own body marks its class, which is not called again.
namespace {
constexpr std::uint8_t SaveIdleBit(SaveMoment m) {
    // Bits 1, 2 and 4 of the mask belong to the per-frame hooks, so Saving is 8, Saved 16, Loading
    // 32 and Loaded 64.
    return static_cast<std::uint8_t>(8u << static_cast<unsigned>(m));
}
} // namespace
void Behaviour::WhenSaving() {
    Type().idleHooks |= SaveIdleBit(SaveMoment::Saving);
}
void Behaviour::WhenSaved() {
    Type().idleHooks |= SaveIdleBit(SaveMoment::Saved);
}
void Behaviour::WhenLoading() {
    Type().idleHooks |= SaveIdleBit(SaveMoment::Loading);
}
void Behaviour::WhenLoaded() {
    Type().idleHooks |= SaveIdleBit(SaveMoment::Loaded);
}

void Behaviour::CallSaveHook(SaveMoment moment) {
    // Being enabled or active is not asked, so a switched-off behaviour is called too. For a class
    // without an override, the first call lands in the engine's body, which sets the bit tested
    // here.
    if (!created_ || missingRequirement_ || IsDestroyed() || (Type().idleHooks & SaveIdleBit(moment)))
        return;
    switch (moment) {
    case SaveMoment::Saving:
        Guarded(this, "WhenSaving", [&] { WhenSaving(); });
        break;
    case SaveMoment::Saved:
        Guarded(this, "WhenSaved", [&] { WhenSaved(); });
        break;
    case SaveMoment::Loading:
        Guarded(this, "WhenLoading", [&] { WhenLoading(); });
        break;
    case SaveMoment::Loaded:
        Guarded(this, "WhenLoaded", [&] { WhenLoaded(); });
        break;
    }
}

// The engine's own bodies of the per-frame hooks only run for classes that do not override them: the first call
// tells the registry so, and each of the class's objects leaves that list as its call lands here.
void Behaviour::EachFrame() {
    Type().idleHooks |= 1;
    Detail::idleCall[0] = this;
}
void Behaviour::LateInFrame() {
    Type().idleHooks |= 2;
    Detail::idleCall[1] = this;
}
void Behaviour::EachPhysicsStep() {
    Type().idleHooks |= 4;
    Detail::idleCall[2] = this;
}
// And so do those of the contact hooks, each for itself: the physics calls a class only for those it overrides.
void Behaviour::WhenCollisionEnter(const Collision2D&) {
    // The contact hooks have a mask of their own, so these values may repeat those in idleHooks.
    Type().idleContactHooks |= 1;
}
void Behaviour::WhenCollisionStay(const Collision2D&) {
    Type().idleContactHooks |= 2;
}
void Behaviour::WhenCollisionExit(const Collision2D&) {
    Type().idleContactHooks |= 4;
}
void Behaviour::WhenTriggerEnter(Collider2D&) {
    Type().idleContactHooks |= 8;
}
void Behaviour::WhenTriggerStay(Collider2D&) {
    Type().idleContactHooks |= 16;
}
void Behaviour::WhenTriggerExit(Collider2D&) {
    Type().idleContactHooks |= 32;
}

} // namespace Mirrowen::Engine
