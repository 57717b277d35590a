// Whether the travel room "GPS" should load, which an arriving travel car asks before it drives in, and where the
// camera goes after a load that would open the game on that room without its content.
//
// A scene with a travel map always loads it (not on a low-end device) and stamps its version into the hand-over
// record after every save; a scene without one loads it only when the record holds its own version.
#pragma once

#include <cstdint>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class GPSRoomLoadBehavior : public MWBehaviour {
public:
    std::int32_t _version = 10;

    std::int32_t Version() const { return _version; }
    // A low-end device never loads it.
    static bool WillNeverLoad();
    bool ShouldLoad() const;
    // The room filter: every other room loads.
    bool ShouldLoad(const std::string& roomName) const;
    // The scene's one, made last; none without.
    static Ref<GPSRoomLoadBehavior> Find() { return instance_; }

protected:
    void WhenCreated() override { instance_ = Ref<GPSRoomLoadBehavior>(this); }
    void WhenStarted() override;
    void WhenSaved() override;

private:
    // The room filter as the sharing service asks it: true keeps the room out.
    bool KeepsOut(const std::string& roomName) const { return !ShouldLoad(roomName); }
    MW_REFLECTED(GPSRoomLoadBehavior);
    static inline Ref<GPSRoomLoadBehavior> instance_;
    bool _iHaveGPSData = false;
};

// After a load whose last room is "GPS": when this object draws nothing or this game's "GPS.roominfo" is missing,
// the camera goes to the car room instead.
class GPSResetCamera : public MWBehaviour {
protected:
    void WhenLoaded() override;

private:
    MW_REFLECTED(GPSResetCamera);
};

} // namespace Mirrowen::Features
