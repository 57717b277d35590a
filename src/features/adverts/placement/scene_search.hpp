// Looking through every loaded scene for the components of a class, inactive ones included.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Features {

// Results come grouped by scene and then by root, in the order the world hands them out. With no
// match the vector is empty.
template <class T>
std::vector<Engine::Ref<T>> FindInLoadedScenes() {
    std::vector<Engine::Ref<T>> found;
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            for (Engine::Ref<T>& c : root->GetAllInChildren<T>(true))
                found.push_back(c);
    return found;
}

// Walks scenes and roots in the same order as the full search but stops at the first match. An
// empty reference means that none was found.
template <class T>
Engine::Ref<T> FindFirstInLoadedScenes() {
    for (Engine::Scene* scene : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            if (Engine::Ref<T> c = root->GetInChildren<T>(true))
                return c;
    return {};
}

} // namespace Mirrowen::Features
