/*
 * Runs one endless routine per fish, each in the slot with the fish's own index. The sprite's flip
 * doubles as the record of its direction, so StartAll can pick up the right way from it.
 */
#include "locations/spa/reception/fish_tank.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCSpaFishtank::StopAll() {
    for (RoutineSlot& s : swims)
        s.Stop();
}

void MWCSpaFishtank::StartAll() {
    StopAll();
    swims.clear();
    // Sized once before any routine starts, so the slots stay put; a null fish merely leaves its
    // slot idle.
    swims.resize(fishes.size());
    for (std::size_t i = 0; i < fishes.size(); ++i) {
        const Ref<Engine::Transform>& fish = fishes[i];
        if (!fish)
            continue;
        const Ref<Engine::SpriteRenderer> sr = fish->Owner().Get<Engine::SpriteRenderer>();
        swims[i].Restart(this, YPatrol(fish, sr && sr->FlipX()));
    }
}

// Takes the fish by value, so the routine keeps its own reference across frames whatever happens
// to the list.
Routine MWCSpaFishtank::YPatrol(Ref<Engine::Transform> fish, bool left) {
    while (fish) {
        const Vec3 start = fish->Position();
        Vec3 target = left ? leftLimit : rightLimit;
        target.y = Engine::GameRandom().Range(rightLimit.y, leftLimit.y);
        const float duration = static_cast<float>(Engine::GameRandom().Range(2, 6));
        float elapsed = 0;
        while (true) {
            // The share of the way covered: 1 s into a 4 s swim gives 0.25. The clamp keeps a long
            // last frame from carrying the fish past its target.
            const float t = std::clamp(elapsed / duration, 0.f, 1.f);
            if (!fish)
                co_return;
            fish->SetPosition(start + (target - start) * t);
            if (t >= 1)
                break;
            co_await NextFrame();
            elapsed += Engine::Now().deltaTime;
        }
        fish->SetPosition(target);
        // The flip is set to the coming direction: after a swim to the left it becomes false,
        // matching the value left takes next.
        if (const Ref<Engine::SpriteRenderer> sr = fish->Owner().Get<Engine::SpriteRenderer>())
            sr->SetFlipX(!left);
        left = !left;
    }
}

MW_COMPONENT(MWCSpaFishtank, MWBehaviour, fishes, leftLimit, rightLimit);

} // namespace Mirrowen::Locations
