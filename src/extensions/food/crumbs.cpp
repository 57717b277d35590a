/*
 * Builds the burst from the pool manager's template: copy it, colour it, set its drawing order,
 * play it, place it and let it expire. The work is static, so callers need no instance. Without a
 * pool manager or template it logs a warning and shows nothing.
 */
#include "extensions/food/crumbs.hpp"

#include "core/pools/mw_pool_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

void MWEFoodParticle::ShowFoodParticle(Engine::Vec3 position, std::int32_t sortingLayerID, int sortingOrder,
                                       Engine::Color color) {
    Engine::Ref<Core::MWPoolManager> pools = Core::MWPoolManager::Instance;
    if (!pools || !pools->foodParticle) {
        Engine::LogWarning("Please assign foodParticle prefab in GeneralGameManager");
        return;
    }
    Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*pools->foodParticle);
    burst->SetHideFlags(Engine::HideFlags::DontSave);
    float o[6];
    // Six separate offsets give two shades. A red of 0.5 becomes something from 0.46 to 0.56 in
    // each, while alpha is kept.
    for (float& v : o)
        v = Engine::GameRandom().Range(-0.04f, 0.06f);
    if (Engine::Ref<Engine::ParticleSystem> ps = burst->Get<Engine::ParticleSystem>()) {
        ps->twoColors = true;
        ps->startColor = {color.r + o[0], color.g + o[1], color.b + o[2], color.a};
        ps->startColor2 = {color.r + o[3], color.g + o[4], color.b + o[5], color.a};
        if (Engine::Ref<Engine::ParticleSystemRenderer> r = burst->Get<Engine::ParticleSystemRenderer>()) {
            r->SetSortingOrder(sortingOrder);
            r->SetSortingLayerId(sortingLayerID);
        }
        ps->Play();
    }
    burst->SetActive(true);
    // Destruction is delayed by 0.5 s, so the object can still be positioned on the next line.
    Engine::Destroy(*burst, 0.5f);
    burst->GetTransform().SetPosition({position.x, position.y, position.z - 0.01f});
}

MW_REGISTER(MWEFoodParticle, Core::MWBehaviour) {}

} // namespace Mirrowen::Extensions
