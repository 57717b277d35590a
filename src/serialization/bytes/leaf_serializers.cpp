/*
 * Turns strings, date-times, enumerations and lists into tagged bytes and back, and picks the
 * serializer that does this for a given shape. A request enters through LeafSerializers::Get,
 * which finds or makes a serializer, caches it under the shape's address and initialises it; the
 * type codes it writes and compares are set only by that last step. The typed and the general list
 * serializers share one block frame, so either can read the other's block when the element codes
 * agree. When they differ, the list keeps its stored length but gets default elements.
 */
#include "serialization/bytes/leaf_serializers.hpp"

#include <cstring>
#include <ctime>
#include <stdexcept>

#include <spdlog/spdlog.h>

namespace Mirrowen::TaggedSerialization {

namespace {

// Reads the frame shared by every array and list block. Returns false for an absent block; otherwise count is the
// stored element count and sameCode whether the stored element code matches. Counts are believed only as far as
// the block's bytes can hold one element per byte.
bool BeginListRead(SerializerInput& input, EndObject& end, std::int32_t& count, bool& sameCode, DataType elementCode) {
    if (!input.BeginReadSize(end))
        return false;
    count = input.Read7BitEncodedInt();
    // A five-byte varint can carry the sign bit, so a damaged count may come out negative and
    // would turn into a huge size_t in the callers' resize.
    if (count < 0)
        throw DamagedDataError("Negative element count");
    // This runs before any list is resized. With a block of size 4 whose count takes one byte, 3
    // bytes are left, so a count of 3 passes and 4 is refused.
    if (count > end.position - input.StreamPosition())
        throw DamagedDataError(kReadPastStream);
    // An empty block ends right after its count, so the code byte must not be read when count is
    // 0; doing so would eat the first byte of whatever follows. An empty list therefore also
    // reports sameCode as false.
    sameCode = count > 0 && input.ReadByte() == elementCode;
    return true;
}

void WriteEmptyList(SerializerOutput& output) {
    output.WriteInt(1);
    output.WriteByte(0);
}

// Gives the list to read into, creating it in an empty optional. A list already there is handed
// back with its old elements, so the caller has to clear it.
template <class List, bool Optional>
List* PresentList(void* slot) {
    if constexpr (Optional) {
        auto& holder = *static_cast<std::optional<List>*>(slot);
        if (!holder)
            holder.emplace();
        return &*holder;
    } else {
        return static_cast<List*>(slot);
    }
}

// An optional slot loses its list, while a plain one can only be emptied. An absent value read
// into a plain list is thus written back as an empty block, not as an absent one.
template <class List, bool Optional>
void MakeAbsent(void* slot) {
    if constexpr (Optional)
        static_cast<std::optional<List>*>(slot)->reset();
    else
        static_cast<List*>(slot)->clear();
}

// A null result means absent, which only an optional slot can give. It serves std::string as well
// as vectors.
template <class List, bool Optional>
const List* ListIn(const void* slot) {
    if constexpr (Optional) {
        const auto& holder = *static_cast<const std::optional<List>*>(slot);
        return holder ? &*holder : nullptr;
    } else {
        return static_cast<const List*>(slot);
    }
}

} // namespace

// ---- strings

template <bool Optional>
void BasicStringSerializer<Optional>::Write(const void* slot, SerializerOutput& output, void*) {
    const std::string* text = ListIn<std::string, Optional>(slot);
    if (text)
        output.WriteString(std::string_view(*text));
    else
        output.WriteAbsentString();
}

template <bool Optional>
void BasicStringSerializer<Optional>::Read(void* slot, SerializerInput& input, void*) {
    if constexpr (Optional) {
        *static_cast<std::optional<std::string>*>(slot) = input.ReadString();
    } else {
        // ReadString answers false for an absent string; clearing then keeps the slot's earlier
        // text from passing for the stored value.
        auto& text = *static_cast<std::string*>(slot);
        if (!input.ReadString(text))
            text.clear();
    }
}

template <bool Optional>
bool BasicStringSerializer<Optional>::TryInitialize(ISerializerLookup& lookup) {
    const auto* logic = lookup.DataTypes().TryGet<StringDataTypeLogic>();
    dataType_ = logic ? logic->Value() : DataTypeNone;
    return logic != nullptr;
}

// The member templates are defined in this source file, so other files can link only against the
// variants instantiated here.
template class BasicStringSerializer<false>;
template class BasicStringSerializer<true>;

// ---- date-times

namespace {

constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The local zone's offset from UTC, in ticks, at an instant given in UTC ticks.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks) {
    // Ticks count from year 1 and time_t from 1970, so the epoch is taken off before scaling to
    // seconds.
    const auto seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (!::localtime_r(&seconds, &local))
        return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at that instant. Two hours
    // east gives 7200 * 10,000,000 = 72,000,000,000 ticks.
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

} // namespace

std::int64_t ToBinary(StoredDateTime value) {
    std::int64_t ticks = value.ticks & kTicksMask;
    // The offset lookup wants UTC ticks but only local ones are known, so the inner call makes a
    // first guess and the outer one looks again at the corrected instant. Say a zone goes from +1
    // h to +2 h at 01:00 UTC: local 01:30 taken as UTC gives +2 h, hence 23:30 the day before,
    // where the offset is +1 h, and the result is 00:30 UTC.
    if (value.kind == DateTimeKind::Local) {
        // Stored as UTC, so that a reader in another zone sees the same instant.
        ticks -= LocalOffsetTicks(ticks - LocalOffsetTicks(ticks));
        // East of UTC, the first hours of year 1 go below zero here; the mask keeps the sign bits
        // out of the two kind bits.
        ticks &= kTicksMask;
    }
    // The kind is shifted as unsigned because Local (2) lands in the top bit, which makes the
    // stored number negative.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) |
                                     (static_cast<std::uint64_t>(value.kind) << 62));
}

StoredDateTime FromBinary(std::int64_t binary) {
    const auto kind = static_cast<DateTimeKind>((static_cast<std::uint64_t>(binary) >> 62) & 3);
    std::int64_t ticks = binary & kTicksMask;
    // The stored ticks are already UTC, so one lookup is enough here, unlike in ToBinary.
    if (kind == DateTimeKind::Local)
        ticks += LocalOffsetTicks(ticks);
    // The fourth kind value has no meaning; it reads as a plain time.
    return {ticks, static_cast<std::uint8_t>(kind) > 2 ? DateTimeKind::Unspecified : kind};
}

void DateTimeSerializer::Write(const void* slot, SerializerOutput& output, void*) {
    output.WriteInt64(ToBinary(*static_cast<const StoredDateTime*>(slot)));
}

void DateTimeSerializer::Read(void* slot, SerializerInput& input, void*) {
    *static_cast<StoredDateTime*>(slot) = FromBinary(input.ReadInt64());
}

bool DateTimeSerializer::TryInitialize(ISerializerLookup& lookup) {
    // Sharing the integer's code means that a field changed between a 64-bit integer and a
    // date-time still passes the code check, and its bits are then taken as the other type.
    const auto* logic = lookup.DataTypes().TryGet<Int64DataTypeLogic>();
    dataType_ = logic ? logic->Value() : DataTypeNone;
    return logic != nullptr;
}

// ---- typed lists

namespace {

// Left undefined for other types, so a typed list of a new element type does not compile until its
// code logic is named here. It also needs a case in MakeTypedList and an instantiation below.
template <class E>
struct ElementLogicOf;
template <>
struct ElementLogicOf<bool> {
    using Type = BooleanDataTypeLogic;
};
template <>
struct ElementLogicOf<std::uint8_t> {
    using Type = ByteDataTypeLogic;
};
template <>
struct ElementLogicOf<std::int32_t> {
    using Type = Int32DataTypeLogic;
};
template <>
struct ElementLogicOf<std::string> {
    using Type = StringDataTypeLogic;
};

} // namespace

template <class E, bool Optional>
void TypedListSerializer<E, Optional>::Write(const void* slot, SerializerOutput& output, void*) {
    const auto* list = ListIn<std::vector<E>, Optional>(slot);
    if (!list)
        return output.WriteNull();
    if (list->empty())
        return WriteEmptyList(output);
    if (list->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 4))
        throw std::length_error("List too long to store");
    const auto n = static_cast<std::int32_t>(list->size());
    const auto tracker = output.BeginSizeTrack();
    // The 6 extra bytes cover the longest head: five for an int32 varint and one for the element
    // code. For 300 booleans the head takes only 3 bytes, but 306 are reserved. Strings vary in
    // length, so only their head is reserved and they are written by the checked WriteString.
    if constexpr (std::is_same_v<E, std::int32_t>)
        output.EnsureNext(4 * n + 6);
    else if constexpr (std::is_same_v<E, std::string>)
        output.EnsureNext(6);
    else
        output.EnsureNext(n + 6);
    output.Write7BitEncodedIntUnchecked(n);
    output.WriteByteUnchecked(elementDataType_);
    if constexpr (std::is_same_v<E, bool>) {
        // std::vector<bool> packs its values into bits and has no byte array to copy, so each
        // value is widened to a byte of its own.
        for (const bool v : *list)
            output.WriteByteUnchecked(v ? 1 : 0);
    } else if constexpr (std::is_same_v<E, std::uint8_t>) {
        output.WriteBytesUnchecked(*list);
    } else if constexpr (std::is_same_v<E, std::int32_t>) {
        // Little-endian int32s are stored as they lie in memory.
        std::memcpy(output.Claim(4 * n), list->data(), 4 * static_cast<std::size_t>(n));
    } else {
        for (const auto& text : *list)
            output.WriteString(std::string_view(text));
    }
    // The size stands in front of the elements but is known only once they are written, so every
    // path past BeginSizeTrack has to end here.
    output.WriteSizeTrack(tracker);
}

template <class E, bool Optional>
void TypedListSerializer<E, Optional>::Read(void* slot, SerializerInput& input, void*) {
    EndObject end;
    std::int32_t n = 0;
    bool sameCode = false;
    if (!BeginListRead(input, end, n, sameCode, elementDataType_))
        return MakeAbsent<std::vector<E>, Optional>(slot);
    auto& list = *PresentList<std::vector<E>, Optional>(slot);
    // Clearing first makes resize produce n default elements, which is what remains if the codes
    // differ. A slot holding 7, 8, 9 that meets a block of 2 elements with another code ends up as
    // 0, 0.
    list.clear();
    list.resize(static_cast<std::size_t>(n));
    if (sameCode) {
        if constexpr (std::is_same_v<E, bool>) {
            // One check covers all n bytes, which is what permits the unchecked reads in the loop.
            input.EnsureNext(n);
            for (auto&& v : list)
                v = input.ReadByteUnchecked() != 0;
        } else if constexpr (std::is_same_v<E, std::uint8_t>) {
            input.ReadBytes(list, n);
        } else if constexpr (std::is_same_v<E, std::int32_t>) {
            // Take is given a byte count as an int: 536,870,911 elements make 2,147,483,644 bytes
            // and still fit, one more would overflow.
            if (n > std::numeric_limits<std::int32_t>::max() / 4)
                throw DamagedDataError(kReadPastStream);
            std::memcpy(list.data(), input.Take(4 * n), 4 * static_cast<std::size_t>(n));
        } else {
            for (auto& text : list)
                if (!input.ReadString(text))
                    text.clear();
        }
    }
    // With a differing code the element bytes are still unread at this point, so the block has to
    // be closed through its recorded end and not by what was consumed.
    input.EndObject(end);
}

template <class E, bool Optional>
bool TypedListSerializer<E, Optional>::TryInitialize(ISerializerLookup& lookup) {
    // Two codes are needed: the element's goes inside the block and is compared on reading, the
    // array's is what GetDataType reports for the whole value.
    const auto* element = lookup.DataTypes().TryGet<typename ElementLogicOf<E>::Type>();
    const auto* array = lookup.DataTypes().TryGet<ArrayDataTypeLogic>();
    elementDataType_ = element ? element->Value() : DataTypeNone;
    dataType_ = array ? array->Value() : DataTypeNone;
    return element && array;
}

template class TypedListSerializer<bool, false>;
template class TypedListSerializer<bool, true>;
template class TypedListSerializer<std::uint8_t, false>;
template class TypedListSerializer<std::uint8_t, true>;
template class TypedListSerializer<std::int32_t, false>;
template class TypedListSerializer<std::int32_t, true>;
template class TypedListSerializer<std::string, false>;
template class TypedListSerializer<std::string, true>;

// ---- any other list

ListDataSerializer::ListDataSerializer(const ValueType& shape, DataSerializer& elementSerializer)
    : shape_(shape),
      listShape_(shape.kind == ValueKind::Optional ? *shape.element : shape),
      elementSerializer_(elementSerializer) {
    // Elements are handed to their serializer by address, so a list that cannot give one is
    // refused. Both shapes and the element serializer are held by reference and must outlive this
    // object.
    if (listShape_.kind != ValueKind::List || !listShape_.element_at)
        throw std::invalid_argument("ListDataSerializer needs a list with addressable elements");
}

void ListDataSerializer::Write(const void* slot, SerializerOutput& output, void* context) {
    // The shape's accessors are called with a non-const pointer; on this path they are used only
    // to look at the value.
    auto* at = const_cast<void*>(slot);
    if (shape_.kind == ValueKind::Optional) {
        if (!shape_.has(at))
            return output.WriteNull();
        // Element 0 of an optional shape is the list it holds, so from here on both kinds of slot
        // are handled through listShape_.
        at = shape_.element_at(at, 0);
    }
    const std::size_t n = listShape_.count(at);
    if (n == 0)
        return WriteEmptyList(output);
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("List too long to store");
    const auto tracker = output.BeginSizeTrack();
    output.EnsureNext(6);
    output.Write7BitEncodedIntUnchecked(static_cast<std::int32_t>(n));
    output.WriteByteUnchecked(elementDataType_);
    for (std::size_t i = 0; i < n; ++i)
        elementSerializer_.Write(listShape_.element_at(at, i), output, context);
    output.WriteSizeTrack(tracker);
}

void ListDataSerializer::Read(void* slot, SerializerInput& input, void* context) {
    EndObject end;
    std::int32_t n = 0;
    bool sameCode = false;
    if (!BeginListRead(input, end, n, sameCode, elementDataType_)) {
        if (shape_.kind == ValueKind::Optional)
            shape_.reset(slot);
        else
            listShape_.resize(slot, 0);
        return;
    }
    void* at = slot;
    if (shape_.kind == ValueKind::Optional) {
        if (!shape_.has(slot))
            shape_.emplace(slot);
        at = shape_.element_at(slot, 0);
    }
    // Elements that are kept are read in place; with another element code they are cleared instead.
    if (!sameCode)
        listShape_.resize(at, 0);
    // With a matching code, a slot of 5 elements reading 3 keeps the first three objects, reads
    // over them and drops the last two. Element addresses are fetched after this call because
    // resizing may move the elements.
    listShape_.resize(at, static_cast<std::size_t>(n));
    if (sameCode)
        for (std::int32_t i = 0; i < n; ++i)
            elementSerializer_.Read(listShape_.element_at(at, static_cast<std::size_t>(i)), input, context);
    input.EndObject(end);
}

bool ListDataSerializer::TryInitialize(ISerializerLookup& lookup) {
    const auto* array = lookup.DataTypes().TryGet<ArrayDataTypeLogic>();
    if (!array)
        return false;
    dataType_ = array->Value();
    // The element serializer learns its own code while initialising, so asking for it before this
    // call could give DataTypeNone.
    if (!elementSerializer_.RootInitialize(lookup))
        return false;
    elementDataType_ = elementSerializer_.GetDataType();
    if (elementDataType_ == DataTypeNone)
        lookup.LogError("Element data type is none, something went wrong!");
    return true;
}

// ---- the lookup

LeafSerializers::LeafSerializers() : LeafSerializers(std::make_shared<DataTypesDatabase>()) {}

// The database may be shared with another lookup so that both use the same codes. It must not be
// null, since DataTypes dereferences it unchecked.
LeafSerializers::LeafSerializers(std::shared_ptr<DataTypesDatabase> dataTypes) : dataTypes_(std::move(dataTypes)) {}

void LeafSerializers::LogError(std::string_view message) {
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they are.
    spdlog::error("{}", message);
}

// The key is the shape's address, so a shape must stay at one place for as long as the cache
// lives, and an equal shape elsewhere gets its own entry. The map owns the serializer through a
// pointer, so the returned address survives later insertions.
DataSerializer* LeafSerializers::Keep(const ValueType& shape, std::unique_ptr<DataSerializer> serializer) {
    auto* kept = serializer.get();
    cache_[&shape] = std::move(serializer);
    return kept;
}

// The result may not be initialised yet; Get sees to that. A shape that nothing serves is not
// remembered and is tried afresh on the next call.
DataSerializer* LeafSerializers::FindSerializer(const ValueType& shape) {
    if (auto found = cache_.find(&shape); found != cache_.end())
        return found->second.get();
    // For a list, Make comes back into this method for the element type and adds to cache_, so the
    // element's serializer is stored before the list's own.
    if (auto made = Make(shape))
        return Keep(shape, std::move(made));
    return nullptr;
}

DataSerializer* LeafSerializers::Get(const ValueType& shape) {
    auto* serializer = FindSerializer(shape);
    return serializer && serializer->RootInitialize(*this) ? serializer : nullptr;
}

namespace {

// One branch of each choice names the base pointer type because unique_ptrs to two different
// serializers have no common type. A width other than 1, 2, 4 or 8 gives none.
std::unique_ptr<DataSerializer> MakeInteger(std::uint8_t width, bool isSigned) {
    switch (width) {
    case 1:
        return isSigned ? std::unique_ptr<DataSerializer>(new SByteSerializer) : std::make_unique<ByteSerializer>();
    case 2:
        return isSigned ? std::unique_ptr<DataSerializer>(new Int16Serializer) : std::make_unique<UInt16Serializer>();
    case 4:
        return isSigned ? std::unique_ptr<DataSerializer>(new IntSerializer) : std::make_unique<UIntSerializer>();
    case 8:
        return isSigned ? std::unique_ptr<DataSerializer>(new Int64Serializer) : std::make_unique<UInt64Serializer>();
    default:
        return nullptr;
    }
}

template <bool Optional>
std::unique_ptr<DataSerializer> MakeTypedList(ValueKind element) {
    switch (element) {
    case ValueKind::Bool:
        return std::make_unique<TypedListSerializer<bool, Optional>>();
    case ValueKind::UInt8:
        return std::make_unique<TypedListSerializer<std::uint8_t, Optional>>();
    case ValueKind::Int32:
        return std::make_unique<TypedListSerializer<std::int32_t, Optional>>();
    case ValueKind::String:
        return std::make_unique<TypedListSerializer<std::string, Optional>>();
    default:
        // None here is no failure: Make goes on to MakeListSerializer, which handles lists of
        // other elements one by one.
        return nullptr;
    }
}

} // namespace

std::unique_ptr<DataSerializer> MakeExactLeafSerializer(const ValueType& shape) {
    switch (shape.kind) {
    case ValueKind::Bool:
        return std::make_unique<BoolSerializer>();
    case ValueKind::Int8:
        return std::make_unique<SByteSerializer>();
    case ValueKind::UInt8:
        return std::make_unique<ByteSerializer>();
    case ValueKind::Int16:
        return std::make_unique<Int16Serializer>();
    case ValueKind::UInt16:
        return std::make_unique<UInt16Serializer>();
    case ValueKind::Int32:
        return std::make_unique<IntSerializer>();
    case ValueKind::UInt32:
        return std::make_unique<UIntSerializer>();
    case ValueKind::Int64:
        return std::make_unique<Int64Serializer>();
    case ValueKind::UInt64:
        return std::make_unique<UInt64Serializer>();
    case ValueKind::Char16:
        return std::make_unique<CharSerializer>();
    case ValueKind::Float:
        return std::make_unique<FloatSerializer>();
    case ValueKind::Double:
        return std::make_unique<DoubleSerializer>();
    case ValueKind::String:
        return std::make_unique<StringSerializer>();
    case ValueKind::List:
        return MakeTypedList<false>(shape.element->kind);
    case ValueKind::Optional:
        if (shape.element->kind == ValueKind::String)
            return std::make_unique<OptionalStringSerializer>();
        if (shape.element->kind == ValueKind::List)
            return MakeTypedList<true>(shape.element->element->kind);
        // Other optionals, such as an optional integer, are turned down by the list and
        // enumeration factories as well, so LeafSerializers does not serve them.
        return nullptr;
    default:
        // A date-time is recognised by the identity of its shape, not by its kind, so only the
        // very object that ValueTypeOf returns matches.
        if (&shape == &ValueTypeOf<StoredDateTime>())
            return std::make_unique<DateTimeSerializer>();
        return nullptr;
    }
}

// Width 2 without sign gives the UInt16Serializer, so the enumeration is stored with the code and
// bytes of that integer. A list of 4-byte signed enumerations therefore has the same block as a
// list of int32.
std::unique_ptr<DataSerializer> MakeEnumSerializer(const ValueType& shape) {
    return shape.kind == ValueKind::Enum ? MakeInteger(shape.enumWidth, shape.enumSigned) : nullptr;
}

std::unique_ptr<DataSerializer> MakeListSerializer(const ValueType& shape, ISerializerLookup& lookup) {
    const ValueType* list = &shape;
    if (shape.kind == ValueKind::Optional)
        list = shape.element; // only lists and strings can be absent
    // Packed booleans have no address per element and are left to the typed list.
    if (list->kind != ValueKind::List || !list->element_at || list->element->kind == ValueKind::Bool)
        return nullptr;
    // The element serializer stays with the lookup and is only referred to by the list, so the
    // lookup has to outlive it. It need not be initialised yet, as the list's TryInitialize does
    // that.
    auto* element = lookup.FindSerializer(*list->element);
    return element ? std::make_unique<ListDataSerializer>(shape, *element) : nullptr;
}

std::unique_ptr<DataSerializer> LeafSerializers::Make(const ValueType& shape) {
    // The exact types must come first: MakeListSerializer would also accept a list of bytes,
    // int32s or strings, and the fast path would never be chosen. A list of int32 lists fails
    // here, then becomes a general list around a typed one.
    if (auto exact = MakeExactLeafSerializer(shape))
        return exact;
    if (auto list = MakeListSerializer(shape, *this))
        return list;
    return MakeEnumSerializer(shape);
}

} // namespace Mirrowen::TaggedSerialization
