#include "locations/museum/space_room/projector.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

// The shortest a frame stands: a film set to no time at all still shows each frame for a moment.
constexpr float ShortestFrame = 0.02f;

void Show(const Ref<Engine::Transform>& t, bool shown) {
    if (t)
        t->Owner().SetActive(shown);
}

} // namespace

// A film that ran when the room was saved runs on from the frame it was at.
void MWCMuseumProjector::WhenStarted() {
    if (curr < 0 || curr >= Frames())
        curr = 0;
    if (isPlaying) {
        Show(defaultTransform, false);
        film.Restart(this, Film());
    }
}

int MWCMuseumProjector::Frames() const {
    return animationTransform ? animationTransform->ChildCount() : 0;
}

void MWCMuseumProjector::ShowFrame(int index, bool shown) {
    if (index >= 0 && index < Frames())
        animationTransform->Child(index)->Owner().SetActive(shown);
}

void MWCMuseumProjector::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlaying) {
        film.Stop();
        isPlaying = false;
        for (int i = 0; i < Frames(); ++i)
            ShowFrame(i, false);
        curr = 0;
        Show(defaultTransform, true);
        return;
    }
    isPlaying = true;
    Show(defaultTransform, false);
    film.Restart(this, Film());
}

// Without a loop the film ends on no frame at all, and stays on until the next tap.
Routine MWCMuseumProjector::Film() {
    if (Frames() == 0)
        co_return;
    ShowFrame(curr, true);
    co_await Seconds(std::max(animSpeed, ShortestFrame));
    while (isPlaying) {
        ShowFrame(curr, false);
        int next = curr + 1;
        if (next >= Frames()) {
            if (!loop)
                co_return;
            next = 0;
        }
        ShowFrame(next, true);
        curr = next;
        co_await Seconds(std::max(animSpeed, ShortestFrame));
    }
}

MW_COMPONENT(MWCMuseumProjector, MWInteractive, animationTransform, defaultTransform, animSpeed, loop, isPlaying, curr);

} // namespace Mirrowen::Locations
