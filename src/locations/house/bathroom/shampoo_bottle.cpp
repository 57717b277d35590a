/*
 * At start the bottle builds one inactive foam object from its fields and begins to listen for
 * hovers of its own draggable. A hover region that belongs to a doll passes that object, the sound
 * and the duration on to the doll, which carries the foam from then on.
 */
#include "locations/house/bathroom/shampoo_bottle.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCHomeShampooBottle::MakeLather() {
    Engine::SceneObject* o = Engine::SceneObject::Create("Lather");
    o->SetHideFlags(Engine::HideFlags::DontSave);
    o->SetActive(false);
    o->GetTransform().SetParent(&GetTransform(), false);
    auto& ps = o->Add<Engine::ParticleSystem>();
    ps.duration = lastsFor;
    ps.rateOverTime = 6;
    // At 6 a second, with lives of 2.5 to 3.5 seconds, 15 to 21 bubbles would be alive at once, so
    // this cap is what bounds the lather.
    ps.maxParticles = 14;
    ps.startLifetime = {2.5f, 3.5f};
    ps.startSpeed = {0.05f, 0.2f};
    ps.startSize = {0.25f, 0.45f};
    ps.shape = Engine::EmitShape::Edge;
    ps.shapeLength = 0.9f;
    auto& r = o->Add<Engine::ParticleSystemRenderer>();
    r.sprite = foamSprite;
    r.SetSortingOrder(900);
    lather = Ref<Engine::SceneObject>(o);
}

void MWCHomeShampooBottle::WhenStarted() {
    MakeLather();
    if (auto draggable = Get<Core::MWDraggableObject>())
        draggable->OnOverHoverEnter.Add<&MWCHomeShampooBottle::HandleHoverEnter>(this);
}

void MWCHomeShampooBottle::HandleHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering> region) {
    if (!region)
        return;
    auto doll = region->GetInParent<Extensions::MWECharacterController>(true);
    // A doll already in foam is left alone, so hovering again does not start a second lather.
    if (doll && !doll->hasShampooPS())
        doll->addShampoo(lather, foamSound, lastsFor);
}

MW_COMPONENT(MWCHomeShampooBottle, MWBehaviour, foamSprite, foamSound, lastsFor);

} // namespace Mirrowen::Locations
