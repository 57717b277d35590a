// The props trolley that carries things between the props room and the auditorium: whatever is loaded on it hangs
// under it and rides along. A tap sends it to its room's door, where it changes over into the other room (the camera
// follows) and rolls on to that room's parking place; a tap during the ride stops it where it is. Before every save
// it stops and parks in the room it hangs in.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/ref_counter.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolTrolley : public MWBehaviour {
public:
    static constexpr float Border = 300; // world x: the props room lies beyond, the auditorium up to it
    static constexpr float SecondsPerUnit = 0.5f;
    static constexpr float PropsAngle = 0;    // the handle's angle at rest in the props room
    static constexpr float AuditAngle = -125; // and in the auditorium
    static constexpr int RidingOrder = 32767;
    // Where the camera stands in the room the trolley drives into: the auditorium is two screens wide, with its
    // doorway at its right end, the props room one screen.
    static constexpr float AuditEntrySide = 1;
    static constexpr float PropsEntrySide = 1;

    Vec2 propsLimits; // in the props room: x its parking place, y its door
    Core::RoomInformations propsroom;
    Vec2 auditLimits; // in the auditorium: x its door, y its parking place
    Core::RoomInformations auditorium;
    Core::RGameObject propsParent, auditParent; // where the trolley hangs in each room
    Core::RGameObject dummyAudit, dummyProps;   // each room's doorway, shown over the trolley during a ride
    Ref<Engine::SceneObject> lever;             // the handle, turned about z
    Ref<Engine::AudioClip> sound;
    bool isOn = false; // a ride runs
    Ref<Core::ScriptableHandle> _scriptableHandle;

    void DriveToLimit(float limit, float rotateLim);
    void RoomChanger();
    void ResetThings();
    void HandleBeforeSave();
    void HandleAfterLoad();
    bool HoldsHandle() const { return _handle.IsHeld(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }
    void WhenLoaded() override { HandleAfterLoad(); }
    void WhenDestroyed() override { _handle.Dispose(); }

private:
    MW_REFLECTED(MWCDanceSchoolTrolley);
    void Clickable_OnPointerDown();
    bool CameraInPropsRoom() const;
    void ShowDummies(bool shown);
    // Hangs the trolley under a parent, keeping its place in the world, and puts it at a local x on z 0.
    void HangUnder(const Core::RGameObject& parent, float x);

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> audContr;
    Core::RefCounter::Handle _handle;
};

} // namespace Mirrowen::Locations
