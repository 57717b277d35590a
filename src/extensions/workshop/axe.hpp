// An axe put together from its parts: each part dropped onto the handle's place stays there, and with the last one
// the parts vanish into a whole axe. The finished axe, held with its blade over an unsplit log, swings once and
// splits it into pieces of firewood. Let go in the middle of a swing, it leaves the log whole.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEMakeAxe : public MWBehaviour {
public:
    static constexpr float swingTime = 0.2f; // seconds down, and as many back up
    static constexpr float soundRepeat = 0.4f;

    Ref<Engine::Transform> targetPosition; // at the blade: the point tested for logs
    Ref<Engine::AudioClip> axeOneShot;     // the chop
    int nrOfComponents = 2;                // parts that make the axe
    Ref<MWSocket> sock;                    // takes the parts; its first two children are their anchors
    Ref<Engine::Sprite> axe;               // the finished axe
    Ref<Engine::SpriteRenderer> axeSprite; // shows it
    bool axeHasBeenMade = false;
    bool hasBeenCalled = false; // a chop runs

    // The chop sound, again every 0.4 s until the chop ends or stops.
    void PlaySound();

protected:
    void WhenStarted() override;

private:
    void HandleReceive(Ref<MWDraggableObject> part);
    void HoweringOver();
    void HandlePointerUp();
    void Rest();
    Engine::Transform* Blade() const;
    Routine YChop(Ref<Engine::SceneObject> log);

    Ref<MWDraggableObject> draggable;
    TimedCall chopSound; // the next chop sound
    RoutineSlot chop;
};

} // namespace Mirrowen::Extensions
