#include "locations/street/restaurant/gong.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/elapsed.hpp"
#include "engine/tween/tween.hpp"
#include "locations/street/names.hpp"

namespace Mirrowen::Locations {

float MWCStreetGong::ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d < 0)
        d += 360;
    return d > 180 ? d - 360 : d;
}

void MWCStreetGong::WhenStarted() {
    socket->OnDraggableEnterOverMe.Add<&MWCStreetGong::DraggableEnter>(this);
    socket->OnDraggableDropOverMe.Add<&MWCStreetGong::DraggableDrop>(this);
    socket->OnDraggableDragOverMe.Add<&MWCStreetGong::DraggableDrag>(this);
}

void MWCStreetGong::DraggableEnter(Ref<MWDraggableObject> item, Vec2 position) {
    if (draggable || !NameHas(*item, "mallet"))
        return;
    draggable = item;
    fingerAtStart = position;
    striking.Restart(this, PlayAnimation(item));
}

void MWCStreetGong::DraggableDrag(Ref<MWDraggableObject> item, Vec2 position) {
    if (item != draggable)
        return;
    // A carried thing rides well above the finger, so the finger is measured from where it was when the mallet came
    // over the gong, not from the gong itself: a finger that moves well away takes the mallet back.
    if (std::hypot(position.x - fingerAtStart.x, position.y - fingerAtStart.y) > 1.5f)
        StopStuff();
}

void MWCStreetGong::DraggableDrop(Ref<MWDraggableObject> item, Vec2) {
    if (item == draggable)
        StopStuff();
}

void MWCStreetGong::SetHeight(float y) {
    if (!draggable)
        return;
    Engine::Transform& t = draggable->GetTransform();
    const Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x, y, s.z});
}

void MWCStreetGong::StopStuff() {
    striking.Stop();
    if (draggable) {
        draggable->SetLocalRotation(oRotation);
        SetHeight(oScale);
        draggable->lockPosition = false;
    }
    draggable = nullptr;
}

Routine MWCStreetGong::PlayAnimation(Ref<MWDraggableObject> mallet) {
    oScale = mallet->GetTransform().LocalScale().y;
    oRotation = mallet->LocalRotation();
    mallet->lockPosition = true;
    const float turn = ShortestTurn(oRotation, initialRotation);
    // Each phase counts its first frame whole, in ticks, so none ends a frame off its time: the approach stands in
    // place on the frame its half second is up, and a squeeze or a spring back runs until its quarter is exceeded.
    constexpr float approach = 0.5f, stroke = 0.25f;
    const Engine::Elapsed coming;
    for (float t = 0; t < 1;) {
        t = coming.Of(approach);
        const Vec2 p = mallet->WorldPosition();
        mallet->SetWorldPosition({p.x + (malletPosition.x - p.x) * t, p.y + (malletPosition.y - p.y) * t});
        mallet->SetLocalRotation(oRotation + t * turn);
        if (t < 1)
            co_await NextFrame();
    }
    const auto squeeze = [this](const Engine::Elapsed& elapsed, float from, float to) {
        SetHeight(from + elapsed.Of(stroke) * (to - from));
        return elapsed.Exceeded(stroke);
    };
    for (int strokes = 0; strokes < 2; ++strokes) {
        co_await Seconds(0.5f);
        for (const Engine::Elapsed down; !squeeze(down, oScale, hitScale);)
            co_await NextFrame();
        co_await NextFrame();
        PlayOnce(*this, gongSound, {.at = this});
        Engine::Tween::ShakeScale(Owner(), {0.2f, 0, 0}, 0.5f);
        for (const Engine::Elapsed up; !squeeze(up, hitScale, oScale);)
            co_await NextFrame();
        co_await NextFrame();
    }
    mallet->lockPosition = false;
    mallet->SetLocalRotation(oRotation);
    SetHeight(oScale);
    draggable = nullptr;
}

MW_COMPONENT(MWCStreetGong, MWBehaviour, malletPosition, initialRotation, hitScale, gongSound);

} // namespace Mirrowen::Locations
