/*
 * Steps an animal's face to the next sprite on a press and plays a short swell and shrink,
 * ignoring further presses until that ends.
 */
#include "locations/farm/barn/animal_face.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseAnimalFace::WhenStarted() {
    face = GetInChildren<Engine::SpriteRenderer>(true);
    if (face)
        face->GetTransform().SetLocalScale({1, 1, 1});
}

void MWCFarmHouseAnimalFace::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (bounce.IsRunning())
        return;
    // Wraps after the last face: with three faces curr goes 0, 1, 2, 0. The size is cast to int
    // before 1 is taken off, so an empty list gives -1 and curr becomes 0, where an unsigned size
    // would wrap round.
    curr = curr + 1 > static_cast<int>(faces.size()) - 1 ? 0 : curr + 1;
    bounce.Restart(this, FaceAnimation());
}

// Deaf while it bounces.
Routine MWCFarmHouseAnimalFace::FaceAnimation() {
    if (const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        deaf = Hold(*box);
    // With an empty list curr is out of range even at 0, and the sprite stays as it was.
    if (face && curr >= 0 && curr < static_cast<int>(faces.size()))
        face->SetSprite(faces[static_cast<std::size_t>(curr)]);
    if (face) {
        Engine::Transform& t = face->GetTransform();
        const Vec3 from = t.LocalScale(), big{1.05f, 1.05f, 1.05f}, normal{1, 1, 1};
        co_await Over(Half, [&](float k) { t.SetLocalScale(from + (big - from) * k); });
        co_await Over(Half, [&](float k) { t.SetLocalScale(big + (normal - big) * k); });
    }
    deaf.Release();
}

MW_COMPONENT(MWCFarmHouseAnimalFace, MWInteractive, faces, curr);

} // namespace Mirrowen::Locations
