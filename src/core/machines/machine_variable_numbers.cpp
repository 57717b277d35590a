/*
 * Links saved machine variables to objects in both directions: NumberOf, handed to the serializer
 * during static initialization, turns an object into its number, and AssignMachineVariables turns
 * numbers back into objects through the given table.
 */
#include "core/machines/machine_variable_numbers.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "serialization/trees/machine_variable_serializer.hpp"

namespace Mirrowen::Core {
namespace {

using TaggedSerialization::MachineVariableSerializer;

// Gives 0 for an object without an identifier, which the look-up below treats as no object.
std::int32_t NumberOf(const Engine::SceneObject& object) {
    Ref<MWIdentifier> id;
    return MWUtilities::GetIdentifier(object, id) && id ? id->ID : 0;
}

// Saved variables carry identifier numbers from the start of the program.
[[maybe_unused]] const bool numbersStored = [] {
    MachineVariableSerializer::SetIdentifierLookup(&NumberOf);
    return true;
}();

} // namespace

void AssignMachineVariables(const SerializerContainers::IntDictionary<Ref<MWIdentifier>>& table) {
    const auto find = [&table](std::int32_t number) -> Engine::SceneObject* {
        Ref<MWIdentifier> id;
        // A zero number, a number not in the table and an identifier that is gone all give null.
        return number != 0 && table.TryGetValue(number, id) && id ? &id->Owner() : nullptr;
    };
    MachineVariableSerializer::AssignAllGameObjects(find);
    MachineVariableSerializer::AssignAllComponents(find);
}

} // namespace Mirrowen::Core
