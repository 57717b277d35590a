// Savers of fixed scene objects: a component on an object that is never moved or shared writes a small record of
// its object's state into the game's other-data file at every save and puts it back at every load. A saver is known
// by the MWIdentifier number of its object; one saver per number.
//
// The other-data file is a plain sequence of records up to its end: int32 saver number, int32 body size (-1 no
// body), the body written with the sharing serializer. Records are skipped by their size, so a record of a saver
// that is not in the scene, or a body its saver cannot read, never disturbs the next one. Records of savers that are
// gone are dropped at the next save.
#pragma once

#include <map>
#include <optional>

#include "engine/object/component.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::Custom {

using Engine::Ref;
using TaggedSerialization::SerializerInput;
using TaggedSerialization::SerializerOutput;
using TaggedSerialization::TaggedSerializer;

class StaticSaverBase : public Engine::Behaviour {
public:
    // Writes one record per registered saver.
    static void SaveData(TaggedSerializer& serializer, SerializerOutput& output);
    // Reads records to the end of the input's stream, handing each body to the saver of its number. A saver's
    // failure is logged and the next record is read; damage in a record's header ends the read, logged. A failing
    // storage is no damage: it passes to the caller, so that the load is not taken for done.
    static void LoadData(TaggedSerializer& serializer, SerializerInput& input);
    // Whether child is parent or lies anywhere below it.
    static bool ChildOfRecursive(const Engine::Transform& parent, const Engine::Transform& child);

    static std::size_t RegisteredCount() { return Instances().size(); }

protected:
    virtual void Save(TaggedSerializer& serializer, SerializerOutput& output) = 0;
    // Reads the body; the input is moved to the body's end afterwards, whatever was consumed.
    virtual void Load(TaggedSerializer& serializer, SerializerInput& input) = 0;

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    static std::map<int, Ref<StaticSaverBase>>& Instances();
    std::optional<int> _id;
};

} // namespace Mirrowen::Custom
