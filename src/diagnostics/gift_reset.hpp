// Gifts that were revealed, hidden again: every object of the active scene whose name holds the gifts' shared name
// part and that has lost its gift component (revealing takes it off) gets a fresh one, with the room above it and
// the particle template of the first gift that has one, and is switched off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/rooms/mw_room.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Diagnostics {

// Every object of the scene, inactive ones included, roots in order, each before its children.
std::vector<Engine::SceneObject*> AllObjects(const Engine::Scene& scene);

// The objects hidden again, in scene order; none when the name part is empty. `before` is told each one first.
template <class Gift>
std::vector<Engine::SceneObject*> HideRevealedGifts(const std::string& namePart,
                                                    const std::function<void(Engine::SceneObject&)>& before = {}) {
    std::vector<Engine::SceneObject*> hidden;
    Engine::Scene* scene = Engine::World::Current().ActiveScene();
    if (namePart.empty() || !scene)
        return hidden;
    for (Engine::SceneObject* object : AllObjects(*scene))
        if (object->Name().find(namePart) != std::string::npos && !object->Get<Gift>())
            hidden.push_back(object);
    Ref<Engine::SceneObject> particles;
    for (const Ref<Gift>& gift : Core::MWUtilities::FindAllComponentsOfType<Gift>())
        if (gift->particleSystemPrefab) {
            particles = gift->particleSystemPrefab;
            break;
        }
    for (Engine::SceneObject* object : hidden) {
        if (before)
            before(*object);
        Gift& gift = object->Add<Gift>();
        if (Ref<Core::MWRoom> room = object->GetInParent<Core::MWRoom>(true))
            gift.RoomTag = room->RoomTag;
        gift.particleSystemPrefab = particles;
        object->SetActive(false);
    }
    return hidden;
}

} // namespace Mirrowen::Diagnostics
