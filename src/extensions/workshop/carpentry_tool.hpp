// A carpentry tool of the workshop (saw, hand saw, hammer, axe, screwdriver, planer): held over the bench's place
// that holds a log it snaps into its working pose, waits a moment, then makes three strokes with sound and sawdust
// and works the log. Times are seconds of game time.
#pragma once

#include <cstdint>

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECarpentry : public MWInteractive {
public:
    enum class Tools : std::int32_t { saw = 0, handsaw = 1, hammer = 2, axe = 3, screwDriver = 4, planer = 5 };

    Tools tool = Tools::saw;
    Core::MWSocketTag socket; // the bench place it works on, with its working pose
    Ref<Engine::AudioClip> carpentrySound;
    float delayingAnimationTime = 1;
    bool isOver = false;
    bool alreadyCalled = false;

    // Starts the strokes of its kind; called a moment after it snaps into place.
    void DelayingAnimation();
    bool Stroking() const { return strokes.IsRunning(); }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    void ResetTool();
    void Sawdust();
    void StrokeSound();
    Engine::Transform* Picture() const;
    Routine Strokes();
    Routine Phase(bool turn, Vec3 change, float length, float d, bool soundAtStart, bool soundAtEnd);

    Ref<MWSocket> lastSocket;
    Vec3 defaultPosition, defaultRotation;
    RoutineSlot strokes;
    TimedCall delaying; // the strokes, a moment after it snapped into place
};

} // namespace Mirrowen::Extensions
