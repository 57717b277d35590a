// The barbecue grill: a tap on it (as the finger lifts) lights or puts out the heat, with smoke, a crackle and coals
// that glow one after another. Only food goes on it, and food on the hot grill is cooked after a few seconds unless
// it is taken off or the heat goes out first.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCFireStationBBQ : public MWInteractive {
public:
    float cookingSpeed = 6;
    bool isOn = false;
    Core::RComponent rSocket; // the grill's MWSocket
    std::vector<Ref<Engine::SpriteRenderer>> coals;
    Ref<Engine::AudioClip> loopSound;

    void TurnOnTheHeat(bool state);
    bool IsCooking(const MWDraggableObject& food) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationBBQ);
    struct Cooking {
        Ref<MWDraggableObject> food;
        TimedCall call;
    };
    Routine Start();
    void HandleClick();
    void PlayLoopSound(bool state);
    void CookFood(Ref<MWDraggableObject> draggable);
    void HandleOnRemovedObject(Ref<MWDraggableObject> draggable);
    bool IgnoreFood(Ref<MWDraggableObject> draggable, Vec2 position);
    Routine StartAnimation(float speed);
    Routine StopAnimation(float speed);
    Routine FadeImage(Ref<Engine::SpriteRenderer> coal, float speed, bool fadeAway);
    void StopAll();

    Ref<MWSocket> socket;
    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEInstantiateParticleSystem> smoke;
    Ref<Core::MWAudioController> ac;
    std::vector<Cooking> cooking;
};

} // namespace Mirrowen::Locations
