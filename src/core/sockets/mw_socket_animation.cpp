// The socket's work over time and its noise: the enter animation that carries a received object to its anchor, the
// spreading of seated items across a wide socket, and the receive sound.
#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/elapsed.hpp"

namespace Mirrowen::Core {

namespace {

// Does nothing for an object without physics or without a drag collider, so callers need not check
// for either.
void SetDragCollider(MWDraggableObject& d, bool enabled) {
    if (const Ref<MWPhysics> p = d.Physics())
        if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
            c->SetEnabled(enabled);
}

} // namespace

// Offset and rotation are local to the item's parent. An optional lift comes first, then the
// glide, then the steps that complete the receive. The tag is taken by value because the routine
// outlives the call that started it.
Engine::Routine MWSocket::YSocketEnterAnimation(Ref<MWDraggableObject> draggable, Vec2 offset, float rotation,
                                                bool playSound, MWSocketTag tagData) {
    // Either object can be destroyed while the routine waits, so gone() has to be tested after
    // each wait before a member or the item is touched.
    const Ref<MWSocket> self(this);
#define gone() (!self || !draggable)
    if (gone())
        co_return;
    // Off for the whole way in. The exits through gone() leave it off; only the end of the routine
    // turns it on here, so stopping the routine early must do so separately.
    SetDragCollider(*draggable, false);
    Vec3 from = draggable->LocalPosition3();
    // Each phase counts its first frame whole, in ticks, and is over on the frame its time is up: ten frames at the
    // usual speed. A speed of none or less places the thing at once.
    const float length = MoveToAnimationSpeed > 0 ? 1 / MoveToAnimationSpeed : 0;
    Engine::Elapsed moving;
    if (UpAnimation) {
        // The lift already covers the whole way in x, so the glide after it only drops. From (3,
        // 1) to an offset of (0, 0) with UpDistance 2, the item goes to (0, 3) and then straight
        // down.
        const Vec3 to{offset.x, from.y + UpDistance, from.z};
        for (bool over = false; !over && !self->SortRunning();) {
            over = moving.Reached(length);
            const float t = moving.Of(length);
            draggable->SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            co_await Engine::NextFrame();
            if (gone())
                co_return;
        }
        UpdateSorting();
    }
    // Read again because the lift may have moved the item, or been cut short by a spread.
    from = draggable->LocalPosition3();
    const Vec3 to{offset.x, offset.y, from.z};
    if (!animateRotation)
        draggable->SetLocalRotation(rotation);
    const float startAngle = draggable->LocalRotation();
    moving.Restart();
    for (bool over = false; !over;) {
        if (gone())
            co_return;
        // The spread writes positions too, so the glide gives way to it. The receive is still
        // completed below.
        if (SortRunning())
            break;
        over = moving.Reached(length);
        const float t = moving.Of(length);
        draggable->GetTransform().SetLocalPosition(from + (to - from) * t);
        if (animateRotation) {
            // Takes the shorter way round: from 350 to 10 the difference of -340 wraps to 20, and
            // from 10 to 350 the 340 becomes -20.
            float d = rotation - startAngle;
            d -= std::floor(d / 360) * 360;
            if (d > 180)
                d -= 360;
            draggable->SetLocalRotation(startAngle + t * d);
        } else {
            draggable->SetLocalRotation(rotation);
        }
        if (animateScale)
            draggable->SetScale({1 - t, 1 - t});
        // No wait after the last step, so the item is completed in the same frame in which it
        // arrives.
        if (!over)
            co_await Engine::NextFrame();
    }
    if (gone())
        co_return;
    // The collider comes back before the item and the handlers hear of the receive, so they find
    // it touchable.
    SetDragCollider(*draggable, true);
    UpdateSorting();
    if (playSound)
        PlayReceiveSound(*draggable, &tagData);
    draggable->ReceivedBySocket(self, &tagData, playSound);
    if (OnReceivedObject.HasHandlers())
        OnReceivedObject.Raise(Ref<MWBehaviour>(this), draggable);
#undef gone
}

void MWSocket::SortCharacters() {
    if (maxAcceptedItems >= 0 || objectsSplits == 1)
        return;
    // A restart takes a fresh copy of the list, so items received since the last spread are
    // included.
    sortCorutine.Restart(this, YSortItems());
}

// Gives an index, or -1 for an empty list. On a tie the lower index wins: 2 among {1, 3, 5} gives
// 0.
int MWSocket::GetClosest(const std::vector<float>& positions, float pos) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i)
        if (best < 0 || std::abs(positions[static_cast<std::size_t>(i)] - pos) <
                            std::abs(positions[static_cast<std::size_t>(best)] - pos))
            best = i;
    return best;
}

// In each frame every item picks the nearest place that no other item is closer to, and moves
// towards it.
Engine::Routine MWSocket::YSortItems() {
    if (socketDraggablesList.empty())
        co_return;
    // A copy, since the socket's list can change between frames.
    const std::vector<Ref<MWDraggableObject>> items = socketDraggablesList;
    const Ref<Engine::Collider2D> c = Collider();
    const Engine::Bounds b = c ? c->GetBounds() : Engine::Bounds{};
    const float minX = b.center.x - b.Size().x / 2;
    const float width = b.Size().x;
    // One place per split, whatever the width: counting them back from the width drops one to rounding.
    const int n = std::max(objectsSplits, 1);
    const float w = width / static_cast<float>(n);
    const float d = w * static_cast<float>(n);
    const float margin = (width - d) / 2;
    // World x of the middle of each place: minX 0, width 6 and three places give 1, 3 and 5.
    std::vector<float> centres;
    for (int s = 0; s < n; ++s)
        centres.push_back(minX + margin + w / 2 + d * (static_cast<float>(s) / static_cast<float>(n)));
    std::vector<float> goals(items.size()), free;
    float progress = 0;
    for (;;) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i])
                continue;
            free = centres;
            float goal = 0;
            while (!free.empty()) {
                const int k = GetClosest(free, items[i]->WorldPositionX());
                const float centre = free[static_cast<std::size_t>(k)];
                const float mine = std::abs(items[i]->WorldPositionX() - centre);
                // With places 1, 3 and 5 and items at 2.9 and 3.2, the first keeps 3; the second
                // finds it taken and goes to 5. Equal distances do not count as taken.
                const bool taken = std::any_of(items.begin(), items.end(), [&](const Ref<MWDraggableObject>& o) {
                    return o && o != items[i] && std::abs(o->WorldPositionX() - centre) < mine;
                });
                // Set before the test, so an item that finds every place taken heads for the last
                // one tried, its farthest.
                goal = centre;
                if (!taken)
                    break;
                free.erase(free.begin() + k);
            }
            goals[i] = goal;
        }
        progress += Engine::DeltaTime() * 2.2f;
        // A share of the distance still left, not of the whole way, so the pull grows until 1 puts
        // the item exactly on its goal. The spread lasts about 0.45 seconds.
        const float t = std::clamp(progress, 0.f, 1.f);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Items removed during the spread are no longer moved, though they still count when
            // places are chosen.
            if (!items[i] || !Contains(*items[i]))
                continue;
            MWDraggableObject& it = *items[i];
            it.SetWorldPositionX(it.WorldPositionX() + (goals[i] - it.WorldPositionX()) * t);
            if (GoToAnchorY)
                it.SetWorldPositionY(it.WorldPositionY() + (WorldPositionY() - it.WorldPositionY()) * t);
        }
        co_await Engine::NextFrame();
        if (progress >= 1)
            co_return;
    }
}

// The socket's own clip wins, then the tag's, then the object's drop sound. The tag's clip plays
// at the object's drop volume; the drop sound keeps the socket's volume but takes the object's
// pitch.
void MWSocket::PlayReceiveSound(MWDraggableObject& draggable, const MWSocketTag* tag) {
    Ref<Engine::AudioClip> clip = recieveClip;
    float volume = recieveVolume, pitch = 1;
    if (!clip && tag && tag->enterClip) {
        clip = tag->enterClip;
        volume = draggable.dropSoundVolume;
    }
    MWSoundManager* sound = MWSoundManager::Instance.Get();
    if (!clip && sound)
        if (const DropData* drop = sound->GetDropData(draggable.dropSound)) {
            clip = drop->clip;
            pitch = draggable.dropPitch;
        }
    if (!clip || !sound)
        return;
    audioController = sound->Get(clip, volume, 0, false, true, &GetTransform(), 1);
    if (!audioController)
        return;
    audioController->SetVolume(volume);
    audioController->SetPitch(pitch);
    // At the listener's depth, z adds nothing to the distance between them.
    if (const Ref<Engine::AudioListener> listener = sound->Listener())
        audioController->SetWorldPositionZ(listener->GetTransform().Position().z);
    audioController->GetTransform().SetAsLastSibling();
    audioController->Play();
}

} // namespace Mirrowen::Core
