// Prime-sized open-addressing maps from a non-zero int32 key: the key times 31, sign bit cleared, picks the start
// slot; the table grows to ExpandPrime of its size when three quarters are used. There is no removal of one key.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "serialization/containers/non_zero_tables.hpp"
#include "serialization/containers/prime_helpers.hpp"

namespace Mirrowen::SerializerContainers {

template <class TValue>
class IntDictionary {
public:
    explicit IntDictionary(std::int32_t capacity) {
        if (capacity <= 0)
            throw std::out_of_range("Negative capacity or 0 for dictionary!");
        Initialize(capacity);
    }

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(keys_.size()); }

    // Adds and answers true; for a present key replaces the value and answers false.
    bool Add(std::int32_t key, TValue value) { return Add(key, std::move(value), true); }
    // As Add, but a present key's value is replaced only when replace is true.
    bool Add(std::int32_t key, TValue value, bool replace) {
        if (key == 0)
            throw std::out_of_range("key");
        const std::int32_t capacity = Capacity();
        std::int32_t slot = Slot(key, capacity);
        while (keys_[slot] != 0) {
            if (keys_[slot] == key) {
                if (replace)
                    values_[slot] = std::move(value);
                return false;
            }
            slot = slot + 1 == capacity ? 0 : slot + 1;
        }
        keys_[slot] = key;
        values_[slot] = std::move(value);
        if (++count_ == rehash_)
            Expand(capacity);
        return true;
    }

    // Key 0 is simply absent here.
    bool TryGetValue(std::int32_t key, TValue& value) const {
        const std::int32_t slot = Find(key);
        value = slot >= 0 ? values_[slot] : TValue{};
        return slot >= 0;
    }
    bool ContainsKey(std::int32_t key) const { return Find(key) >= 0; }

    // Visits the stored pairs in slot order. onElement takes (key, value) or (value); when it answers bool, true
    // stops the walk.
    template <class F>
    void Foreach(F&& onElement) {
        std::int32_t seen = 0;
        for (std::size_t i = 0; i < keys_.size() && seen < count_; ++i) {
            if (keys_[i] == 0)
                continue;
            ++seen;
            if constexpr (std::is_invocable_v<F&, std::int32_t, TValue&>) {
                if constexpr (std::is_same_v<std::invoke_result_t<F&, std::int32_t, TValue&>, bool>) {
                    if (onElement(keys_[i], values_[i]))
                        return;
                } else {
                    onElement(keys_[i], values_[i]);
                }
            } else {
                onElement(values_[i]);
            }
        }
    }
    // The stored values in slot order.
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(static_cast<std::size_t>(count_));
        for (std::size_t i = 0; i < keys_.size() && values.size() < static_cast<std::size_t>(count_); ++i)
            if (keys_[i] != 0)
                values.push_back(values_[i]);
        return values;
    }

    void Clear() {
        if (count_ < 1)
            return;
        std::fill(keys_.begin(), keys_.end(), 0);
        std::fill(values_.begin(), values_.end(), TValue{});
        count_ = 0;
    }

private:
    static std::int32_t Slot(std::int32_t key, std::int32_t capacity) {
        const auto hash = static_cast<std::int32_t>(static_cast<std::uint32_t>(key) * 31u) & 0x7FFFFFFF;
        return hash % capacity;
    }
    std::int32_t Find(std::int32_t key) const {
        if (key == 0 || count_ == 0)
            return -1;
        const std::int32_t capacity = Capacity();
        std::int32_t slot = Slot(key, capacity);
        while (keys_[slot] != 0) {
            if (keys_[slot] == key)
                return slot;
            slot = slot + 1 == capacity ? 0 : slot + 1;
        }
        return -1;
    }
    void Initialize(std::int32_t capacity) {
        const std::int32_t size = PrimeHelpers::ExpandPrime(capacity);
        keys_.assign(static_cast<std::size_t>(size), 0);
        values_.assign(static_cast<std::size_t>(size), TValue{});
        rehash_ = static_cast<std::int32_t>(static_cast<float>(size) * 0.75f);
    }
    void Expand(std::int32_t capacity) {
        auto oldKeys = std::move(keys_);
        auto oldValues = std::move(values_);
        Initialize(capacity);
        const std::int32_t size = Capacity();
        std::int32_t moved = 0;
        for (std::size_t i = 0; i < oldKeys.size() && moved < count_; ++i) {
            if (oldKeys[i] == 0)
                continue;
            std::int32_t slot = Slot(oldKeys[i], size);
            while (keys_[slot] != 0)
                slot = slot + 1 == size ? 0 : slot + 1;
            keys_[slot] = oldKeys[i];
            values_[slot] = std::move(oldValues[i]);
            ++moved;
        }
    }

    std::vector<std::int32_t> keys_;
    std::vector<TValue> values_;
    std::int32_t count_ = 0;
    std::int32_t rehash_ = 0;
};

// The same map from int32 to int32, for one pass; it also refuses the key 0 when asked for it.
class NativeIntIntDictionary {
public:
    NativeIntIntDictionary(std::int32_t capacity, Allocator allocator)
        : table_(Checked(capacity)), allocator_(allocator) {}

    std::int32_t Count() const { return table_.Count(); }
    std::int32_t Capacity() const { return table_.Capacity(); }
    bool Add(std::int32_t key, std::int32_t value) { return table_.Add(key, value); }
    bool TryGetValue(std::int32_t key, std::int32_t& value) const {
        if (key == 0)
            throw std::out_of_range("key");
        return table_.TryGetValue(key, value);
    }
    void Dispose() { table_ = IntDictionary<std::int32_t>(1); }
    Allocator AllocatorLabel() const { return allocator_; }

private:
    static std::int32_t Checked(std::int32_t capacity) {
        if (capacity < 1)
            throw std::out_of_range("Negative capacity or 0 for dictionary!");
        return capacity;
    }
    IntDictionary<std::int32_t> table_;
    Allocator allocator_;
};

} // namespace Mirrowen::SerializerContainers
