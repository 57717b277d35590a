#include "engine/object/made_together.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UseBlocks = false; // every object from the heap, where the sanitizer watches its use after free
#else
constexpr bool UseBlocks = true;
#endif

// Every object has a prefix just before it: the block it lies in, or none for one from the heap. A block's holds
// count the objects in it that are not freed yet, plus Filling while a thread still hands out its room; a count
// made on the filling thread alone is taken off Filling when the block is full, so that making an object costs no
// atomic operation and only a free does.
constexpr std::size_t Prefix = 16;
constexpr std::size_t BlockSize = std::size_t{256} << 10;
// Larger objects come from the heap: a block holds many.
constexpr std::size_t MostInBlock = BlockSize / 16;
constexpr std::int64_t Filling = std::int64_t{1} << 40;

struct Block {
    std::atomic<std::int64_t> holds{Filling};
};
// The header takes the block's first line; the objects follow.
constexpr std::size_t FirstPlace = 64;
static_assert(sizeof(Block) <= FirstPlace);

std::atomic<std::size_t> liveBlocks{0};

// Emptied blocks are kept for the next ones to be filled: a load makes its room while the last one's blocks still
// stand, and frees those soon after, so that the load after it fills the memory that the heap would otherwise give
// back to the system and take again, untouched and cold, each time. As many are kept as there are blocks still in
// use, since a room's take-down keeps as many for the room that replaced it, which the heap held a moment before
// anyway; and a few dozen more, whatever is in use.
constexpr std::size_t MostSpareAlways = 64;
// Kept in the order they were emptied and handed out the last emptied first: a load frees each room it replaces just
// before it reads the room's save, so that the blocks it fills first are those whose lines the take-down has just
// read and which the caches still hold. Past the most kept, the one emptied longest ago goes back to the heap.
struct Spares {
    std::mutex mutex;
    std::vector<void*> blocks;
};
Spares& TheSpares() {
    static auto* spares = new Spares; // never destroyed: objects may be freed while statics are destroyed
    return *spares;
}

void ReleaseBlock(Block* block, std::int64_t count) {
    if (block->holds.fetch_sub(count, std::memory_order_acq_rel) != count)
        return;
    block->~Block();
    const std::size_t live = liveBlocks.fetch_sub(1, std::memory_order_relaxed) - 1;
    Spares& spares = TheSpares();
    void* memory = nullptr;
    {
        const std::lock_guard lock(spares.mutex);
        spares.blocks.push_back(block);
        if (spares.blocks.size() <= std::max(MostSpareAlways, live))
            return;
        memory = spares.blocks.front();
        spares.blocks.erase(spares.blocks.begin());
    }
    ::operator delete (memory, std::align_val_t{FirstPlace});
}

// The kept block emptied last, or a new one.
void* TakeBlockMemory() {
    Spares& spares = TheSpares();
    {
        const std::lock_guard lock(spares.mutex);
        if (!spares.blocks.empty()) {
            void* memory = spares.blocks.back();
            spares.blocks.pop_back();
            return memory;
        }
    }
    return ::operator new (BlockSize, std::align_val_t{FirstPlace});
}

// The block a thread fills, kept from one scope to the next so that the objects of loads that follow each other
// go on where the last left off.
struct Filler {
    Block* block = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::int64_t made = 0;
    int together = 0;

    bool Active() const { return together > 0; }
    void Close() {
        if (!block)
            return;
        ReleaseBlock(block, Filling - made);
        block = nullptr;
        next = end = nullptr;
        made = 0;
    }
    void Open() {
        Close();
        void* memory = TakeBlockMemory();
        block = new (memory) Block;
        next = static_cast<std::byte*>(memory) + FirstPlace;
        end = static_cast<std::byte*>(memory) + BlockSize;
        liveBlocks.fetch_add(1, std::memory_order_relaxed);
    }
    // Room for an object of this size and alignment with its prefix before it, or null when it comes from the heap.
    void* Take(std::size_t size, std::size_t alignment) {
        if (!UseBlocks || !Active() || size > MostInBlock)
            return nullptr;
        for (int tries = 0; tries < 2; ++tries) {
            if (block) {
                const auto first = reinterpret_cast<std::uintptr_t>(next) + Prefix;
                const std::uintptr_t at = (first + alignment - 1) & ~(alignment - 1);
                if (at + size <= reinterpret_cast<std::uintptr_t>(end)) {
                    next = reinterpret_cast<std::byte*>((at + size + 15) & ~std::uintptr_t{15});
                    ++made;
                    auto* place = reinterpret_cast<std::byte*>(at);
                    *reinterpret_cast<Block**>(place - Prefix) = block;
                    return place;
                }
            }
            Open();
        }
        return nullptr;
    }
    ~Filler() { Close(); }
};

thread_local Filler filler;

Block*& PrefixOf(void* place) {
    return *reinterpret_cast<Block**>(static_cast<std::byte*>(place) - Prefix);
}

} // namespace

MadeTogether::MadeTogether() {
    ++filler.together;
}
MadeTogether::~MadeTogether() {
    --filler.together;
}

namespace MadeTogetherBlocks {
bool Enabled() {
    return UseBlocks;
}
std::size_t Live() {
    return liveBlocks.load(std::memory_order_relaxed);
}
std::size_t Spare() {
    Spares& spares = TheSpares();
    const std::lock_guard lock(spares.mutex);
    return spares.blocks.size();
}
void GiveBackSpare() {
    std::vector<void*> blocks;
    {
        Spares& spares = TheSpares();
        const std::lock_guard lock(spares.mutex);
        blocks.swap(spares.blocks);
    }
    for (void* block : blocks)
        ::operator delete (block, std::align_val_t{FirstPlace});
}
const void* BlockOf(const void* object) {
    return UseBlocks ? PrefixOf(const_cast<void*>(object)) : nullptr;
}
} // namespace MadeTogetherBlocks

void* Object::operator new(std::size_t size) {
    if (!UseBlocks)
        return ::operator new(size);
    if (void* place = filler.Take(size, 16))
        return place;
    auto* memory = static_cast<std::byte*>(::operator new(size + Prefix));
    *reinterpret_cast<Block**>(memory) = nullptr;
    return memory + Prefix;
}

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
    if (!UseBlocks)
        return ::operator new(size, alignment);
    const auto align = static_cast<std::size_t>(alignment);
    if (void* place = filler.Take(size, align))
        return place;
    // The prefix lies in the last bytes of the alignment's room before the object.
    const std::size_t lead = align < Prefix ? Prefix : align;
    auto* memory = static_cast<std::byte*>(::operator new(size + lead, alignment));
    *reinterpret_cast<Block**>(memory + lead - Prefix) = nullptr;
    return memory + lead;
}

void Object::operator delete(void* place, std::size_t) noexcept {
    if (!place)
        return;
    if (!UseBlocks)
        return ::operator delete(place);
    if (Block* block = PrefixOf(place))
        return ReleaseBlock(block, 1);
    ::operator delete(static_cast<std::byte*>(place) - Prefix);
}

void Object::operator delete(void* place, std::size_t, std::align_val_t alignment) noexcept {
    if (!place)
        return;
    if (!UseBlocks)
        return ::operator delete(place, alignment);
    if (Block* block = PrefixOf(place))
        return ReleaseBlock(block, 1);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t lead = align < Prefix ? Prefix : align;
    ::operator delete(static_cast<std::byte*>(place) - lead, alignment);
}

} // namespace Mirrowen::Engine
