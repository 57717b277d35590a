// Alpha, interactivity and touch blocking for a whole branch of widgets.
#pragma once

#include "engine/object/component.hpp"

namespace Mirrowen::Engine {

class SceneObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true; // false: nothing below takes touches
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups at and above an object, up to one that ignores its parents.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksAt(const SceneObject& object);
};

} // namespace Mirrowen::Engine
