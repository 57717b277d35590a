// The classroom's skeleton: a tap sets it dancing one of its dances, picked at random, with a rattle of bones; when
// the dance is over it stands still again, and can be set dancing again half a second later.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
}

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCSchoolSkeletonAnim : public MWBehaviour {
public:
    static constexpr float RestAfterDance = 0.5f;

    std::vector<Ref<Extensions::MWEObjectAnimation>> animations; // the dances, kept inactive when not playing
    std::vector<Ref<Engine::AudioClip>> sounds;

    // The dance playing, or -1.
    int Dancing() const { return dancing ? r : -1; }
    bool IsResting() const { return deaf.Holding(); }

    void ReEnableBoxCol();

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    void OnEndAnimReached(Ref<MWBehaviour> sender);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> still; // the skeleton standing still
    int r = 0;
    bool dancing = false;
    Held deaf;
    TimedCall rest;
};

} // namespace Mirrowen::Locations
