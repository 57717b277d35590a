// The x-ray scanner's head over the bed: the child drags it about within its frame, or steps it along with the two
// arrows, and where it stands along the bed scrolls the picture on the x-ray screen. While an arrow is pressed the
// head cannot be dragged, the backdrop shows and the motor hums.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalXray : public MWBehaviour {
public:
    // The head's frame and step, in the world: the x-ray room's place in the hospital.
    static constexpr float limitx1 = 176.92f, limitx2 = 179.52f;
    static constexpr float limity1 = 4.3f, limity2 = 4.95f;
    static constexpr float move = 0.05f;

    Ref<MWClickableObject> leftBut, rightBut;
    Core::RGameObject xrayscreen;     // the picture that scrolls
    Core::RGameObject rhead;          // the scanner head
    Core::RGameObject rbackground;    // shown while the head or an arrow is pressed
    Ref<Engine::AudioClip> sound;     // an arrow pressed
    Ref<Engine::AudioClip> holdSound; // looped while an arrow is pressed
    Vec2 position;                    // where a drag or an arrow last put the head

    Ref<MWClickableObject> Head() const { return head; }

protected:
    void WhenStarted() override;

private:
    Routine YSetup();
    void HandleButtonDown();
    void HandleButtonUp();
    void HandleLeft() { Step(-move); }
    void HandleRight() { Step(move); }
    void HandleDown() { ShowBackground(true); }
    void HandleUp() { ShowBackground(false); }
    void HandleHold(Vec2 pointer);
    void Step(float dx);
    void ShowBackground(bool show);
    void MoveImage();

    Ref<MWClickableObject> head;
    Ref<MWAudioController> aud, aud2;
    Held headOff; // the head's collider while an arrow is pressed
    RoutineSlot setup;
};

} // namespace Mirrowen::Locations
