/*
 * Answers how strongly an object is drawn, and whether it may be used or touched, from the groups
 * on it and its ancestors. The static questions walk the parents anew through ForGroups. Above
 * keeps the groups found for one object and falls back to the static walk when they are too many
 * for its array. The counter that the constructor and destructor raise tells Above when its
 * pointers may no longer hold.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(CanvasGroup, Behaviour, alpha, interactable, blocksRaycasts, ignoreParentGroups);

namespace {
// The enabled groups from the object upward, each object's in its components' order, read in place: every widget
// asks for every touch and every drawing, and a list of references per object would be made and dropped each time.
template <class F>
void ForGroups(const SceneObject& object, F&& f) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (Component* c : t->Owner().Components()) {
            if (c->IsDestroyed())
                continue;
            const CanvasGroup* g = ComponentAs<CanvasGroup>(c);
            if (g && g->Enabled()) {
                f(*g);
                // Tested after f, so the group that ignores its parents still counts itself: alpha
                // 0.5 here under a parent of 0.5 gives 0.5, not 0.25. The return also skips later
                // groups on this same object.
                if (g->ignoreParentGroups)
                    return;
            }
        }
}
} // namespace

CanvasGroup::CanvasGroup() {
    ++madeOrFreed_;
}

CanvasGroup::~CanvasGroup() {
    // Counts up here too, so freeing one group and making another cannot cancel out.
    ++madeOrFreed_;
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksAt(const SceneObject& object) {
    bool on = true;
    ForGroups(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

bool CanvasGroup::Above::Find(const SceneObject& object) {
    // These tests must come before the loop below: once a group has been freed the counter
    // differs, and the kept pointers are not followed.
    bool stale =
        !kept_ || object_ != &object || hierarchy_ != Transform::HierarchyChangeCount() || made_ != madeOrFreed_;
    for (int i = 0; i < count_ && !stale; ++i)
        stale = groups_[i]->IsDestroyed();
    if (stale) {
        // Every group, enabled or not, in the order ForGroups meets them.
        count_ = 0;
        many_ = false;
        for (const Transform* t = &object.GetTransform(); t && !many_; t = t->Parent())
            for (Component* c : t->Owner().Components())
                if (!c->IsDestroyed())
                    if (const CanvasGroup* g = ComponentAs<CanvasGroup>(c)) {
                        if (count_ == Most) {
                            // A seventh group ends both loops. The answer is kept like a full
                            // list, so later calls return false without searching again.
                            many_ = true;
                            break;
                        }
                        groups_[count_++] = g;
                    }
        kept_ = true;
        object_ = &object;
        hierarchy_ = Transform::HierarchyChangeCount();
        made_ = madeOrFreed_;
    }
    return !many_;
}

float CanvasGroup::Above::AlphaAt(const SceneObject& object) {
    if (!Find(object))
        return CanvasGroup::AlphaAt(object);
    float a = 1;
    // Enabled and ignoreParentGroups are read here and not in Find, because changing them does not
    // make the list stale.
    for (int i = 0; i < count_; ++i)
        if (const CanvasGroup& g = *groups_[i]; g.Enabled()) {
            a *= g.alpha;
            if (g.ignoreParentGroups)
                break;
        }
    return a;
}

bool CanvasGroup::Above::BlocksAt(const SceneObject& object) {
    if (!Find(object))
        return CanvasGroup::BlocksAt(object);
    bool on = true;
    for (int i = 0; i < count_; ++i)
        if (const CanvasGroup& g = *groups_[i]; g.Enabled()) {
            on = on && g.blocksRaycasts;
            if (g.ignoreParentGroups)
                break;
        }
    return on;
}

} // namespace Mirrowen::Engine
