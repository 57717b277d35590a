// The table behind every Ref: slots with generations, and ids that find objects.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class ObjectTable {
public:
    using Slot = Detail::ObjectSlot;

    static ObjectTable& Get();

    void Add(Object* object);
    // Called as the memory goes: every Ref to the slot becomes empty.
    void Remove(Object* object);
    Object* Find(ObjectId id) const;
    const Slot& At(std::uint32_t slot) const { return slots_[slot]; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(slots_.size()); }
    std::size_t LiveCount() const { return live_; }

private:
    ObjectTable();
    ~ObjectTable();
    // Tells the references where the slots are now.
    void Publish() const;
    // The lowest free slot, or 0 when every slot is taken.
    std::uint32_t LowestFree();
    void MarkFree(std::uint32_t slot);
    static ObjectTable instance_;
    std::vector<Slot> slots_;
    // A new object takes the lowest free slot, so that what is made together sits in neighbouring slots however the
    // objects before it went: a load's thousands refill the slots its take-down emptied, in order, and every walk
    // over them reads the table in order. Bit b of free_[w] is slot 64w + b; bit b of freeWords_[w] tells that
    // free_[64w + b] holds a free slot; no word of freeWords_ below firstWord_ does.
    std::vector<std::uint64_t> free_;
    std::vector<std::uint64_t> freeWords_;
    std::size_t firstWord_ = 0;
    std::size_t live_ = 0;
    ObjectId nextId_ = 1;
};

} // namespace Mirrowen::Engine
