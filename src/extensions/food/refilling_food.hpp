// Makes the food on its object whole again at a fixed interval: the bowl of fruit that never runs out.
#pragma once

#include "core/runtime/mw_game_manager.hpp"
#include "engine/object/component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFoodRefiller : public Engine::Behaviour {
public:
    Engine::Ref<MWEFoodItem> foodItem; // the food on this object, found when created
    float refillInterval = 60;         // seconds of game time; the first refill comes after one interval

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEFoodRefiller);
    void RefillFoodItem(Core::MWGameManager::TimedEventsDispatcher::TimedEvent& event);
};

} // namespace Mirrowen::Extensions
