/*
 * Keeps stored lists as a stack in one static array: Return fills slot count_ and Rent moves out
 * the slot below it.
 */
#include "core/pools/object_list_pool.hpp"

namespace Mirrowen::Core {

ObjectListPool::List ObjectListPool::Rent() {
    if (count_ > 0) {
        --count_;
        return std::move(buffer_[count_]);
    }
    List list;
    list.reserve(DefaultCapacity);
    return list;
}

void ObjectListPool::Return(List&& list) {
    if (capacity_ == 0) {
        capacity_ = DefaultCapacity;
        buffer_.resize(static_cast<std::size_t>(capacity_));
    }
    // Storing the 33rd list finds count_ 32 equal to capacity_ 32, so the array doubles to 64.
    if (static_cast<int>(count_) == capacity_) {
        capacity_ *= 2;
        buffer_.resize(static_cast<std::size_t>(capacity_));
    }
    list.clear();
    buffer_[count_++] = std::move(list);
}

void ObjectListPool::Clear() {
    for (std::uint32_t i = 0; i < count_; ++i)
        buffer_[i] = List();
    count_ = 0;
}

} // namespace Mirrowen::Core
