/*
 * Keeps the best score, shows it and copies it to a data holder, with a burst of particles
 * whenever it rises. On load the stored number takes the same path as a new score.
 */
#include "locations/park/arcade/high_score.hpp"

#include <string>

#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1HighScore::WhenStarted() {
    if (instantiateParticleSystem)
        particleSys = instantiateParticleSystem->ParticleSystem();
}

void MWCBrisko1HighScore::WhenLoaded() {
    if (!dataHolder)
        dataHolder = rDataHolder.GetTarget<Extensions::MWEDataHolder>();
    if (dataHolder)
        UpdateHighScore(dataHolder->ints);
}

void MWCBrisko1HighScore::UpdateHighScore(int value) {
    if (value <= highScore)
        return;
    highScore = value;
    Show();
    // The holder is looked up here as well, for a score that comes in before WhenLoaded has found
    // it.
    if (dataHolder || (dataHolder = rDataHolder.GetTarget<Extensions::MWEDataHolder>()))
        dataHolder->ints = highScore;
    // Loading may update the score before WhenStarted has fetched the particles, so they are
    // fetched on demand.
    if (!particleSys && instantiateParticleSystem)
        particleSys = instantiateParticleSystem->ParticleSystem();
    if (particleSys)
        particleSys->Play();
}

void MWCBrisko1HighScore::ResetHighScore() {
    highScore = 0;
    Show();
}

void MWCBrisko1HighScore::Show() const {
    if (textField)
        textField->text = std::to_string(highScore);
}

MW_COMPONENT(MWCBrisko1HighScore, MWBehaviour, highScore, textField, rDataHolder, instantiateParticleSystem);

} // namespace Mirrowen::Locations
