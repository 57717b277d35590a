// The store of reusable object lists behind the pooled component lists: lists made every frame (held objects,
// bounds measures) keep their grown storage. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Core {

class ObjectListPool {
public:
    using List = std::vector<Engine::Object*>;
    static constexpr int DefaultCapacity = 32;

    // The list returned last, emptied; else a new one with room for 32.
    static List Rent();
    // Empties the list (keeping its storage) and stores it; the same list returned twice is stored twice.
    static void Return(List&& list);
    // Drops every stored list; the store keeps its size.
    static void Clear();

    static int Capacity() { return capacity_; }
    static int Count() { return static_cast<int>(count_); }

private:
    static inline std::vector<List> buffer_;
    static inline int capacity_ = 0;
    static inline std::uint32_t count_ = 0;
};

} // namespace Mirrowen::Core
