// Small props of the apartment: the cookie jar takes back whatever is put into it, the floor gives things that fell
// onto it their touch area back, and a tap starts (and, where allowed, stops) an effect.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCStreetCookieJarReturnToPool : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetCookieJarReturnToPool);
    void OnReceive(Ref<MWDraggableObject> item);
    Required<MWSocket> socket{this};
};

class MWCStreetEnableColliderOfFallenItem : public Engine::Behaviour {
protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWCStreetEnableColliderOfFallenItem);
};

class MWCStreetPlayParticle : public MWBehaviour {
public:
    bool alsoStop = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPlayParticle);
    void Clicked();
    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
};

} // namespace Mirrowen::Locations
