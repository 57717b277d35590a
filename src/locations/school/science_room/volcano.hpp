// The volcano: a bottle brought over its crater snaps into place and tips in, pouring, as long as the finger stays
// near it; the pour's pictures run, and when they end the volcano erupts in a burst of lava with its rumble, bubbles
// nine seconds later and falls quiet a second after that. Only bottles pour, and none while the lava flies.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSchoolVolcano : public MWBehaviour {
public:
    static constexpr float LetGoDistance = 1.2f; // the finger this far from the bottle, in x or y, takes it out
    static constexpr float Tilt = 80;
    static constexpr float BubblesAfter = 9;
    static constexpr float QuietAfterBubbles = 1;

    Ref<Extensions::MWEObjectAnimation> rObjectAnim; // the pour and the rising lava
    std::string allowDraggableWithName;              // found, as written, in the name of what pours
    Ref<Extensions::MWEInstantiateParticleSystem> lavaBurst, lavaBubbles;
    Ref<Engine::AudioClip> pouring, volcanoLoop;

    Ref<MWDraggableObject> Pouring() const { return drag; }
    bool Rumbling() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    bool IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2);
    void Socket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void Socket_OnDraggableHoldOverMe(Ref<MWDraggableObject> draggable, Vec2 position);
    void Drag_OnPointerUp();
    void LetGo(MWDraggableObject& draggable);
    void AnimEndReached();
    Routine PlayBubbles();
    bool Bursting() const;

    Required<MWSocket> socket{this};
    Ref<MWDraggableObject> drag;
    Ref<MWAudioController> errupt;
    RoutineSlot bubbles;
};

} // namespace Mirrowen::Locations
