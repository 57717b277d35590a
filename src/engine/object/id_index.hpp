// The index from object ids to live objects behind Object::FindById.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

// Ids to live objects, as pages of entries by id, one page for each run of Page ids that holds a live one. Ids are
// handed out one after another, and what is made together is used together: a load's objects fill neighbouring
// entries of a few pages in turn, and its destruction empties them in turn, so that neither ever waits on more than
// a line of the index for every eight objects, however many objects have lived before. No look-up probes, and a
// removal leaves nothing behind to be swept: a page goes when its last id is removed, and the few emptied last are
// kept for the next ones to be filled. An id takes three reads, of which the first two are of a few lines that every
// look-up shares.
class IdIndex {
public:
    IdIndex() = default;
    IdIndex(const IdIndex&) = delete;
    IdIndex& operator=(const IdIndex&) = delete;
    ~IdIndex() {
        for (std::unique_ptr<Shelf>& shelf : shelves_)
            if (shelf)
                for (Page* page : shelf->pages)
                    delete page;
        for (Page* page : spare_)
            delete page;
    }

    void Insert(ObjectId id, Object* object) {
        const auto key = static_cast<std::uint32_t>(id);
        std::unique_ptr<Shelf>& shelf = shelves_[key >> ShelfShift];
        if (!shelf)
            shelf = std::make_unique<Shelf>();
        Page*& page = shelf->pages[(key >> PageBits) & (ShelfPages - 1)];
        if (!page) {
            page = TakePage();
            ++shelf->used;
        }
        Object*& entry = page->entries[key & (PageSize - 1)];
        if (!entry) {
            ++page->live;
            ++count_;
        }
        entry = object;
    }
    void Erase(ObjectId id) {
        const auto key = static_cast<std::uint32_t>(id);
        std::unique_ptr<Shelf>& shelf = shelves_[key >> ShelfShift];
        if (!shelf)
            return;
        Page*& page = shelf->pages[(key >> PageBits) & (ShelfPages - 1)];
        if (!page)
            return;
        Object*& entry = page->entries[key & (PageSize - 1)];
        if (!entry)
            return;
        entry = nullptr;
        --count_;
        if (--page->live > 0)
            return;
        GiveBack(page);
        page = nullptr;
        if (--shelf->used == 0)
            shelf.reset();
    }
    std::size_t Size() const { return count_; }
    // The entry an id lies in, as its place in memory counted in entries, or none: where a look-up of it goes.
    std::optional<std::size_t> PlaceOf(ObjectId id) const {
        Object* const* entry = EntryOf(id);
        if (!entry || !*entry)
            return std::nullopt;
        return reinterpret_cast<std::uintptr_t>(entry) / sizeof(Object*);
    }
    Object* Find(ObjectId id) const {
        Object* const* entry = EntryOf(id);
        return entry ? *entry : nullptr;
    }
    // The pages that hold a live id, and those emptied and kept.
    std::size_t Pages() const;
    std::size_t SparePages() const { return spare_.size(); }

private:
    // A page of 512 entries is a memory page of its own; a shelf holds the pages of 2^20 ids, so that the few
    // shelves of the ids in use stay in the caches.
    static constexpr unsigned PageBits = 9, ShelfBits = 11;
    static constexpr std::size_t PageSize = std::size_t{1} << PageBits, ShelfPages = std::size_t{1} << ShelfBits;
    static constexpr unsigned ShelfShift = PageBits + ShelfBits;
    static constexpr std::size_t Shelves = std::size_t{1} << (32 - ShelfShift);
    // Emptied pages kept: a load's worth of thousands of things makes as many pages afresh as its take-down empties.
    static constexpr std::size_t MostSpare = 256;

    struct Page {
        std::array<Object*, PageSize> entries{};
        std::size_t live = 0;
    };
    struct Shelf {
        std::array<Page*, ShelfPages> pages{};
        std::size_t used = 0;
    };

    Object* const* EntryOf(ObjectId id) const {
        const auto key = static_cast<std::uint32_t>(id);
        const Shelf* shelf = shelves_[key >> ShelfShift].get();
        if (!shelf)
            return nullptr;
        const Page* page = shelf->pages[(key >> PageBits) & (ShelfPages - 1)];
        return page ? &page->entries[key & (PageSize - 1)] : nullptr;
    }
    // An emptied page has every entry empty again already.
    Page* TakePage() {
        if (spare_.empty())
            return new Page;
        Page* page = spare_.back();
        spare_.pop_back();
        return page;
    }
    void GiveBack(Page* page) {
        if (spare_.size() < MostSpare)
            spare_.push_back(page);
        else
            delete page;
    }

    std::array<std::unique_ptr<Shelf>, Shelves> shelves_{};
    std::vector<Page*> spare_;
    std::size_t count_ = 0;
};

inline std::size_t IdIndex::Pages() const {
    std::size_t pages = 0;
    for (const std::unique_ptr<Shelf>& shelf : shelves_)
        if (shelf)
            pages += shelf->used;
    return pages;
}

} // namespace Mirrowen::Engine
