// The soft-serve machine: three colour buttons, blue, yellow and red, are lit and put out and mix into one cream
// colour; a tap on the lever pours three scoops of it, 0.8 s apart, onto an empty cone standing under the spout.
// While it pours the cone cannot be lifted and the buttons do nothing. A save that comes mid-pour finishes the cone
// first, so no cone is stored half made or untouchable. The cone spawner beside it hands out empty cones.
#pragma once

#include <vector>

#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Extensions {
class MWEFoodItem;
}

namespace Mirrowen::Locations {

class MWCStoresIcecreamMachine : public MWBehaviour {
public:
    enum class CreamColor : std::int32_t {
        BLUE = 0,
        RED = 1,
        ORANGE = 2,
        PURPLE = 3,
        GREEN = 4,
        YELLOW = 5,
        RAINBOW = 6,
        NONE = 7
    };
    struct IceCreamType {
        CreamColor icecreamColor = CreamColor::NONE;
        std::vector<Ref<Engine::Sprite>> sprites; // the first, second and third scoop
    };

    static constexpr int EmptyCone = 2, FullCone = 5;
    static constexpr float FrameTime = 0.4f, ScoopTime = 0.8f, SettleTime = 0.3f;

    std::vector<IceCreamType> icecreamTypes;
    Ref<MWSocket> coneSocket;
    Ref<Engine::Animator> liquidAnim;
    Ref<Engine::SceneObject> machineOn, machineOff;
    Ref<Engine::SceneObject> blueOn, blueOff, yellowOn, yellowOff, redOn, redOff;
    std::vector<Ref<Engine::Sprite>> liquidSprites;
    Ref<MWClickableObject> blueClick, yellowClick, redClick;
    CreamColor currentColor = CreamColor::NONE;
    bool blue = false, yellow = false, red = false;
    Ref<Engine::AudioClip> onSound;
    Engine::Event<> OnIceCreamMade;

    // The colour three toggles mix into, and its tint.
    static CreamColor Mix(bool blue, bool yellow, bool red);
    static Color Tint(CreamColor colour);

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void BlueTapped() { Toggle(blue, blueOn.Get(), blueOff.Get()); }
    void YellowTapped() { Toggle(yellow, yellowOn.Get(), yellowOff.Get()); }
    void RedTapped() { Toggle(red, redOn.Get(), redOff.Get()); }
    void Toggle(bool& on, Engine::SceneObject* lit, Engine::SceneObject* unlit);
    void LeverTapped();
    Ref<Extensions::MWEFoodItem> Cone() const;
    Routine CreamFrames();
    Routine Scoops(Ref<Extensions::MWEFoodItem> cone);
    void AddScoop(Extensions::MWEFoodItem& cone, int scoop);
    void CollapseStream();
    void Finish();

    Ref<MWClickableObject> clickableLever;
    OwnSound audContr;
    int typeNum = 0;
    int scoopsPoured = 0;
    bool isOn = false;
    Ref<Extensions::MWEFoodItem> pouring;
    Held coneHeld;
    RoutineSlot frames, scoops;
};

// On the cone spawner: every cone it hands out is an empty cone, the only one the lever fills.
class MWCStoresConeSpawnerHelper : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void Spawned(Ref<MWDraggableObject> draggable);

    Ref<Core::MWClickSpawner> spawner;
};

} // namespace Mirrowen::Locations
