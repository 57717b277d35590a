// The static utilities under every part of the framework: identifier look-ups, hierarchy walks, scene searches,
// component switches, and plain-data helpers (shuffles, binary-search ranges, hashes, timing). Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/rectangle.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {
class SortingGroup;
class SpriteRenderer;
class Sprite;
class Mesh;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {

using Engine::Ref;
class MWIdentifier;
class IDraggable;
class ISocketReceiver;

class MWUtilities {
public:
    // --- Identifiers. The first two log "<name> is missing a MWIdentifier!" when there is none.
    static Ref<MWIdentifier> GetIdentifier(const Engine::Component& c);
    static Ref<MWIdentifier> GetIdentifier(const Engine::SceneObject& o);
    static bool GetIdentifier(const Engine::Component& c, Ref<MWIdentifier>& out);
    static bool GetIdentifier(const Engine::SceneObject& o, Ref<MWIdentifier>& out);

    // --- Depth order. The sorting order of a world height on a scale of 31000: lower objects in front, anything
    // below y 0 (the bottom-menu strip) at 31000, falling to 0 at twice the game camera's orthographic size.
    static int GetOrderByY(float y);
    // Puts the group on "S_INTERACTIVE" at this order; nothing is sorted.
    static void QuickSort(Engine::SortingGroup* group, int order);

    // --- The pointer's screen position in the world, through the main camera (which must exist).
    static Engine::Vec2 PointerWorldPosition();

    // --- Bounds. What an object's sprites cover, measured as if it stood free at scale 1 where it is, turned as it
    // is; the object's parent, scale and sibling index are put back afterwards. No renderers give (0, 0, 0, 0); a
    // fully filtered set gives a width and height of -infinity and a centre that is not a number, so callers test
    // for finite values. Left out: the "L_IGNOREBOUNDS" layer, layer 1, no sprite, and (in this form only) the tag
    // "IgnoreBounds", disabled renderers and those that shouldIgnore accepts. A custom renderer is measured alone.
    static Rectangle CalculateBoundsFromRenderers(Engine::SceneObject& o, Engine::SpriteRenderer* customSpriteRenderer,
                                                  const std::function<bool(Engine::SpriteRenderer&)>& shouldIgnore);
    // The same for objects measured every frame, in one walk of the active tree that works out each pose once from
    // its parent's; only the layer and sprite filters apply, and shouldIgnore when given. An object that leavesOut
    // accepts (the measured one included) is left out with everything below it, as if it had no renderers.
    static Rectangle CalculateBoundsFromRenderers(Engine::Component& c, Engine::SpriteRenderer* customSpriteRenderer,
                                                  bool (*shouldIgnore)(const void*, Engine::SpriteRenderer&) = nullptr,
                                                  const void* context = nullptr,
                                                  bool (*leavesOut)(const void*, const Engine::SceneObject&) = nullptr);
    // A new mesh of the sprite's outline, z 0, with its texture coordinates.
    static Engine::Mesh* SpriteToMesh(const Engine::Sprite& sprite);

    // --- Places an object the way its tag for the socket says: anchor, turn, mirroring. Without a matching tag it
    // is logged and only loses its drag collider when asked.
    static void SocketTagTransform(ISocketReceiver* socket, IDraggable* draggable, bool disableDragCollider);

    // --- Components by interface: the first component of the object that implements I, for use at once.
    template <class I>
    static I* FindInterface(const Engine::SceneObject& o) {
        for (Engine::Component* c : o.Components())
            if (auto* i = Engine::ComponentAs<I>(c); i && !c->IsDestroyed())
                return i;
        return nullptr;
    }
    template <class I>
    static std::vector<I*> FindInterfaces(const Engine::SceneObject& o) {
        std::vector<I*> out;
        for (Engine::Component* c : o.Components())
            if (auto* i = Engine::ComponentAs<I>(c); i && !c->IsDestroyed())
                out.push_back(i);
        return out;
    }

    // --- Hierarchy.
    // True when obj's transform is target's or lies below it.
    static bool IsChildOf(const Engine::Component& obj, const Engine::Component& target);
    // Detaches keeping the world position, rotation and scale.
    static void FreeTransform(Engine::Component& obj);
    // Keeps the world placement; a null parent detaches.
    static void SetParent(Engine::Component& obj, Engine::Component* parent);
    static bool HasParent(const Engine::Component* obj);
    // The transform itself or the nearest ancestor of that name.
    static Engine::Transform* FindParent(Engine::Transform& t, std::string_view name);
    // Each ancestor, nearest first, up to and including stopWhen (to the root when it is null).
    static void IterateParents(Engine::Transform& t, const std::function<void(Engine::Transform&)>& onParent,
                               const Engine::Transform* stopWhen);
    // The first T on the transform or an ancestor, climbing only through parents that onParent accepts.
    template <class T>
    static Ref<T> IterateParents(Engine::Transform& t, const std::function<bool(Engine::Transform&)>& onParent) {
        for (Engine::Transform* at = &t; at;) {
            if (Ref<T> found = at->Owner().Get<T>())
                return found;
            Engine::Transform* parent = at->Parent();
            if (!parent || !onParent(*parent))
                return {};
            at = parent;
        }
        return {};
    }
    // The T components from the component's object up to and including stopWhen's object.
    template <class T>
    static int CountComponentsParents(const Engine::Component* c, const Engine::Component* stopWhen) {
        if (!c)
            return 0;
        int count = 0;
        for (Engine::Transform* level = &c->GetTransform(); level; level = level->Parent()) {
            count += static_cast<int>(level->Owner().GetAll<T>().size());
            if (stopWhen && level == &stopWhen->GetTransform())
                break;
        }
        return count;
    }
    static int IndexOnGameObject(const Engine::Component& c);
    // The largest world-z distance, at most 10, to any active transform at or below t.
    static float GetDepth(const Engine::Transform& t);
    // A template rather than a placed object.
    static bool IsPrefab(const Engine::SceneObject& o) { return o.GetScene() == nullptr; }

    // --- Component switches.
    template <class T>
    static void ComponentSetActive(const Engine::SceneObject* o, bool enabled) {
        if (!o)
            return;
        if (Ref<T> c = o->Get<T>())
            c->SetEnabled(enabled);
    }
    template <class T>
    static void ComponentsSetActive(const Engine::SceneObject* o, bool enabled,
                                    const std::function<bool(T&)>& shouldSet) {
        if (!o)
            return;
        for (const Ref<T>& c : o->GetAll<T>())
            if (shouldSet(*c))
                c->SetEnabled(enabled);
    }

    // --- Scene searches, inactive objects included; roots in scene order, each depth first.
    template <class T>
    static std::vector<Ref<T>> FindAllComponentsOfType(const Engine::Scene& scene) {
        std::vector<Ref<T>> out;
        for (Engine::SceneObject* root : scene.Roots())
            for (Ref<T>& c : root->GetAllInChildren<T>(true))
                out.push_back(std::move(c));
        return out;
    }
    // Every loaded scene in order, or the active one only.
    template <class T>
    static std::vector<Ref<T>> FindAllComponentsOfType(bool fromAllScenes = true) {
        std::vector<Ref<T>> out;
        Engine::World& world = Engine::World::Current();
        if (!fromAllScenes) {
            if (Engine::Scene* s = world.ActiveScene())
                out = FindAllComponentsOfType<T>(*s);
            return out;
        }
        for (Engine::Scene* s : world.Scenes())
            if (s->IsLoaded())
                for (Ref<T>& c : FindAllComponentsOfType<T>(*s))
                    out.push_back(std::move(c));
        return out;
    }
    // The first T of the active scene (that isOk accepts); none when the scene is not loaded.
    template <class T>
    static Ref<T> FindComponent(const std::function<bool(T&)>& isOk = nullptr) {
        Engine::Scene* s = Engine::World::Current().ActiveScene();
        if (!s || !s->IsLoaded())
            return {};
        for (Engine::SceneObject* root : s->Roots())
            for (const Ref<T>& c : root->GetAllInChildren<T>(true))
                if (!isOk || isOk(*c))
                    return c;
        return {};
    }

    // --- Plain data.
    // Permutes in place: one draw per step from n down to 2. The seeded form gives one order per seed and length.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleWith(list, Rng());
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, int seed) {
        Engine::Random r(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
        ShuffleWith(list, r);
    }

    // A three-way comparer called as comparer(list element, element); the list is sorted by it.
    template <class T, class E, class C>
    static std::vector<T> BinarySearchRange(const std::vector<T>& list, const E& element, C comparer) {
        std::vector<T> out;
        const int h = BinarySearch(list, element, comparer);
        if (h < 0)
            return out;
        out.push_back(list[static_cast<std::size_t>(h)]);
        for (int j = h - 1; j >= 0 && comparer(list[static_cast<std::size_t>(j)], element) == 0; --j)
            out.push_back(list[static_cast<std::size_t>(j)]);
        for (int j = h + 1;
             j < static_cast<int>(list.size()) && comparer(list[static_cast<std::size_t>(j)], element) == 0; ++j)
            out.push_back(list[static_cast<std::size_t>(j)]);
        return out;
    }
    // Removes, among the run equal to element, those that shouldRemove accepts (all when it is empty); only the
    // first of them with breakAtFirst.
    template <class T, class E, class C>
    static void BinarySearchRemove(std::vector<T>& list, const E& element, C comparer,
                                   const std::function<bool(const T&)>& shouldRemove, bool breakAtFirst) {
        const int h = BinarySearch(list, element, comparer);
        if (h < 0)
            return;
        int first = h, last = h;
        while (first > 0 && comparer(list[static_cast<std::size_t>(first - 1)], element) == 0)
            --first;
        while (last + 1 < static_cast<int>(list.size()) &&
               comparer(list[static_cast<std::size_t>(last + 1)], element) == 0)
            ++last;
        int index = first;
        for (int n = last - first + 1; n > 0; --n) {
            if (!shouldRemove || shouldRemove(list[static_cast<std::size_t>(index)])) {
                list.erase(list.begin() + index);
                if (breakAtFirst)
                    return;
            } else {
                ++index;
            }
        }
    }

    // 23, then h * 31 + each UTF-16 code unit, wrapping at 32 bits.
    static std::uint32_t Hash(std::string_view utf8);
    static std::int32_t Hash2(std::string_view utf8);

    // The time a call takes; the form with text logs "<text>  Elapsed miliseconds: <ms>".
    static std::chrono::duration<double> MeasureTime(const std::function<void()>& method);
    static std::chrono::duration<double> MeasureTime(const std::function<void()>& method, std::string_view text);

private:
    static Engine::Random& Rng();
    template <class T>
    static void ShuffleWith(std::vector<T>& list, Engine::Random& r) {
        for (int n = static_cast<int>(list.size()); n > 1;) {
            const int k = r.Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    template <class T, class E, class C>
    static int BinarySearch(const std::vector<T>& list, const E& element, C& comparer) {
        int lo = 0, hi = static_cast<int>(list.size()) - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const int c = comparer(list[static_cast<std::size_t>(mid)], element);
            if (c == 0)
                return mid;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return -1;
    }
};

} // namespace Mirrowen::Core
