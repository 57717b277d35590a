/*
 * Drives the sponge's scrubbing and its grey from the events of the draggable it belongs to. Drags
 * run Scrub, which finds a washable surface, passes it the finger's place and darkens the sprite;
 * landing in a bucket socket runs YFadeIn, which brightens it over some frames. The grey is kept
 * in the sprite's own colour, and both read it from the red channel.
 */
#include "extensions/cleaning/sponge.hpp"

#include <algorithm>
#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/math/scalar.hpp"
#include "engine/time/clock.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/mechanisms/point_test.hpp"

namespace Mirrowen::Extensions {

void MWESponge::WhenStarted() {
    draggable = GetInParent<MWDraggableObject>(true);
    sr = GetInChildren<Engine::SpriteRenderer>(true);
    if (!draggable)
        return;
    draggable->OnPointerDrag.Add<&MWESponge::Scrub>(this);
    draggable->OnOverSocketRecieve.Add<&MWESponge::Received>(this);
}

void MWESponge::Scrub(Vec2 finger) {
    // The first surface under the sponge's middle, the sponge itself and what lies on a figure (its hands, its
    // face) passed over: the figure's own touch area stands for its surface.
    std::array<Ref<Engine::Collider2D>, 32> hits;
    const int n = CollidersAt(WorldPosition(), Core::PhysicsLayer::L_INTERACTIVE(), hits);
    oldPoly = nullptr;
    for (int i = 0; i < n && !oldPoly; ++i) {
        if (!hits[i] || hits[i]->GetTransform().IsChildOf(&draggable->GetTransform()))
            continue;
        Engine::SceneObject& hit = hits[i]->Owner();
        oldPoly = hit.Get<MWEPolygon>();
        if (!oldPoly) {
            polyParent = hit.GetInParent<MWEPolygonParent>(true);
            if (polyParent)
                oldPoly = polyParent->Poly();
        }
    }
    if (!oldPoly || !sr)
        return;
    float c = sr->GetColor().r;
    oldPoly->MoveWashParticle(finger);
    // Grey falls by a tenth per second of rubbing, so with one drag a frame a white sponge reaches
    // 0.6 after about four seconds.
    c = std::clamp(c - Engine::DeltaTime() / 10, 0.6f, 1.f);
    sr->SetColor({c, c, c, 1});
}

void MWESponge::Received(Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name.find("BucketInside") == std::string::npos)
        return;
    Engine::StopRoutine(*this, "YFadeIn");
    Engine::StartRoutine(*this, YFadeIn(), "YFadeIn");
}

Routine MWESponge::YFadeIn() {
    if (!sr)
        co_return;
    float t = 0;
    float g = sr->GetColor().r;
    while (t < 1) {
        // t is added to itself, so it about doubles at each step: with frames of 0.02 seconds it
        // goes 0.004, 0.012, 0.028 and passes 1 at the eighth.
        t += std::clamp(t + Engine::DeltaTime() / 5, 0.f, 1.f);
        g = std::max(g, 0.7f + 0.3f * t);
        const Engine::Color was = sr->GetColor();
        sr->SetColor({g, g, g, was.a});
        co_await NextFrame();
    }
    // t can end above 1 and push the grey past white, so the last step sets 1 exactly.
    sr->SetColor({1, 1, 1, sr->GetColor().a});
}

MW_REGISTER(MWESponge, MWBehaviour) {}

} // namespace Mirrowen::Extensions
