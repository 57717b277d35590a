// A keyed block: the stored form of a struct's or class's fields, and of the members that a hand-written
// serializer keeps.
//
//   count N      1 byte, 0 to 255
//   N entries    int32 key, then the 1-byte data code of the entry's value; ascending by key as signed ints
//   N values     in entry order, each as its serializer writes it, with no length of its own
//
// A field's key is the hash of its name; a member's key is the number its serializer gave it. The header lets a
// reader of another version read the block: an entry it lacks is skipped, an entry whose code changed is skipped
// (the current value stays), a field it has but the bytes lack keeps its value, and a field that was renamed is
// found by a former name of the same code. When the stored header equals the current one, the values are read
// straight through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "serialization/bytes/data_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

struct BlockEntry {
    std::int32_t key = 0;
    DataType dataType = DataTypeNone;
    std::vector<std::int32_t> alternateKeys; // name hashes of former names; members have none
    DataSerializer* serializer = nullptr;    // prepared
    // The entry's value inside the object; none when the serializer takes the object's address itself.
    void* (*address)(void* object) = nullptr;
    // Told after the value was read into the object, for a field that asks for that (FieldInfo::written).
    void (*written)(void* object) = nullptr;
    // Where the value lies inside the object when that is the same for every instance, sparing the call to
    // address; -1 when it is not known.
    std::ptrdiff_t offset = -1;
    std::string owner, name; // declaring type and field, for error messages
};

class FieldsSerializer {
public:
    FieldsSerializer() = default;
    // Sorts the entries by key. More than 255 entries, two equal keys, or a serializer that is not prepared or
    // has no code are errors.
    FieldsSerializer(std::vector<BlockEntry> entries, const DataTypesDatabase& dataTypes);

    void Write(const void* object, SerializerOutput& output, void* context) const;
    void Read(void* object, SerializerInput& input, void* context) const;
    // Whether stored entry bytes (count not included) equal the current ones.
    bool SameHeader(std::span<const std::uint8_t> entries) const;

    std::span<const BlockEntry> Entries() const { return entries_; }
    std::span<const std::uint8_t> Header() const { return header_; }

private:
    // An entry as writing and the straight-through read walk it. Raw values (see RawForm) are copied between the
    // object and the byte buffer directly, with room made once for each run of them.
    struct Step {
        std::ptrdiff_t offset;
        void* (*address)(void* object);
        void (*written)(void* object);
        DataSerializer* serializer;
        RawForm raw;
        std::int32_t run; // on a raw entry after a non-raw one: the bytes of its run
    };

    void ReadEntry(std::size_t index, void* object, SerializerInput& input, void* context) const;

    std::vector<std::uint8_t> header_{0};
    std::vector<BlockEntry> entries_;
    std::vector<Step> steps_;
    std::int32_t leadingRun_ = 0; // the bytes of the raw entries before the first non-raw one
    const DataTypesDatabase* dataTypes_ = nullptr;
};

// Member blocks have the same form, keyed by member numbers.
using MemberSerializer = FieldsSerializer;

} // namespace Mirrowen::TaggedSerialization
