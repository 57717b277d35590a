// Objects and the weak references that behaviours hold to them.
//
// Every scene object, component and asset is an Object: it has a name, hide flags and a unique 32-bit id that
// finds it. Objects live in one table of slots; a Ref is a slot and a generation, so it can never dangle. A Ref tests
// false once its target is destroyed. The target's memory lasts to the end of that frame (and while a task of its
// own runs); after that, and on an empty Ref, `->` throws MissingReference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Mirrowen::Engine {

class TypeInfo;
using ObjectId = std::int32_t;

// Hide flags; all bits of DontSave mean "do not save". An object's flags cover its components.
namespace HideFlags {
inline constexpr std::uint32_t None = 0, HideInHierarchy = 1, HideInInspector = 2, DontSaveInEditor = 4,
                               NotEditable = 8, DontSaveInBuild = 16, DontUnloadUnusedAsset = 32, DontSave = 52,
                               HideAndDontSave = 61;
}

// Thrown by `->` on an empty reference or one whose target is gone.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint32_t HideFlags() const { return hideFlags_; }
    void SetHideFlags(std::uint32_t flags) { hideFlags_ = flags; }
    bool IsDontSave() const { return (hideFlags_ & HideFlags::DontSave) == HideFlags::DontSave; }

    ObjectId Id() const { return id_; }
    // The registered type of the object's class; throws when the class is not registered.
    const TypeInfo& Type() const { return type_ ? *type_ : LookUpType(); }
    // Destroyed: hooks have run, every Ref tests false. Pending: destruction is asked for and will come.
    bool IsDestroyed() const { return destroyed_; }
    bool IsDestroyPending() const { return destroyPending_ || destroyed_; }
    // Its destroy hook has begun: from then on it hears no event and answers no veto, though its tree still stands.
    bool IsDeparting() const { return departing_ || destroyed_; }

    // Keeps the memory past the end of the frame in which it was destroyed, for a task that still runs on it.
    void Retain() { ++retained_; }
    void Release() { --retained_; }

    static Object* FindById(ObjectId id);

    // Objects made inside a MadeTogether scope lie one after another in blocks of their own (made_together.hpp);
    // the rest come from the heap.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* place, std::size_t size) noexcept;
    static void operator delete(void* place, std::size_t size, std::align_val_t alignment) noexcept;
    // Made in place (a value of a field that holds an object by value).
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

protected:
    Object();

private:
    friend class ObjectTable;
    friend class World;
    friend class RefBase;
    friend class TypeInfo;
    const TypeInfo& LookUpType() const;
    // The name first and what the walks over a tree read last (its type, slot and flags), next to the fields of a
    // component and a behaviour that they also read, so that a walk touches as few lines of each object as it can.
    std::string name_;
    std::uint32_t hideFlags_ = 0;
    ObjectId id_ = 0;
    mutable const TypeInfo* type_ = nullptr;
    std::uint32_t slot_ = 0;
    std::int32_t retained_ = 0;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool departing_ = false;
};

namespace Detail {
// A slot of the object table: the object in it, and a generation that grows each time the slot is emptied.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// The table's slots as every reference reads them. The table keeps this up to date as it grows; it reads as empty
// before the table is made and after it is gone, so a reference checked at any moment of the program is safe.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    std::uint32_t size = 0;
};
inline constinit ObjectSlots objectSlots{};
// Grows whenever an object begins to depart, is destroyed or leaves its slot (and when the table goes): while it
// stands, every reference that found a live, staying target still does. It never reads 0, which stands for "never
// checked".
inline constinit std::uint32_t departures = 1;
inline void NoteDeparture() {
    if (++departures == 0)
        departures = 1;
}
} // namespace Detail

// The untyped part of Ref<T>: a slot and a generation in the object table. Its checks are inline, since nearly
// everything a frame does reads a reference or two.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) {
        if (!object)
            return;
        slot_ = object->slot_;
        generation_ = Detail::objectSlots.data[slot_].generation;
    }

    // The target, or null once it is destroyed (or never was).
    Object* Live() const {
        Object* o = Resident();
        return o && !o->destroyed_ ? o : nullptr;
    }
    // The target while its memory lasts, destroyed or not; null when it is gone.
    Object* Resident() const {
        const Detail::ObjectSlots slots = Detail::objectSlots;
        if (slot_ == 0 || slot_ >= slots.size)
            return nullptr;
        const Detail::ObjectSlot& s = slots.data[slot_];
        return s.generation == generation_ ? s.object : nullptr;
    }
    explicit operator bool() const { return Live() != nullptr; }
    bool IsEmpty() const { return slot_ == 0; }
    void Reset() { slot_ = generation_ = 0; }
    bool operator==(const RefBase& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

protected:
    [[noreturn]] static void ThrowMissing(bool empty);
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
class Ref : public RefBase {
public:
    using Target = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

    // Null once the target is destroyed.
    T* Get() const { return static_cast<T*>(Live()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        Object* o = Resident();
        if (!o)
            ThrowMissing(IsEmpty());
        return *static_cast<T*>(o);
    }
    // A checked downcast: empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Live()));
    }
    bool operator==(const Ref& o) const = default;
    bool operator==(const T* o) const { return Get() == o; }
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Mirrowen::Engine
