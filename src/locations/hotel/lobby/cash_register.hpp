// The reception's cash register: after a few taps its drawer slides open, and the next tap shuts it and hands out a
// bill, which must be taken before the register answers again.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelRegister : public MWInteractive {
public:
    Ref<Core::MWClickSpawner> spawner; // hands out the bill
    Ref<Engine::AudioClip> openSound, closeSound, billSpawn;
    int nrOfClicks = 0;            // taps before the drawer opens, past the first
    Ref<Engine::SceneObject> door; // the drawer
    bool spawnCustomAngle = false;
    float customAngle = 0;
    float x1 = 17.279f, x2 = 17.091f; // the drawer's local x, shut and open
    bool isOpen = false;
    bool firstStart = false;
    int clickSum = 0;

    bool CanChange() const { return canChange; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHotelRegister);
    void Socket_OnRemovedObject() { canChange = true; }
    void YMove(bool open, bool cchange);
    Routine Slide(bool open, bool cchange);
    bool SocketEmpty() const;
    void HandOutBill();

    bool canChange = true;
    Ref<MWSocket> socket;
    RoutineSlot slide;
};

} // namespace Mirrowen::Locations
