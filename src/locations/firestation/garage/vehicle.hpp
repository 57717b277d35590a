// The fire engine and the ambulance: one class, set up differently in the scene. A vehicle owns what a mission and
// the car wash need of it: the seats for dolls, the sockets whose contents can be thrown out, its flashing lights,
// its doors, the mud it brings back, and the line (the fire engine's hose, the ambulance's mask tube) that is
// stowed before it drives off.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
class TargetJoint2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationCarLights;
class MWCFireStationCarScaleDoors;
class MWCFireStationTruckHose;
class MWCHospitalMask;

class MWCFireStationFireAmbulanceTruck : public MWBehaviour {
public:
    Ref<Engine::SceneObject> line; // its children form the line; one of them pulls its end
    std::vector<Ref<MWSocket>> charSockets;
    std::vector<Ref<MWSocket>> discardSocket;
    Ref<Engine::SceneObject> lights; // carries the flashing lights, or a state machine that drives them
    std::vector<Ref<Engine::StateMachine>> doorsFsm;
    std::vector<Ref<Extensions::MWEClickObjectAnimation>> door1; // doors that a tap opens and shuts
    std::vector<Ref<MWCFireStationCarScaleDoors>> door2;         // roller shutters
    Ref<Engine::SceneObject> mud;                                // its children are the patches

    void CloseDoors();
    void SetLight(bool on);
    void ShowMud();
    void HideMud();
    bool HasMud() const;
    void ResetLine();
    void Unlock();
    void Lock() {}
    void Discard();

    // Whether a doll sits in one of the vehicle's seats.
    bool Seats(const MWSocket& socket) const;
    bool ClosingDoors() const { return closing.IsRunning(); }
    Ref<MWCFireStationTruckHose> Hose() const { return hose; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationFireAmbulanceTruck);
    Routine YCloseDoors();

    Ref<Engine::TargetJoint2D> targetJoint;
    Ref<MWCFireStationCarLights> _light;
    Ref<Engine::StateMachine> fsm;
    Ref<MWCFireStationTruckHose> hose;
    Ref<MWCHospitalMask> hose2;
    RoutineSlot closing;
};

} // namespace Mirrowen::Locations
