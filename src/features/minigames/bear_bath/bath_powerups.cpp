/*
 * Equips the tool a power-up has just made: the base class's Activate comes first, then the tool's
 * controller is looked up on the copy and given its references from the scene. The tool looks for
 * its bear when it starts, so the references must be set within the same call. DragSpriteChanger
 * stands apart: it swaps a picture on press and on release.
 */
#include "features/minigames/bear_bath/bath_powerups.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/minigames/bear_bath/bath_tools.hpp"
#include "features/minigames/bear_bath/bear.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(Powerup_Brush, MinigamePowerups, bear);
MW_COMPONENT(Powerup_Hairdryer, MinigamePowerups, bear, acceptedSocket);
MW_COMPONENT(Powerup_PurpleSoap, MinigamePowerups, bubbleMaker);
MW_COMPONENT(DragSpriteChanger, MWInteractive, dragSprites, idolSprite, spriteRenderer);

// The copy is made in this frame and starts in the next, so what is set here is there for its start.

void Powerup_Brush::Activate() {
    MinigamePowerups::Activate();
    if (powerupObject)
        if (auto brush = powerupObject->Get<BrushController>())
            brush->bearTransform = bear;
}

void Powerup_Hairdryer::Activate() {
    MinigamePowerups::Activate();
    if (powerupObject)
        if (auto dryer = powerupObject->Get<HairdryerController>()) {
            dryer->bearTransform = bear;
            dryer->socketTransform = acceptedSocket;
        }
}

void Powerup_PurpleSoap::Activate() {
    MinigamePowerups::Activate();
    // BathTool looks for the BearController on the object that owns bearTransform, so bubbleMaker
    // must sit on that object; without one there the soap leaves no foam.
    if (powerupObject)
        if (auto soap = powerupObject->Get<SoapController>())
            soap->bearTransform = bubbleMaker;
}

void DragSpriteChanger::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (spriteRenderer && dragSprites)
        spriteRenderer->SetSpriteKeepingSize(dragSprites);
}

void DragSpriteChanger::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (spriteRenderer && idolSprite)
        spriteRenderer->SetSpriteKeepingSize(idolSprite);
}

} // namespace Mirrowen::Features
