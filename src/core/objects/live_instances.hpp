// A registry of every live instance of a plain value type, in order of registration, for static walks over
// references held inside components (re-binding after a load). An instance joins by calling Join() and leaves on
// destruction, so the registry never holds one that is gone. Copies start outside it; their owner decides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Mirrowen::Core {

template <class T>
class LiveInstances {
public:
    // The registered instances, oldest first. The snapshot is valid until one of them is destroyed.
    static std::vector<T*> All() {
        std::lock_guard lock(mutex_);
        std::vector<T*> out;
        out.reserve(count_);
        for (Link* l = head_; l; l = l->next_)
            out.push_back(static_cast<T*>(l));
        return out;
    }
    static std::size_t Count() {
        std::lock_guard lock(mutex_);
        return count_;
    }
    // A mark of how many have joined so far, and a walk, newest first, over those still here that joined after a mark.
    static std::uint64_t Mark() {
        std::lock_guard lock(mutex_);
        return joins_;
    }
    template <class F>
    static void ForEachSince(std::uint64_t mark, F&& f) {
        std::lock_guard lock(mutex_);
        for (Link* l = tail_; l && l->seq_ > mark; l = l->prev_)
            f(*static_cast<T*>(l));
    }

    class Link {
    public:
        bool Joined() const { return joined_; }

    protected:
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
        ~Link() { Leave(); }

        void Join() {
            std::lock_guard lock(mutex_);
            if (joined_)
                return;
            prev_ = tail_;
            next_ = nullptr;
            (tail_ ? tail_->next_ : head_) = this;
            tail_ = this;
            joined_ = true;
            seq_ = ++joins_;
            ++count_;
        }
        void Leave() {
            std::lock_guard lock(mutex_);
            if (!joined_)
                return;
            (prev_ ? prev_->next_ : head_) = next_;
            (next_ ? next_->prev_ : tail_) = prev_;
            prev_ = next_ = nullptr;
            joined_ = false;
            --count_;
        }

    private:
        friend class LiveInstances;
        Link* prev_ = nullptr;
        Link* next_ = nullptr;
        std::uint64_t seq_ = 0;
        bool joined_ = false;
    };

private:
    static inline std::mutex mutex_;
    static inline Link* head_ = nullptr;
    static inline Link* tail_ = nullptr;
    static inline std::size_t count_ = 0;
    static inline std::uint64_t joins_ = 0;
};

} // namespace Mirrowen::Core
