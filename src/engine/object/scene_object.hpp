// A scene object: a named node of a scene with a transform, components, a layer, a tag and an active flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/reflect/value_type_of.hpp"

namespace Mirrowen::Engine {

class Scene;
class TypeInfo;

class SceneObject final : public Object {
public:
    // Made in the active scene (or none, for templates), at the root, active.
    explicit SceneObject(std::string name = "New Object");
    ~SceneObject() override;
    static SceneObject* Create(std::string name, Scene* scene = nullptr);
    // A copy of a template or live tree: its name gains "(Clone)", inner references point into the copy, outer ones
    // are kept. Listeners and routines are not copied. Hooks run inside the call.
    static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }
    // The object's path from its root, joined by '/'.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable (and pending creation) hooks, or the disable hooks, of the whole hierarchy inside the call.
    void SetActive(bool active);
    // Grows whenever any object's own active flag changes, so that what is worked out from those flags can be kept
    // while none changes.
    static std::uint64_t ActiveSelfChangeCount() { return activeSelfChanges_; }

    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer & 31;
        ++layerChanges_;
    }
    // Grows whenever any object's layer is set, so that what is kept of objects' layers can be told still good.
    static std::uint64_t LayerChangeCount() { return layerChanges_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    bool IsStatic() const { return static_; }
    void SetStatic(bool s) { static_ = s; }

    // Components in order, the transform first.
    std::span<Component* const> Components() const { return components_; }
    // Adds a component and, before it, any it requires that are missing. Hooks run inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    // Room in the list for this many components, made ahead of one that is added in play.
    void ReserveComponents(std::size_t count) { components_.reserve(count); }

    // Look-ups by C++ type (exact, base or interface): this object, then depth first below or upward.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;
    // By registered type, name included: "MWSocket".
    Component* Get(const TypeInfo& type) const;

    // Calls visit(object) for this object and every one below it, depth first, each before its children, and goes
    // below an object only when visit returns true. visit must leave the tree as it is. The memory of the siblings
    // next in turn is fetched ahead of their visit: a walk over a room of thousands of things otherwise waits on a
    // cache miss for each object, its component list and each of its components. A walk that reads only the
    // components of one type (a base or an interface) names it as Wanted, and only those are fetched.
    template <class Wanted = Component, class F>
    void VisitTree(F&& visit) const;
    // Calls f(T&) for each component of this object that is a T and not destroyed, in order. The components that are
    // no T are passed over without being read.
    template <class T, class F>
    void EachComponent(F&& f) const;
    // The first such component, or null: Get for a T that is no object (an interface).
    template <class T>
    T* FirstComponent() const {
        return First<T>(this);
    }

    // Scene-wide searches skip inactive objects unless asked.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);

    // Calls a registered operation by name on every component; upward: on the parents too. No receiver is fine, and
    // an operation whose argument is of another type is not a receiver.
    void SendMessage(std::string_view operation, bool upwards = false) const {
        Send(operation, nullptr, nullptr, upwards);
    }
    template <class T>
    void SendMessage(std::string_view operation, const T& argument, bool upwards = false) const {
        Send(operation, &ValueTypeOf<T>(), &argument, upwards);
    }
    // The untyped form: the argument's value type must be the operation's.
    void Send(std::string_view operation, const ValueType* type, const void* argument, bool upwards) const;

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;
    void Attach(Component* c, const TypeInfo& type);
    void UpdateActive(bool parentActive);
    template <class T, class F>
    static void Walk(const SceneObject* o, bool includeInactive, F&& f);
    template <class T>
    static T* First(const SceneObject* o);
    static void FetchAhead(const std::vector<Transform*>& siblings, std::size_t next,
                           const std::vector<std::ptrdiff_t>* wanted);

    // The list of components as it changes, and the kinds kept beside it.
    void PushComponent(Component* c);
    void EraseComponent(const Component* c);
    void ClearComponents();
    static std::uint16_t KindOf(const Component* c);
    std::uint16_t KindAt(std::size_t i) const { return i < KeptKinds ? kinds_[i] : 0; }
    // The component at i as T, or null, read from the component only when its kind does not tell.
    template <class T>
    T* AsAt(std::size_t i) const;

    // What the walks over a tree read lies together: the transform, the component list, the components' kinds
    // and the active flags.
    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    // The registered type of each of the first components, as its index plus one (0: not known), so that a search
    // by type passes over the others without reading them.
    static constexpr std::size_t KeptKinds = 8;
    std::uint16_t kinds_[KeptKinds] = {};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool static_ = false;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    static inline std::uint64_t activeSelfChanges_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
};

namespace Detail {
inline constexpr std::ptrdiff_t UnknownOffset = PTRDIFF_MIN, NoOffset = PTRDIFF_MIN + 1;
// Lists a table's maker, called by MakeCastTables.
void AddCastTable(void (*make)(std::size_t classes));
// Makes every cast table of the calling thread, room for that many classes in each: a world does so on the main thread
// when it is made, so that a frame's first cast of a new kind (a tween's first colour, long into play) makes nothing.
void MakeCastTables(std::size_t classes);

template <class T, class From>
std::vector<std::ptrdiff_t>& CastOffsets();
template <class T, class From>
struct CastTable {
    static void Make(std::size_t classes) {
        std::vector<std::ptrdiff_t>& offsets = CastOffsets<T, From>();
        if (offsets.size() < classes)
            offsets.resize(classes, UnknownOffset);
    }
    static inline const bool listed = (AddCastTable(&Make), true);
};
// Where T lies inside objects of each registered most-derived class, by the class's index, as an offset from their
// From part: what dynamic_cast gives, found once per class and thread.
template <class T, class From>
std::vector<std::ptrdiff_t>& CastOffsets() {
    static_cast<void>(CastTable<T, From>::listed);
    thread_local std::vector<std::ptrdiff_t> offsets;
    return offsets;
}
// Every object of one most-derived class holds its T part at the same offset, so the cast costs a table read, where
// dynamic_cast walks the class tree comparing type names.
template <class T, class From>
T* CachedCast(From* from, const TypeInfo& type) {
    constexpr std::ptrdiff_t unknown = UnknownOffset, none = NoOffset;
    std::vector<std::ptrdiff_t>& offsets = CastOffsets<T, From>();
    const std::size_t index = type.Index();
    if (index >= offsets.size())
        offsets.resize(index + 64, unknown);
    std::ptrdiff_t& offset = offsets[index];
    if (offset == unknown) {
        T* t = dynamic_cast<T*>(from);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(from) : none;
        return t;
    }
    return offset == none ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(from) + offset);
}
} // namespace Detail

// A component as T (its class, a base or an interface), or null: what dynamic_cast gives, remembered by component
// class, so that look-ups over large trees (every share item of a scene, say) cost a table read per component.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>)
        return c;
    else
        return Detail::CachedCast<T>(c, c->Type());
}

// Any object (or null) as T, or null: what dynamic_cast gives, remembered by the object's registered class; an
// object of a class that is not registered is cast each time.
template <class T>
T* ObjectAs(Object* o) {
    if constexpr (std::is_same_v<T, Object>) {
        return o;
    } else {
        if (!o)
            return nullptr;
        const TypeInfo* type = TypeInfo::Of(*o);
        return type ? Detail::CachedCast<T>(o, *type) : dynamic_cast<T*>(o);
    }
}
template <class T>
const T* ObjectAs(const Object* o) {
    return ObjectAs<T>(const_cast<Object*>(o));
}

template <class T>
T* SceneObject::AsAt(std::size_t i) const {
    if constexpr (std::is_same_v<T, Component>) {
        return components_[i];
    } else {
        if (const std::uint16_t kind = KindAt(i)) {
            const std::vector<std::ptrdiff_t>& offsets = Detail::CastOffsets<T, Component>();
            const std::size_t index = kind - 1u;
            if (index < offsets.size() && offsets[index] != Detail::UnknownOffset)
                return offsets[index] == Detail::NoOffset
                           ? nullptr
                           : reinterpret_cast<T*>(reinterpret_cast<char*>(components_[i]) + offsets[index]);
        }
        return ComponentAs<T>(components_[i]);
    }
}

template <class T, class F>
void SceneObject::EachComponent(F&& f) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (T* t = AsAt<T>(i))
            if (!components_[i]->IsDestroyed())
                f(*t);
}

template <class T>
T* SceneObject::First(const SceneObject* o) {
    for (std::size_t i = 0; i < o->components_.size(); ++i)
        if (T* t = o->AsAt<T>(i))
            if (!o->components_[i]->IsDestroyed())
                return t;
    return nullptr;
}

template <class T>
Ref<T> SceneObject::Get() const {
    return Ref<T>(First<T>(this));
}

template <class T>
Ref<T> SceneObject::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return {};
    if (T* t = First<T>(this))
        return Ref<T>(t);
    for (Transform* child : transform_->Children())
        if (Ref<T> r = child->Owner().GetInChildren<T>(includeInactive))
            return r;
    return {};
}

template <class T>
Ref<T> SceneObject::GetInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->transform_->Parent() ? &o->transform_->Parent()->Owner() : nullptr)
        if (includeInactive || o->activeInHierarchy_)
            if (T* t = First<T>(o))
                return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> out;
    EachComponent<T>([&](T& t) { out.emplace_back(&t); });
    return out;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    VisitTree<T>([&](const SceneObject& o) {
        if (!includeInactive && !o.activeInHierarchy_)
            return false;
        o.EachComponent<T>([&](T& t) { out.emplace_back(&t); });
        return true;
    });
    return out;
}

template <class Wanted, class F>
void SceneObject::VisitTree(F&& visit) const {
    if (!visit(*this))
        return;
    const std::vector<Transform*>& children = transform_->Children();
    const std::vector<std::ptrdiff_t>* wanted = nullptr;
    if constexpr (!std::is_same_v<Wanted, Component>)
        wanted = &Detail::CastOffsets<Wanted, Component>();
    for (std::size_t i = 0; i < children.size(); ++i) {
        FetchAhead(children, i, wanted);
        children[i]->owner_->VisitTree<Wanted>(visit);
    }
}

template <class T>
Ref<T> Component::Get() const {
    return owner_->Get<T>();
}
template <class T>
Ref<T> Component::GetInChildren(bool includeInactive) const {
    return owner_->GetInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetInParent(bool includeInactive) const {
    return owner_->GetInParent<T>(includeInactive);
}

} // namespace Mirrowen::Engine
