// The jousting toy: two horses, a rider (a doll) on each. A tap on the lists sends the horses charging at each other;
// they clash in a burst of sparkles, one of the two winner's signs shows and fades over five seconds, and the horses
// ride back to where they set off. The riders cannot be taken and are not parked on the shelf while they ride.
// Positions are world units; times seconds of game time.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEJoust : public MWBehaviour {
public:
    static constexpr float ChargeTime = 0.5f, RideBackTime = 3, SignFadeTime = 5;

    Ref<Engine::AudioClip> horseWhining, horseRun, horseImpact;
    Ref<Engine::Transform> leftHorse, rightHorse;
    Ref<Engine::Transform> leftImpactPlace, rightImpactPlace;
    Ref<Core::MWSocket> leftHorseSocket, rightHorseSocket;
    Ref<Core::MWClickableObject> joust; // the tap that starts a duel
    Vec3 endLeftGlobal, endRightGlobal; // the horses' rest places, taken again at every duel
    Ref<Engine::SpriteRenderer> leftWinner, rightWinner;

    // A duel runs; a tap starts one only with a rider on each horse.
    bool Dueling() const { return duel.IsRunning(); }
    void DuelHandler();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEJoust);
    void LeftReceive(Ref<Core::MWDraggableObject> item);
    void LeftRemove(Ref<Core::MWDraggableObject> item);
    void RightReceive(Ref<Core::MWDraggableObject> item);
    void RightRemove(Ref<Core::MWDraggableObject> item);
    Ref<MWECharacterController> Rider(const Ref<Engine::Transform>& horse) const;
    void SetRidersTouchable(bool touchable);
    void SetRidersInMenu(bool inMenu);
    void SetTapTarget(bool on);
    void HideSigns();
    Engine::Routine Duel();
    Engine::Routine FadeSign(Ref<Engine::SpriteRenderer> sign);

    Engine::RoutineHandle duel;
};

} // namespace Mirrowen::Extensions
