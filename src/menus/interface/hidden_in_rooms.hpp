// An object hidden in the start room or in the play rooms.
#pragma once

#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"
#include "menus/behaviour.hpp"

namespace Mirrowen::Core {
class RefCountedHideBehaviour;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core
namespace Mirrowen::Engine {
class Button;
}

namespace Mirrowen::Menus {

// Hides its object in the start room (HideInMain) or in the play rooms and before the game has started
// (HideInGame), through the counted hider on the same object; other hiders there still count.
class HideObjectBehaviour : public Engine::Behaviour {
public:
    enum class HideMoment : std::int32_t { None = 0, HideInMain = 1, HideInGame = 2 };
    HideMoment HideIn = HideMoment::HideInMain;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(HideObjectBehaviour);
    void OnRoomChanged(const Core::RoomInformations& room);
    void Apply(const Core::RoomInformations* room);

    Ref<Core::RefCountedHideBehaviour> _refCountedHideBehaviour;
    Core::RefCounter::Handle _handle;
    bool subscribed = false;
};

} // namespace Mirrowen::Menus
