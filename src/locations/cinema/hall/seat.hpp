// A seat in the hall's audience: a doll sat in it is drawn in the seat's shade, with her hands shut and what she
// wears or holds out of the finger's reach; lifted out, she looks and plays as before.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Material;
}

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCCinemaShadeCharacters : public MWBehaviour {
public:
    static constexpr float ShadeDelay = 0.2f;

    Ref<Engine::Material> shader, originalShader;
    Ref<Extensions::MWECharacterController> characterInSocket;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenSaved() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCCinemaShadeCharacters);
    void HandleReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleBecameVisible(Ref<MWBehaviour> sender);
    void HandleBecameInvisible(Ref<MWBehaviour> sender);
    void Seat(Ref<Extensions::MWECharacterController> doll);
    void Shade();
    void Restore(MWDraggableObject& removed);
    void Listen(Extensions::MWECharacterController& doll, bool listen);
    void PaintBody(Extensions::MWECharacterController& doll, const Ref<Engine::Material>& material);
    Ref<Extensions::MWECharacterController> DollBelow();

    Ref<MWSocket> sitSocket;
    TimedCall shading;
};

} // namespace Mirrowen::Locations
