// The restaurant's fish tank. Each fish keeps choosing among drifting, swimming and darting, turns back at the
// tank's side walls and flaps through its pictures while it moves; a knock on the glass sends the fish near the
// finger darting away from it. The fish swim only while the camera is in the tank's room.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetSpriteAnimation;

class MWCStreetFishInTank : public MWBehaviour {
public:
    Ref<Engine::BoxCollider2D> border; // the swimming area: only its left and right edges count
    float speed = 0.1f;
    bool panic = false;

    // The pictures face towards negative x: the fish heads against its right axis.
    Vec2 Heading() const;
    float NoseX() const;
    void Flip();
    void StartFish();
    void StopFish();
    void Scare() { panic = true; }
    bool Swimming() const { return loop.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetFishInTank);
    Routine DoStuff();
    Routine Idle();
    Routine Swim();
    Routine SwimFast();
    bool NoseInside(float noseX) const;
    void Step(float distance);
    void PlayAnim(bool on);

    Ref<Engine::BoxCollider2D> bounds;
    Ref<MWCStreetSpriteAnimation> anim;
    RoutineSlot loop, move;
};

class MWCStreetFishManager : public MWBehaviour {
public:
    Core::RoomInformations activeRoom;
    std::vector<Ref<MWCStreetFishInTank>> fishes;
    Ref<Engine::AudioClip> tapGlass;
    std::vector<Ref<Engine::AudioClip>> sounds;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetFishManager);
    void HandleOnRoomChanged(const Core::RoomInformations& room);
    void HandleClick(Vec2 position);

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
