/*
 * Runs the count-down as one routine in the counting slot, with curr as the frame it has reached.
 * StartAnimation sets it going, and the three stopping methods end it and put curr back to 0,
 * differing only in the frame they leave shown. When the routine runs to its end, Launched resets
 * the launch button and puts the count-down away.
 */
#include "locations/museum/space_pod/count_down.hpp"

#include <algorithm>

#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/museum/space_pod/launch_button.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations {

namespace {

// The least wait for a frame: an animSpeed of 0 or below still gives 0.02 seconds.
constexpr float ShortestFrame = 0.02f;

} // namespace

int MWCMuseumCountDown::Frames() const {
    return animations ? animations->ChildCount() : 0;
}

// An index out of range is ignored, so callers need not check for an empty list, where Frames() -
// 1 is -1.
void MWCMuseumCountDown::ShowFrame(int index, bool shown) {
    if (index >= 0 && index < Frames())
        animations->Child(index)->Owner().SetActive(shown);
}

void MWCMuseumCountDown::HideFrames() {
    for (int i = 0; i < Frames(); ++i)
        ShowFrame(i, false);
}

void MWCMuseumCountDown::StartAnimation() {
    counting.Restart(this, CountDown());
}

void MWCMuseumCountDown::StopAnimation() {
    counting.Stop();
    HideFrames();
    // Must run before curr is cleared, or the first frame would show instead of the one reached.
    ShowFrame(curr, true);
    curr = 0;
}

void MWCMuseumCountDown::SetToFirstState() {
    counting.Stop();
    HideFrames();
    ShowFrame(0, true);
    curr = 0;
}

void MWCMuseumCountDown::SetToEndState() {
    counting.Stop();
    HideFrames();
    ShowFrame(Frames() - 1, true);
    curr = 0;
}

// A count-down stopped half way leaves its number shown under the hidden count-down: the next one starts clean.
Routine MWCMuseumCountDown::CountDown() {
    curr = 0;
    HideFrames();
    ShowFrame(0, true);
    if (!sounds.empty())
        PlayOnce(*this, sounds[0], {.at = this});
    co_await Seconds(std::max(animSpeed, ShortestFrame));
    // With five frames this shows 1 to 4, as frame 0 has already stood its time.
    while (curr + 1 < Frames()) {
        ShowFrame(curr, false);
        ++curr;
        // There may be fewer sounds than frames; the frames beyond them come up silently.
        if (curr < static_cast<int>(sounds.size()))
            PlayOnce(*this, sounds[curr], {.at = this});
        ShowFrame(curr, true);
        // The last frame but one is the final number: with five frames, index 3. With fewer than
        // three frames this is never met, since the loop starts at 1.
        if (curr == Frames() - 2) {
            MovePlanetsOn();
            const Engine::Component* parent = GetTransform().Parent();
            PlayOnce(*this, moveForwardsound, {.at = parent ? parent : this});
        }
        co_await Seconds(std::max(animSpeed, ShortestFrame));
    }
    Launched();
}

// The first list of that name, switched on or not, shows its next page, and the stars burst. Without the list
// there is no burst.
void MWCMuseumCountDown::MovePlanetsOn() {
    for (const Ref<Menus::MWEScrollableObjectList>& list :
         Core::MWUtilities::FindAllComponentsOfType<Menus::MWEScrollableObjectList>())
        if (list && list->Owner().Name() == PlanetsList) {
            list->ShowNext(Ref<MWBehaviour>(this), Vec2{0, 0});
            if (particle.Target())
                if (Ref<Engine::ParticleSystem> burst = particle.Target()->GetInChildren<Engine::ParticleSystem>(true))
                    burst->Play(true);
            return;
        }
}

// The button's pictures flip back to unlit, and the button switches everything off.
void MWCMuseumCountDown::Launched() {
    Ref<MWCMuseumLaunchButton> button;
    if (Ref<Engine::SceneObject> picture = rButton.Target()) {
        for (const Ref<Engine::SpriteRenderer>& r : picture->GetAllInChildren<Engine::SpriteRenderer>(true))
            r->SetEnabled(!r->Enabled());
        button = picture->GetInParent<MWCMuseumLaunchButton>(true);
    }
    // Cleared directly, so that the next tap on the button counts as switching on.
    if (button)
        button->isOn = false;
    ShowFrame(curr, false);
    if (button)
        button->StopEverything();
    curr = 0;
    Owner().SetActive(false);
}

MW_COMPONENT(MWCMuseumCountDown, MWBehaviour, animations, sounds, moveForwardsound, animSpeed, rButton, particle);

} // namespace Mirrowen::Locations
