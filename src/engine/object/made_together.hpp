// Objects that are made together lie together.
//
// A load makes the thousands of objects and components of a room one after another, and whatever walks the room
// afterwards (its activation, its starts, physics, the next save, its destruction) goes over them in about that
// order. From the heap they would lie wherever earlier frees left room, each one a cache miss of its own once a
// room outgrows the caches; made inside a MadeTogether scope they are handed out one after another from large
// blocks, so that a walk over them reads memory in order. A block is emptied when the last object in it is freed,
// and kept for the next block to be filled, or given back to the heap when many are kept already. Outside any scope,
// and in a build with the address sanitizer, objects come from the heap as before.
#pragma once

#include <cstddef>

namespace Mirrowen::Engine {

// While one is open on a thread, the objects that thread makes come from the blocks. Scopes nest.
class MadeTogether {
public:
    MadeTogether();
    ~MadeTogether();
    MadeTogether(const MadeTogether&) = delete;
    MadeTogether& operator=(const MadeTogether&) = delete;
};

namespace MadeTogetherBlocks {
// Whether blocks are used at all in this build.
bool Enabled();
// The blocks that still hold an object, or are being filled.
std::size_t Live();
// The emptied blocks kept for the next ones to be filled: as many as are in use, and a few dozen whatever is in use;
// beyond that, emptied blocks go back to the heap.
std::size_t Spare();
// Gives every kept block back to the heap, as when the rooms are left for long.
void GiveBackSpare();
// The block an object lies in, or null for one from the heap.
const void* BlockOf(const void* object);
} // namespace MadeTogetherBlocks

} // namespace Mirrowen::Engine
