/*
 * Supplies the hand-written serializers for the engine's math and value types. Packed types are
 * copied as raw bytes, alone or as whole vectors; bounds, rect offsets and curves are stored as
 * numbered members; curve keys are written component by component.
 * ValueTypeSerializerRegistrations lists a factory for each, from which CustomSerializerProvider
 * makes an instance and keeps it only if Accepts finds the needed codes in the database. Those
 * codes are the ones RegisterValueDataTypes adds, plus the array code for lists.
 */
#include "serialization/objects/value_serializers.hpp"

#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/math/animation_curve.hpp"
#include "engine/math/vec.hpp"
#include "serialization/objects/custom_serializers.hpp"

namespace Mirrowen::TaggedSerialization {

using namespace Engine;

// A database without one of these makes the matching raw serializer decline in Accepts, and the
// type then falls to the later providers.
void RegisterValueDataTypes(DataTypesDatabase& dataTypes) {
    dataTypes.Register<Vector2DataTypeLogic>();
    dataTypes.Register<Vector3DataTypeLogic>();
    dataTypes.Register<Vector4DataTypeLogic>();
    dataTypes.Register<QuaternionDataTypeLogic>();
    dataTypes.Register<ColorDataTypeLogic>();
    dataTypes.Register<Color32DataTypeLogic>();
    dataTypes.Register<LayerMaskTypeLogic>();
    dataTypes.Register<KeyframeTypeLogic>();
}

namespace {

// The stored form of each of these is its own bytes: packed components in declaration order.
template <class T, std::size_t Width>
constexpr bool Packed = std::is_trivially_copyable_v<T>&& std::is_standard_layout_v<T> && sizeof(T) == Width;
// The raw serializers copy sizeof(T) bytes, so padding or an added component would change the
// stored form unnoticed. Vec3, for example, must be exactly three 4-byte components, 12 bytes. A
// changed type stops the build here.
static_assert(Packed<Vec2, 8> && Packed<Vec3, 12> && Packed<Vec4, 16> && Packed<Quat, 16> && Packed<Color, 16> &&
              Packed<Color32, 4> && Packed<LayerMask, 4>);

template <class T, class Logic>
class RawValueSerializer final : public CustomDataSerializer {
public:
    DataType GetDataType() const override { return dataType_; }
    // Accepting and initializing are the same step: the code is looked up, and a missing one
    // refuses the type.
    bool Accepts(TaggedSerializer& serializer) override { return TryInitialize(serializer); }
    void Write(const void* value, SerializerOutput& output, void*) override {
        // Neither size nor count is written, as the width is fixed by the type; components keep
        // the byte order of the machine's memory.
        output.WriteBytes({static_cast<const std::uint8_t*>(value), sizeof(T)});
    }
    void Read(void* value, SerializerInput& input, void*) override {
        input.ReadBytes({static_cast<std::uint8_t*>(value), sizeof(T)}, sizeof(T));
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override {
        const auto* logic = lookup.DataTypes().TryGet<Logic>();
        dataType_ = logic ? logic->Value() : DataTypeNone;
        return logic != nullptr;
    }

private:
    DataType dataType_ = DataTypeNone;
};

// A std::vector<T>, or with Optional a std::optional of one, with its elements copied as one block.
template <class T, class Logic, bool Optional>
class RawListSerializer final : public CustomDataSerializer {
    using List = std::vector<T>;
    using Slot = std::conditional_t<Optional, std::optional<List>, List>;

public:
    DataType GetDataType() const override { return dataType_; }
    bool Accepts(TaggedSerializer& serializer) override { return TryInitialize(serializer); }
    void Write(const void* slot, SerializerOutput& output, void*) override {
        const List* list = nullptr;
        if constexpr (Optional) {
            const Slot& held = *static_cast<const Slot*>(slot);
            // An absent list is stored as null, an empty one as a block with count 0, so the two
            // stay distinct when read back into an optional.
            if (!held)
                return output.WriteNull();
            list = &*held;
        } else {
            list = static_cast<const List*>(slot);
        }
        // The block of an empty list is one byte long: just the count 0, with no element code
        // after it. Read relies on this and does not look for a code when the count is 0.
        if (list->empty()) {
            output.WriteInt(1);
            output.WriteByte(0);
            return;
        }
        // Keeps the byte count plus 6 within int32. For 12-byte elements the limit is 2147483641 /
        // 12 = 178956970 elements, or 2147483640 bytes, which leaves exactly enough room for the
        // 6.
        if (list->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 6) / sizeof(T))
            throw std::length_error("List too long to store");
        const auto bytes = static_cast<std::int32_t>(list->size() * sizeof(T));
        const auto tracker = output.BeginSizeTrack();
        // Room for everything after the size is reserved at once, because the unchecked writes
        // below do not test for it. The 6 are at most five bytes of 7-bit encoded count and one of
        // element code. Three Vec3 take 1 + 1 + 36, so the size becomes 38.
        output.EnsureNext(bytes + 6);
        output.Write7BitEncodedIntUnchecked(static_cast<std::int32_t>(list->size()));
        output.WriteByteUnchecked(elementDataType_);
        output.WriteBytesUnchecked({reinterpret_cast<const std::uint8_t*>(list->data()), list->size() * sizeof(T)});
        output.WriteSizeTrack(tracker);
    }
    void Read(void* slot, SerializerInput& input, void*) override {
        Slot& held = *static_cast<Slot*>(slot);
        EndObject end;
        if (!input.BeginReadSize(end)) {
            // Null bytes empty either kind of slot; a plain vector cannot tell an absent list from
            // an empty one.
            if constexpr (Optional)
                held.reset();
            else
                held.clear();
            return;
        }
        List* list = nullptr;
        if constexpr (Optional)
            list = &held.emplace();
        else
            list = &held;
        const std::int32_t count = input.Read7BitEncodedInt();
        // Believed only as far as the block can hold one byte per element.
        if (count < 0 || count > end.position - input.StreamPosition())
            throw DamagedDataError("Bad element count");
        // Elements start all zero (not at their defaults) and stay so when stored under another code.
        list->resize(static_cast<std::size_t>(count));
        // A plain vector may still hold old elements that resize keeps, so all of them are
        // cleared, not just the added ones. The count is tested since data() of an empty vector
        // may be null.
        if (count > 0)
            std::memset(static_cast<void*>(list->data()), 0, list->size() * sizeof(T));
        // The count test must come first: with count 0 there is no code byte to read. When the
        // code differs, the element bytes are left unread and EndObject moves past them.
        if (count > 0 && input.ReadByte() == elementDataType_) {
            const auto bytes = static_cast<std::int32_t>(list->size() * sizeof(T));
            input.ReadBytes({reinterpret_cast<std::uint8_t*>(list->data()), list->size() * sizeof(T)}, bytes);
        }
        input.EndObject(end);
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override {
        const auto* element = lookup.DataTypes().TryGet<Logic>();
        const auto* array = lookup.DataTypes().TryGet<ArrayDataTypeLogic>();
        elementDataType_ = element ? element->Value() : DataTypeNone;
        dataType_ = array ? array->Value() : DataTypeNone;
        // Both codes are needed: the array code describes the value as a whole, and the element
        // code goes inside the block.
        return element && array;
    }

private:
    DataType dataType_ = DataTypeNone;
    DataType elementDataType_ = DataTypeNone;
};

class BoundsSerializer final : public CustomStructSerializer<Bounds> {
protected:
    // The numbers given to the adder are the stored keys. Changing or reusing one would make
    // existing data miss its member or land in the wrong one; the same holds for the other member
    // lists below.
    void LocalInit(MemberAdder<Bounds>& adder) override {
        adder.AddField<Vec3>(
            1, [](Bounds& b, Vec3 v) { b.center = v; }, [](const Bounds& b) { return b.center; });
        adder.AddField<Vec3>(
            2, [](Bounds& b, Vec3 v) { b.extents = v; }, [](const Bounds& b) { return b.extents; });
    }
};

class RectOffsetSerializer final : public CustomStructSerializer<RectOffset> {
protected:
    void LocalInit(MemberAdder<RectOffset>& adder) override {
        adder.AddField<std::int32_t>(
            1, [](RectOffset& r, std::int32_t v) { r.left = v; }, [](const RectOffset& r) { return r.left; });
        adder.AddField<std::int32_t>(
            2, [](RectOffset& r, std::int32_t v) { r.right = v; }, [](const RectOffset& r) { return r.right; });
        adder.AddField<std::int32_t>(
            3, [](RectOffset& r, std::int32_t v) { r.top = v; }, [](const RectOffset& r) { return r.top; });
        adder.AddField<std::int32_t>(
            4, [](RectOffset& r, std::int32_t v) { r.bottom = v; }, [](const RectOffset& r) { return r.bottom; });
    }
};

// A curve key: its six floats, then the weighted mode byte (25 bytes; not the in-memory layout, which is padded).
class KeyframeSerializer final : public CustomDataSerializer {
public:
    DataType GetDataType() const override { return dataType_; }
    bool Accepts(TaggedSerializer& serializer) override { return TryInitialize(serializer); }
    void Write(const void* value, SerializerOutput& output, void*) override {
        const auto& k = *static_cast<const Keyframe*>(value);
        // Order is the only thing that identifies these floats, so Read must take them in exactly
        // this sequence.
        for (float f : {k.time, k.value, k.inTangent, k.outTangent, k.inWeight, k.outWeight})
            output.WriteFloat(f);
        output.WriteByte(static_cast<std::uint8_t>(k.weightedMode));
    }
    void Read(void* value, SerializerInput& input, void*) override {
        auto& k = *static_cast<Keyframe*>(value);
        for (float* f : {&k.time, &k.value, &k.inTangent, &k.outTangent, &k.inWeight, &k.outWeight})
            *f = input.ReadFloat();
        const std::uint8_t mode = input.ReadByte();
        // Only 0 to 3 are cast to the enumeration; any other byte, such as 7, becomes None, so a
        // key never holds a mode outside that range.
        k.weightedMode = mode <= 3 ? static_cast<WeightedMode>(mode) : WeightedMode::None;
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override {
        const auto* logic = lookup.DataTypes().TryGet<KeyframeTypeLogic>();
        dataType_ = logic ? logic->Value() : DataTypeNone;
        return logic != nullptr;
    }

private:
    DataType dataType_ = DataTypeNone;
};

// A curve: key 1 its keys (an array-like member: setting its length empties the curve, and the stored keys are then
// added one by one, so a curve read over one that had keys already is the stored curve, not a mix of the two),
// keys 3 and 4 the wrap modes before and after. Key 2 is not used.
class AnimationCurveSerializer final : public CustomStructSerializer<AnimationCurve> {
protected:
    void LocalInit(MemberAdder<AnimationCurve>& adder) override {
        using C = AnimationCurve;
        // The four functions give the length, fetch a key, prepare for reading and store a key.
        // The last two ignore the length or index they are handed, since the curve is emptied and
        // then grown by AddKey.
        adder.AddArrayField<Keyframe>(
            1, [](const C& c) { return c.Length(); },
            [](const C& c, std::int32_t i) { return c.Keys()[static_cast<std::size_t>(i)]; },
            [](C& c, std::int32_t) { c.SetKeys({}); }, [](C& c, std::int32_t, Keyframe& k) { c.AddKey(k); });
        adder.AddField<std::uint8_t>(
            3, [](C& c, std::uint8_t m) { c.SetPreWrapMode(Wrap(m)); },
            [](const C& c) { return static_cast<std::uint8_t>(c.PreWrapMode()); });
        adder.AddField<std::uint8_t>(
            4, [](C& c, std::uint8_t m) { c.SetPostWrapMode(Wrap(m)); },
            [](const C& c) { return static_cast<std::uint8_t>(c.PostWrapMode()); });
    }

private:
    static WrapMode Wrap(std::uint8_t m) {
        // Stored modes come from outside, so only 1, 2, 4 and 8 are cast; anything else, 0 or 3
        // for instance, gives Default.
        switch (m) {
        case 1:
        case 2:
        case 4:
        case 8:
            return static_cast<WrapMode>(m);
        default:
            return WrapMode::Default;
        }
    }
};

template <class S>
CustomSerializerRegistration Entry(const ValueType& type) {
    // The registration keeps the address of the ValueType, which must therefore outlive it. Every
    // call of the factory makes a new serializer, so each TaggedSerializer gets its own, with
    // codes from its own database.
    return {&type, []() -> std::unique_ptr<CustomDataSerializer> { return std::make_unique<S>(); }};
}

template <class T, class Logic>
void AddValueAndLists(std::vector<CustomSerializerRegistration>& list) {
    // The vector and the optional vector are types of their own and need their own entries. Being
    // exact matches, they are found before the general list provider is asked.
    list.push_back(Entry<RawValueSerializer<T, Logic>>(ValueTypeOf<T>()));
    list.push_back(Entry<RawListSerializer<T, Logic, false>>(ValueTypeOf<std::vector<T>>()));
    list.push_back(Entry<RawListSerializer<T, Logic, true>>(ValueTypeOf<std::optional<std::vector<T>>>()));
}

} // namespace

const std::vector<CustomSerializerRegistration>& ValueTypeSerializerRegistrations() {
    // Built once, on the first call. A type may appear only once here and in the program's own
    // registrations together, since CustomSerializerProvider throws on a duplicate.
    static const std::vector<CustomSerializerRegistration> list = [] {
        std::vector<CustomSerializerRegistration> l;
        AddValueAndLists<Vec2, Vector2DataTypeLogic>(l);
        AddValueAndLists<Vec3, Vector3DataTypeLogic>(l);
        AddValueAndLists<Vec4, Vector4DataTypeLogic>(l);
        AddValueAndLists<Quat, QuaternionDataTypeLogic>(l);
        AddValueAndLists<Color, ColorDataTypeLogic>(l);
        // Color32 and LayerMask are entered as single values only; this list has no block copy for
        // vectors of them.
        l.push_back(Entry<RawValueSerializer<Color32, Color32DataTypeLogic>>(ValueTypeOf<Color32>()));
        l.push_back(Entry<RawValueSerializer<LayerMask, LayerMaskTypeLogic>>(ValueTypeOf<LayerMask>()));
        l.push_back(Entry<BoundsSerializer>(ValueTypeOf<Bounds>()));
        l.push_back(Entry<RectOffsetSerializer>(ValueTypeOf<RectOffset>()));
        l.push_back(Entry<KeyframeSerializer>(ValueTypeOf<Keyframe>()));
        l.push_back(Entry<AnimationCurveSerializer>(ValueTypeOf<AnimationCurve>()));
        return l;
    }();
    return list;
}

} // namespace Mirrowen::TaggedSerialization
