// The self-service ticket machine: two arrows switch the screen between first and second class, and the print
// button puts out a ticket of the chosen class that slides into the output slot showing its in-slot picture. The
// print button works again once the child picks the ticket up, or at once when no ticket was left to print.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallSoundManager;
class MWESpriteManager;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCAirportTicketMachine : public MWBehaviour {
public:
    Ref<Extensions::MWCMallSoundManager> printSound;
    Ref<MWClickableObject> rightButton, leftButton, printButton;
    Core::RComponent rSpawnerFirstClass, rSpawnerSecondClass; // the clickables of the two ticket spawners
    Ref<Engine::SceneObject> firstClassPic, secondClassPic;
    Vec3 moveHereSecond{0, 0, 1}; // world position of the output slot

    bool firstClass = true;
    Ref<MWDraggableObject> draggableEntered; // the last printed ticket

protected:
    void WhenStarted() override;

private:
    void ClickedArrow();
    void ClickedPrint();
    void RemovedDraggable();
    void ShowClass();
    Routine ChangeSprite(Ref<MWDraggableObject> ticket);
    static Ref<Core::MWClickSpawner> SpawnerOf(const Core::RComponent& reference);

    Ref<Extensions::MWESpriteManager> spriteManager;
    Held printing; // the print button, off from a print until its ticket is picked up
};

} // namespace Mirrowen::Locations
