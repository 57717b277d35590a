#include "engine/object/scene_object.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/log/log.hpp"
#include "engine/object/component_changes.hpp"
#include "engine/object/widget_trees.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/reflect/walk.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {

namespace Detail {
namespace {
// Filled while the program starts, each table listing itself once; read later.
std::vector<void (*)(std::size_t)>& CastTableMakers() {
    static std::vector<void (*)(std::size_t)> makers;
    return makers;
}
} // namespace

void AddCastTable(void (*make)(std::size_t classes)) {
    CastTableMakers().push_back(make);
}

void MakeCastTables(std::size_t classes) {
    for (void (*make)(std::size_t) : CastTableMakers())
        make(classes);
}
} // namespace Detail

namespace {
std::uint64_t componentChanges = 0;
std::uint64_t standingChanges = 0;
} // namespace

std::uint64_t ComponentChangeCount() {
    return componentChanges;
}

void NoteComponentChange() {
    ++componentChanges;
}

std::uint64_t StandingChangeCount() {
    return standingChanges;
}

void NoteStandingChange() {
    ++standingChanges;
}

SceneObject::SceneObject(std::string name) {
    SetName(std::move(name));
    transform_ = new Transform();
    transform_->owner_ = this;
    transform_->transform_ = transform_;
    transform_->created_ = true;
    // Room for the transform and a few more, so that most objects fill their list in one allocation.
    components_.reserve(4);
    PushComponent(transform_);
}

std::uint16_t SceneObject::KindOf(const Component* c) {
    const TypeInfo* type = TypeInfo::Of(*c);
    return type && type->Index() < 0xffff ? static_cast<std::uint16_t>(type->Index() + 1) : 0;
}

void SceneObject::PushComponent(Component* c) {
    components_.push_back(c);
    if (components_.size() <= KeptKinds)
        kinds_[components_.size() - 1] = KindOf(c);
}

void SceneObject::EraseComponent(const Component* c) {
    for (std::size_t i = 0; i < components_.size();) {
        if (components_[i] != c) {
            ++i;
            continue;
        }
        components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::size_t k = i; k < KeptKinds; ++k)
            kinds_[k] = k + 1 < KeptKinds ? kinds_[k + 1] : 0;
        if (components_.size() >= KeptKinds)
            kinds_[KeptKinds - 1] = KindOf(components_[KeptKinds - 1]);
    }
}

void SceneObject::ClearComponents() {
    components_.clear();
    std::fill(std::begin(kinds_), std::end(kinds_), std::uint16_t{0});
}

SceneObject::~SceneObject() {
    for (Component* c : components_) {
        c->owner_ = nullptr;
        c->transform_ = nullptr;
        delete c;
    }
}

SceneObject* SceneObject::Create(std::string name, Scene* scene) {
    auto* o = new SceneObject(std::move(name));
    if (!scene && World::Exists())
        scene = World::Current().ActiveScene();
    if (scene) {
        o->scene_ = scene;
        scene->roots_.push_back(o);
        o->UpdateActive(true);
    }
    return o;
}

// The siblings a few places ahead of `next` are fetched in stages, each reading only what the stage before fetched
// some visits earlier: the transform, then its object, then the object's component list, then the components.
void SceneObject::FetchAhead(const std::vector<Transform*>& siblings, std::size_t next,
                             const std::vector<std::ptrdiff_t>* wanted) {
    // Each stage leads the next by enough visits to cover a miss to main memory.
    constexpr std::size_t transforms = 32, objects = 24, lists = 16, components = 8;
    const std::size_t n = siblings.size();
    if (next + transforms < n) {
        const Transform* t = siblings[next + transforms];
        __builtin_prefetch(&t->owner_);
        __builtin_prefetch(&t->Children());
    }
    if (next + objects < n) {
        const SceneObject* o = siblings[next + objects]->owner_;
        __builtin_prefetch(&o->components_);
        __builtin_prefetch(&o->activeInHierarchy_);
    }
    if (next + lists < n)
        __builtin_prefetch(siblings[next + lists]->owner_->components_.data());
    if (next + components < n) {
        const SceneObject* o = siblings[next + components]->owner_;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            // A component whose kind is known to be no Wanted is not read by the walk.
            if (const std::uint16_t kind = o->KindAt(i);
                wanted && kind && kind - 1u < wanted->size() && (*wanted)[kind - 1u] == Detail::NoOffset)
                continue;
            // The object part, where a cast finds the type and a look-up the flags.
            const Component* c = o->components_[i];
            const auto first = reinterpret_cast<std::uintptr_t>(c) & ~std::uintptr_t{63};
            for (std::uintptr_t line = first; line < reinterpret_cast<std::uintptr_t>(c) + sizeof(Object); line += 64)
                __builtin_prefetch(reinterpret_cast<const void*>(line));
        }
    }
}

std::string SceneObject::Path() const {
    std::string path = Name();
    for (const Transform* t = transform_->Parent(); t; t = t->Parent())
        path = t->Owner().Name() + "/" + path;
    return path;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    ++activeSelfChanges_;
    if (WidgetTrees::UnderWidget(transform_, [](const Transform& x) { return x.widget_; }))
        WidgetTrees::Tell(transform_, WidgetTrees::Change::Active);
    const Transform* p = transform_->Parent();
    UpdateActive(p ? p->Owner().activeInHierarchy_ : true);
}

namespace {

// The lists an activation change fills, kept from one change to the next so that switching a thing on or off needs
// no memory; a change that a hook makes while one is running takes lists of its own.
struct ActivationLists {
    std::vector<RefBase> changed;
    // Each with its class's creation order, read once, and its place in the walk, which breaks ties: sorting
    // compares these alone and reads no component.
    struct InOrder {
        int createOrder;
        std::uint32_t place;
        Component* component;
        bool operator<(const InOrder& o) const {
            return createOrder != o.createOrder ? createOrder < o.createOrder : place < o.place;
        }
    };
    std::vector<InOrder> order;
};

class BorrowedActivationLists {
public:
    BorrowedActivationLists() {
        if (depth_ == pool_.size())
            pool_.push_back(std::make_unique<ActivationLists>());
        lists_ = pool_[depth_++].get();
        lists_->changed.clear();
        lists_->order.clear();
    }
    ~BorrowedActivationLists() { --depth_; }
    BorrowedActivationLists(const BorrowedActivationLists&) = delete;
    BorrowedActivationLists& operator=(const BorrowedActivationLists&) = delete;
    ActivationLists& operator*() const { return *lists_; }

private:
    ActivationLists* lists_;
    static thread_local inline std::vector<std::unique_ptr<ActivationLists>> pool_;
    static thread_local inline std::size_t depth_ = 0;
};

} // namespace

void SceneObject::UpdateActive(bool parentActive) {
    const bool now = scene_ && parentActive && activeSelf_ && !IsDestroyed();
    if (now == activeInHierarchy_)
        return;
    // Gather the hierarchy's components whose state changes, in order, and then run their hooks: a hook may
    // change the hierarchy, so the walk is done first.
    const BorrowedActivationLists lists;
    std::vector<RefBase>& changed = (*lists).changed;
    std::vector<ActivationLists::InOrder>& order = (*lists).order;
    // Every object that changes takes the root's new state (the others return at once). Going active, each
    // component is noted with its class's creation order, read from the kind its object keeps: the walk reads the
    // objects and their lists alone, and each component first in its hooks' turn. A component destroyed already is
    // passed over there, as one destroyed by an earlier hook is.
    const TypeRegistry& registry = TypeRegistry::Get();
    auto gather = [&](auto& self, SceneObject* o, bool active) -> void {
        const bool target = active && o->activeSelf_ && o->scene_;
        if (target == o->activeInHierarchy_)
            return;
        o->activeInHierarchy_ = target;
        NoteStandingChange();
        if (target)
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i];
                if (const std::uint16_t kind = o->KindAt(i))
                    order.push_back(
                        {registry.AtIndex(kind - 1u).CreateOrder(), static_cast<std::uint32_t>(order.size()), c});
                else if (!c->IsDestroyed())
                    order.push_back({c->Type().CreateOrder(), static_cast<std::uint32_t>(order.size()), c});
            }
        else
            for (Component* c : o->components_)
                changed.emplace_back(c);
        for (Transform* child : o->transform_->Children())
            self(self, &child->Owner(), target);
    };
    gather(gather, this, parentActive);
    World& world = World::Current();
    if (now) {
        // By creation order, and in the walk's order among equals; most trees are in that order already.
        if (!std::is_sorted(order.begin(), order.end()))
            std::sort(order.begin(), order.end());
        for (const ActivationLists::InOrder& entry : order) {
            Component* c = entry.component;
            if (c->IsDestroyPending() || !c->owner_->activeInHierarchy_)
                continue;
            auto* b = ComponentAs<Behaviour>(c);
            if (!c->created_) {
                c->created_ = true;
                if (b)
                    b->RunCreation();
            }
            if (b && b->enabled_ && !b->live_ && b->owner_->activeInHierarchy_ && !b->IsDestroyPending()) {
                b->live_ = true;
                world.Track(*b);
                if (!b->started_)
                    world.QueueStart(*b);
                Guarded(b, "WhenEnabled", [&] { b->WhenEnabled(); });
            }
        }
    } else {
        for (RefBase& r : changed) {
            auto* c = static_cast<Component*>(r.Live());
            if (!c)
                continue;
            StopAllRoutines(*c);
            auto* b = ComponentAs<Behaviour>(c);
            if (b && b->live_) {
                b->live_ = false;
                world.Untrack(*b);
                Guarded(b, "WhenDisabled", [&] { b->WhenDisabled(); });
            }
        }
    }
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (type.Kind() != TypeKind::Component && type.Kind() != TypeKind::Behaviour)
        throw std::invalid_argument(type.Name() + " is not a component");
    if (type.IsA<Transform>())
        return *transform_;
    for (const TypeInfo* required : type.RequiredComponents())
        if (!Get(*required))
            Add(*required);
    Object* made = type.Create();
    auto* c = ObjectAs<Component>(made);
    if (!c) {
        delete made;
        throw std::invalid_argument(type.Name() + " cannot be made");
    }
    Attach(c, type);
    return *c;
}

void SceneObject::Attach(Component* c, const TypeInfo&) {
    c->owner_ = this;
    c->transform_ = transform_;
    PushComponent(c);
    ++componentChanges;
    if (WidgetTrees::UnderWidget(transform_, [](const Transform& x) { return x.widget_; }))
        WidgetTrees::Tell(transform_, WidgetTrees::Change::Components);
    if (!activeInHierarchy_)
        return;
    auto* b = ComponentAs<Behaviour>(c);
    c->created_ = true;
    if (b)
        b->RunCreation();
    if (b && b->enabled_ && activeInHierarchy_ && !b->IsDestroyPending() && !b->live_) {
        b->live_ = true;
        World::Current().Track(*b);
        if (!b->started_)
            World::Current().QueueStart(*b);
        Guarded(b, "WhenEnabled", [&] { b->WhenEnabled(); });
    }
}

Component* SceneObject::Get(const TypeInfo& type) const {
    for (Component* c : components_)
        if (!c->IsDestroyed() && c->Type().IsA(type))
            return c;
    return nullptr;
}

namespace {
SceneObject* FindIn(SceneObject* o, std::string_view name) {
    if (!o->ActiveInHierarchy())
        return nullptr;
    if (o->Name() == name)
        return o;
    for (Transform* c : o->GetTransform().Children())
        if (SceneObject* f = FindIn(&c->Owner(), name))
            return f;
    return nullptr;
}
} // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    World& w = World::Current();
    const auto slash = nameOrPath.find('/');
    for (Scene* s : w.Scenes()) {
        for (SceneObject* root : s->Roots()) {
            if (root->IsDestroyed())
                continue;
            if (slash == std::string_view::npos) {
                if (SceneObject* f = FindIn(root, nameOrPath))
                    return f;
            } else if (root->Name() == nameOrPath.substr(0, slash) && root->ActiveInHierarchy()) {
                Transform* t = root->GetTransform().Find(nameOrPath.substr(slash + 1));
                if (t && t->Owner().ActiveInHierarchy())
                    return &t->Owner();
            }
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (Scene* s : World::Current().Scenes())
        for (SceneObject* root : s->Roots()) {
            SceneObject* found = nullptr;
            auto visit = [&](auto& self, SceneObject* o) -> void {
                if (found || !o->ActiveInHierarchy())
                    return;
                if (o->CompareTag(tag)) {
                    found = o;
                    return;
                }
                for (Transform* c : o->GetTransform().Children())
                    self(self, &c->Owner());
            };
            visit(visit, root);
            if (found)
                return found;
        }
    return nullptr;
}

void SceneObject::Send(std::string_view operation, const ValueType* type, const void* argument, bool upwards) const {
    for (const SceneObject* o = this; o;
         o = upwards && o->transform_->Parent() ? &o->transform_->Parent()->Owner() : nullptr) {
        // Copied first: a receiver may add or remove components.
        std::vector<RefBase> receivers(o->components_.begin(), o->components_.end());
        for (RefBase& r : receivers) {
            Object* c = r.Live();
            if (!c)
                continue;
            const OperationInfo* op = c->Type().FindOperation(operation);
            if (!op || (op->argument && (op->argument != type || !argument)))
                continue;
            try {
                op->invoke(op->declaringType->Cast(c), argument);
            } catch (...) {
                ReportException(c, std::string(operation));
            }
        }
        if (!upwards)
            break;
    }
}

// Copies.

void CopyStoredFields(const Object& from, Object& to) {
    for (const FieldInfo* f : from.Type().Fields())
        if (f->IsStored() && f->type->copy) {
            f->type->copy(f->In(&to), f->In(&from));
            f->Wrote(&to);
        }
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
    std::unordered_map<const Object*, Object*> map;
    std::vector<Component*> made;
    // Builds the copy outside any scene, so that no hook runs before the whole tree and its references stand.
    auto copy = [&](auto& self, const SceneObject& from) -> SceneObject* {
        auto* to = new SceneObject(from.Name());
        map[&from] = to;
        map[from.transform_] = to->transform_;
        to->SetHideFlags(from.HideFlags());
        to->layer_ = from.layer_;
        to->tag_ = from.tag_;
        to->static_ = from.static_;
        to->activeSelf_ = from.activeSelf_;
        Transform& t = *to->transform_;
        t.localPosition_ = from.transform_->localPosition_;
        t.localRotation_ = from.transform_->localRotation_;
        t.localScale_ = from.transform_->localScale_;
        t.localEuler_ = from.transform_->localEuler_;
        t.eulerValid_ = from.transform_->eulerValid_;
        for (Component* c : from.components_) {
            if (c == from.transform_ || c->IsDestroyed())
                continue;
            Object* o = c->Type().Create();
            auto* nc = ObjectAs<Component>(o);
            if (!nc) {
                delete o;
                continue;
            }
            CopyStoredFields(*c, *nc);
            nc->SetName(c->Name());
            nc->SetHideFlags(c->HideFlags());
            if (auto* b = ComponentAs<Behaviour>(c))
                static_cast<Behaviour*>(nc)->enabled_ = b->enabled_;
            nc->owner_ = to;
            nc->transform_ = to->transform_;
            to->PushComponent(nc);
            map[c] = nc;
            made.push_back(nc);
        }
        for (Transform* child : from.transform_->Children()) {
            if (child->Owner().IsDestroyed())
                continue;
            SceneObject* nc = self(self, child->Owner());
            nc->transform_->parent_ = &t;
            t.children_.push_back(nc->transform_);
        }
        return to;
    };
    SceneObject* root = copy(copy, original);
    root->SetName(original.Name() + "(Clone)");
    // Inner references point into the copy; outer ones stay.
    for (Component* c : made)
        for (const FieldInfo* f : c->Type().Fields())
            if (f->IsStored())
                ForEachRef(*f->type, f->In(c), [&](RefBase& ref) {
                    if (auto it = map.find(ref.Resident()); it != map.end())
                        ref = RefBase(it->second);
                });
    Scene* scene = parent ? parent->Owner().scene_ : (World::Exists() ? World::Current().ActiveScene() : nullptr);
    auto place = [&](auto& self, SceneObject* o) -> void {
        o->scene_ = scene;
        for (Transform* child : o->transform_->children_)
            self(self, &child->Owner());
    };
    place(place, root);
    root->transform_->Touch();
    ++Transform::hierarchyChanges_;
    if (parent) {
        root->transform_->parent_ = parent;
        parent->children_.push_back(root->transform_);
    } else if (scene) {
        scene->roots_.push_back(root);
    }
    if (WidgetTrees::UnderWidget(root->transform_, [](const Transform& x) { return x.widget_; }))
        WidgetTrees::Tell(root->transform_, WidgetTrees::Change::Place);
    root->UpdateActive(!parent || parent->Owner().activeInHierarchy_);
    return root;
}

} // namespace Mirrowen::Engine
