// The fittings of a travel car: a hinged door whose animation switches bodies off while shut, a sliding door that
// glides between two places, a siren with its lights and loop, and a bench that lines up what it holds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
}
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Features {

class GPSMapCarDoor : public MWBehaviour {
public:
    Ref<Extensions::MWEClickObjectAnimation> clickObjectAnimation;
    std::vector<Ref<Engine::Rigidbody2D>> colliders;

protected:
    void WhenCreated() override;

private:
    void StartReached();
    void EndReached();
    MW_REFLECTED(GPSMapCarDoor);
};

class GPSMapCarSlidingDoor : public MWBehaviour {
public:
    Ref<MWClickableObject> clickable;
    bool isOpen = false;
    Vec2 openedPosition, closedPosition;
    Vec2 target; // (0, 0): at rest
    Ref<Engine::Rigidbody2D> socketRigidbody;
    float speed = 2;
    Ref<Engine::AudioClip> open, close;

    // Before a drive: shut, without a sound.
    void Close();

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    void Tapped();
    void Simulate(bool on);
    MW_REFLECTED(GPSMapCarSlidingDoor);
};

class GPSMapCarSiren : public MWBehaviour {
public:
    Ref<MWClickableObject> clickable;
    bool isOpen = false;
    std::vector<Ref<Engine::SceneObject>> objects;
    Ref<Engine::AudioClip> sirenLoop;
    float speed = 0.1f;
    std::uint8_t index = 0;

protected:
    void WhenCreated() override;

private:
    void Tapped();
    void Next();
    MW_REFLECTED(GPSMapCarSiren);
    TimedCall step_;
    OwnSound loop_;
};

class GPSMapCarSocketOffseter : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    float offsetPerItem = 0;

protected:
    void WhenCreated() override;

private:
    void Received(Ref<MWDraggableObject> draggable);
    void Removed(Ref<MWDraggableObject> draggable);
    void LayOut();
    MW_REFLECTED(GPSMapCarSocketOffseter);
};

} // namespace Mirrowen::Features
