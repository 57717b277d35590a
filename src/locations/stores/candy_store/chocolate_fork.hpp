// The big fork at the chocolate fountain: carried over a fruit it skewers it, and held with the fruit in the
// fountain for a whole second it dips it: the fruit comes out covered in chocolate. A covered fruit is dipped once.
// The fountain's fruit bowl gives every fruit that comes back out of it its plain look again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Locations {

class MWCStoresForkForChocolateFruit : public MWBehaviour {
public:
    static constexpr float DipTime = 1.f;
    static constexpr const char* FruitTag = "change\\change234"; // the hover region every fruit carries

    std::vector<Ref<Engine::Sprite>> chocolateBlob; // a covered fruit's bite states
    Ref<Engine::AudioClip> dipping;

    Ref<MWSocket> Tines() const { return fruitSocket; }
    void ChangeToBlob();

protected:
    void WhenStarted() override;

private:
    void OverHover(Ref<MWHovering> hover);
    void OverSocket(Ref<MWSocket> socket);
    void LeftSocket();

    Required<MWDraggableObject> draggable{this};
    Ref<MWSocket> fruitSocket;
    OwnSound dipContr;
    TimedCall dip;
};

class MWCStoresFountainFruitsReset : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> origFruit; // a plain fruit's bite states

protected:
    void WhenStarted() override;

private:
    void Spawned(Ref<MWDraggableObject> fruit);

    Ref<Core::MWConstantSpawner> spawner;
};

// Gives a fruit a list of bite pictures and refits its colliders to the new look.
void GiveFruitLook(MWDraggableObject& fruit, const std::vector<Ref<Engine::Sprite>>& sprites);

} // namespace Mirrowen::Locations
