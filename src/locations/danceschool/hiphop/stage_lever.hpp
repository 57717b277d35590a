// A stage of the hip-hop room on its lever. A tap on the lever brings the stage down into its place (a dancer can
// then stand on it, and on some stages a disc goes beside it) or sends it back up out of sight, letting go of whoever
// stood there. The lever takes no tap while the stage moves. A bonus stage carries a platform beside its lever,
// which an advert brings in with a show of its own.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolMoveStageAd;

class MWCDanceSchoolMoveStage : public MWBehaviour {
public:
    Ref<Engine::SceneObject> stage;             // moves in its local y
    Ref<Engine::SceneObject> leverOn, leverOff; // exactly one is shown
    Ref<MWSocket> charSocket;                   // takes a dancer only while the stage stands in place
    Ref<Engine::SceneObject> cdSocket;          // moves with the stage; a socket below it takes a disc
    float yValue = 6.7f;                        // local y of the stage when away; in place is 0
    Ref<Engine::AudioClip> onSound, offSound;
    bool isOn = false; // in place, or on its way there

    Ref<MWCDanceSchoolMoveStageAd> ad; // the bonus platform on the same object, if any
    Ref<MWAudioController> audContrOn, audContrOff;

    // The end of a stage move: the lever takes taps again, and the stage its dancer when in place.
    void ActivateBoxcol();
    void HandleAfterLoad();

    void ShowLever(bool on);
    void SetCharSocketCollider(bool on);
    // The socket below cdSocket, if any.
    Ref<MWSocket> CdSocket() const;
    // The stage and its disc place at local (0, y, 0) at once.
    void PlaceStage(float y);
    void StopStageTweens();
    // The lever's own tap area is on.
    void ReleaseLever() { deaf.Release(); }
    bool LeverTappable() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleAfterLoad(); }

private:
    MW_REFLECTED(MWCDanceSchoolMoveStage);
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    Held deaf;
};

} // namespace Mirrowen::Locations
