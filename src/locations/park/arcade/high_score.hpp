// The best score a machine has seen, on its screen. The number is kept in a data holder that the room's save
// stores, so it is shown again (with a little celebration) after the game is opened again.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEDataHolder;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1HighScore : public MWBehaviour {
public:
    int highScore = 0;
    Ref<Engine::WorldText> textField;
    Core::RComponent rDataHolder;
    Ref<Extensions::MWEInstantiateParticleSystem> instantiateParticleSystem;

    // Only a score above the best one counts.
    void UpdateHighScore(int value);
    // Shows 0 again; the stored best stays.
    void ResetHighScore();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Show() const;

    Ref<Extensions::MWEDataHolder> dataHolder;
    Ref<Engine::ParticleSystem> particleSys;
};

} // namespace Mirrowen::Locations
