// The museum cave's fire plank: two fire sticks laid in its place lock there, and a second later its fire catches.
// The burning plank is carried to the campfire, which takes the fire over and sends the plank back empty. Held with
// fewer than two sticks, a campfire does not take it.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEFire;

class MWEMuseumMakeFire : public MWBehaviour {
public:
    static constexpr float catchDelay = 1; // seconds from the last stick to the flames

    Ref<Core::MWSocket> sock; // the sticks' place; its first two children are the two stick anchors
    int nrOfObjects = 2;      // sticks that make the fire
    bool isOn = false;
    bool hasBeenDestroyed = false; // a campfire has taken its fire
    Ref<Engine::AudioClip> startingFireSound, intoSocketSound;
    Core::SensitiveType socketTag;
    Ref<MWEFire> fire;

    // Sends its sticks back to where they were found and, when its fire is still its own, puts it out: how it lies
    // after giving the fire away.
    void Empty();
    // Sticks on the two anchors now.
    int Sticks() const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEMuseumMakeFire);
    void HandleReceived(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> stick);
    void HandleRemoved(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> stick);
    bool FireIsOn(Ref<Core::MWSocket> socket);
    Engine::Routine YStartFire();
    Engine::Routine YAfterLoad();

    Ref<Core::MWDraggableObject> draggable;
    Ref<Core::MWAudioController> ac, ac2;
};

} // namespace Mirrowen::Extensions
