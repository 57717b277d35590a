/*
 * Finds a scene's metadata by asking its root objects in order, and answers tag questions from the
 * behaviour found. Questions about a scene go through TryGetMetaBehaviour, so when several roots
 * carry metadata the first one counts and the others are not merged in.
 */
#include "core/scenes/scene_meta_behaviour.hpp"

#include <algorithm>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

bool SceneMetaBehaviour::HaveTag(std::string_view tag) const {
    return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

bool SceneMetaBehaviourExtensions::TryGetMetaBehaviour(const Engine::Scene* scene, SceneMetaBehaviour*& meta) {
    // Cleared first, so that a false return never leaves an old pointer with the caller.
    meta = nullptr;
    if (!scene)
        return false;
    for (Engine::SceneObject* root : scene->Roots())
        if (Engine::Ref<SceneMetaBehaviour> found = root->Get<SceneMetaBehaviour>()) {
            meta = found.Get();
            return true;
        }
    return false;
}

SceneMetaBehaviour& SceneMetaBehaviourExtensions::CreateSceneMetaBehaviour(Engine::Scene& scene) {
    Engine::SceneObject* object = Engine::SceneObject::Create("SceneMetaBehaviour", &scene);
    auto& meta = object->Add<SceneMetaBehaviour>();
    object->GetTransform().SetHideFlags(Engine::HideFlags::HideInInspector);
    // Added to the flags the object already has.
    object->SetHideFlags(object->HideFlags() | Engine::HideFlags::NotEditable);
    return meta;
}

bool SceneMetaBehaviourExtensions::HaveTag(const Engine::Scene* scene, std::string_view tag) {
    SceneMetaBehaviour* meta = nullptr;
    // The lookup must come first: meta is null when it fails.
    return TryGetMetaBehaviour(scene, meta) && meta->HaveTag(tag);
}

MW_REGISTER(SceneMetaBehaviour, Engine::Behaviour) {
    type.Field<&SceneMetaBehaviour::_objects>("_objects").Private();
    type.Field<&SceneMetaBehaviour::_tags>("_tags").Private();
}

} // namespace Mirrowen::Core
