// The playground's juice dispenser: a cup put under its tap and one of its coloured buttons pressed, the juice runs,
// the cup fills step by step in that colour and the tank's level sinks. The same button again stops it, and a full
// cup stops it by itself. A cup taken away while the tank is low lets the tank fill up again. The dispenser keeps
// nothing; the cup keeps its own level and colour.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWELiquidItem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Engine {
class ParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBakeryJuiceDispenserWithLevel : public MWBehaviour {
public:
    struct WaterButton {
        Ref<MWClickableObject> button;
        Color color{1, 1, 1, 1};
    };

    static constexpr float FillStep = 0.05f;    // of the cup's level, each tenth of a second
    static constexpr float TankStep = 0.02f;    // of the tank's level with each step poured
    static constexpr float RefillBelow = 0.21f; // a tank at or below this fills again once the cup is gone

    std::vector<WaterButton> buttons;
    Ref<Engine::ParticleSystem> particle;
    Ref<MWSocket> socket;
    Ref<Engine::SpriteRenderer> juiceLevel;
    Ref<Engine::AudioClip> onSound, offSound, loopSound;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate;
    bool isPlaying = false;

    int Pouring() const { return pouring; }
    Ref<Extensions::MWELiquidItem> Item() const { return item; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryJuiceDispenserWithLevel);
    void ButtonTapped(Ref<MWBehaviour> sender);
    void Received(Ref<MWDraggableObject> object);
    void Removed();
    void StopFill();
    void StopStream();
    void OffSound();
    void OnSound();
    Ref<Engine::ParticleSystem> Stream();
    Routine Fill(Ref<Extensions::MWELiquidItem> cup, Color colour);
    Routine Refill();
    float TankLevel() const;
    void SetTankLevel(float level);

    Ref<MWAudioController> loopSoundController, onSoundController;
    int pouring = -1;
    Ref<Extensions::MWELiquidItem> item;
    RoutineSlot fill, refill;
};

} // namespace Mirrowen::Locations
