// A chained hash map in parallel arrays with a free list for removed entries: lookups, insertion, removal and bulk
// copies. New entries stand at the head of their chain; the most recently removed entry is reused first; bulk
// copies list live entries in entry order, which without removals is insertion order.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "serialization/containers/prime_helpers.hpp"

namespace Mirrowen::SerializerContainers {

namespace Detail {

// Each bucket holds the index of its chain's first entry, next_ links to the following one, and -1
// ends the chain. An entry is one index into hashes_, next_, keys_ and values_, which all have the
// same length as buckets_. Entries below count_ have been handed out: a hash of 0 or more marks a
// live one, -1 a removed one.
template <class TKey, class TValue, class Hash, class Equal>
class ChainedTable {
public:
    explicit ChainedTable(std::int32_t capacity = 0, Hash hash = {}, Equal equal = {})
        : hash_(std::move(hash)), equal_(std::move(equal)) {
        if (capacity < 0)
            throw std::out_of_range("Negative capacity for dictionary!");
        // Capacity 0 allocates nothing; lookups and removal therefore test for empty buckets
        // before taking the modulo, and the first insertion allocates.
        if (capacity > 0)
            Initialize(capacity);
    }

    std::int32_t Count() const { return count_ - freeCount_; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(buckets_.size()); }

    // The value, or the default when the key is absent.
    TValue operator[](const TKey& key) const {
        const std::int32_t entry = FindEntry(key);
        return entry >= 0 ? values_[entry] : TValue{};
    }
    // Adds or replaces.
    void Set(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
    // Adds; a present key is an error ("Argument_AddingDuplicate") and nothing changes.
    void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::int32_t entry = FindEntry(key);
        value = entry >= 0 ? values_[entry] : TValue{};
        return entry >= 0;
    }
    bool ContainsKey(const TKey& key) const { return FindEntry(key) >= 0; }
    // Scans all entries handed out. The hash test matters because removed entries hold a default
    // value, which would otherwise match a search for that default.
    bool ContainsValue(const TValue& value) const {
        for (std::int32_t i = 0; i < count_; ++i)
            if (hashes_[i] >= 0 && values_[i] == value)
                return true;
        return false;
    }

    bool Remove(const TKey& key) {
        if (buckets_.empty())
            return false;
        const std::int32_t hash = HashOf(key);
        const std::size_t bucket = static_cast<std::size_t>(hash) % buckets_.size();
        // Chains are linked one way, so the predecessor is carried along; -1 means the entry is
        // the head and the bucket itself must be redirected.
        std::int32_t previous = -1;
        for (std::int32_t i = buckets_[bucket]; i >= 0; previous = i, i = next_[i]) {
            if (hashes_[i] != hash || !equal_(keys_[i], key))
                continue;
            if (previous < 0)
                buckets_[bucket] = next_[i];
            else
                next_[previous] = next_[i];
            // HashOf never yields a negative number, so -1 cannot be mistaken for a live entry's
            // hash.
            hashes_[i] = -1;
            // Once unlinked from its chain, the entry uses next_ as its free-list link. Removing
            // entry 2 and then 5 leaves freeList_ at 5, next_[5] at 2 and next_[2] at -1.
            next_[i] = freeList_;
            keys_[i] = TKey{};
            values_[i] = TValue{};
            freeList_ = i;
            ++freeCount_;
            return true;
        }
        return false;
    }

    void Clear() {
        if (count_ <= 0)
            return;
        // The arrays keep their length, so refilling up to the old capacity needs no growth.
        // Entries from count_ upward were never handed out since the last reset and need no
        // clearing.
        std::fill(buckets_.begin(), buckets_.end(), -1);
        for (std::int32_t i = 0; i < count_; ++i) {
            hashes_[i] = 0;
            next_[i] = 0;
            keys_[i] = TKey{};
            values_[i] = TValue{};
        }
        count_ = 0;
        freeList_ = -1;
        freeCount_ = 0;
    }

    // Arrays of the high-water mark's length with the live entries at the front; answers how many are live.
    std::int32_t GetData(std::vector<std::pair<TKey, TValue>>& pairs) const {
        // With 5 entries handed out and 2 of them removed, the vector has 5 elements but the
        // answer is 3; the last two are defaults, so callers must go by the answer and not by the
        // size.
        pairs.assign(static_cast<std::size_t>(count_), {});
        std::size_t n = 0;
        for (std::int32_t i = 0; i < count_; ++i)
            if (hashes_[i] >= 0)
                pairs[n++] = {keys_[i], values_[i]};
        return static_cast<std::int32_t>(n);
    }
    std::int32_t GetKeys(std::vector<TKey>& keys) const {
        keys.assign(static_cast<std::size_t>(count_), TKey{});
        std::size_t n = 0;
        for (std::int32_t i = 0; i < count_; ++i)
            if (hashes_[i] >= 0)
                keys[n++] = keys_[i];
        return static_cast<std::int32_t>(n);
    }
    std::int32_t GetValues(std::vector<TValue>& values) const {
        values.assign(static_cast<std::size_t>(count_), TValue{});
        std::size_t n = 0;
        for (std::int32_t i = 0; i < count_; ++i)
            if (hashes_[i] >= 0)
                values[n++] = values_[i];
        return static_cast<std::int32_t>(n);
    }

    // Makes room for toReserve more pairs without further growth.
    void ReserveMore(std::int32_t toReserve) {
        if (buckets_.empty())
            return Initialize(toReserve);
        // The sum is taken in 64 bits so that it cannot overflow. Counting only live entries is
        // enough, since insertion uses up removed entries before new ones. With 5 live entries,
        // capacity 7 and 4 more to reserve, 9 are needed and the capacity becomes 11.
        const std::int64_t need = static_cast<std::int64_t>(Count()) + toReserve;
        if (need <= Capacity())
            return;
        Resize(need > PrimeHelpers::MaxPrimeArrayLength ? PrimeHelpers::MaxPrimeArrayLength
                                                        : PrimeHelpers::GetPrime(static_cast<std::int32_t>(need)));
    }

private:
    // Keeps the low 32 bits of the hash and clears the sign bit, which leaves negative values free
    // to mark removed entries.
    std::int32_t HashOf(const TKey& key) const { return static_cast<std::int32_t>(hash_(key)) & 0x7FFFFFFF; }

    std::int32_t FindEntry(const TKey& key) const {
        if (buckets_.empty())
            return -1;
        const std::int32_t hash = HashOf(key);
        // Comparing the stored hashes first spares most calls of equal_ on keys that merely share
        // a bucket.
        for (std::int32_t i = buckets_[static_cast<std::size_t>(hash) % buckets_.size()]; i >= 0; i = next_[i])
            if (hashes_[i] == hash && equal_(keys_[i], key))
                return i;
        return -1;
    }

    void Initialize(std::int32_t capacity) {
        const std::int32_t size = PrimeHelpers::GetPrime(capacity);
        buckets_.assign(static_cast<std::size_t>(size), -1);
        hashes_.assign(static_cast<std::size_t>(size), 0);
        next_.assign(static_cast<std::size_t>(size), 0);
        keys_.assign(static_cast<std::size_t>(size), TKey{});
        values_.assign(static_cast<std::size_t>(size), TValue{});
        freeList_ = -1;
    }

    // Shared by Set and Add; the flag decides only what happens when the key is present. Replacing
    // a value keeps the entry's index, and so its place in the bulk copies.
    void Insert(const TKey& key, TValue value, bool add) {
        if (buckets_.empty())
            Initialize(0);
        const std::int32_t hash = HashOf(key);
        std::size_t bucket = static_cast<std::size_t>(hash) % buckets_.size();
        for (std::int32_t i = buckets_[bucket]; i >= 0; i = next_[i]) {
            if (hashes_[i] != hash || !equal_(keys_[i], key))
                continue;
            if (add)
                throw std::invalid_argument("Argument_AddingDuplicate");
            values_[i] = std::move(value);
            return;
        }
        std::int32_t entry;
        if (freeCount_ > 0) {
            entry = freeList_;
            // The free-list link must be read here, before next_[entry] is overwritten with the
            // chain link below.
            freeList_ = next_[entry];
            --freeCount_;
        } else {
            // No removed entry is left at this point, so a full table really holds count_ live
            // pairs. Capacity 3 grows to 7.
            if (count_ == Capacity()) {
                Resize(PrimeHelpers::ExpandPrime(count_));
                // The bucket depends on the length: hash 10 falls in bucket 1 of 3 but in bucket 3
                // of 7.
                bucket = static_cast<std::size_t>(hash) % buckets_.size();
            }
            entry = count_++;
        }
        hashes_[entry] = hash;
        // The old head is saved as the successor before the bucket is pointed at the new entry;
        // the other order would lose the chain.
        next_[entry] = buckets_[bucket];
        keys_[entry] = key;
        values_[entry] = std::move(value);
        buckets_[bucket] = entry;
    }

    // Entries keep their indices and only the chains are rebuilt, so entry order and the free list
    // survive. The new size must not be below count_.
    void Resize(std::int32_t newSize) {
        const auto size = static_cast<std::size_t>(newSize);
        buckets_.assign(size, -1);
        hashes_.resize(size, 0);
        next_.resize(size, 0);
        keys_.resize(size, TKey{});
        values_.resize(size, TValue{});
        for (std::int32_t i = 0; i < count_; ++i) {
            // Removed entries can occur here through ReserveMore; relinking them would overwrite
            // their free-list links and put them back into chains.
            if (hashes_[i] < 0)
                continue;
            const std::size_t bucket = static_cast<std::size_t>(hashes_[i]) % size;
            next_[i] = buckets_[bucket];
            buckets_[bucket] = i;
        }
    }

    std::vector<std::int32_t> buckets_;
    std::vector<std::int32_t> hashes_;
    std::vector<std::int32_t> next_;
    std::vector<TKey> keys_;
    std::vector<TValue> values_;
    // High-water mark of entries handed out, removed ones included; Count() subtracts those.
    std::int32_t count_ = 0;
    std::int32_t freeList_ = -1;
    std::int32_t freeCount_ = 0;
    Hash hash_;
    Equal equal_;
};

// Keys whose only difference is the top bit get the same hash once HashOf masks it, as 5 and
// 0x80000005 do; the key comparison tells them apart.
struct UIntIdentityHash {
    std::int32_t operator()(std::uint32_t key) const { return static_cast<std::int32_t>(key); }
};

} // namespace Detail

template <class TKey, class TValue, class Hash = std::hash<TKey>, class Equal = std::equal_to<TKey>>
using StrippedDictionary = Detail::ChainedTable<TKey, TValue, Hash, Equal>;

template <class TValue>
using UIntDictionary =
    Detail::ChainedTable<std::uint32_t, TValue, Detail::UIntIdentityHash, std::equal_to<std::uint32_t>>;

} // namespace Mirrowen::SerializerContainers
