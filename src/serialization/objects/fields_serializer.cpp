/*
 * Writes and reads a keyed block whose layout is worked out once, in the constructor. The entries
 * are sorted by key, then the header bytes and the steps are built in that order, so the three
 * lists stay parallel. Write puts out the header and walks the steps. Read walks the same steps
 * when the stored header matches; otherwise it pairs stored entries with current ones by key and
 * reads or skips each value in turn.
 */
#include "serialization/objects/fields_serializer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <typeinfo>

namespace Mirrowen::TaggedSerialization {

namespace {
// The count is stored in one byte. Indexes therefore end at 254, and this bound also sizes the
// arrays on Read's stack.
constexpr std::size_t kMaxEntries = 255;
constexpr std::uint8_t kSkip = 255; // no entry index reaches it

// A known offset spares the indirect call. With neither offset nor address, the serializer gets
// the whole object and reaches the value itself.
void* ValueIn(void* object, std::ptrdiff_t offset, void* (*address)(void*)) {
    if (offset >= 0)
        return static_cast<std::byte*>(object) + offset;
    return address ? address(object) : object;
}

// These sizes must match how far PutRaw and GetRaw advance, because the room claimed for a run is
// summed from them.
std::int32_t RawSize(RawForm raw) {
    switch (raw) {
    case RawForm::None:
        return 0;
    case RawForm::Bool:
    case RawForm::Bytes1:
        return 1;
    case RawForm::Bytes2:
        return 2;
    case RawForm::Bytes4:
        return 4;
    case RawForm::Bytes8:
        return 8;
    }
    return 0;
}

// Each width is its own fixed-size copy, which the compiler turns into a single move.
std::uint8_t* PutRaw(std::uint8_t* to, const void* value, RawForm raw) {
    switch (raw) {
    case RawForm::Bool:
    case RawForm::Bytes1:
        std::memcpy(to, value, 1);
        return to + 1;
    case RawForm::Bytes2:
        std::memcpy(to, value, 2);
        return to + 2;
    case RawForm::Bytes4:
        std::memcpy(to, value, 4);
        return to + 4;
    // None only shares this exit to satisfy the switch; callers handle it before they get here.
    case RawForm::Bytes8:
    case RawForm::None:
        break;
    }
    std::memcpy(to, value, 8);
    return to + 8;
}

const std::uint8_t* GetRaw(const std::uint8_t* from, void* value, RawForm raw) {
    switch (raw) {
    // Comparing with 0 turns any non-zero byte into true; copying a byte such as 2 into a bool
    // would be undefined behaviour.
    case RawForm::Bool:
        *static_cast<bool*>(value) = *from != 0;
        return from + 1;
    case RawForm::Bytes1:
        std::memcpy(value, from, 1);
        return from + 1;
    case RawForm::Bytes2:
        std::memcpy(value, from, 2);
        return from + 2;
    case RawForm::Bytes4:
        std::memcpy(value, from, 4);
        return from + 4;
    case RawForm::Bytes8:
    case RawForm::None:
        break;
    }
    std::memcpy(value, from, 8);
    return from + 8;
}
} // namespace

FieldsSerializer::FieldsSerializer(std::vector<BlockEntry> entries, const DataTypesDatabase& dataTypes)
    : entries_(std::move(entries)), dataTypes_(&dataTypes) {
    if (entries_.size() > kMaxEntries)
        throw std::length_error("To many fields!");
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const BlockEntry& a, const BlockEntry& b) { return a.key < b.key; });
    // After sorting, equal keys are neighbours, so comparing adjacent pairs finds every collision.
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i - 1].key == entries_[i].key)
            throw std::logic_error(fmt::format("Field hash collision! {}-{} and {}- {}", entries_[i - 1].owner,
                                               entries_[i - 1].name, entries_[i].owner, entries_[i].name));
    // The member starts as a single 0, the header of an empty block, which has to go before the
    // real count is added.
    header_.clear();
    header_.reserve(1 + 5 * entries_.size());
    header_.push_back(static_cast<std::uint8_t>(entries_.size()));
    for (const BlockEntry& e : entries_) {
        if (!e.serializer || !e.serializer->Initialized())
            throw std::logic_error(fmt::format("{} not initialized!", e.name));
        if (e.dataType == DataTypeNone)
            throw std::logic_error(fmt::format("{} has no data type", e.name));
        // Unsigned, so negative keys shift cleanly. The low byte goes first: key 258 becomes 2, 1,
        // 0, 0.
        const auto key = static_cast<std::uint32_t>(e.key);
        for (int shift = 0; shift < 32; shift += 8)
            header_.push_back(static_cast<std::uint8_t>(key >> shift));
        header_.push_back(e.dataType);
    }

    // run points into an element of steps_ across iterations, so the vector must not reallocate
    // while it is filled.
    steps_.reserve(entries_.size());
    // Raw sizes are summed into the run's first step, or into leadingRun_ before any non-raw
    // entry. For sizes 4, 1, non-raw, 8, 2, leadingRun_ is 5, the fourth step's run is 10 and the
    // fifth's stays 0.
    std::int32_t* run = &leadingRun_;
    for (const BlockEntry& e : entries_) {
        Step& step = steps_.emplace_back(Step{e.offset, e.address, e.written, e.serializer, e.serializer->Raw(), 0});
        if (step.raw == RawForm::None) {
            run = nullptr;
            continue;
        }
        if (!run)
            run = &step.run;
        *run += RawSize(step.raw);
    }
}

bool FieldsSerializer::SameHeader(std::span<const std::uint8_t> entries) const {
    return entries.size() + 1 == header_.size() && std::equal(entries.begin(), entries.end(), header_.begin() + 1);
}

void FieldsSerializer::Write(const void* object, SerializerOutput& output, void* context) const {
    auto* at = const_cast<void*>(object);
    const auto headerSize = static_cast<std::int32_t>(header_.size());
    // One claim covers the header and the leading raw values, which is why their steps carry a run
    // of 0.
    std::uint8_t* to = output.Claim(headerSize + leadingRun_);
    std::memcpy(to, header_.data(), header_.size());
    to += headerSize;
    for (const Step& s : steps_) {
        void* value = ValueIn(at, s.offset, s.address);
        if (s.raw == RawForm::None) {
            s.serializer->Write(value, output, context);
            continue;
        }
        // A non-raw serializer has written to the output since the last claim, so the old pointer
        // cannot be used further.
        if (s.run != 0)
            to = output.Claim(s.run);
        to = PutRaw(to, value, s.raw);
    }
}

// Used when the headers differ. Raw values also go through their serializer here, since matched
// entries need not form the runs the steps were built for.
void FieldsSerializer::ReadEntry(std::size_t index, void* object, SerializerInput& input, void* context) const {
    const BlockEntry& e = entries_[index];
    e.serializer->Read(e.address ? e.address(object) : object, input, context);
    if (e.written)
        e.written(object);
}

void FieldsSerializer::Read(void* object, SerializerInput& input, void* context) const {
    const std::size_t n = input.ReadByte();
    const auto bytes = static_cast<std::int32_t>(n * 5);
    // The entries are only looked at here; both paths below consume them afterwards, by Take or by
    // Skip.
    input.EnsureNext(bytes);
    const std::span<const std::uint8_t> inBuffer =
        input.Buffer().subspan(static_cast<std::size_t>(input.PositionInBuffer()), n * 5);
    if (SameHeader(inBuffer)) {
        const std::uint8_t* from = input.Take(bytes + leadingRun_) + bytes;
        for (const Step& s : steps_) {
            void* value = ValueIn(object, s.offset, s.address);
            if (s.raw == RawForm::None) {
                s.serializer->Read(value, input, context);
            } else {
                if (s.run != 0)
                    from = input.Take(s.run);
                from = GetRaw(from, value, s.raw);
            }
            if (s.written)
                s.written(object);
        }
        return;
    }
    // The stored entries are copied out: reading the values may refill the input's buffer.
    std::array<std::uint8_t, kMaxEntries * 5> stored;
    std::copy(inBuffer.begin(), inBuffer.end(), stored.begin());
    input.Skip(bytes);
    // An empty stored block leaves the object's fields as they are.
    if (n == 0)
        return;

    // Both lists are in key order, so one forward pass matches them; former names are searched from the start.
    std::array<std::uint8_t, kMaxEntries> target;
    std::array<DataType, kMaxEntries> codes;
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::int32_t key;
        std::memcpy(&key, &stored[i * 5], 4);
        const DataType code = stored[i * 5 + 4];
        codes[i] = code;
        target[i] = kSkip;
        // A key that is not found leaves cursor in place. With current keys 10, 20, 30 and stored
        // keys 10, 15, 30, the search for 15 runs to the end, and 30 is still found from index 1.
        std::size_t k = cursor;
        while (k < entries_.size() && entries_[k].key != key)
            ++k;
        if (k < entries_.size()) {
            // The cursor moves on even if the code differs, as this key is used up; the entry may
            // still match a former name below.
            cursor = k + 1;
            if (entries_[k].dataType == code) {
                target[i] = static_cast<std::uint8_t>(k);
                continue;
            }
        }
        for (std::size_t j = 0; j < entries_.size(); ++j) {
            const auto& former = entries_[j].alternateKeys;
            if (entries_[j].dataType == code && std::find(former.begin(), former.end(), key) != former.end()) {
                target[i] = static_cast<std::uint8_t>(j);
                break;
            }
        }
    }
    // Values carry no length of their own, so even an unwanted one must be stepped over by its
    // code to reach the next.
    for (std::size_t i = 0; i < n; ++i) {
        if (target[i] == kSkip)
            dataTypes_->SkipData(codes[i], input);
        else
            ReadEntry(target[i], object, input, context);
    }
}

} // namespace Mirrowen::TaggedSerialization
