// The museum cave's fire plank: two fire sticks laid in its place lock there, and a second later its fire catches.
// The burning plank is carried to the campfire, which takes the fire over and sends the plank back empty. Held with
// fewer than two sticks, a campfire does not take it.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFire;

class MWEMuseumMakeFire : public MWBehaviour {
public:
    static constexpr float catchDelay = 1; // seconds from the last stick to the flames

    Ref<MWSocket> sock;  // the sticks' place; its first two children are the two stick anchors
    int nrOfObjects = 2; // sticks that make the fire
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

private:
    MW_REFLECTED(MWEMuseumMakeFire);
    void HandleReceived();
    void HandleRemoved();
    bool FireIsOn(Ref<MWSocket> socket);
    Routine YStartFire();
    Routine YAfterLoad();

    Ref<MWDraggableObject> draggable;
    Ref<MWAudioController> ac, ac2;
};

} // namespace Mirrowen::Extensions
