#include "saving/sharing/authored_controllers.hpp"

#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Core {

std::string AuthoredControllers::PlaceIn(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    std::string place = object.Name();
    for (const Engine::Transform* t = object.GetTransform().Parent(); t && &t->Owner() != &root; t = t->Parent())
        place = t->Owner().Name() + "/" + place;
    return place;
}

void AuthoredControllers::Note(const Engine::SceneObject& root) {
    for (const Engine::Ref<Engine::Animator>& animator : root.GetAllInChildren<Engine::Animator>(true)) {
        if (!animator || animator->controller.states.empty())
            continue;
        const std::string place = PlaceIn(animator->Owner(), root);
        byPlace_[place] = animator->controller;
        const auto [named, added] = placeByName_.try_emplace(animator->Owner().Name(), place);
        // A name that two places with other controllers share already names none; a third is no different.
        if (!added && !named->second.empty() && named->second != place &&
            byPlace_.at(named->second) != animator->controller)
            named->second.clear();
    }
}

int AuthoredControllers::Restore(Engine::SceneObject& root) const {
    int given = 0;
    for (const Engine::Ref<Engine::Animator>& animator : root.GetAllInChildren<Engine::Animator>(true)) {
        if (!animator || !animator->controller.states.empty())
            continue;
        auto found = byPlace_.find(PlaceIn(animator->Owner(), root));
        if (found == byPlace_.end())
            if (const auto named = placeByName_.find(animator->Owner().Name());
                named != placeByName_.end() && !named->second.empty())
                found = byPlace_.find(named->second);
        if (found == byPlace_.end())
            continue;
        animator->SetController(found->second);
        ++given;
    }
    return given;
}

} // namespace Mirrowen::Core
