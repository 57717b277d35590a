#include "engine/ui/canvas_group.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(CanvasGroup, Behaviour, alpha, interactable, blocksRaycasts, ignoreParentGroups);

namespace {
template <class F>
void ForGroups(const SceneObject& object, F&& f) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const Ref<CanvasGroup>& g : t->Owner().GetAll<CanvasGroup>())
            if (g->Enabled()) {
                f(*g);
                if (g->ignoreParentGroups)
                    return;
            }
}
} // namespace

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

} // namespace Mirrowen::Engine
