// A food that cooks through a row of pictures while it is on a lit hob or in a closed oven, one picture a second,
// sizzling, and counts as cooked after the last. Taken off the heat it stops where it is, sound and all, and goes on
// from there the next time.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWECookingFoodItem : public MWBehaviour {
public:
    static constexpr float StepTime = 1; // seconds per picture

    Ref<Engine::AudioClip> fryingSound;
    int currState = 0; // the next entry of cookingStates, counting down
    std::vector<Ref<Engine::Sprite>> cookingStates;

    void StartCooking();
    void CancelCooking();
    // One picture of the cooking; the last marks the food cooked.
    void ChangeSprite();
    bool IsCooking() const;
    // Whether its cooking has shown its first picture.
    bool HasBegun() const { return currState < static_cast<int>(cookingStates.size()) - 1; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWECookingFoodItem);
    void ShowReachedLook();
    void HandleRemoved(Ref<Core::MWSocket> socket);

    Ref<Core::MWAudioController> fryingSoundAc;
    Engine::TimedCall nextPicture; // the next cooking step, a second after the last
};

} // namespace Mirrowen::Extensions
