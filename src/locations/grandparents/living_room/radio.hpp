// The grandparents' old radio. Its two buttons tune through the stations, one a press, wrapping round the list, and
// move the lit lamp along the row of station lamps; a press past either end of the row switches the radio off, and
// the next press switches it on again at the first lamp (the left button) or the last (the right one).
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsRadioController : public MWBehaviour {
public:
    // The lamps in order; each holds two pictures, the first unlit and the second lit, one of them shown.
    std::vector<Ref<Engine::Transform>> buttons;
    Ref<MWClickableObject> left, right;
    Ref<Engine::AudioClip> button, leftSound, rightSound;
    Ref<Extensions::MWEInstantiateParticleSystem> part; // the notes
    std::vector<Ref<Engine::AudioClip>> radioSounds;    // the stations
    int soundToPlay = 0;
    int current = 0; // the lit lamp

    bool On() const { return hasBeenClicked; }
    static bool Lit(const Engine::Transform& lamp);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsRadioController);
    Routine StartUp();
    void Left();
    void Right();
    void Tune(int station, const Ref<Engine::AudioClip>& sound);
    void Toggle(int lamp);
    int LitLamp(bool lowest) const;
    void Music(bool on);
    void SwitchOff(bool lowest);

    bool hasBeenClicked = false;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
