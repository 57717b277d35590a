/*
 * Tests a falling drop against everything between the top of its fall and where it is now, and
 * lets the first bowl socket or seed hole among the hits catch it. WhenEnabled records the top,
 * OnAir does the search, and PlayDrip sounds the catch. A caught drop is deactivated and not
 * destroyed, so its sound controller is detached for the drip and taken back on the next fall.
 */
#include "extensions/fire_and_water/mwe_rain_drop.hpp"

#include <array>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "extensions/garden/mwe_seed_hole.hpp"
#include "extensions/liquids/cave_bowl.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* BowlSocketName = "OldBowlSocketParent_socket";
constexpr float BowlFillStep = 0.07f;
} // namespace

void MWERainDrop::WhenStarted() {
    if (Core::MWSoundManager::Instance)
        controller = Core::MWSoundManager::Instance->AllocForCustomUse(dropletSound, true, true, &GetTransform());
    if (controller)
        controller->SetLockZToCamera(true);
    initPosition = WorldPosition();
}

// A drop is shown again each time it is let fall from its dripper: that is the top of this fall.
void MWERainDrop::WhenEnabled() {
    MWInteractive::WhenEnabled();
    initPosition = WorldPosition();
}

void MWERainDrop::PlayDrip() {
    if (!controller)
        return;
    // The drop is deactivated right after this, so the sound has to leave its hierarchy to be
    // heard to the end.
    controller->SetParent(nullptr);
    controller->Play();
}

void MWERainDrop::OnAir(Ref<MWBehaviour> sender) {
    MWInteractive::OnAir(sender);
    // After an earlier catch the controller is still detached; it is brought back to the drop's
    // own position so that the next drip sounds where the drop lands.
    if (controller && controller->GetTransform().Parent() != &GetTransform()) {
        controller->SetParent(&GetTransform());
        controller->SetLocalPosition({0, 0});
    }
    // One buffer serves every drop, so its contents mean something only within a single call, and
    // at most 16 hits are looked at.
    static std::array<Engine::RaycastHit2D, 16> hits;
    // Sockets that take things sit on the interactive layer, so the fall is looked along both.
    const int n = Engine::Physics2D::Linecast(initPosition, WorldPosition(), hits,
                                              Engine::LayerMaskOf({"L_SOCKET", "L_INTERACTIVE"}));
    for (int i = 0; i < n; ++i) {
        // Moving the reference out of the static buffer keeps that entry from holding on to the
        // collider after the call.
        Ref<Engine::Collider2D> c = std::exchange(hits[static_cast<std::size_t>(i)].collider, {});
        if (!c || c->GetTransform().IsChildOf(&GetTransform()) || &c->Owner() == &Owner())
            continue;
        if (c->Owner().Name() == BowlSocketName) {
            Ref<MWEBowlFromCave> bowl = c->Owner().GetInChildren<MWEBowlFromCave>();
            PlayDrip();
            Ref<MWSocket> holder = bowl && bowl->GetTransform().Parent()
                                       ? bowl->GetTransform().Parent()->Owner().GetInParent<MWSocket>(true)
                                       : nullptr;
            // Filling needs the bowl present, its holder occupied and growThis still below 1 in x.
            // If one of these fails, the drop is still caught and heard but adds nothing.
            if (bowl && holder && holder->Count() > 0 && bowl->growThis && bowl->growThis->LocalScale().x < 1) {
                Ref<MWSocket> socket = c->Owner().Get<MWSocket>();
                Ref<Core::MWSprites> sprites = socket ? socket->GetInChildren<Core::MWSprites>() : nullptr;
                if (sprites && sprites->GetTransform().ChildCount() > 0) {
                    Engine::Transform& water = *sprites->GetTransform().Child(0);
                    // Width and height grow by the same step, so the water keeps its proportions:
                    // 0.50 becomes 0.57, then 0.64.
                    water.SetLocalScale(water.LocalScale() + Engine::Vec3{BowlFillStep, BowlFillStep, 0});
                }
                GetTransform().SetParent(nullptr);
            }
            Owner().SetActive(false);
            break;
        }
        // The hole is looked for from the collider upwards, so a collider on a part below it
        // counts as the hole itself.
        if (Ref<MWESeedHole> hole = c->Owner().GetInParent<MWESeedHole>(true)) {
            PlayDrip();
            hole->Soak(soakTime);
            Owner().SetActive(false);
            break;
        }
    }
}

MW_COMPONENT(MWERainDrop, Core::MWInteractive, dropletSound, soakTime);

} // namespace Mirrowen::Extensions
