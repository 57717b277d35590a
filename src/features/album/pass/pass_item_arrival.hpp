// A thing of a room that the reward pass gives: it waits hidden until its tag is unlocked, and then drops onto the
// floor of the room in view, in the middle of the screen, with a puff and a sound. Without a floor there only the
// sound plays.
#pragma once

#include "core/objects/mw_draggable_object.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Camera;
class EdgeCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class QuillpassUnlockedItemBehaviour : public MWBehaviour {
public:
    static constexpr float aboveTheFloor = 0.3f;

    Ref<ObjectUniqueTag> objectTag;
    Ref<Engine::Camera> mainCamera;
    Ref<Engine::SceneObject> particleTemplate; // the puff it arrives in
    Ref<MWDraggableObject> draggable;
    Ref<Engine::AudioClip> unlockSound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(QuillpassUnlockedItemBehaviour);
    void TagChanged(bool unlocked);
    Ref<Engine::EdgeCollider2D> Floor() const;
};

} // namespace Mirrowen::Features
