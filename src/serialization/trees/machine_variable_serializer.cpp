#include "serialization/trees/machine_variable_serializer.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "serialization/objects/providers.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

using Engine::MachineVariable;
using Engine::VariableKind;

namespace {

MachineVariableSerializer::IdentifierOf identifierOf = nullptr;

// A queued variable: the engine object whose fields held it, and where.
struct Pending {
    std::int32_t number = 0;
    Engine::Ref<Engine::Object> owner;
    MachineVariable* variable = nullptr;
    std::string name; // what the variable was called, so that storage reused for another is told apart
};

std::vector<Pending>& Queue(VariableKind kind) {
    static std::vector<Pending> sceneObjects, objects;
    return kind == VariableKind::SceneObject ? sceneObjects : objects;
}

// Whether the owner, still alive, holds this variable in one of its fields, directly or in a list of them; so that a
// queued variable whose list was resized, or whose owner was destroyed or reused, is never touched.
bool StillHolds(Engine::Object& owner, const MachineVariable* variable) {
    const ValueType& one = ValueTypeOf<MachineVariable>();
    const ValueType& list = ValueTypeOf<std::vector<MachineVariable>>();
    for (const Engine::FieldInfo* field : owner.Type().Fields()) {
        const void* at = field->In(&owner);
        if (field->type == &one && at == variable)
            return true;
        if (field->type == &list) {
            const auto& all = *static_cast<const std::vector<MachineVariable>*>(at);
            const auto first = reinterpret_cast<std::uintptr_t>(all.data());
            const auto mine = reinterpret_cast<std::uintptr_t>(variable);
            if (mine >= first && mine < first + all.size() * sizeof(MachineVariable) &&
                (mine - first) % sizeof(MachineVariable) == 0)
                return true;
        }
    }
    return false;
}

template <class Give>
void Assign(VariableKind kind, const MachineVariableSerializer::FindIdentified& find, Give give) {
    std::vector<Pending> pending;
    pending.swap(Queue(kind));
    for (const Pending& p : pending) {
        Engine::Object* owner = p.owner.Get();
        if (!owner || !StillHolds(*owner, p.variable) || p.variable->kind != kind || p.variable->name != p.name)
            continue;
        if (Engine::SceneObject* found = find ? find(p.number) : nullptr)
            give(*p.variable, *found);
    }
}

std::int32_t NumberOf(const Engine::SceneObject& object) {
    return identifierOf ? identifierOf(object) : 0;
}

// The number stored after a variable: 0 when it holds nothing that an identifier could find again.
std::int32_t StoredNumber(const MachineVariable& v) {
    if (v.kind == VariableKind::SceneObject) {
        const Engine::SceneObject* held = v.sceneObject.Get();
        return held && v.name.size() >= 2 && v.name.starts_with("R_") ? NumberOf(*held) : 0;
    }
    if (v.kind == VariableKind::Object)
        if (const auto* c = dynamic_cast<const Engine::Component*>(v.object.Get()); c && !c->IsDestroyPending())
            return NumberOf(c->Owner());
    return 0;
}

} // namespace

void MachineVariableSerializer::SetIdentifierLookup(IdentifierOf lookup) {
    identifierOf = lookup;
}

void MachineVariableSerializer::AssignAllGameObjects(const FindIdentified& find) {
    Assign(VariableKind::SceneObject, find,
           [](MachineVariable& v, Engine::SceneObject& found) { v.sceneObject = Engine::Ref(&found); });
}

void MachineVariableSerializer::AssignAllComponents(const FindIdentified& find) {
    Assign(VariableKind::Object, find, [](MachineVariable& v, Engine::SceneObject& found) {
        const Engine::TypeInfo* declared =
            v.objectType.empty() ? nullptr : Engine::TypeRegistry::Get().Find(v.objectType);
        v.object = Engine::Ref<Engine::Object>(declared ? found.Get(*declared) : nullptr);
    });
}

void MachineVariableSerializer::DropPending() {
    Queue(VariableKind::SceneObject).clear();
    Queue(VariableKind::Object).clear();
}

std::size_t MachineVariableSerializer::PendingCount() {
    return Queue(VariableKind::SceneObject).size() + Queue(VariableKind::Object).size();
}

bool MachineVariableSerializer::Accepts(TaggedSerializer& serializer) {
    serializer_ = &serializer;
    const auto* logic = serializer.DataTypes().TryGet<FsmObjectTypeLogic>();
    dataType_ = logic ? logic->Value() : DataTypeNone;
    return logic != nullptr;
}

bool MachineVariableSerializer::TryInitialize(ISerializerLookup&) {
    if (!serializer_)
        return false;
    // The providers after this one: the plain struct form of the variable's own fields.
    fields_ = serializer_->TryGetNonCachedSerializationMethods(
        ValueTypeOf<MachineVariable>(),
        [](const ISerializationProvider& p) { return dynamic_cast<const CustomSerializerProvider*>(&p) == nullptr; });
    if (!fields_)
        throw std::runtime_error("No serializer for the fields of a machine variable");
    return dataType_ != DataTypeNone;
}

void MachineVariableSerializer::Write(const void* slot, SerializerOutput& output, void* context) {
    const auto& v = *static_cast<const MachineVariable*>(slot);
    fields_->Write(&v, output, context);
    output.WriteInt(StoredNumber(v));
}

void MachineVariableSerializer::Read(void* slot, SerializerInput& input, void* context) {
    auto& v = *static_cast<MachineVariable*>(slot);
    const std::int64_t at = input.StreamPosition();
    const bool absent = input.ReadInt() == -1;
    input.SetPosition(at);
    fields_->Read(&v, input, context);
    if (absent)
        return; // an absent variable has no number after it
    const std::int32_t number = input.ReadInt();
    const bool objectKind = v.kind == VariableKind::SceneObject || v.kind == VariableKind::Object;
    if (number == 0 || !objectKind || v.IsSet() || !context)
        return;
    std::vector<Pending>& queue = Queue(v.kind);
    // Variables of objects destroyed since (a failed load's) go first.
    std::erase_if(queue, [](const Pending& p) { return !p.owner; });
    queue.push_back({number, Engine::Ref(static_cast<Engine::Object*>(context)), &v, v.name});
}

MW_CUSTOM_SERIALIZER(Engine::MachineVariable, MachineVariableSerializer);

} // namespace Mirrowen::TaggedSerialization
