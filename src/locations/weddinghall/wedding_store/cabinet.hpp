// The wedding store's furniture: a glass cabinet whose things can be taken only while its door is open, drawers
// that slide open and shut at a tap, and two tall mirrors that a device short of memory does without.
#pragma once

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWeddingCabinetSocket : public MWBehaviour {
public:
    Core::RComponent door; // the door's MWEClickObjectAnimation

    void AnimStartReached() { SetReachable(false); }
    void AnimEndReached() { SetReachable(true); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingCabinetSocket);
    void SetReachable(bool on);
};

class MWCWeddingDrawers : public MWBehaviour {
public:
    static constexpr float MoveTime = 0.3f;
    static constexpr Vec2 OpenAt{-0.1f, -0.27f};
    static constexpr float SocketOpenY = -0.12f, SocketAwayY = 20.12f;

    Ref<Engine::Transform> movingDrawer, socket;
    Ref<Engine::AudioClip> open, close;
    bool isOpen = false;

    void SetThings();
    bool Sliding() const { return slide.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCWeddingDrawers);
    void Tapped();
    void PlaceSocket(float y);
    Routine Slide(Vec2 to);

    Required<MWClickableObject> clickable{this};
    Held deaf;
    RoutineSlot slide;
};

class MWCWeddingMirrorLowEndDevice : public MWBehaviour {
public:
    static constexpr int LeastMemoryMB = 600;

    Ref<Engine::SceneObject> leftMirror, rightMirror;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingMirrorLowEndDevice);
};

} // namespace Mirrowen::Locations
