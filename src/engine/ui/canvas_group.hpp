// Alpha, interactivity and touch blocking for a whole branch of widgets.
#pragma once

#include <cstdint>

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

    // The groups at and above one object, found again only when the hierarchy or the set of groups has changed, or
    // one of them is destroyed; their settings are read afresh at every question. For what asks every frame.
    class Above {
    public:
        float AlphaAt(const SceneObject& object);
        bool BlocksAt(const SceneObject& object);

    private:
        // False when there are more than it keeps: then the question walks the hierarchy.
        bool Find(const SceneObject& object);
        static constexpr int Most = 6;
        const CanvasGroup* groups_[Most]{};
        int count_ = 0;
        bool kept_ = false, many_ = false;
        const SceneObject* object_ = nullptr;
        std::uint64_t hierarchy_ = 0, made_ = 0;
    };

    CanvasGroup();
    ~CanvasGroup() override;

private:
    // Grows whenever a group is made or freed.
    static inline std::uint64_t madeOrFreed_ = 0;
};

} // namespace Mirrowen::Engine
