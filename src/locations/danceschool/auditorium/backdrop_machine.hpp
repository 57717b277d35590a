// The backdrop machine beside the auditorium's stage: two arrows page through the backdrops on its small screen, and
// its apply button hangs the one shown behind the stage. The backdrop shown is kept, and hangs there again at start.
#pragma once

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolBgMachine : public MWBehaviour {
public:
    static constexpr float PressedTime = 0.5f;

    std::vector<Ref<Engine::Sprite>> machineBGs; // the screen's previews
    Ref<Engine::SpriteRenderer> machineBg;       // the screen
    std::vector<Ref<Engine::SceneObject>> stageBackdrops;
    Ref<MWClickableObject> leftArrow, rightArrow, applyArrow;
    Ref<Engine::SceneObject> leftPressed, rightPressed, applyPressed;
    int index = 0;

    void SetButtonsBack();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override { SetButtonsBack(); }

private:
    MW_REFLECTED(MWCDanceSchoolBgMachine);
    void LeftArrow_OnPointerDown() { Page(-1, leftPressed); }
    void RightArrow_OnPointerDown() { Page(1, rightPressed); }
    void ApplyArrow_OnPointerDown();
    void Page(int step, const Ref<Engine::SceneObject>& pressed);
    void ShowPreview();
    void HangBackdrop();
    void Press(const Ref<Engine::SceneObject>& pressed);

    TimedCall back;
};

} // namespace Mirrowen::Locations
