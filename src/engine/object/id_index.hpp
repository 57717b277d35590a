// The index from object ids to live objects behind Object::FindById.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

// Ids to live objects: one flat table, open addressing with linear probing, at most half full counting the entries
// of removed ids. Every object made passes through it, so it allocates nothing per object and a look-up touches one
// cache line, however many objects a load makes and destroys. 0 marks a free entry (no object has id 0), -1 one whose
// id was removed (no object has id -1 either): a removal marks its entry and moves nothing, so that taking out the
// thousands of a room costs one look-up each, however long the runs that ids made together fill. The marks go when
// the table is built again, at the same size when they are most of what it holds.
class IdIndex {
public:
    void Insert(ObjectId id, Object* object) {
        if ((count_ + removed_ + 1) * 2 > entries_.size())
            Rebuild();
        std::size_t i = Home(id), free = NoPlace;
        for (; entries_[i].id != 0 && entries_[i].id != id; i = (i + 1) & Mask())
            if (entries_[i].id == Removed && free == NoPlace)
                free = i;
        if (entries_[i].id == id) {
            entries_[i].object = object;
            return;
        }
        if (free != NoPlace) {
            i = free;
            --removed_;
        }
        entries_[i] = {id, object};
        ++count_;
    }
    void Erase(ObjectId id) {
        if (const std::optional<std::size_t> at = PlaceOf(id)) {
            entries_[*at] = {Removed, nullptr};
            --count_;
            ++removed_;
        }
    }
    std::size_t Size() const { return count_; }
    // The entry an id lies in, or none: where in memory a look-up of it goes.
    std::optional<std::size_t> PlaceOf(ObjectId id) const {
        if (entries_.empty() || id == 0 || id == Removed)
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
    static constexpr ObjectId Removed = -1;
    static constexpr std::size_t NoPlace = ~std::size_t{0};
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
    // Twice the size when the live ids fill a quarter or more, else the same table without the marks.
    void Rebuild() {
        if (!entries_.empty() && count_ * 4 < entries_.size())
            return Sweep();
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(std::max<std::size_t>(1024, old.size() * 2), Entry{});
        count_ = 0;
        removed_ = 0;
        for (const Entry& e : old)
            if (e.id != 0 && e.id != Removed)
                Insert(e.id, e.object);
    }
    // Drops the marks in place, so that a table that a run of loads keeps at one size is never made again (its
    // megabytes handed out and touched afresh). The marks go, then each id, taken in order from a free entry, moves
    // to the first free entry from its home: that is never past where it stood, and the entries before it there have
    // all been placed already and stay, so every id is found again.
    void Sweep() {
        std::size_t start = 0;
        while (entries_[start].id != 0)
            ++start;
        for (Entry& e : entries_)
            if (e.id == Removed)
                e = {};
        removed_ = 0;
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            const std::size_t at = (start + k) & Mask();
            if (entries_[at].id == 0)
                continue;
            const Entry e = entries_[at];
            entries_[at] = {};
            std::size_t i = Home(e.id);
            while (entries_[i].id != 0)
                i = (i + 1) & Mask();
            entries_[i] = e;
        }
    }

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    std::size_t removed_ = 0; // entries marked removed
};

} // namespace Mirrowen::Engine
