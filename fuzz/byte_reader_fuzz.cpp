// Feeds arbitrary bytes to the reader and the skip logic of every base code. Damaged input may only ever raise
// DamagedDataError; anything else (a crash, another exception, a hang) is a fault.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "serialization/bytes/leaf_serializers.hpp"

using namespace Mirrowen::TaggedSerialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LeafSerializers leaves;
    Mirrowen::FileInterface::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    SerializerInput input(16, &stream);
    try {
        // The first byte picks what to read, over and over, until the bytes run out.
        while (input.Remaining() > 0) {
            switch (input.ReadByte() % 8) {
                case 0: input.ReadString(); break;
                case 1: input.Read7BitEncodedInt(); break;
                case 2: {
                    std::vector<std::vector<std::string>> nested;
                    leaves.Get<decltype(nested)>()->Read(&nested, input, nullptr);
                    break;
                }
                case 3: {
                    std::optional<std::vector<std::int32_t>> ints;
                    leaves.Get<decltype(ints)>()->Read(&ints, input, nullptr);
                    break;
                }
                case 4: {
                    std::vector<std::optional<std::string>> texts;
                    leaves.Get<decltype(texts)>()->Read(&texts, input, nullptr);
                    break;
                }
                case 5: leaves.DataTypes().SkipData(input.ReadByte(), input); break;
                case 6: {
                    EndObject end;
                    if (input.BeginReadSize(end)) input.EndObject(end);
                    break;
                }
                default: input.Skip(input.ReadByte()); break;
            }
        }
    } catch (const DamagedDataError&) {
    }
    return 0;
}
