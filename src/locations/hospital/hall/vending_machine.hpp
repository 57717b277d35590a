// The vending machine in the hall. Behind its glass the goods stand as pictures, one kind a page; the up and down
// buttons page through the kinds, the small display shows the page, and the green button buys one: the picture of
// the page's last item drops to the tray and vanishes, and the page's dispenser puts the real thing in the tray. The
// tray's flap hides while something lies there; taking it out shows the flap and lets the green button buy again.
// A thing that goes back into its dispenser shows its picture again. Nothing of the machine is kept: a purchase
// still falling when the game saves is finished at once.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCHospitalVendingMachine : public MWBehaviour {
public:
    static constexpr float SetUpDelay = 0.6f;
    static constexpr float FallReach = 4; // a picture this far above the tray or more would never arrive

    std::vector<Core::RGameObject> items;         // the slot pictures, a block of n slots per page
    std::vector<Ref<Core::MWClickSpawner>> spawn; // the dispensers, one per page
    Ref<MWClickableObject> upButton, downButton, checkButton;
    Core::RGameObject display;   // its children mark the pages
    Ref<MWSocket> dropPoint;     // the tray
    int spawnSize = 0;           // slots searched when a picture comes back
    int spawnId = 0;             // the page shown
    Ref<Engine::Transform> door; // the tray's flap

    bool isAnim() const { return anim; }
    bool firstLoad() const { return loaded; }
    const std::vector<int>& ids() const { return itemIds; }
    const std::vector<int>& spawnIds() const { return dispenserIds; }
    const std::vector<Ref<Engine::Transform>>& displayItems() const { return markers; }
    // Items left on the page shown.
    int spawnNum();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCHospitalVendingMachine);
    int Pages() const { return static_cast<int>(spawn.size()); }
    Routine SetUp();
    void HandleClickUp();
    void HandleClickDown();
    void HandleClick();
    void HandleRecieve();
    void HandleRemove();
    void HandleAdd(Ref<MWBehaviour> sender, Ref<MWBehaviour> object);
    void ChangeDisplay(bool up);
    void SetDisplay();
    Routine YSpawnItem();
    // Hides the falling picture (when there is one), puts the page's thing out and opens the paging buttons again.
    void FinishPurchase(Engine::SceneObject* picture);
    static void SetButton(const Ref<MWClickableObject>& button, bool on);

    bool anim = false;
    bool loaded = false;
    std::vector<int> itemIds;
    std::vector<int> dispenserIds;
    std::vector<Ref<Engine::Transform>> markers;
    int fallingSlot = -1;
    RoutineSlot setUp, fall;
};

} // namespace Mirrowen::Locations
