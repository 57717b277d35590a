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
    static ObjectTable instance_;
    std::vector<Slot> slots_;
    std::uint32_t freeHead_ = 0;
    std::size_t live_ = 0;
    ObjectId nextId_ = 1;
};

} // namespace Mirrowen::Engine
