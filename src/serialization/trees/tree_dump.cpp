/*
 * Lists a saved tree as text, with its root ids and then one line per entry, stepping over the
 * bodies so that no engine object is created and no serializer is needed.
 */
#include "serialization/trees/tree_dump.hpp"

#include <fmt/format.h>

#include <vector>

#include "engine/reflect/type_info.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "storage/stream.hpp"

namespace Mirrowen::TaggedSerialization {

std::string DumpTree(std::span<const std::uint8_t> bytes) {
    FileInterface::MemoryStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    SerializerInput input(2048, &stream);
    std::string out;
    const std::int32_t roots = input.Read7BitEncodedInt();
    // Checked before the loop, as every id needs four bytes: 7 bytes left allow one root.
    if (roots < 0 || roots > input.Remaining() / 4)
        throw DamagedDataError("Bad root count");
    out += "roots:";
    for (std::int32_t i = 0; i < roots; ++i)
        out += fmt::format(" {}", input.ReadInt());
    out += "\n";
    EndObject block;
    // An empty block gives the roots line alone.
    if (!input.BeginReadSize(block))
        return out;
    while (input.StreamPosition() < block.position) {
        const std::int32_t id = input.ReadInt();
        const std::int32_t hash = input.ReadInt();
        const std::int32_t size = input.ReadInt();
        if (size < 0 || size > block.position - input.StreamPosition())
            throw DamagedDataError("Bad object size");
        // A hash the registry does not know is printed as a number: id 12, hash 345 and 20 bytes
        // give "12 #345 (20 bytes)".
        const Engine::TypeInfo* type = Engine::TypeRegistry::Get().FindByHash(hash);
        out += fmt::format("{} {} ({} bytes)\n", id, type ? type->QualifiedName() : fmt::format("#{}", hash), size);
        input.Skip(size);
    }
    input.EndObject(block);
    return out;
}

} // namespace Mirrowen::TaggedSerialization
