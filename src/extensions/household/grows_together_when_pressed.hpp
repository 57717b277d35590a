// Things that grow from their initial to their final scale together on a press, and back on the next; presses
// while they move are ignored. Seconds. (A blind, a fan.)
#pragma once

#include <cstdint>
#include <vector>

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEObjectsScaler : public MWInteractive {
public:
    enum class StartScale : std::int32_t { Min = 0, Max = 1 };
    struct ItemInfo {
        Ref<Engine::Transform> item;
        Vec2 initialScale{1, 1}, finalScale{1, 1};
    };

    std::vector<ItemInfo> items;
    float duration = 0.5f;
    StartScale startScale = StartScale::Min;
    Ref<Engine::AudioClip> animationSound;

    bool AtMinScale() const { return _isAtMinScale; }
    bool Animating() const { return _isAnimationInProgress; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void Done();
    bool _isAtMinScale = true;
    bool _isAnimationInProgress = false;
    Ref<MWAudioController> _curtainAudioController;
};

} // namespace Mirrowen::Extensions
