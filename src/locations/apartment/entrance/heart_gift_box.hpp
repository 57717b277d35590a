// The entrance's heart gift box: a tap opens the hearts bar and sends the heart flying into the box, adds one heart
// to each heart currency and saves; a second later the box sparkles, and 0.2 s after that it goes with a poof. The
// box takes no tap while it plays. Showing it again is left to the state machine of its parent, which hears
// "OnSendClick" as the box goes.
#pragma once

#include "engine/physics/hold.hpp"
#include "features/rewards/currency.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCApartmentGiftBox : public MWBehaviour, public Features::IChangeCurrency {
public:
    static constexpr float flyTime = 1, sparkleAfter = 1, poofAfter = 0.2f;

    Ref<Engine::Transform> flyHere;
    Ref<Engine::AudioClip> poofSound;
    Ref<Engine::SceneObject> heart;

    // Raised with each heart currency and the one heart it is about to gain.
    Engine::Event<Ref<Features::CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<Features::CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCApartmentGiftBox);
    void Clickable_OnPointerDown();
    void FlyToBox();
    Routine Waits(float seconds);
    void PlayParticle();
    void ResetBox();

    Ref<Features::CurrencyType> heartOrlan, heartShared;
    Required<MWClickableObject> clickable{this};
    Required<Engine::BoxCollider2D> boxColl{this};
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    Ref<Engine::StateMachine> parentFSM;
    Vec3 startPos, flyHereVector;
    Held deaf;
};

} // namespace Mirrowen::Locations
