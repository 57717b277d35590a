// Object ids noted during one read of a tree.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::TaggedSerialization {

// A set of object ids for the span of one read: one flat table, linear probing, at most half full, kept from read
// to read, so that noting what a read made costs no allocation per object. 0 is never an object's id.
class ReadIdSet {
public:
    // True when the id was not there yet.
    bool insert(Engine::ObjectId id) {
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        std::size_t i = Home(id);
        while (slots_[i] != 0 && slots_[i] != id)
            i = (i + 1) & (slots_.size() - 1);
        if (slots_[i] == id)
            return false;
        ++count_;
        slots_[i] = id;
        return true;
    }
    bool contains(Engine::ObjectId id) const {
        if (slots_.empty() || id == 0)
            return false;
        for (std::size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == id)
                return true;
            if (slots_[i] == 0)
                return false;
        }
    }
    void clear() {
        if (count_)
            std::fill(slots_.begin(), slots_.end(), 0);
        count_ = 0;
    }
    void reserve(std::size_t n) {
        while (n * 2 > slots_.size())
            Grow();
    }

private:
    // Ids made together are consecutive: they land in neighbouring slots.
    std::size_t Home(Engine::ObjectId id) const { return static_cast<std::size_t>(id) & (slots_.size() - 1); }
    void Grow() {
        std::vector<Engine::ObjectId> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(256, old.size() * 2), 0);
        count_ = 0;
        for (Engine::ObjectId id : old)
            if (id != 0)
                insert(id);
    }
    std::vector<Engine::ObjectId> slots_;
    std::size_t count_ = 0;
};

} // namespace Mirrowen::TaggedSerialization
