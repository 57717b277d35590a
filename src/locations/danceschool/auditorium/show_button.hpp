// The show button of the auditorium's stage. The first tap lights the good mark and, two seconds later, lifts the
// stage's dancing place and starts the stage's animation; the second shows the bad mark and, two seconds later,
// lowers the place again; the third clears the marks. The step is kept, and shown again two seconds after a load.
#pragma once

#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolStageAnim : public MWBehaviour {
public:
    static constexpr float GoodHeight = 1.95f;
    static constexpr float RestHeight = 1.178f;
    static constexpr float Delay = 2;
    static constexpr float MoveTime = 0.3f;

    Ref<Engine::SceneObject> socket; // the stage's dancing place, moved in its local y
    Ref<Engine::SceneObject> buttonOff, buttonOn;
    Ref<Engine::SceneObject> goodMark, xMark;
    Ref<Extensions::MWEObjectAnimation> stageAnim;
    int index = 0; // 0 idle, 1 good, 2 bad

    void ActivateGood();
    void ActivateBad();
    void SetThings() { deaf.Release(); }
    void HandleAfterLoad();
    void DoAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    MW_REFLECTED(MWCDanceSchoolStageAnim);
    void Clickable_OnPointerDown();
    bool AtFirstFrame() const;
    void PlayStage();
    void MoveSocket(float y);
    void PlaceSocket(float y);
    void CancelPending();

    Required<MWClickableObject> clickable{this};
    Held deaf;
    TimedCall pending;
};

} // namespace Mirrowen::Locations
