// The projector's film case. Open, a reel can be put in or taken out; shut, the reel sits locked in and the caps
// show whether the projector holds a film. Opening it stops a running projector.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaRightFilmCase : public MWInteractive {
public:
    Ref<MWSocket> caseContainer;
    Ref<Engine::SpriteRenderer> openState, filmCaseLever;
    Ref<Engine::SpriteRenderer> emptyFilmCap, fullFilmCap, emptyLeftFilmCap, fullLeftFilmCap;
    Ref<Engine::SpriteRenderer> rotationSpriteRight, rotationSpriteLeft;
    Ref<Engine::AudioClip> openSound, closeSound;
    bool isOpen = true;

    bool HoldsFilm() const;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaRightFilmCase);
    void Close();
    void Open();
    void Lock(bool locked);
    Ref<Engine::SceneObject> Film() const;

    std::vector<Held> locks;
};

} // namespace Mirrowen::Locations
