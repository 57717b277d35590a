// The boys' room's folding bed: a tap unfolds it from the wall or folds it up again, each way with its sound. It will
// not fold while someone lies on it; whatever was put on it meanwhile falls off once the fold is done.
#pragma once

#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentFoldingBed : public MWBehaviour {
public:
    Ref<Engine::AudioClip> openSound, closeSound;
    bool isOut = false;

    // Each plays the fold once, silently, leaving isOut as it is.
    void OpenBed();
    void CloseBed();

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    void ObjAnim_onStartAnimReached();

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> objAnim{this};
    Ref<MWSocket> bedSocket;
};

} // namespace Mirrowen::Locations
