// The food truck's menu: each food button puts one of its foods on the first free serving place, in order, and the
// arrows page through the menu's pages of buttons, round and round.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Transform;
}

namespace Mirrowen::Locations {

class MWCStoresFoodTruckSpawners : public MWBehaviour {
public:
    static constexpr float Away = 9999; // how far up a page out of view is put

    std::vector<Ref<MWClickableObject>> clickables;
    Ref<MWClickableObject> leftArrow, rightArrow;
    std::vector<Ref<Engine::Transform>> spawnTargets;
    int lastSpawnIndex = 0;
    int index = 0;

    // The first free serving place from the front, or none; lastSpawnIndex ends at it (or past the last).
    Ref<Engine::Transform> FreePlace();

protected:
    void WhenStarted() override;

private:
    void FoodTapped(Ref<MWBehaviour> sender);
    void Left();
    void Right();
    void ShowPage();

    int pagesNumber = 0;
};

} // namespace Mirrowen::Locations
