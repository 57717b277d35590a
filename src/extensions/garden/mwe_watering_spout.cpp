/*
 * While the can is held, each frame gathers the plants in a box below the spout, switches pouring
 * on or off by whether there are some, and grows them. SetPouring is the one place where tilt,
 * stream, rain and sound change together. Release and disabling both end in it, so the can can't
 * be left pouring.
 */
#include "extensions/garden/mwe_watering_spout.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/garden/mwe_sprout.hpp"

namespace Mirrowen::Extensions {

void MWEWateringSpout::WhenStarted() {
    FillInteractiveObject(draggable);
    if (!draggable)
        draggable = Get<Core::MWDraggableObject>();
    if (waterSound && Core::MWSoundManager::Instance) {
        sound = Core::MWSoundManager::Instance->AllocForCustomUse(waterSound, true);
        // The sound follows the can and loops, since pouring lasts for as long as the player holds
        // it over plants.
        if (sound) {
            sound->SetParent(&GetTransform());
            sound->SetLoop(true);
            sound->Set3D(1);
        }
    }
    // Pouring starts out false, so SetPouring(false) would return at once; rain and stream are
    // switched off directly.
    if (water)
        water->Stop();
    if (stream)
        stream->SetActive(false);
}

std::vector<Ref<MWESprout>> MWEWateringSpout::PlantsBelow() const {
    std::vector<Ref<MWESprout>> found;
    // A negative x scale means the can is mirrored, and its spout is then on the other side.
    const float side = GetTransform().LossyScale().x < 0 ? -1.f : 1.f;
    const Vec2 from = WorldPosition() + Vec2{spout.x * side, spout.y};
    Engine::World::Current().ForEachScene([&](const Engine::Scene& scene) {
        for (Engine::SceneObject* root : scene.Roots())
            for (Ref<MWESprout>& s : root->GetAllInChildren<MWESprout>()) {
                // Plants that are disabled or marked as not to be saved are passed over.
                if (!s->Enabled() || s->Owner().IsDontSave())
                    continue;
                const Vec2 p = s->WorldPosition();
                // With the default values and an unmirrored can at (5, 3) the spout is at (4.2,
                // 3.2), so plants from x 3.4 to 5.0 and y -0.8 to 3.2 are found.
                if (std::abs(p.x - from.x) <= reach && p.y <= from.y && from.y - p.y <= depth)
                    found.push_back(s);
            }
    });
    return found;
}

void MWEWateringSpout::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    held = true;
}

void MWEWateringSpout::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    held = false;
    SetPouring(false);
}

void MWEWateringSpout::WhenDisabled() {
    held = false;
    SetPouring(false);
}

void MWEWateringSpout::EachFrame() {
    if (!held)
        return;
    std::vector<Ref<MWESprout>> plants = PlantsBelow();
    SetPouring(!plants.empty());
    for (Ref<MWESprout>& p : plants)
        p->Grow();
}

void MWEWateringSpout::SetPouring(bool on) {
    // EachFrame calls this every frame while held; only a real change may pass, or rain and sound
    // would be started over and over.
    if (on == pouring)
        return;
    pouring = on;
    Ref<Core::MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
    if (sprites) {
        const float side = GetTransform().LossyScale().x < 0 ? -1.f : 1.f;
        sprites->GetTransform().SetLocalEulerAngles({0, 0, on ? tilt * side : 0});
    }
    if (stream)
        stream->SetActive(on);
    if (water) {
        if (on)
            water->Play();
        else
            water->Stop();
    }
    if (sound) {
        if (on)
            sound->Play();
        else
            sound->Stop();
    }
}

MW_COMPONENT(MWEWateringSpout, Core::MWInteractive, spout, reach, depth, tilt, water, stream, waterSound);

} // namespace Mirrowen::Extensions
