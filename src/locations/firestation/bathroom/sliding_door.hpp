// The bathroom's sliding door: six panels, the two inner ones on each side slide apart at a tap and the door shows
// its open picture; a tap on either side of the open door slides it shut. It stays open or shut over a restart.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationBathroomSlideDoor : public MWInteractive {
public:
    // The sliding panels' shut places, in their parent's space: left 1, right 1, left 2, right 2.
    static constexpr Vec2 Shut[4] = {
        {2.923f, -0.229f}, {3.590014f, -0.229f}, {2.311998f, -0.229f}, {4.198992f, -0.229f}};

    Ref<Engine::SceneObject> leftDoor, leftDoor2, leftDoor3, rightDoor, rightDoor2, rightDoor3;
    Ref<Engine::SceneObject> doorStateLeft, doorStateRight;   // half open, shown a moment during a change
    Ref<Engine::SceneObject> doorStateLeft2, doorStateRight2; // open
    Ref<Engine::BoxCollider2D> theBigOne;                     // the shut door's tap area
    Ref<Engine::BoxCollider2D> leftCollider, rightCollider;   // the open door's
    Ref<Engine::AudioClip> sound, sound2;                     // opening, closing
    bool doorisopened = false;
    float delay = 1;
    float distance = 1, distance2 = 2;

    // Shows doorisopened at once.
    void QuickSet();
    bool IsSliding() const { return isAnim; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationBathroomSlideDoor);
    void SideTapped();
    Routine SlidingEffect(bool hasSound);
    bool Complete() const;
    void ShowPanels(bool shown, bool sliding, bool fixed);
    void SetSides(bool on);

    Ref<Core::MWAudioController> ac, ac2;
    bool isAnim = false;
    RoutineSlot tempCor;
};

} // namespace Mirrowen::Locations
