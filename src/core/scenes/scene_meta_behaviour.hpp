// A scene's own small directory: the data assets that serve the whole scene (such as the boot scene's resource
// loader provider) and a list of tags, held by one SceneMetaBehaviour on a root object. Code
// asks the scene of an object it knows for its attached object of a type instead of keeping a reference to it.
// Lookups never fail: without metadata or a match they answer false and nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

class SceneMetaBehaviour : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<Engine::DataAsset>>& Objects() const { return _objects; }
    const std::vector<std::string>& Tags() const { return _tags; }

    // In list order; T may be a class or an interface.
    template <class T>
    std::vector<T*> GetAttachedObjects() const {
        std::vector<T*> out;
        for (const Engine::Ref<Engine::DataAsset>& o : _objects)
            if (auto* t = dynamic_cast<T*>(o.Get()))
                out.push_back(t);
        return out;
    }
    // The first attached T.
    template <class T>
    bool TryGetAttachedObject(T*& result) const {
        for (const Engine::Ref<Engine::DataAsset>& o : _objects)
            if (auto* t = dynamic_cast<T*>(o.Get())) {
                result = t;
                return true;
            }
        result = nullptr;
        return false;
    }
    // Exact and case-sensitive.
    bool HaveTag(std::string_view tag) const;

private:
    MW_REFLECTED(SceneMetaBehaviour);
    std::vector<Engine::Ref<Engine::DataAsset>> _objects;
    std::vector<std::string> _tags;
};

// The same questions asked of a scene, or of the scene an object belongs to. Only root objects are searched.
struct SceneMetaBehaviourExtensions {
    static bool TryGetMetaBehaviour(const Engine::Scene* scene, SceneMetaBehaviour*& meta);
    // A new root object "SceneMetaBehaviour" in the scene, hidden and not editable, carrying the behaviour.
    static SceneMetaBehaviour& CreateSceneMetaBehaviour(Engine::Scene& scene);

    template <class T>
    static std::vector<T*> GetAttachedObjects(const Engine::Scene* scene) {
        SceneMetaBehaviour* meta = nullptr;
        return TryGetMetaBehaviour(scene, meta) ? meta->GetAttachedObjects<T>() : std::vector<T*>{};
    }
    template <class T>
    static bool TryGetAttachedObject(const Engine::Scene* scene, T*& result) {
        SceneMetaBehaviour* meta = nullptr;
        result = nullptr;
        return TryGetMetaBehaviour(scene, meta) && meta->TryGetAttachedObject(result);
    }
    template <class T>
    static bool TryGetAttachedSceneObject(const Engine::SceneObject& object, T*& result) {
        return TryGetAttachedObject(object.GetScene(), result);
    }
    static bool HaveTag(const Engine::Scene* scene, std::string_view tag);
};

} // namespace Mirrowen::Core
