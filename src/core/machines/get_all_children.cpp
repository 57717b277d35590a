/*
 * Reads the child list once on entry and finishes in the same call, so children added or removed
 * later do not show in the variables.
 */
#include "core/machines/get_all_children.hpp"

#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_COMPONENT(GetAllChildren, MachineAction, gameObject, storeChildren, storeLenght);

void GetAllChildren::Enter() {
    Ref<StateMachine> m = Machine();
    if (m) {
        SceneObject& of = gameObject ? *gameObject : m->Owner();
        const auto& children = of.GetTransform().Children();
        // With two children and four names, the last two variables are set to an empty reference,
        // so no object from an earlier run lingers.
        for (std::size_t i = 0; i < storeChildren.size(); ++i)
            if (!storeChildren[i].empty())
                m->SetSceneObject(storeChildren[i],
                                  i < children.size() ? Ref<SceneObject>(&children[i]->Owner()) : Ref<SceneObject>());
        if (!storeLenght.empty())
            m->SetInt(storeLenght, static_cast<std::int32_t>(children.size()));
    }
    Finish();
}

} // namespace Mirrowen::Core
