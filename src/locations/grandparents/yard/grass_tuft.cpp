/*
 * The tuft owns the cut flag, the delay and the regrowth, while the socket keeps its own copy of
 * the flag to decide whether a cut may pass. A cut goes from the socket to the tuft, which
 * flattens itself and waits before growing. When Grow ends it raises CanBeCut, and the socket
 * copies the flag again.
 */
#include "locations/grandparents/yard/grass_tuft.hpp"

#include <algorithm>

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsGrassSprite::WhenStarted() {
    // A tuft stored while short would wait for a regrowth that no longer runs: it grows back now.
    if (!canBeCut)
        StartGrowing();
}

bool MWCGrandparentsGrassSprite::CutGrass() {
    if (!canBeCut)
        return false;
    // Cleared at once and set again only when Grow ends, so a cut during the delay or the regrowth
    // is refused and cannot prolong either.
    canBeCut = false;
    if (growThis)
        growThis->SetLocalScale({1, Flat, 1});
    if (trimmed)
        trimmed->SetEnabled(true);
    delay = After(*this, delayToGrow, &MWCGrandparentsGrassSprite::StartGrowing);
    return canBeCut;
}

void MWCGrandparentsGrassSprite::StartGrowing() {
    growing.Restart(this, Grow());
}

Routine MWCGrandparentsGrassSprite::Grow() {
    if (trimmed)
        trimmed->SetEnabled(false);
    const float end = Engine::Time() + GrowTime;
    while (Engine::Time() < end) {
        // The fraction grown so far: with 2 of the 5 seconds left it is 0.6, which gives a height
        // of 0.01 + 0.99 * 0.6 = 0.604.
        const float f = std::clamp(1 - (end - Engine::Time()) / GrowTime, 0.f, 1.f);
        if (growThis)
            growThis->SetLocalScale({1, Flat + (1 - Flat) * f, 1});
        co_await NextFrame();
    }
    // The last frame inside the loop falls a little short of full height, so the exact scale is
    // set here.
    if (growThis)
        growThis->SetLocalScale({1, 1, 1});
    // The flag has to be true before the event goes out, because GrownBack reads it from the tuft
    // and would otherwise keep the socket closed.
    canBeCut = true;
    CanBeCut.Raise(Ref<MWBehaviour>(this));
}

void MWCGrandparentsGrassSocket::WhenStarted() {
    if (!grassSprite.IsAssigned())
        return;
    if (Ref<Engine::Transform> target = grassSprite.GetTarget<Engine::Transform>())
        grass = target->Owner().Get<MWCGrandparentsGrassSprite>();
    if (!grass)
        return;
    grass->CanBeCut.Add<&MWCGrandparentsGrassSocket::GrownBack>(this);
    // The socket follows its tuft: one stored while short refuses until the tuft has grown back.
    canBeCut = grass->canBeCut;
}

void MWCGrandparentsGrassSocket::GrownBack(Ref<MWBehaviour> tuft) {
    if (Ref<MWCGrandparentsGrassSprite> t = tuft.As<MWCGrandparentsGrassSprite>())
        canBeCut = t->canBeCut;
}

void MWCGrandparentsGrassSocket::CutGrass() {
    // The tuft's false answer closes the socket, and GrownBack opens it again.
    if (grass && canBeCut)
        canBeCut = grass->CutGrass();
}

MW_REGISTER(MWCGrandparentsGrassSprite, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsGrassSprite, trimmed, growThis, delayToGrow, canBeCut);
    type.Operation<&MWCGrandparentsGrassSprite::StartGrowing>("StartGrowing");
}
MW_REGISTER(MWCGrandparentsGrassSocket, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsGrassSocket, grassSprite, canBeCut);
    type.Operation<&MWCGrandparentsGrassSocket::CutGrass>("CutGrass");
}

} // namespace Mirrowen::Locations
