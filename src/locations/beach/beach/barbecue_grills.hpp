// The two barbecue grills on the sand. A tap lights a grill or puts it out: lit, it smokes, crackles and its coals
// glow one after another, and food laid on its rack is cooked after a while; anything that is not food falls off at
// once. The round grill is lit by a press, cooks in ten seconds and remembers the food last laid on it; the
// little grill is lit when the tap is let go, cooks in six and, lit with food on it, cooks the first of it.
#pragma once

#include <list>
#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/beach/beach/coals.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEFoodItem;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBarbecueGrill : public MWBehaviour {
public:
    bool isOn = false;
    float cookingSpeed = 10; // seconds on the lit grill
    Ref<Engine::AudioClip> loopSound;
    Core::RGameObject barbecueGrillGo; // the body: its tap target, smoke below it, the coals under its first child
    bool hasCoals = true;

    bool Cooking() const { return cooking.IsRunning(); }
    float LoopVolume() const;

protected:
    void WhenStarted() override;

private:
    void FireUpGrill(bool state);
    void PlayLoopSound(bool state);
    void HandleOnPointerDown();
    void HandleOnReceivedObject(Ref<MWDraggableObject> item);
    void HandleOnRemovedObject();
    // From the food's arrival to its cooking: a frame's look, the wait for food still growing in, the cooking time.
    Routine Check(Ref<MWDraggableObject> item);

    Required<MWSocket> grillSocket{this};
    Ref<MWAudioController> ac;
    Coals::Renderers coals;
    Ref<Extensions::MWEInstantiateParticleSystem> smoke;
    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEFoodItem> foodItem;
    RoutineSlot cooking;
};

class MWCBbq : public MWBehaviour {
public:
    float cookingSpeed = 6;
    bool isOn = false;
    Core::RComponent rSocket; // the rack
    Coals::Renderers coals;
    Ref<Engine::AudioClip> loopSound;

    bool Ready() const { return static_cast<bool>(socket); }
    bool Cooking() const;
    float LoopVolume() const;

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void TurnOnTheHeat(bool state);
    void PlayLoopSound(bool state);
    void HandleClick();
    void CookFood(Ref<MWDraggableObject> item);
    void HandleOnRemovedObject(Ref<MWDraggableObject> item);
    // The cooking time, after the wait for a food still growing in.
    Routine CookingDelay(Ref<Extensions::MWEFoodItem> food, bool growing);

    struct Pending {
        Ref<Extensions::MWEFoodItem> food;
        RoutineSlot delay;
    };

    Ref<MWAudioController> ac;
    Ref<MWClickableObject> clickable;
    Ref<MWSocket> socket;
    Ref<Extensions::MWEInstantiateParticleSystem> smoke;
    std::list<Pending> pending; // the food cooking or waiting to, each with its own timer
    RoutineSlot startUp;
};

} // namespace Mirrowen::Locations
