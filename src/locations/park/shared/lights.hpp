// The park's day and night. The light manager draws every sprite of the scene on its chosen layers with the day
// material or the night one, and switches the lamps it makes at start: a toggle bound in the scene turns day (day
// material, lamps off) into night (night material, lamps on) and back. A save writes the sprites with the day
// material; after a load they are drawn as the look of the moment asks. Whether it is night is not saved.
#pragma once

#include <string>
#include <vector>

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// Materials are the same to the park's lights when they draw with the same shader.
struct MaterialComparer {
    bool operator()(const Engine::Material* a, const Engine::Material* b) const;
    std::size_t operator()(const Engine::Material* m) const;
};

// Finds components in the active scene, switched off objects included, roots in scene order, each object before
// what is below it.
class Finder {
public:
    static std::vector<Engine::SceneObject*> GetRootGameObjects();
    template <class T>
    static Ref<T> FindByName(const std::string& name) {
        for (const Ref<T>& t : FindObjectsOfType<T>())
            if (t->Owner().Name() == name)
                return t;
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType() {
        std::vector<Ref<T>> all;
        for (Engine::SceneObject* root : GetRootGameObjects())
            for (Ref<T>& t : root->GetAllInChildren<T>(true))
                all.push_back(std::move(t));
        return all;
    }
};

class MWCBrisko1LightManager : public MWBehaviour {
public:
    // A lamp the manager makes at start from a template, under `parent` (or the object named `parentName`).
    struct LightItem {
        Ref<Engine::Light> light;
        std::string parentName;
        Ref<Engine::Transform> parent;
        Vec3 localPosition;
        Vec3 localRotation; // degrees
        bool instantiateOnStart = true;
        Ref<Engine::Light> lightInstance;

        void Instantiate();
        void SetLightEnable(bool enabled);
    };

    Ref<Engine::Material> defaultMaterial, lightMaterial;
    Engine::LayerMask layerMask;
    std::vector<Ref<Engine::Material>> exceptions;
    std::vector<LightItem> lights;
    bool isNight = false;

    // The toggle between day and night.
    void SetMaterials();
    void SetMaterials(const Ref<Engine::Material>& material);
    void SetLights(bool value);
    void ResetDefaultMaterial();
    void InstantiateLights();
    bool ContainsLayer(int layer) const { return layerMask.Has(layer); }
    bool IsException(const Engine::Material* material) const;

protected:
    void WhenStarted() override { Engine::StartRoutine(*this, StartUp()); }
    void WhenSaving() override { OnBeforeSave(); }
    void WhenLoaded() override { OnAfterLoad(); }

private:
    Routine StartUp();
    void OnBeforeSave();
    void OnAfterLoad();
};

} // namespace Mirrowen::Locations
