// A costume won as a gift: hidden until a child chooses it, it then unlocks the costume machine's costume with the
// same picture, lands beside the machine, brings the camera to the store in a burst of sparkles and blinks for a few
// seconds before it goes. Restored after a load it unlocks its costume quietly.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWGiftItem;
} // namespace Mirrowen::Features

namespace Mirrowen::Engine {
class Renderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallBearMachineFixed;

class MWCMallGiftCostume : public MWBehaviour {
public:
    static constexpr float BlinkTime = 0.5f, BlinkFor = 4;

    Ref<Engine::Transform> parent; // where the costume lands
    Ref<MWCMallBearMachineFixed> machine;
    Core::RGameObject image; // shown beside the costume while it blinks
    Core::RoomInformations room;
    float location = 0.5f; // where in that room the camera starts, 0 to 1
    bool vibrate = true;
    bool vibrateImage = true;
    Vec2 vibrateImageLocalPosition;
    bool isDestroyed = false;

    void GiftUnlocked(Ref<Features::MWGiftItem> gift, bool userInitiated);
    void BeforeSave();
    void DestroyThis();
    void StartDestroyThis(float delay);
    void PlayParticleSystem(Features::MWGiftItem& gift);
    void StartVibrate(std::vector<Ref<Engine::Renderer>> renderers, bool value);

protected:
    void WhenCreated() override;
    void WhenSaving() override { BeforeSave(); }
    void WhenDestroyed() override;

private:
    Routine Vibrate(std::vector<Ref<Engine::Renderer>> renderers, bool value);
    RoutineSlot blinking;
};

} // namespace Mirrowen::Locations
