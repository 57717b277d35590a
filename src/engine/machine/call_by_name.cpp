/*
 * Finds the operations of a given name on the components of an object, and on those of its
 * ancestors if asked, and invokes each with a value taken from a machine variable. For each
 * receiver the argument is rebuilt in the type that its operation declares, so one call can reach
 * operations with different argument types. The result counts the receivers invoked; those skipped
 * for a missing or unsuitable argument are not in it.
 */
#include <cstring>

#include "engine/log/log.hpp"
#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Engine {

namespace {
// Puts the variable's value into `out` as the operation's argument type; false when it cannot.
bool Convert(const MachineVariable& v, const ValueType& type, std::vector<unsigned char>& out, RefBase& ref) {
    // Zeroed to the argument's full size before `put` copies the value over its start. A Ref
    // leaves these bytes unused and goes through `ref`.
    out.assign(type.size, 0);
    auto put = [&](auto value) {
        std::memcpy(out.data(), &value, sizeof value);
        return true;
    };
    switch (type.kind) {
    case ValueKind::Int32:
        if (v.Holds(VariableKind::Integer))
            return put(v.integer);
        // The cast drops the fraction: a Float of 2.7 arrives as 2, and -2.7 as -2.
        return v.Holds(VariableKind::Float) ? put(static_cast<std::int32_t>(v.number)) : false;
    case ValueKind::Bool:
        return v.Holds(VariableKind::Bool) ? put(v.boolean) : false;
    case ValueKind::Float:
        if (v.Holds(VariableKind::Float))
            return put(v.number);
        return v.Holds(VariableKind::Integer) ? put(static_cast<float>(v.integer)) : false;
    case ValueKind::Vec3:
        return v.Holds(VariableKind::Vector) ? put(v.vector) : false;
    case ValueKind::Vec2:
        // A two-part argument takes x and y of the vector; z is dropped.
        return v.Holds(VariableKind::Vector) ? put(v.vector.XY()) : false;
    case ValueKind::Color:
        return v.Holds(VariableKind::Colour) ? put(v.colour) : false;
    case ValueKind::Ref: {
        // The scene object field is looked at first, and `object` only when that holds nothing.
        // The variable's kind plays no part here.
        Object* o = v.sceneObject ? static_cast<Object*>(v.sceneObject.Get()) : v.object.Get();
        // An argument type that names no target takes any object.
        const TypeInfo* wanted = type.target ? type.target() : nullptr;
        if (!o || (wanted && !o->Type().IsA(*wanted)))
            return false;
        ref = RefBase(o);
        return true;
    }
    default:
        return false;
    }
}
} // namespace

int CallByName(const SceneObject& target, std::string_view operation, const MachineVariable* argument, bool upwards) {
    int received = 0;
    for (const Transform* t = &target.GetTransform(); t; t = upwards ? t->Parent() : nullptr) {
        // Copied first: a receiver may add or remove components.
        const std::vector<RefBase> receivers(t->Owner().Components().begin(), t->Owner().Components().end());
        for (const RefBase& r : receivers) {
            Object* c = r.Live();
            const OperationInfo* op = c ? c->Type().FindOperation(operation) : nullptr;
            if (!op)
                continue;
            // `arg` points into one of these three, so they are declared outside the branches that
            // fill them and last through the invoke.
            std::vector<unsigned char> bytes;
            RefBase ref;
            std::string text;
            const void* arg = nullptr;
            if (op->argument) {
                // An operation that wants an argument is passed over without a warning when there
                // is none to give.
                if (!argument)
                    continue;
                if (op->argument->kind == ValueKind::String) {
                    if (!argument->text)
                        continue;
                    text = *argument->text;
                    arg = &text;
                } else if (!Convert(*argument, *op->argument, bytes, ref)) {
                    LogWarning("{}: \"{}\" takes no {}", Describe(c), operation, KindName(argument->kind));
                    continue;
                } else {
                    arg = op->argument->kind == ValueKind::Ref ? static_cast<const void*>(&ref) : bytes.data();
                }
            }
            ++received;
            // The operation may be declared by a base type, so the pointer is cast to the
            // declaring type before the invoke.
            Guarded(c, operation, [&] { op->invoke(op->declaringType->Cast(c), arg); });
        }
    }
    return received;
}

} // namespace Mirrowen::Engine
