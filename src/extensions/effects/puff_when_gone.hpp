// A puff where the object disappears: deactivated, destroyed or pooled. With a countdown the object also leaves on
// its own some time after it was let go, unless it lies in a socket.
#pragma once

#include <string>
#include <vector>

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDestroyEffect : public Core::MWInteractive {
public:
    static inline std::vector<std::string> ignoredSocketTags{"Miscs\\TrashCan"};

    Engine::Ref<Engine::SceneObject> effectGO; // the template, kept inactive
    bool destroyIfInSocket = false;
    float countdown = 0; // 0: no countdown
    float effectDuration = 1;
    bool dontTrigger = false;

    // Takes the object out of play, unless it lies in a socket and destroyIfInSocket is clear.
    void Destroy();
    // Not in a socket, or in one whose tag is not ignored.
    bool Valid() const;

protected:
    void WhenEnabled() override { spawned = false; }
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void OnPointerDown(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEDestroyEffect);
    void Spawn();

    float timer = 0;
    bool inHand = false;
    bool spawned = false;
    Engine::Ref<MWEFoodItem> foodItem;
};

} // namespace Mirrowen::Extensions
