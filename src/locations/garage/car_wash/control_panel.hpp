// The car wash's control panel. A car driven into the bay is washed by five modules that the child picks on the
// panel: Wash, Soap, Scrub, Rinse and Dryer. Each sends one machine over the car, lets it make one pass and brings it
// back; only one module runs at a time, so the machine of the one before goes back to rest first, and the buttons
// stay locked while it travels. While a module runs the car cannot leave: the bay's exit button is off. The water,
// the bubbles and the sparkle of the car play with the modules, and washing or scrubbing takes the mud off the car.
// The middle button ends the module in use. A pause in the car wash sends every machine home.
#pragma once

#include <string_view>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageEntranceButton;
class MWCGarageCarWasherWater;
class MWCGarageCarWasherSoap;
class MWCGarageCarWasherScrub;
class MWCGarageCarWasherDryer;

// The effects that a car carries for the car wash, by the names of the car's children that hold them.
namespace GarageCarEffects {
inline constexpr std::string_view Water = "Water", Sparkle = "Sparkle", Bubbles = "Bubbles";
// The effect on the car's child of that name; none when the car has no such child.
Ref<Extensions::MWEInstantiateParticleSystem> Of(const Engine::SceneObject& car, std::string_view name);
} // namespace GarageCarEffects

class MWCGarageCarWasher : public MWBehaviour {
public:
    // In this order: the pause walks them so.
    enum class Modules : int { Wash = 0, Soap = 1, Scrub = 2, Rinse = 3, Dryer = 4, none = 5 };
    static constexpr float EFFECT_DELAY = 1, EFFECT_TIME = 30;

    Modules currentModule = Modules::Wash;      // none while the wash is idle
    bool isGone = true;                         // false while a machine travels back to rest
    bool isRedy = false;                        // a machine has come over the car; cleared when its pass starts
    Core::RGameObject entranceButtonGameObject; // the bay's exit button
    Ref<MWCGarageEntranceButton> entranceButton;
    Ref<MWClickableObject> wash, soap, scrub, rinse, dryer; // the module buttons
    Ref<MWClickableObject> start;                           // the middle button
    // The car's water, sparkle and bubbles; set while a car stands in the bay.
    Ref<Extensions::MWEInstantiateParticleSystem> wet, spark, bubble;
    Core::RComponent soapModu;
    Ref<MWCGarageCarWasherWater> washerScript; // Wash and Rinse
    Ref<MWCGarageCarWasherScrub> scrubScript;
    Ref<MWCGarageCarWasherDryer> dryerScript;
    Ref<Engine::SceneObject> washOn, soapOn, scrubOn, rinseOn, dryerOn; // the buttons' lights
    Ref<Engine::SceneObject> startButtonOff;                            // the middle button's switched-off look
    Ref<Engine::SceneObject> dummyClick;

    void Wash_OnPointerDown() { Choose(Modules::Wash); }
    void Soap_OnPointerDown() { Choose(Modules::Soap); }
    void Scrub_OnPointerDown() { Choose(Modules::Scrub); }
    void Rinse_OnPointerDown() { Choose(Modules::Rinse); }
    void Dryer_OnPointerDown() { Choose(Modules::Dryer); }
    void Start_OnPointerDown();
    void OnCarRecived();
    void OnCarLeft();

    // Sends the machine of the module in use back to rest and puts its light out.
    void BringToolBack();
    void SetButtonsActive(bool value);
    void WashTheCar();
    void SoapTheCar();
    void ScrubTheCar();
    void DryTheCar();
    static void StopParticleSystem(const Ref<Extensions::MWEInstantiateParticleSystem>& effect);

    // The light of a module's button, on or off; none does nothing.
    void ShowLight(Modules module, bool on);
    // The bay's exit button: on lets the car leave.
    void ExitButtonOn(bool on);
    // The soap machine the panel drives, if the reference holds one.
    Ref<MWCGarageCarWasherSoap> SoapStation() const;

protected:
    void WhenStarted() override;
    // The exit button lies among the room's things, which a load makes anew: the wash takes the new one.
    void WhenLoaded() override { TakeExitButton(); }

private:
    MW_REFLECTED(MWCGarageCarWasher);
    void TakeExitButton();
    void Choose(Modules module);
    // The app goes to the background: in the car wash every machine goes home.
    void OnAppPaused();
    Routine SetButtonCorutine();
    Routine MidleButtonCorutine();
    Routine EffectPart(Ref<Extensions::MWEInstantiateParticleSystem> effect);
    void StartEffect(RoutineSlot& slot, const Ref<Extensions::MWEInstantiateParticleSystem>& effect);
    void StopEffect(RoutineSlot& slot, const Ref<Extensions::MWEInstantiateParticleSystem>& effect);
    void ClearMud();

    RoutineSlot setButton, middle, waterPart, bubblePart, sparkPart;
};

} // namespace Mirrowen::Locations

namespace Mirrowen::Extensions {

// Binds the car in the bay to the control panel: when the exit button brings a car in, the panel plays that car's
// water, sparkle and bubbles; when the car leaves, the panel has none and its buttons do nothing. After a load, or
// at the start of a game where a car already stands in the bay, it binds that car.
class MWCGarageControlPanel : public Engine::Behaviour {
public:
    Ref<Locations::MWCGarageCarWasher> carWasher;
    Core::RComponent rEntranceButton;
    Ref<Locations::MWCGarageEntranceButton> entranceButton;

    void OnAfterLoad();
    void OnCarRecived();
    void OnCarLeft();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { OnAfterLoad(); }

private:
    MW_REFLECTED(MWCGarageControlPanel);
    // Waits for the room's things to have started, then binds the exit button and the car in the bay.
    Engine::Routine StartUp();
    void Listen();

    Engine::RoutineSlot startUp;
};

} // namespace Mirrowen::Extensions
