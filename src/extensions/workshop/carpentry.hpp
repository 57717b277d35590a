// The workshop's woodwork. A carpentry tool (saw, hand saw, hammer, axe, screwdriver, planer) held over the bench's
// place that holds a log snaps into its working pose, waits a moment, then makes three strokes with sound and
// sawdust and works the log. A log shows whether it lies on the bench, marks which tools have worked it, and turns
// into a finished piece once both tools of one of its recipes have. Times are seconds of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWECarpentry : public Core::MWInteractive {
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
    MW_REFLECTED(MWECarpentry);
    void ResetTool();
    void Sawdust();
    void StrokeSound();
    Engine::Transform* Picture() const;
    Engine::Routine Strokes();
    Engine::Routine Phase(bool turn, Engine::Vec3 change, float length, float d, bool soundAtStart, bool soundAtEnd);

    Ref<MWSocket> lastSocket;
    Engine::Vec3 defaultPosition, defaultRotation;
    Engine::RoutineSlot strokes;
};

class MWECarpentryLog : public Core::MWInteractive {
public:
    using Tools = MWECarpentry::Tools;
    // Two tools that, both done, make the result.
    struct Combinations {
        Tools tool1 = Tools::saw;
        bool hasBeenWorkedTool1 = false;
        Tools tool2 = Tools::saw;
        bool hasBeenWorkedTool2 = false;
        Ref<Engine::Sprite> result;
    };

    Ref<Engine::Sprite> normalSprite, inSocketSprite, treatedSprite;
    std::vector<Combinations> combinations;
    bool canBeWorked = true;

    bool CanBeWorked(Tools tool) const;
    void WorkingOnTheLog(Tools tool);
    void ResetLog();
    Ref<Engine::Sprite> Shown() const;

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWECarpentryLog);
    void Show(const Ref<Engine::Sprite>& s);
    Ref<Engine::SpriteRenderer> sr;
};

} // namespace Mirrowen::Extensions
