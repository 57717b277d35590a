// State-machine variables that hold an object outside the tree they are saved in.
//
// A variable's own reference only resolves inside one object tree. So that a variable of a fixed scene object can
// point at an object saved elsewhere, each stored variable is followed by the number of the held object's
// identifier:
//
//   size     int32, the bytes of the variable's field block
//   fields   the variable's field block, the held object among them as a reference
//   number   int32, the identifier number of the held object, or 0
//
// A scene-object variable stores the number only when its name begins with "R_"; an object variable stores the
// number of the scene object of the component it holds, whatever its name. Reading queues every variable that has
// a number but whose reference did not resolve; after a whole load, AssignAllGameObjects and then
// AssignAllComponents give each queued variable the object that now carries its number.
//
// The queue holds variables weakly: by the engine object whose field block held them, which must still be alive and
// still hold the variable when the numbers are assigned. Variables read outside an object tree are not queued.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/machine/machine_variable.hpp"
#include "engine/object/object.hpp"
#include "serialization/objects/custom_data_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

class MachineVariableSerializer final : public CustomDataSerializer {
public:
    // The identifier number of a scene object, 0 when it has none. Set by the game, which owns identifiers; until
    // then every number written is 0.
    using IdentifierOf = std::int32_t (*)(const Engine::SceneObject&);
    static void SetIdentifierLookup(IdentifierOf lookup);
    // The scene object that carries a number now, or none.
    using FindIdentified = std::function<Engine::SceneObject*(std::int32_t)>;

    // Gives every queued scene-object variable the scene object carrying its number, then empties that queue;
    // variables whose number nothing carries stay empty.
    static void AssignAllGameObjects(const FindIdentified& find);
    // Gives every queued object variable the first component of its declared type on the scene object carrying its
    // number (none when there is no such component), then empties that queue.
    static void AssignAllComponents(const FindIdentified& find);
    // Forgets every queued variable, as a failed load does.
    static void DropPending();
    static std::size_t PendingCount();

    // The object-variable code; without it the variable is declined and stored as a plain struct.
    bool Accepts(TaggedSerializer& serializer) override;
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void* context) override;
    void Read(void* slot, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    TaggedSerializer* serializer_ = nullptr;
    std::unique_ptr<DataSerializer> fields_; // the variable as a plain struct
    DataType dataType_ = DataTypeNone;
};

} // namespace Mirrowen::TaggedSerialization
