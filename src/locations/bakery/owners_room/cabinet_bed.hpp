// The owner's wall cabinet that folds down into a bed. A tap on it closes its doors if they stand open, unfolds the
// bed, hides the doors and lifts the shelf places out of reach; a second tap folds the bed up and brings doors and
// shelves back, but only while nobody lies in it. Whether the bed is down is kept with the room.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCBakeryFoldableBedWithCabinet : public MWBehaviour {
public:
    static constexpr float SHELVES_AWAY = 100; // local y of the shelf places while the bed is down

    Core::RGameObject cabinetBgWithBed;                 // its tap animation unfolds the bed: frame 0 folded, 2 down
    Core::RGameObject cabinetLeft, cabinetRight;        // the doors, frame 0 closed
    std::vector<Ref<Engine::Transform>> cabinetSockets; // the places on the shelves
    Ref<MWSocket> bedSocket;                            // where a doll lies
    bool isOpen = false;

    bool Folding() const { return fold.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryFoldableBedWithCabinet);
    Routine StartUp();
    Routine Fold();
    Routine OpenTheBed();
    Routine CloseTheBed();
    Routine CloseDoors();
    void Tapped();
    void BedFolded();
    void LaidDown();
    void Shelves(float y);
    void ShowDoors(bool shown);
    // The tap area of the bed down (child 0) or of the closed cabinet (child 1), switched on.
    void TapArea(int child);
    void EmptyBed();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> ownBoxcol;
    Ref<Extensions::MWEClickObjectAnimation> bedAnimation;
    RoutineSlot fold;
};

} // namespace Mirrowen::Locations
