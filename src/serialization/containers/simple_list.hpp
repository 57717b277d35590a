// Growable lists with unsigned counts that hand out their backing storage, so that callers read elements without
// copying. SimpleList<T> holds single elements; SimpleList<T, T1> holds pairs in two parallel buffers. Indices are
// checked: an element is reached only below the capacity, and removed only below the count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Mirrowen::SerializerContainers {

namespace Detail {

// The growth rule of both lists: room for need elements, at least doubling.
inline std::uint32_t GrownCapacity(std::uint32_t capacity, std::uint32_t need) {
    return capacity * 2 > need ? capacity * 2 : need;
}

} // namespace Detail

template <class T, class T1 = void>
class SimpleList {
public:
    static constexpr std::uint32_t Multiply = 2;

    explicit SimpleList(std::uint32_t capacity = 0) : Instances(capacity == 0 ? 32 : capacity) {}

    std::uint32_t GetCount() const { return count_; }
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(Instances.size()); }

    void Add(T data) {
        if (count_ == Capacity())
            ExpandToCapacity(Capacity() * Multiply);
        Instances[count_++] = std::move(data);
    }
    // Makes room for at least capacity elements; never shrinks.
    void ExpandCapacity(std::uint32_t capacity) {
        if (Capacity() < capacity)
            ExpandToCapacity(capacity);
    }
    void AddArray(std::span<const T> array) { Append(array); }
    // The first length elements; a length of 0 or beyond the array is an error ("length").
    void AddArray(std::span<const T> array, std::uint32_t length) {
        if (length == 0 || length > array.size())
            throw std::out_of_range("length");
        Append(array.first(length));
    }
    void AddList(const SimpleList& other) { Append(std::span<const T>(other.Instances.data(), other.count_)); }

    void Clear() {
        std::fill(Instances.begin(), Instances.end(), T{});
        count_ = 0;
    }
    // The backing storage: its length is the capacity; the first GetCount() elements are in use.
    std::span<T> GetBuffer() { return Instances; }

    void RemoveAt(std::uint32_t index) {
        if (index >= count_)
            throw std::out_of_range("index");
        std::move(Instances.begin() + index + 1, Instances.begin() + count_, Instances.begin() + index);
        Instances[--count_] = T{};
    }
    const T& GetAtIndex(std::uint32_t index) const { return Instances.at(index); }
    void SetAtIndex(std::uint32_t index, T data) { Instances.at(index) = std::move(data); }

private:
    void Append(std::span<const T> items) {
        const auto need = count_ + static_cast<std::uint32_t>(items.size());
        if (need >= Capacity())
            ExpandToCapacity(Detail::GrownCapacity(Capacity(), need));
        std::copy(items.begin(), items.end(), Instances.begin() + count_);
        count_ = need;
    }
    void ExpandToCapacity(std::uint32_t capacity) { Instances.resize(capacity); }

    std::vector<T> Instances;
    std::uint32_t count_ = 0;
};

template <class T, class T1>
requires(!std::is_void_v<T1>) class SimpleList<T, T1> {
public:
    static constexpr std::uint32_t Multiply = 2;

    explicit SimpleList(std::uint32_t capacity = 0)
        : FirstBuffer(capacity == 0 ? 64 : capacity), SecondBuffer(capacity == 0 ? 64 : capacity) {}

    std::uint32_t GetCount() const { return count_; }
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(FirstBuffer.size()); }

    void Add(T first, T1 second) {
        if (count_ == Capacity())
            ExpandToCapacity(Capacity() * Multiply);
        FirstBuffer[count_] = std::move(first);
        SecondBuffer[count_++] = std::move(second);
    }
    // Appends first halves only; the second halves are what the second buffer holds at those places.
    void AddArray(std::span<const T> array) { Append(array, {}); }
    void AddArray(std::span<const T> array, std::uint32_t length) {
        if (length == 0 || length > array.size())
            throw std::out_of_range("length");
        Append(array.first(length), {});
    }
    void AddList(const SimpleList& other) {
        Append(std::span<const T>(other.FirstBuffer.data(), other.count_),
               std::span<const T1>(other.SecondBuffer.data(), other.count_));
    }
    void Clear() {
        std::fill(FirstBuffer.begin(), FirstBuffer.end(), T{});
        std::fill(SecondBuffer.begin(), SecondBuffer.end(), T1{});
        count_ = 0;
    }
    void RemoveAt(std::uint32_t index) {
        if (index >= count_)
            throw std::out_of_range("index");
        std::move(FirstBuffer.begin() + index + 1, FirstBuffer.begin() + count_, FirstBuffer.begin() + index);
        std::move(SecondBuffer.begin() + index + 1, SecondBuffer.begin() + count_, SecondBuffer.begin() + index);
        --count_;
        FirstBuffer[count_] = T{};
        SecondBuffer[count_] = T1{};
    }
    const T& GetFirstAtIndex(std::uint32_t index) const { return FirstBuffer.at(index); }
    const T1& GetSecondAtIndex(std::uint32_t index) const { return SecondBuffer.at(index); }
    void SetAtIndex(std::uint32_t index, T first, T1 second) {
        FirstBuffer.at(index) = std::move(first);
        SecondBuffer.at(index) = std::move(second);
    }
    void SetFirstAtIndex(std::uint32_t index, T first) { FirstBuffer.at(index) = std::move(first); }
    void SetSecondAtIndex(std::uint32_t index, T1 second) { SecondBuffer.at(index) = std::move(second); }

private:
    void Append(std::span<const T> firsts, std::span<const T1> seconds) {
        const auto need = count_ + static_cast<std::uint32_t>(firsts.size());
        if (need >= Capacity())
            ExpandToCapacity(Detail::GrownCapacity(Capacity(), need));
        std::copy(firsts.begin(), firsts.end(), FirstBuffer.begin() + count_);
        std::copy(seconds.begin(), seconds.end(), SecondBuffer.begin() + count_);
        count_ = need;
    }
    void ExpandToCapacity(std::uint32_t capacity) {
        FirstBuffer.resize(capacity);
        SecondBuffer.resize(capacity);
    }

    std::vector<T> FirstBuffer;
    std::vector<T1> SecondBuffer;
    std::uint32_t count_ = 0;
};

} // namespace Mirrowen::SerializerContainers
