// A prime-sized open-addressing table keyed by a type's identity (the address of its one descriptor), caching one
// entry per type: a serializer per type, for instance.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "serialization/containers/prime_helpers.hpp"

namespace Mirrowen::SerializerContainers {

// Finds a key's slot by linear probing over two parallel vectors, where a null key marks a free
// slot. Adding, looking up and growing all go through Probe, which stops at the key or at the
// first free slot, so a full table would make it loop for ever on a missing key; growing at about
// three quarters full prevents that. Keys are not removed one by one, so the chains of occupied
// slots stay unbroken.
template <class V>
class TypeDictionary {
public:
    using Key = const void*;

    explicit TypeDictionary(std::int32_t capacity) {
        if (capacity <= 0)
            throw std::out_of_range("Negative capacity or 0 for dictionary!");
        Initialize(PrimeHelpers::ExpandPrime(capacity));
    }

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(keys_.size()); }

    // True when the key was new; a present key's value is replaced.
    bool Add(Key key, V value) {
        if (!key)
            throw std::invalid_argument("key");
        std::size_t slot = Probe(keys_, key);
        if (keys_[slot] == key) {
            values_[slot] = std::move(value);
            return false;
        }
        keys_[slot] = key;
        values_[slot] = std::move(value);
        // Growing moves the entries to other slots, so slot is out of date once Grow has run.
        if (++count_ == rehash_)
            Grow();
        return true;
    }
    bool TryGetValue(Key key, V& value) const {
        if (!key)
            return false;
        const std::size_t slot = Probe(keys_, key);
        if (keys_[slot] != key)
            return false;
        value = values_[slot];
        return true;
    }
    bool ContainsKey(Key key) const { return key && keys_[Probe(keys_, key)] == key; }
    void Clear() {
        if (count_ == 0)
            return;
        std::fill(keys_.begin(), keys_.end(), nullptr);
        // Assigning V{} drops what the old values held; the vectors keep their length, so rehash_
        // still applies.
        std::fill(values_.begin(), values_.end(), V{});
        count_ = 0;
    }
    // The stored values in slot order.
    std::vector<V> Values() const {
        std::vector<V> values;
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i])
                values.push_back(values_[i]);
        return values;
    }

private:
    static std::size_t Probe(const std::vector<Key>& keys, Key key) {
        const auto hash = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(key) & 0x7FFFFFFF);
        // With 7 slots, a hash of 23 starts at slot 2, and a probe that passes slot 6 goes on at
        // slot 0.
        std::size_t slot = hash % keys.size();
        while (keys[slot] && keys[slot] != key)
            slot = slot + 1 == keys.size() ? 0 : slot + 1;
        return slot;
    }
    void Initialize(std::int32_t length) {
        keys_.assign(static_cast<std::size_t>(length), nullptr);
        values_.assign(static_cast<std::size_t>(length), V{});
        // The product is cut to a whole number: 7 slots give 5.25, so the fifth key triggers Grow.
        rehash_ = static_cast<std::int32_t>(static_cast<float>(length) * 0.75f);
    }
    void Grow() {
        auto oldKeys = std::move(keys_);
        auto oldValues = std::move(values_);
        // Initialize leaves count_ alone, which stays right because the same keys go back in.
        Initialize(PrimeHelpers::ExpandPrime(static_cast<std::int32_t>(oldKeys.size())));
        for (std::size_t i = 0; i < oldKeys.size(); ++i) {
            if (!oldKeys[i])
                continue;
            const std::size_t slot = Probe(keys_, oldKeys[i]);
            keys_[slot] = oldKeys[i];
            values_[slot] = std::move(oldValues[i]);
        }
    }

    std::vector<Key> keys_;
    std::vector<V> values_;
    std::int32_t count_ = 0;
    std::int32_t rehash_ = 0;
};

} // namespace Mirrowen::SerializerContainers
