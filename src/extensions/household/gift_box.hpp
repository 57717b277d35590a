// A wrapped present that unwraps 0.3 s after a character takes it in a hand, and stays unwrapped.
#pragma once

#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEGiftBox : public MWInteractive {
public:
    Ref<Engine::SceneObject> wraper, gift;
    Ref<Engine::SceneObject> particle; // the sparkle of the unwrapping, copied where the box is
    bool revealed = false;

protected:
    void WhenStarted() override { Show(); }
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    void Show();
    Routine Unwrap(float delay);
    RoutineSlot unwrapping;
};

} // namespace Mirrowen::Extensions
