/*
 * Connects a reflected event of an object in a machine variable to the state machine: while
 * subscribed, each raise copies the event's arguments into variables and then sends calledEvent.
 * Prepare looks the event up once, by the variable's declared type. Enter subscribes the static
 * Fired, which leads to Take, and Exit unsubscribes from the remembered target. Check reports
 * names that lead to no variable, type or event.
 */
#include "core/machines/event_listener.hpp"

#include <cstring>

#include "engine/log/log.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_COMPONENT(EventListener, MachineAction, targetObject, eventName, results, calledEvent);

namespace {

// Copies the bytes instead of reading through a cast pointer, so the argument's alignment does not
// matter. T must be trivially copyable, which is why String is copied through its own type below.
template <class T>
T At(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Puts one event argument into a variable when the variable's kind can hold the argument's type; false otherwise.
bool Assign(MachineVariable& v, const ValueType& type, const void* p) {
    switch (type.kind) {
    case ValueKind::Bool:
        if (v.kind != VariableKind::Bool)
            return false;
        v.boolean = At<bool>(p);
        return true;
    case ValueKind::Int8:
        // The comma makes the result true once the value is stored; without it, storing 0 would
        // count as a failure. On a kind mismatch the variable is left untouched.
        return v.kind == VariableKind::Integer && (v.integer = At<std::int8_t>(p), true);
    case ValueKind::UInt8:
        return v.kind == VariableKind::Integer && (v.integer = At<std::uint8_t>(p), true);
    case ValueKind::Int16:
        return v.kind == VariableKind::Integer && (v.integer = At<std::int16_t>(p), true);
    case ValueKind::UInt16:
        return v.kind == VariableKind::Integer && (v.integer = At<std::uint16_t>(p), true);
    case ValueKind::Int32:
        return v.kind == VariableKind::Integer && (v.integer = At<std::int32_t>(p), true);
    case ValueKind::Float:
        return v.kind == VariableKind::Float && (v.number = At<float>(p), true);
    case ValueKind::String:
        return v.kind == VariableKind::Text && (v.text = *static_cast<const std::string*>(p), true);
    case ValueKind::Vec2:
        return v.kind == VariableKind::Vector && (v.vector = Vec3(At<Vec2>(p), 0), true);
    case ValueKind::Vec3:
        return v.kind == VariableKind::Vector && (v.vector = At<Vec3>(p), true);
    case ValueKind::Color:
        return v.kind == VariableKind::Colour && (v.colour = At<Color>(p), true);
    case ValueKind::Ref: {
        Object* o = static_cast<const RefBase*>(p)->Live();
        if (!o)
            return false; // an absent argument leaves the variable as it is
        if (v.kind == VariableKind::SceneObject) {
            auto* so = dynamic_cast<SceneObject*>(o);
            if (!so)
                return false;
            v.sceneObject = Ref<SceneObject>(so);
            return true;
        }
        if (v.kind != VariableKind::Object || !v.Accepts(o))
            return false;
        v.object = Ref<Object>(o);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void EventListener::Prepare() {
    // Set before the lookup, so that a failed one is not repeated on each Enter; eventInfo_ then
    // stays null and SubscribeEvent does nothing.
    lookedUp_ = true;
    eventInfo_ = nullptr;
    Ref<StateMachine> m = Machine();
    const MachineVariable* v = m && !targetObject.empty() ? m->FindVariable(targetObject) : nullptr;
    if (!v || v->kind != VariableKind::Object || v->objectType.empty())
        return;
    const TypeInfo* declared = TypeRegistry::Get().Find(v->objectType);
    const EventInfo* info = declared ? declared->FindEvent(eventName) : nullptr;
    if (!info)
        return;
    if (info->arguments.size() > 4) {
        LogError("{}: Event have too manny params", Describe(this));
        return;
    }
    eventInfo_ = info;
}

void EventListener::SubscribeEvent() {
    if (!lookedUp_)
        Prepare();
    Ref<StateMachine> m = Machine();
    const MachineVariable* v = m ? m->FindVariable(targetObject) : nullptr;
    Object* target = v ? v->object.Get() : nullptr;
    // The object now in the variable may be of another type than the declared one. The cast below
    // relies on the event's declaring type, so a mismatch ends here.
    if (!target || !eventInfo_ || !target->Type().IsA(*eventInfo_->declaringType))
        return;
    UnsubscribeEvent(); // one subscription at a time
    eventInfo_->get(eventInfo_->declaringType->Cast(target))->AddUntyped(this, this, &EventListener::Fired);
    // Remembered apart from the variable, which may hold another object by the time of Exit.
    subscribed_ = RefBase(target);
}

void EventListener::UnsubscribeEvent() {
    // Read before the reference is reset. If the target is gone by now, there is nothing left to
    // unsubscribe from.
    Object* target = subscribed_.Live();
    subscribed_.Reset();
    if (target && eventInfo_)
        eventInfo_->get(eventInfo_->declaringType->Cast(target))->RemoveUntyped(this, &EventListener::Fired);
}

void EventListener::Enter() {
    SubscribeEvent();
    Finish();
}

void EventListener::Exit() {
    UnsubscribeEvent();
}

// The subscription stores a plain function and an untyped self; this restores the type and passes
// the arguments on.
void EventListener::Fired(void* self, const void* const* args) {
    static_cast<EventListener*>(self)->Take(args);
}

void EventListener::Take(const void* const* args) {
    Ref<StateMachine> m = Machine();
    if (!m || !eventInfo_)
        return;
    // Arguments and result names pair up by position, and the shorter list sets the count. For an
    // event with an integer and a text, a blank first name skips the integer and the second name
    // receives the text.
    const std::size_t n = std::min(eventInfo_->arguments.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (results[i].empty())
            continue;
        if (MachineVariable* v = m->FindVariable(results[i]))
            Assign(*v, *eventInfo_->arguments[i], args[i]);
    }
    // Sent after the variables are filled, so that whatever reacts to it can read the new values.
    // It goes out even when an argument did not fit its variable.
    SendEvent(calledEvent);
}

void EventListener::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    const MachineVariable* v = m.FindVariable(targetObject);
    if (!v || v->kind != VariableKind::Object) {
        Report(problems, "targetObject", "\"" + targetObject + "\" is no Object variable of the machine");
        // The checks below need the variable's declared type, so they are skipped without a usable
        // variable.
        return;
    }
    const TypeInfo* declared = TypeRegistry::Get().Find(v->objectType);
    if (!declared)
        Report(problems, "targetObject", "\"" + targetObject + "\" declares no known type");
    else if (!declared->FindEvent(eventName))
        Report(problems, "eventName", declared->Name() + " has no event \"" + eventName + "\"");
    for (std::size_t i = 0; i < results.size(); ++i)
        if (!results[i].empty() && !m.FindVariable(results[i]))
            Report(problems, "results", "no variable \"" + results[i] + "\"");
}

} // namespace Mirrowen::Core
