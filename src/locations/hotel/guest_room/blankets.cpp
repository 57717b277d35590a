/*
 * Shows blankets according to who lies in a bed, and changes the look of a blanket that can be
 * picked up. The bed reads its two sockets once at the start and after a load, then follows their
 * events. The loose blanket switches between two sprites and an extra in-bed drawing, by touch or
 * through SetState.
 */
#include "locations/hotel/guest_room/blankets.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

bool MWCHotelBed::inBed1() const {
    return sleepSocket1 && sleepSocket1->Count() > 0;
}

bool MWCHotelBed::inBed2() const {
    return sleepSocket2 && sleepSocket2->Count() > 0;
}

void MWCHotelBed::SetBlanket(bool show, int which) {
    if (const Ref<Engine::SceneObject> b = which == 0 ? Blanket1() : Blanket2())
        b->SetActive(show);
}

void MWCHotelBed::WhenStarted() {
    // Covers whoever is already in bed, since the handlers below hear only of later changes.
    HandleLoad();
    if (sleepSocket1) {
        sleepSocket1->OnReceivedObject.Add<&MWCHotelBed::HandleAdd1>(this);
        sleepSocket1->OnRemovedObject.Add<&MWCHotelBed::HandleRemove1>(this);
    }
    if (sleepSocket2) {
        sleepSocket2->OnReceivedObject.Add<&MWCHotelBed::HandleAdd2>(this);
        sleepSocket2->OnRemovedObject.Add<&MWCHotelBed::HandleRemove2>(this);
    }
}

void MWCHotelBed::HandleLoad() {
    SetBlanket(inBed1(), 0);
    SetBlanket(inBed2(), 1);
}

MW_COMPONENT(MWCHotelBed, MWBehaviour, sleepSocket1, sleepSocket2, blanket1, blanket2);

void MWCBlanket::WhenStarted() {
    dho = Get<MWDraggableObject>();
}

// Leaves out the base class's handling of the press. Without a draggable object on the same owner
// nothing changes, not even the in-bed drawing.
void MWCBlanket::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!dho)
        return;
    if (const Ref<MWSprites> sprites = dho->Sprites())
        if (const Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSprite(sprite0);
    if (inBedSprite)
        inBedSprite->Owner().SetActive(false);
    if (const Ref<Core::MWPhysics> physics = dho->Physics())
        physics->UpdateDragCollider(true, true);
}

// State 0 gives the laid-out sprite alone, while 1 or 2 shows the in-bed drawing with it. Before
// WhenStarted has found the draggable object, a call has no effect.
void MWCBlanket::SetState(int state) {
    if (!dho)
        return;
    if (const Ref<MWSprites> sprites = dho->Sprites())
        if (const Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetSprite(sprite1);
    if (inBedSprite)
        inBedSprite->Owner().SetActive(state != 0);
}

MW_REGISTER(MWCBlanket, MWInteractive) {
    MW_FIELDS(MWCBlanket, sprite0, sprite1, inBedSprite);
    type.Operation<&MWCBlanket::SetState>("SetState");
}

} // namespace Mirrowen::Locations
