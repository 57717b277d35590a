// A food or drink taken from a tray (a scoop of ice cream, a sip of juice): shown in the air while held, and once let
// go outside the sockets that may keep it, it vanishes with an effect and goes back to its pool. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWDraggableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEFoodItemFromTray : public Core::MWBehaviour {
public:
    static constexpr float EffectSeconds = 2; // how long a copy of a template effect lives

    Engine::Ref<MWEFoodItem> food;                      // found before the first frame
    Engine::Ref<Core::MWDraggableObject> draggable;     // found before the first frame
    Engine::Ref<Engine::SceneObject> showWhenInAir;     // shown while held
    bool isLiquid = false;                              // only these vanish
    Engine::Ref<Engine::SceneObject> destroyGameObject; // the vanishing effect: a scene object, or a template to copy
    float destroyDelay = 0, destroyLength = 0;
    std::vector<Core::SensitiveType> allowInSocketTags; // sockets where it stays
    std::string err1 = "<color=brown><b>", err2 = "</b></color>";

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEFoodItemFromTray);
    void Down(Engine::Vec2 position);
    void Up(Engine::Vec2 position);
    void Consumed(Engine::Ref<MWBehaviour>) {}
    Engine::Routine YVanish();

    Engine::RoutineSlot vanishing;
};

} // namespace Mirrowen::Extensions
