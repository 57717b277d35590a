/*
 * Probes the car's test layer under the dragged pointer and answers by the name of the area it
 * meets. A drag event goes through ProbeCar and Hit, then into the branch for that name, which
 * reads the state of the part and sets the beep, the screen and the ghosts. No record of faults is
 * kept: the part is read anew each time, so an oil or fuel ghost goes away when its area is probed
 * again after the mending.
 */
#include "locations/garage/workshop/tester.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/garage/car/battery.hpp"
#include "locations/garage/car/fuel_cap.hpp"
#include "locations/garage/car/fuel_inlet.hpp"
#include "locations/garage/car/oil_funnel.hpp"
#include "locations/garage/car/scratch.hpp"

namespace Mirrowen::Locations {

namespace {

void ShowGhost(Engine::SceneObject& o, const Ref<Engine::Sprite>& ghost) {
    if (Ref<Engine::SpriteRenderer> r = o.Get<Engine::SpriteRenderer>()) {
        r->SetSprite(ghost);
        r->SetColor({1, 1, 1, MWCGarageTester::GhostAlpha});
    }
}

void ClearGhost(Engine::SceneObject& o) {
    if (Ref<Engine::SpriteRenderer> r = o.Get<Engine::SpriteRenderer>())
        r->SetSprite({});
}

Engine::SceneObject* Child(Engine::SceneObject& o, int i) {
    Engine::Transform& t = o.GetTransform();
    return i < t.ChildCount() ? &t.Child(i)->Owner() : nullptr;
}

} // namespace

// A ray with no direction goes nowhere, so it meets just what lies at the point itself; the mask 1
// << 27 leaves out the other layers.
Engine::RaycastHit2D ProbeCar(Vec2 point) {
    return Engine::Physics2D::Raycast(point, {0, 0}, Engine::Physics2D::Infinity,
                                      Engine::LayerMask{1u << CarTestLayer});
}

// The squared length 1e-10 is a distance of 0.00001 from the origin: a hit at (0.000001, 0) gives
// 1e-12 and counts as none.
bool Hit(const Engine::RaycastHit2D& hit) {
    return hit && hit.point.SqrMagnitude() >= 1e-10f;
}

void MWCGarageTester::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (draggable) {
        draggable->OnPointerDrag.Add<&MWCGarageTester::Moved>(this);
        draggable->OnPointerDown.Add<&MWCGarageTester::PickedUp>(this);
    }
}

// Moved replaces the picture but does not blank it, so the last fault found stays on the screen
// until the tester is picked up again.
void MWCGarageTester::PickedUp() {
    if (screen)
        screen->SetSprite({});
}

void MWCGarageTester::Beep() {
    if (SoundCtrl)
        SoundCtrl->Play();
}

void MWCGarageTester::Moved(Vec2 position) {
    hit = ProbeCar(position);
    if (!Hit(hit))
        return;
    Engine::SceneObject& area = hit.collider->Owner();
    const std::string& name = area.Name();
    auto show = [this](const Ref<Engine::Sprite>& picture) {
        if (screen)
            screen->SetSprite(picture);
    };
    if (name == "OilTestCol") {
        Engine::Transform* parent = area.GetTransform().Parent();
        Ref<MWCGarageOilFunellSocket> oil =
            parent ? parent->Owner().Get<MWCGarageOilFunellSocket>() : Ref<MWCGarageOilFunellSocket>();
        // The oil can sets this flag once it has poured long enough; the next pass of the tester
        // then wipes the ghost.
        if (oil && oil->oil) {
            ClearGhost(area);
        } else {
            Beep();
            ShowGhost(area, oilSprite);
            show(screenOil);
        }
    }
    if (name == "ChargerTestCol") {
        Ref<MWCGarageCharged> battery = area.Get<MWCGarageCharged>();
        if (battery && !battery->charged) {
            Beep();
            // The ghosts go on the area's first two children, red on 0 and black on 1; where there
            // are fewer, Child gives null and that ghost is skipped.
            if (Engine::SceneObject* red = Child(area, 0))
                ShowGhost(*red, RedChargerSprite);
            if (Engine::SceneObject* black = Child(area, 1))
                ShowGhost(*black, BlackChargerSprite);
            show(screenCharge);
        }
    }
    if (name == "GasTestCol") {
        Ref<MWCGarageTestOpenGasHole> hole = area.Get<MWCGarageTestOpenGasHole>();
        // The test is strict, so a tank at exactly Full is no fault.
        if (hole && hole->lvl && hole->lvl->gasLvl < MWCGarageGasFillUp::Full) {
            Beep();
            ShowGhost(area, gasSprite);
            hole->Open();
            show(screenGas);
        } else {
            ClearGhost(area);
        }
    }
    if (name == "ScrechPolygon") {
        Ref<MWCGarageScrech> scratch = area.Get<MWCGarageScrech>();
        if (scratch && scratch->scrached) {
            Beep();
            show(screenScrach);
        }
    }
}

MW_COMPONENT(MWCGarageTester, MWBehaviour, screen, screenGas, screenOil, screenCharge, screenScrach, gasSprite,
             oilSprite, RedChargerSprite, BlackChargerSprite, Sound);

} // namespace Mirrowen::Locations
