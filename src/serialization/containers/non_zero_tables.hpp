// Small open-addressing sets and maps over non-zero integer keys, for the short-lived lookups of one write or read
// pass. The key 0 marks an empty slot; single keys are never removed; the table doubles its capacity once three
// quarters of it are used. Each table owns its storage and gives it back on Dispose or destruction; it can be
// moved but not copied, and using it after Dispose is an error.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mirrowen::SerializerContainers {

// How long the caller means to keep a table; kept for the owner's bookkeeping.
enum class Allocator : std::uint8_t { Temp, Persistent };

namespace Detail {

// A 64-bit key folded to 32 bits: low half XOR high half.
inline std::int32_t HashLong(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

template <class Key>
std::int32_t NonZeroHash(Key key) {
    if constexpr (std::is_same_v<Key, std::uintptr_t>)
        return static_cast<std::int32_t>(key) & 0x7FFFFFFF;
    else if constexpr (sizeof(Key) == 8)
        return HashLong(static_cast<std::int64_t>(key)) & 0x7FFFFFFF;
    else
        return static_cast<std::int32_t>(key) & 0x7FFFFFFF;
}

struct NoValue {};

// The one implementation behind the set and map types; Value = NoValue makes a set.
template <class Key, class Value>
class NonZeroTable {
public:
    static constexpr bool IsSet = std::is_same_v<Value, NoValue>;

    // A capacity below 2 is raised to 2, so that a table always keeps an empty slot and every probe ends.
    NonZeroTable(std::int32_t capacity, Allocator allocator) : allocator_(allocator) {
        Allocate(capacity < 2 ? 2 : capacity);
    }
    NonZeroTable(NonZeroTable&& other) noexcept { *this = std::move(other); }
    NonZeroTable& operator=(NonZeroTable&& other) noexcept {
        count_ = std::exchange(other.count_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        rehash_ = std::exchange(other.rehash_, 0);
        keys_ = std::move(other.keys_);
        values_ = std::move(other.values_);
        valid_ = std::exchange(other.valid_, false);
        allocator_ = other.allocator_;
        return *this;
    }

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return capacity_; }
    bool IsValid() const { return valid_; }
    Allocator AllocatorLabel() const { return allocator_; }

    // False when the key was present already; a map then keeps its old value.
    template <class... V>
    bool Insert(Key key, V&&... value) {
        RequireValid();
        if (key == 0)
            throw std::invalid_argument("key");
        std::int32_t slot = Slot(key);
        while (keys_[slot] != 0) {
            if (keys_[slot] == key)
                return false;
            slot = slot + 1 == capacity_ ? 0 : slot + 1;
        }
        keys_[slot] = key;
        if constexpr (!IsSet)
            values_[slot] = Value(std::forward<V>(value)...);
        if (++count_ == rehash_)
            Grow();
        return true;
    }

    bool Contains(Key key) const { return Find(key) >= 0; }

    bool TryGetValue(Key key, Value& value) const requires(!IsSet) {
        const std::int32_t slot = Find(key);
        value = slot >= 0 ? values_[slot] : Value{};
        return slot >= 0;
    }

    void Clear() {
        RequireValid();
        if (count_ == 0)
            return;
        std::fill(keys_.begin(), keys_.end(), Key{0});
        if constexpr (!IsSet)
            std::fill(values_.begin(), values_.end(), Value{});
        count_ = 0;
    }

    // Gives the storage back; a second call does nothing.
    void Dispose() {
        keys_ = {};
        values_ = {};
        valid_ = false;
    }

private:
    void Allocate(std::int32_t capacity) {
        capacity_ = capacity;
        rehash_ = static_cast<std::int32_t>(static_cast<float>(capacity) * 0.75f);
        keys_.assign(static_cast<std::size_t>(capacity), Key{0});
        if constexpr (!IsSet)
            values_.assign(static_cast<std::size_t>(capacity), Value{});
        valid_ = true;
    }
    std::int32_t Slot(Key key) const { return NonZeroHash(key) % capacity_; }
    std::int32_t Find(Key key) const {
        RequireValid();
        if (key == 0)
            return -1;
        std::int32_t slot = Slot(key);
        while (keys_[slot] != 0) {
            if (keys_[slot] == key)
                return slot;
            slot = slot + 1 == capacity_ ? 0 : slot + 1;
        }
        return -1;
    }
    void Grow() {
        auto oldKeys = std::move(keys_);
        auto oldValues = std::move(values_);
        const std::int32_t moving = count_;
        Allocate(capacity_ * 2);
        std::int32_t moved = 0;
        for (std::size_t i = 0; i < oldKeys.size() && moved < moving; ++i) {
            if (oldKeys[i] == 0)
                continue;
            std::int32_t slot = Slot(oldKeys[i]);
            while (keys_[slot] != 0)
                slot = slot + 1 == capacity_ ? 0 : slot + 1;
            keys_[slot] = oldKeys[i];
            if constexpr (!IsSet)
                values_[slot] = std::move(oldValues[i]);
            ++moved;
        }
    }
    void RequireValid() const {
        if (!valid_)
            throw std::logic_error("Table used after Dispose");
    }

    std::int32_t count_ = 0;
    std::int32_t capacity_ = 0;
    std::int32_t rehash_ = 0;
    std::vector<Key> keys_;
    std::vector<std::conditional_t<IsSet, char, Value>> values_;
    bool valid_ = false;
    Allocator allocator_ = Allocator::Temp;
};

} // namespace Detail

using NonZeroIntSet = Detail::NonZeroTable<std::int32_t, Detail::NoValue>;
using NonZeroLongSet = Detail::NonZeroTable<std::int64_t, Detail::NoValue>;
using NonZeroIntLongMap = Detail::NonZeroTable<std::int32_t, std::int64_t>;
using NonZeroLongLongMap = Detail::NonZeroTable<std::int64_t, std::int64_t>;
template <class T>
using NonZeroIntMap = Detail::NonZeroTable<std::int32_t, T>;
template <class T>
using NonZeroLongMap = Detail::NonZeroTable<std::int64_t, T>;
// Machine words, such as the identity of a field visited once in a walk over base types.
using NonZeroIntPtrSet = Detail::NonZeroTable<std::uintptr_t, Detail::NoValue>;

using Detail::HashLong;

} // namespace Mirrowen::SerializerContainers
