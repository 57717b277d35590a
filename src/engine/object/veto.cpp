/*
 * Keeps the list of answerers for Veto of any arguments: while an ask runs, entries are only
 * disabled or appended, and the Prune that ends the outermost ask erases the dead ones.
 */
#include "engine/object/veto.hpp"

#include <algorithm>

#include "engine/log/log.hpp"

namespace Mirrowen::Engine {

std::size_t VetoBase::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return Askable(e); }));
}

bool VetoBase::Has(const void* self, AnyFn thunk) const {
    // An entry taken off during an ask fails Askable, so the same method can be added again before
    // that ask ends.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.self == self && e.thunk == thunk && Askable(e); });
}

void VetoBase::Append(Entry e) {
    // Clears out destroyed owners here too, so a list often added to but seldom asked does not
    // pile them up.
    Prune();
    entries_.push_back(std::move(e));
}

void VetoBase::RemoveMatching(const void* self, AnyFn thunk) {
    // While asking, the entry is only made unaskable, so that the walk's indices hold.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->self == self && it->thunk == thunk) {
            if (asking_) {
                // Set for free functions too, which Askable would otherwise pass without looking
                // at the owner.
                it->hasOwner = true;
                it->owner = RefBase();
            } else {
                entries_.erase(it);
            }
            return;
        }
}

void VetoBase::Prune() const {
    // In nested asks the inner one leaves asking_ at 1, so the outer walk's indices still hold.
    if (asking_)
        return;
    std::erase_if(entries_, [this](const Entry& e) { return !Askable(e); });
}

void VetoBase::Report(const Entry& e) noexcept {
    ReportException(e.hasOwner ? e.owner.Live() : nullptr, "veto");
}

} // namespace Mirrowen::Engine
