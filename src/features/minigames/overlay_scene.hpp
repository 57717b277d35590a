// A minigame's scene lies over the rooms for one run: nothing of it is ever saved, and a restart of the game
// rightly finds none of its things again.
#pragma once

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Features {

inline void MarkNeverSaved(const Engine::SceneObject& anyOfIt) {
    if (Engine::Scene* scene = anyOfIt.GetScene())
        for (Engine::SceneObject* root : scene->Roots())
            root->SetHideFlags(root->HideFlags() | Engine::HideFlags::DontSave);
}

} // namespace Mirrowen::Features
