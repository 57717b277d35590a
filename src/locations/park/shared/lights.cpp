/*
 * Swaps the shared material of the scene's sprites and switches the lamps to match. Start-up
 * settles the day material, applies it, makes the lamps and puts them out. After that the toggle
 * flips isNight and takes both material and lamps from it, while saving and loading touch only the
 * materials. The sprites are searched for afresh at each change, so one created since the last
 * change is reached by the next.
 */
#include "locations/park/shared/lights.hpp"

#include <functional>

#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// Two null materials are equal, and a null never equals a real one.
bool MaterialComparer::operator()(const Engine::Material* a, const Engine::Material* b) const {
    if (!a || !b)
        return a == b;
    return a->Shader() == b->Shader();
}

std::size_t MaterialComparer::operator()(const Engine::Material* m) const {
    return std::hash<const Engine::Material*>()(m);
}

std::vector<Engine::SceneObject*> Finder::GetRootGameObjects() {
    Engine::Scene* scene = Engine::World::Current().ActiveScene();
    if (!scene)
        return {};
    return scene->Roots();
}

void MWCBrisko1LightManager::LightItem::Instantiate() {
    if (!instantiateOnStart || !light)
        return;
    // The name is looked up only when no parent is set, and the first match in scene order is
    // taken. If none matches, the copy is made with a null parent.
    if (!parent)
        parent = Finder::FindByName<Engine::Transform>(parentName);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(light->Owner(), parent.Get());
    if (!copy)
        return;
    copy->SetActive(true);
    copy->GetTransform().SetLocalPosition(localPosition);
    copy->GetTransform().SetLocalEulerAngles(localRotation);
    // Switching acts on this copy's light and not on the template; an item that made no copy has
    // no instance and is passed over.
    lightInstance = copy->Get<Engine::Light>();
}

void MWCBrisko1LightManager::LightItem::SetLightEnable(bool enabled) {
    if (lightInstance)
        lightInstance->SetEnabled(enabled);
}

Routine MWCBrisko1LightManager::StartUp() {
    // Lets the first frame run out before anything is changed. A manager disabled by then sets no
    // materials and makes no lamps.
    co_await Engine::EndOfFrame();
    if (!Enabled())
        co_return;
    if (!defaultMaterial)
        ResetDefaultMaterial();
    SetMaterials(defaultMaterial);
    // Made after the materials are set, so sprites inside a lamp's copy are not touched by that
    // first pass.
    InstantiateLights();
    SetLights(false);
}

void MWCBrisko1LightManager::ResetDefaultMaterial() {
    if (Ref<Engine::SpriteRenderer> own = Get<Engine::SpriteRenderer>())
        defaultMaterial = own->SharedMaterial();
}

void MWCBrisko1LightManager::InstantiateLights() {
    for (LightItem& item : lights)
        item.Instantiate();
}

bool MWCBrisko1LightManager::IsException(const Engine::Material* material) const {
    // One exception covers every material with its shader. Listing one that shares the night
    // material's shader would keep sprites from changing back, since their current material is
    // what gets compared.
    const MaterialComparer same;
    for (const Ref<Engine::Material>& exception : exceptions)
        if (exception && same(exception.Get(), material))
            return true;
    return false;
}

void MWCBrisko1LightManager::SetMaterials(const Ref<Engine::Material>& material) {
    for (const Ref<Engine::SpriteRenderer>& sprite : Finder::FindObjectsOfType<Engine::SpriteRenderer>()) {
        if (!ContainsLayer(sprite->Owner().Layer()))
            continue;
        // A sprite drawn with the engine's own material compares by that material's shader.
        const Engine::Material* current =
            sprite->SharedMaterial() ? sprite->SharedMaterial().Get() : Engine::Material::DefaultSprite();
        if (!IsException(current))
            sprite->SetSharedMaterial(material);
    }
}

void MWCBrisko1LightManager::SetMaterials() {
    // Flipped first because both calls below read it: from false it becomes true, giving the night
    // material and lit lamps.
    isNight = !isNight;
    SetMaterials(isNight ? lightMaterial : defaultMaterial);
    SetLights(isNight);
}

void MWCBrisko1LightManager::SetLights(bool value) {
    for (LightItem& item : lights)
        item.SetLightEnable(value);
}

void MWCBrisko1LightManager::OnBeforeSave() {
    // isNight is left as it is, so OnAfterLoad can still tell which look to put back.
    SetMaterials(defaultMaterial);
}

void MWCBrisko1LightManager::OnAfterLoad() {
    // The look of the moment: a night after the load of a pause stays night, a day stays day.
    SetMaterials(isNight ? lightMaterial : defaultMaterial);
}

MW_STRUCT(MWCBrisko1LightManager::LightItem, light, parentName, parent, localPosition, localRotation,
          instantiateOnStart);

MW_REGISTER(MWCBrisko1LightManager, MWBehaviour) {
    type.Fields<&MWCBrisko1LightManager::defaultMaterial, &MWCBrisko1LightManager::lightMaterial,
                &MWCBrisko1LightManager::layerMask, &MWCBrisko1LightManager::exceptions,
                &MWCBrisko1LightManager::lights>("defaultMaterial", "lightMaterial", "layerMask", "exceptions",
                                                 "lights");
    type.Field<&MWCBrisko1LightManager::isNight>("isNight").NotStored();
    type.Operation<static_cast<void (MWCBrisko1LightManager::*)()>(&MWCBrisko1LightManager::SetMaterials)>(
        "SetMaterials");
}

} // namespace Mirrowen::Locations
