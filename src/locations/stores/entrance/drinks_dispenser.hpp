// The drinks dispenser in the square: a bottle or jug in its bottle holder and a cup in its cup holder, it pours the
// bottle's drink into the cup, until the cup is full (and the bottle loses what the cup holds), or, when it stands
// under a blender, for 2.1 s as the blender starts and ends. A tap with a bottle and no cup pours a short stream into
// nothing that costs the bottle a quarter. However often it is tapped during a fill, a full cup is paid for once.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEBottle;
class MWECup;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSmoothieMachine;

class MWCStoresFillCupFromBottle : public MWBehaviour {
public:
    static constexpr float EmptyPour = 1.f, MixPour = 2.1f; // seconds of stream
    static constexpr float PourCost = 0.25f;                // of the bottle, for each timed stream

    Ref<MWSocket> blenderSocket;
    Ref<MWSocket> cupSocket;
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    Ref<Engine::AudioClip> onSound, pourSound;
    bool pourOnEmpty = true;

    Ref<Extensions::MWEBottle> Bottle() const { return _currentBottle; }
    Ref<Extensions::MWECup> Cup() const { return _currentCup; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void Tapped();
    void StartFillingCup();
    void StopFillingCup();
    void StopPouring();
    void CupIsFull();
    void BottleReceived();
    void BottleRemoved();
    void CupReceived();
    void CupRemoved();
    void Mixing();
    void PlayStream();
    void StopStream();
    void WatchCup(bool on);

    Color _liquidColor{0, 0, 0, 0};
    Required<MWClickableObject> _clickable{this};
    OwnSound _clickedController, _pourController;
    Ref<Extensions::MWEBottle> _currentBottle;
    Ref<Extensions::MWECup> _currentCup;
    Ref<MWCSmoothieMachine> _smoothieMachine;
    Ref<Extensions::MWECup> watched; // the cup whose OnIsFull this dispenser listens to, at most one
    TimedCall stopPouring;
};

} // namespace Mirrowen::Locations
