/*
 * Two independent components. The seat runs on timers: a one-shot call plays the first noise and
 * then starts the repeating one, and Quiet ends both. The brush runs on the socket's hold and exit
 * events, with a flag that turns the repeated hold into a single start of the sound.
 */
#include "locations/preschool/washroom/toilet.hpp"

#include <algorithm>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// --- The seat.

void MWCPreschoolSitOnToilet::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPreschoolSitOnToilet::OnSocketRecieved>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolSitOnToilet::Quiet>(this);
}

void MWCPreschoolSitOnToilet::OnSocketRecieved() {
    // Clears the timers of an earlier sitting, which would otherwise play alongside the new ones.
    Quiet();
    // Drawn once per sitting, so the noises keep an even beat until the child is taken off; the
    // next sitting gets a new one.
    const float pause = Engine::GameRandom().Range(MinPause, MaxPause);
    first = After(*this, FirstAfter, [this, pause] {
        PlayAudio();
        rhythm = Every(*this, pause, [this] { PlayAudio(); });
    });
}

void MWCPreschoolSitOnToilet::PlayAudio() {
    if (sounds.empty())
        return;
    const Ref<Engine::AudioClip> clip = sounds[Engine::GameRandom().Range(0, static_cast<int>(sounds.size()))];
    // Cutting off the last noise keeps a clip longer than the pause from overlapping the next.
    if (ac)
        ac->Stop();
    ac = PlayOnce(*this, clip, {.at = this});
}

void MWCPreschoolSitOnToilet::Quiet() {
    // Either timer may be the pending one: first before the opening noise, rhythm after it. Both
    // are cancelled so that no noise follows the silence.
    first.Cancel();
    rhythm.Cancel();
    if (ac)
        ac->Stop();
}

// --- The brush in the bowl.

void MWCPreschoolToiletBrush::WhenStarted() {
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
    Listen();
}

void MWCPreschoolToiletBrush::Listen() {
    // Listen runs both at start and after loading; removing first leaves each handler subscribed
    // once, however often it is called.
    sock->OnDraggableHoldOverMe.Remove<&MWCPreschoolToiletBrush::Sock_OnDraggableHoldOverMe>(this);
    sock->OnDraggableExitOverMe.Remove<&MWCPreschoolToiletBrush::Sock_OnDraggableExitOverMe>(this);
    sock->OnDraggableHoldOverMe.Add<&MWCPreschoolToiletBrush::Sock_OnDraggableHoldOverMe>(this);
    sock->OnDraggableExitOverMe.Add<&MWCPreschoolToiletBrush::Sock_OnDraggableExitOverMe>(this);
}

void MWCPreschoolToiletBrush::WhenSaving() {
    sock->OnDraggableHoldOverMe.Remove<&MWCPreschoolToiletBrush::Sock_OnDraggableHoldOverMe>(this);
    sock->OnDraggableExitOverMe.Remove<&MWCPreschoolToiletBrush::Sock_OnDraggableExitOverMe>(this);
}

namespace {

bool IsBrush(const MWDraggableObject& d) {
    std::string name(d.Owner().Name());
    // The name is lowered before the search, so BrushName itself must stay in lower case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find(MWCPreschoolToiletBrush::BrushName) != std::string::npos;
}

} // namespace

void MWCPreschoolToiletBrush::Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> brush, Vec2) {
    if (!IsBrush(*brush))
        return;
    brush->GetTransform().SetParent(sock->GetTransform().Parent(), true);
    // A bowl at order 10 puts the brush at 7, behind it.
    brush->UpdateSorting(sock->SortingOrder() - BelowBowl, Core::SpriteLayer::S_INTERACTIVE);
    const Vec3 at = brush->GetTransform().Position();
    // x is pinned to the socket and only y follows the finger: with limits 1 and 2, a brush held
    // at 2.6 is set at 2. minY must not exceed maxY, or std::clamp is undefined.
    brush->GetTransform().SetPosition({sock->GetTransform().Position().x, std::clamp(at.y, minY, maxY), at.z});
    isOver = true;
    // Hold events repeat while the brush stays over the bowl; the flag lets only the first start
    // the sound, and the exit clears it for the next visit.
    if (!alreadyCalled) {
        alreadyCalled = true;
        if (ac)
            ac->Play();
    }
}

void MWCPreschoolToiletBrush::Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> brush, Vec2) {
    if (!IsBrush(*brush))
        return;
    if (ac)
        ac->Stop();
    brush->GetTransform().SetParent(nullptr, true);
    brush->UpdateSorting(Lifted, Core::SpriteLayer::S_DRAGGABLE);
    isOver = false;
    alreadyCalled = false;
}

MW_COMPONENT(MWCPreschoolSitOnToilet, MWInteractive, sounds);
MW_COMPONENT(MWCPreschoolToiletBrush, MWBehaviour, loopSound, minY, maxY);

} // namespace Mirrowen::Locations
