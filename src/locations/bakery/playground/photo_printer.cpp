/*
 * Printing runs in two halves joined by the spawner's event: a camera put in the slot is
 * remembered and a fresh photo asked for, then the spawned photo gets its picture and is dropped
 * where the camera is.
 */
#include "locations/bakery/playground/photo_printer.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBakeryPhotograph::WhenStarted() {
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCBakeryPhotograph::PhotoOut>(this);
    // The printer's own slot, where the toy camera is put to print.
    if (Ref<MWSocket> slot = Get<MWSocket>())
        slot->OnReceivedObject.Add<&MWCBakeryPhotograph::CameraIn>(this);
}

// photoCamera is set before the spawner is asked, because PhotoOut reads it to place the photo.
// OnPhotoTaken is called even when there is no spawner.
void MWCBakeryPhotograph::SpawnPhoto(Ref<MWDraggableObject> camera) {
    photoCamera = camera;
    if (spawner)
        spawner->GenerateNewItem();
    if (OnPhotoTaken)
        OnPhotoTaken();
}

void MWCBakeryPhotograph::PhotoOut(Ref<MWDraggableObject> photo) {
    Capture(photo.Get(), 1);
    if (Ref<Core::MWPhysics> physics = photo->Physics())
        if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (photoCamera)
        photo->GetTransform().SetPosition(photoCamera->GetTransform().Position());
    // The drop comes last, so that the fall starts from the camera's position.
    photo->BeginDrop();
}

MW_COMPONENT(MWCBakeryPhotograph, Extensions::MWCMallPhoto, spawner, photoCamera);

} // namespace Mirrowen::Locations
