// The objects of one kind that are live now (enabled renderers, enabled cameras), for code that asks for them many
// times a frame instead of walking the scenes. An object joins when it is enabled and leaves when it is disabled or
// freed, each in constant time, since it keeps its own place in the list; the list's order is therefore not the
// order of joining.
#pragma once

#include <cstddef>
#include <vector>

namespace Mirrowen::Engine {

template <class T>
class LiveList;

// The place of a T in its LiveList: a class that is listed derives from LiveListed<itself>.
template <class T>
class LiveListed {
    friend class LiveList<T>;
    std::size_t livePlace_ = 0;
};

template <class T>
class LiveList {
public:
    const std::vector<T*>& Items() const { return items_; }

    void Join(T& item) {
        Place(item) = items_.size();
        items_.push_back(&item);
    }
    // Leaving twice, or without having joined, does nothing.
    void Leave(T& item) {
        const std::size_t place = Place(item);
        if (place >= items_.size() || items_[place] != &item)
            return;
        items_[place] = items_.back();
        Place(*items_[place]) = place;
        items_.pop_back();
    }

private:
    static std::size_t& Place(T& item) { return static_cast<LiveListed<T>&>(item).livePlace_; }
    std::vector<T*> items_;
};

} // namespace Mirrowen::Engine
