// Feeds arbitrary bytes to the field-block reader of a struct that holds one field of every kind. Damaged input may
// only raise DamagedDataError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/machine/machine_variable.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/trees/object_trees.hpp"

namespace Mirrowen::FuzzTargets {

struct Leaf {
    std::int32_t number = 0;
    std::string text;
};
MW_STRUCT(Leaf, number, text);

// A link owns the next one, so the input and not the type sets how long a chain is.
struct Link {
    std::int32_t number = 0;
    std::unique_ptr<Link> next;
};
MW_STRUCT(Link, number, next);

// Two names in a whole byte: 254 of its 256 values match neither, so arbitrary input mostly brings
// shades that have no name.
enum class Shade : std::uint8_t { Light, Dark };
MW_ENUM(Shade, Light, Dark);

struct Everything {
    bool flag = false;
    std::int8_t small = 0;
    std::uint16_t wide = 0;
    std::int64_t big = 0;
    double precise = 0;
    char16_t unit = 0;
    std::string name;
    Shade shade = Shade::Light;
    Engine::Vec3 position;
    Engine::Quat rotation;
    Engine::Color32 tint;
    Engine::Bounds bounds;
    std::vector<std::int32_t> numbers;
    std::vector<std::vector<std::string>> nested;
    std::optional<std::vector<float>> maybe;
    std::vector<Leaf> leaves;
    std::unique_ptr<Link> chain;
    Engine::Ref<Engine::SceneObject> target;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    std::vector<Engine::MachineVariable> variables;
};
// The reader reaches a field through this list, so a new kind of field is fuzzed only once it is
// named here as well.
MW_STRUCT(Everything, flag, small, wide, big, precise, unit, name, shade, position, rotation, tint, bounds, numbers,
          nested, maybe, leaves, chain, target, targets, variables);

} // namespace Mirrowen::FuzzTargets

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Mirrowen;
    using namespace Mirrowen::TaggedSerialization;
    // Made on the first input and released from its owner, so it is reused for every later input
    // and never destroyed.
    static auto* serializer = CreateTreeSerializer().release();
    FileInterface::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    // A size of 16 is smaller than many of the values read, so they cannot all be served from one
    // filling of the buffer.
    SerializerInput input(16, &stream);
    // Only DamagedDataError is caught; another exception leaves this function and ends the
    // process, which the fuzzer records as a crash.
    try {
        // One input may hold several values back to back, each read into a fresh struct. The loop
        // ends only because each call uses up bytes or throws; one that did neither would show as
        // a hang.
        while (input.Remaining() > 0) {
            FuzzTargets::Everything value;
            serializer->TryDeserialize(input, value);
        }
    } catch (const DamagedDataError&) {
    }
    return 0;
}
