// The index from object ids to live objects behind Object::FindById.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

// Ids to live objects: one flat table, open addressing with linear probing, at most half full. Every object made
// passes through it, so it allocates nothing per object and a look-up touches one cache line, however many objects
// a load makes and destroys. 0 marks a free entry: no object has id 0.
class IdIndex {
public:
    void Insert(ObjectId id, Object* object) {
        if ((count_ + 1) * 2 > entries_.size())
            Grow();
        const std::size_t home = Home(id);
        std::size_t i = home;
        while (entries_[i].id != 0 && entries_[i].id != id)
            i = (i + 1) & Mask();
        count_ += entries_[i].id == 0;
        entries_[i] = {id, object};
        farthest_ = std::max(farthest_, (i - home) & Mask());
    }
    void Erase(ObjectId id) {
        if (entries_.empty())
            return;
        std::size_t hole = Home(id);
        while (entries_[hole].id != id) {
            if (entries_[hole].id == 0)
                return;
            hole = (hole + 1) & Mask();
        }
        // Backward shift: pull later entries of the run into the hole when that brings them no further from home,
        // so that no look-up ever needs a marker for what was removed. Ids made together fill long runs, but no
        // entry lies farther from home than the farthest placed, so the walk ends there.
        for (std::size_t next = (hole + 1) & Mask(); entries_[next].id != 0 && ((next - hole) & Mask()) <= farthest_;
             next = (next + 1) & Mask()) {
            const std::size_t home = Home(entries_[next].id);
            if (((next - home) & Mask()) >= ((next - hole) & Mask())) {
                entries_[hole] = entries_[next];
                hole = next;
            }
        }
        entries_[hole] = {};
        --count_;
    }
    std::size_t Size() const { return count_; }
    // The entry an id lies in, or none: where in memory a look-up of it goes.
    std::optional<std::size_t> PlaceOf(ObjectId id) const {
        if (entries_.empty() || id == 0)
            return std::nullopt;
        for (std::size_t i = Home(id);; i = (i + 1) & Mask()) {
            if (entries_[i].id == id)
                return i;
            if (entries_[i].id == 0)
                return std::nullopt;
        }
    }
    Object* Find(ObjectId id) const {
        const std::optional<std::size_t> at = PlaceOf(id);
        return at ? entries_[*at].object : nullptr;
    }

private:
    struct Entry {
        ObjectId id = 0;
        Object* object = nullptr;
    };
    std::size_t Mask() const { return entries_.size() - 1; }
    // Ids are handed out one after another, and what is made together is used together: a run of Block ids lies
    // in neighbouring entries, so that a load walks the table in order. The runs themselves are spread by a
    // multiplicative hash, so that old long-lived ids and new ones do not pile up on the same entries.
    static constexpr unsigned BlockBits = 6;
    std::size_t Home(ObjectId id) const {
        const auto block = static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) >> BlockBits);
        const std::size_t run = (block * 0x9E3779B1u) >> BlockShift();
        return ((run << BlockBits) | (static_cast<std::size_t>(id) & ((std::size_t{1} << BlockBits) - 1))) & Mask();
    }
    unsigned BlockShift() const { return 32 - (static_cast<unsigned>(std::countr_zero(entries_.size())) - BlockBits); }
    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(std::max<std::size_t>(1024, old.size() * 2), Entry{});
        count_ = 0;
        farthest_ = 0;
        for (const Entry& e : old)
            if (e.id != 0)
                Insert(e.id, e.object);
    }

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    std::size_t farthest_ = 0; // the most any entry was placed past its home
};

} // namespace Mirrowen::Engine
