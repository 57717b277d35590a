/*
 * Runs the car wash as a chain of waits on two flags. Choosing a machine sends the one in use
 * back, waits for `isGone`, moves the new one in, waits for `isRedy` and then starts its pass with
 * the fitting particle effects. The control panel class finds those effects on the car in the bay,
 * hands them to the washer and takes them away when the car leaves; without the water effect no
 * choice is accepted. The middle button and an app pause both bring the washer back to no machine
 * chosen.
 */
#include "locations/garage/car_wash/control_panel.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/mud.hpp"
#include "locations/garage/car_wash/brushes.hpp"
#include "locations/garage/car_wash/dryer.hpp"
#include "locations/garage/car_wash/soap_bar.hpp"
#include "locations/garage/car_wash/water_bar.hpp"
#include "locations/garage/street/entrance_button.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr std::string_view CAR_WASH_ROOM = "CarWash";

void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

// Looks at the car's direct children only, and the first one with the name settles the result; a
// car without such a child gives an empty reference.
Ref<Extensions::MWEInstantiateParticleSystem> GarageCarEffects::Of(const Engine::SceneObject& car,
                                                                   std::string_view name) {
    const Engine::Transform& t = car.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (Engine::SceneObject& child = t.Child(i)->Owner(); child.Name() == name)
            return child.Get<Extensions::MWEInstantiateParticleSystem>();
    return {};
}

void MWCGarageCarWasher::TakeExitButton() {
    // Leaves the old button first, so that calling this again does not hear the same event twice.
    if (entranceButton) {
        entranceButton->carRecivedEvent.Remove<&MWCGarageCarWasher::OnCarRecived>(this);
        entranceButton->carLeftEvent.Remove<&MWCGarageCarWasher::OnCarLeft>(this);
    }
    Engine::SceneObject* button = entranceButtonGameObject;
    entranceButton = button ? button->Get<MWCGarageEntranceButton>() : Ref<MWCGarageEntranceButton>();
    if (entranceButton) {
        entranceButton->carRecivedEvent.Add<&MWCGarageCarWasher::OnCarRecived>(this);
        entranceButton->carLeftEvent.Add<&MWCGarageCarWasher::OnCarLeft>(this);
    }
}

void MWCGarageCarWasher::WhenStarted() {
    TakeExitButton();
    if (wash)
        wash->OnPointerDown.Add<&MWCGarageCarWasher::Wash_OnPointerDown>(this);
    if (soap)
        soap->OnPointerDown.Add<&MWCGarageCarWasher::Soap_OnPointerDown>(this);
    if (scrub)
        scrub->OnPointerDown.Add<&MWCGarageCarWasher::Scrub_OnPointerDown>(this);
    if (rinse)
        rinse->OnPointerDown.Add<&MWCGarageCarWasher::Rinse_OnPointerDown>(this);
    if (dryer)
        dryer->OnPointerDown.Add<&MWCGarageCarWasher::Dryer_OnPointerDown>(this);
    if (start)
        start->OnPointerDown.Add<&MWCGarageCarWasher::Start_OnPointerDown>(this);
    if (Core::MWGameManager* game = Core::MWGameManager::Instance().Get())
        game->unfocused.Add<&MWCGarageCarWasher::OnAppPaused>(this);
}

void MWCGarageCarWasher::OnCarRecived() {
    Show(startButtonOff, false);
}

void MWCGarageCarWasher::OnCarLeft() {
    Show(startButtonOff, true);
}

Ref<MWCGarageCarWasherSoap> MWCGarageCarWasher::SoapStation() const {
    return soapModu.GetTarget<MWCGarageCarWasherSoap>();
}

void MWCGarageCarWasher::ShowLight(Modules module, bool on) {
    switch (module) {
    case Modules::Wash:
        Show(washOn, on);
        break;
    case Modules::Soap:
        Show(soapOn, on);
        break;
    case Modules::Scrub:
        Show(scrubOn, on);
        break;
    case Modules::Rinse:
        Show(rinseOn, on);
        break;
    case Modules::Dryer:
        Show(dryerOn, on);
        break;
    case Modules::none:
        break;
    }
}

void MWCGarageCarWasher::ExitButtonOn(bool on) {
    if (!entranceButton)
        return;
    if (on)
        entranceButton->TurnButtonOn();
    else
        entranceButton->TurnButtonOff();
}

void MWCGarageCarWasher::Choose(Modules module) {
    // A second press for the machine already chosen does nothing. `wet` stands for a car in the
    // bay: the control panel sets it on arrival and empties it on leaving.
    if (currentModule == module || !wet)
        return;
    ExitButtonOn(false);
    Show(startButtonOff, true);
    // Reads `currentModule` to know which machine to send back, so it must run before the new
    // choice is stored.
    BringToolBack();
    currentModule = module;
    // A choice made while the machine of the one before still travels ends the wait for that one.
    setButton.Restart(this, SetButtonCorutine());
}

void MWCGarageCarWasher::BringToolBack() {
    ShowLight(currentModule, false);
    switch (currentModule) {
    case Modules::Wash:
    case Modules::Rinse:
        if (washerScript)
            washerScript->MoveWaterBack();
        break;
    case Modules::Soap:
        if (Ref<MWCGarageCarWasherSoap> station = SoapStation())
            station->MoveSoapBack();
        break;
    case Modules::Scrub:
        if (scrubScript)
            scrubScript->MoveScrubBack();
        break;
    case Modules::Dryer:
        if (dryerScript)
            dryerScript->MoveDryerBack();
        break;
    case Modules::none:
        break;
    }
}

void MWCGarageCarWasher::SetButtonsActive(bool value) {
    for (const Ref<MWClickableObject>& button : {wash, soap, scrub, rinse, dryer})
        if (button)
            button->SetEnabled(value);
}

Routine MWCGarageCarWasher::SetButtonCorutine() {
    // The machine before must be out of the way first. The choice is read only after this wait, so
    // a pause in between, which sets none, ends the routine in the last case below.
    co_await Until([this] { return isGone; });
    switch (currentModule) {
    case Modules::Wash:
        Show(washOn, true);
        if (washerScript)
            washerScript->MoveToPosition();
        break;
    case Modules::Soap:
        // From soap on, a step also puts out the light of the step before it, in the order wash,
        // soap, scrub, rinse, dryer.
        Show(washOn, false);
        Show(soapOn, true);
        if (Ref<MWCGarageCarWasherSoap> station = SoapStation())
            station->MoveToPosition();
        break;
    case Modules::Scrub:
        Show(soapOn, false);
        Show(scrubOn, true);
        if (scrubScript)
            scrubScript->MoveToPosition();
        break;
    case Modules::Rinse:
        Show(scrubOn, false);
        Show(rinseOn, true);
        if (washerScript)
            washerScript->MoveToPosition();
        break;
    case Modules::Dryer:
        Show(rinseOn, false);
        Show(dryerOn, true);
        if (dryerScript)
            dryerScript->MoveToPosition();
        break;
    case Modules::none:
        Show(dryerOn, false);
        Show(dummyClick, false);
        co_return;
    }
    co_await Until([this] { return isRedy; });
    // Read afresh, since the choice may have been reset during the wait; none then starts no pass.
    switch (currentModule) {
    case Modules::Wash:
    case Modules::Rinse:
        WashTheCar();
        break;
    case Modules::Soap:
        SoapTheCar();
        break;
    case Modules::Scrub:
        ScrubTheCar();
        break;
    case Modules::Dryer:
        DryTheCar();
        break;
    case Modules::none:
        break;
    }
    Show(dummyClick, false);
}

void MWCGarageCarWasher::StopParticleSystem(const Ref<Extensions::MWEInstantiateParticleSystem>& effect) {
    if (!effect)
        return;
    if (Ref<Engine::ParticleSystem> system = effect->ParticleSystem())
        effect->Stop();
}

void MWCGarageCarWasher::StartEffect(RoutineSlot& slot, const Ref<Extensions::MWEInstantiateParticleSystem>& effect) {
    // Restarting the slot ends the earlier run, whose closing stop would otherwise cut the new
    // effect short.
    if (effect)
        slot.Restart(this, EffectPart(effect));
}

void MWCGarageCarWasher::StopEffect(RoutineSlot& slot, const Ref<Extensions::MWEInstantiateParticleSystem>& effect) {
    if (!effect)
        return;
    StopParticleSystem(effect);
    // Ending the routine matters as much as stopping the particles: one still in its delay would
    // start the effect afterwards.
    slot.Stop();
}

// Holds its own reference, so it can still stop the effect on time after the panel has emptied
// `wet`, `spark` or `bubble` because the car left.
Routine MWCGarageCarWasher::EffectPart(Ref<Extensions::MWEInstantiateParticleSystem> effect) {
    co_await Seconds(EFFECT_DELAY);
    if (effect)
        effect->Play();
    co_await Seconds(EFFECT_TIME);
    StopParticleSystem(effect);
}

void MWCGarageCarWasher::ClearMud() {
    if (!wet)
        return;
    // GarageCarEffects::Of takes the water effect from the car's direct children, so its parent is
    // the car itself.
    Engine::Transform* car = wet->GetTransform().Parent();
    if (!car)
        return;
    if (Ref<MWCGarageCarTire> tire = car->Owner().Get<MWCGarageCarTire>(); tire && tire->carMud) {
        // SlowUpdateMud fades down to this level, so it is set first; on a car already clean the
        // fade ends at once.
        tire->carMud->mudy = 0;
        tire->carMud->SlowUpdateMud();
    }
}

// Serves both washing and rinsing, which share the water bar: water starts, and bubbles or sparkle
// from an earlier step end.
void MWCGarageCarWasher::WashTheCar() {
    // Uses up the ready sign, so that the next choice waits for a fresh one instead of starting
    // its pass on this one.
    isRedy = false;
    if (washerScript)
        washerScript->Wash();
    StartEffect(waterPart, wet);
    StopEffect(bubblePart, bubble);
    StopEffect(sparkPart, spark);
    ClearMud();
}

void MWCGarageCarWasher::SoapTheCar() {
    isRedy = false;
    if (Ref<MWCGarageCarWasherSoap> station = SoapStation())
        station->Soap();
    StopEffect(waterPart, wet);
    StartEffect(bubblePart, bubble);
    StopEffect(sparkPart, spark);
}

// Leaves the particle effects alone, so bubbles from the soaping run out their own time.
void MWCGarageCarWasher::ScrubTheCar() {
    isRedy = false;
    if (scrubScript)
        scrubScript->Scrub();
    ClearMud();
}

void MWCGarageCarWasher::DryTheCar() {
    isRedy = false;
    if (dryerScript)
        dryerScript->Drye();
    StopEffect(waterPart, wet);
    StopEffect(bubblePart, bubble);
    StartEffect(sparkPart, spark);
}

void MWCGarageCarWasher::Start_OnPointerDown() {
    // Comes first, as it would otherwise stop the routine started on the next line too; a choice
    // still waiting for its machine is dropped here.
    StopAllRoutines();
    middle.Restart(this, MidleButtonCorutine());
}

Routine MWCGarageCarWasher::MidleButtonCorutine() {
    // Needs the old `currentModule`, which is cleared only at the end.
    BringToolBack();
    co_await Until([this] { return isGone; });
    ExitButtonOn(true);
    Show(startButtonOff, false);
    // Choose refuses the machine still recorded here, so storing none lets the same one be chosen
    // again.
    currentModule = Modules::none;
}

void MWCGarageCarWasher::OnAppPaused() {
    // Heard before the game takes the camera to its first room for the pause: the room in view is the child's.
    Ref<Core::MWGeneralGameManager> rooms = Core::MWGeneralGameManager::Instance;
    const Core::RoomInformations* carWash = rooms ? rooms->ReturnReferencedRoom(CAR_WASH_ROOM) : nullptr;
    // The reset is for a child in the car wash: with another room in view, or none known, nothing
    // is touched. Where no such room is registered, the test is left out and the reset goes ahead.
    if (carWash) {
        Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
        const Core::RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr;
        if (!current || current->RoomName != CAR_WASH_ROOM)
            return;
    }
    StopParticleSystem(wet);
    StopParticleSystem(spark);
    StopParticleSystem(bubble);
    // BringToolBack acts on `currentModule` alone, so each machine is named in turn to put out its
    // light and send it back, whichever was in use.
    for (Modules module : {Modules::Wash, Modules::Soap, Modules::Scrub, Modules::Rinse, Modules::Dryer}) {
        currentModule = module;
        BringToolBack();
    }
    currentModule = Modules::none;
    SetButtonsActive(true);
    ExitButtonOn(true);
    Show(startButtonOff, true);
}

MW_ENUM(MWCGarageCarWasher::Modules, Wash, Soap, Scrub, Rinse, Dryer, none);
MW_COMPONENT(MWCGarageCarWasher, MWBehaviour, currentModule, isGone, isRedy, entranceButtonGameObject, wash, soap,
             scrub, rinse, dryer, start, soapModu, washerScript, scrubScript, dryerScript, washOn, soapOn, scrubOn,
             rinseOn, dryerOn, startButtonOff, dummyClick);

} // namespace Mirrowen::Locations

namespace Mirrowen::Extensions {

void MWCGarageControlPanel::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Engine::Routine MWCGarageControlPanel::StartUp() {
    // The button is looked up only once a frame has passed since the start or the load, and the
    // one after it has reached its end.
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    Listen();
}

void MWCGarageControlPanel::Listen() {
    if (entranceButton) {
        entranceButton->carRecivedEvent.Remove<&MWCGarageControlPanel::OnCarRecived>(this);
        entranceButton->carLeftEvent.Remove<&MWCGarageControlPanel::OnCarLeft>(this);
    }
    entranceButton = rEntranceButton.GetTarget<Locations::MWCGarageEntranceButton>();
    if (!entranceButton)
        return;
    entranceButton->carRecivedEvent.Add<&MWCGarageControlPanel::OnCarRecived>(this);
    entranceButton->carLeftEvent.Add<&MWCGarageControlPanel::OnCarLeft>(this);
    // A car that stood in the bay when the game was closed is in the bay again, and the middle button shows so.
    if (entranceButton->currentCar) {
        // Both handlers are called directly instead of waiting for an arrival event: this one
        // gives the washer its effects, the other takes the cover off the start button.
        OnCarRecived();
        if (carWasher)
            carWasher->OnCarRecived();
    }
}

void MWCGarageControlPanel::OnAfterLoad() {
    // Shares the slot with WhenStarted, so a load that follows the start at once leaves a single
    // run of StartUp.
    startUp.Restart(this, StartUp());
}

void MWCGarageControlPanel::OnCarRecived() {
    if (!carWasher || !entranceButton || !entranceButton->currentCar)
        return;
    const Engine::SceneObject& car = *entranceButton->currentCar;
    // A car that lacks one of these children leaves that reference empty, and the washer skips the
    // effect; without the water one it takes no choice at all.
    carWasher->wet = Locations::GarageCarEffects::Of(car, Locations::GarageCarEffects::Water);
    carWasher->spark = Locations::GarageCarEffects::Of(car, Locations::GarageCarEffects::Sparkle);
    carWasher->bubble = Locations::GarageCarEffects::Of(car, Locations::GarageCarEffects::Bubbles);
}

void MWCGarageControlPanel::OnCarLeft() {
    if (!carWasher)
        return;
    // With `wet` empty, Choose turns down every press until the next car.
    carWasher->wet = {};
    carWasher->spark = {};
    carWasher->bubble = {};
}

MW_COMPONENT(MWCGarageControlPanel, Engine::Behaviour, carWasher, rEntranceButton);

} // namespace Mirrowen::Extensions
