// The garage's car wash for a vehicle back from a muddy mission. Two ways clean it: a washing tool of the right kind
// held over the vehicle for three seconds, or the sponge rubbed over its outline until the rubbing count runs out.
// Either way the mud goes and the vehicle sparkles. The vehicle's wash area takes the sponge only while a washing
// tool is in a hand, so that it never stands in the way of taps on its doors.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationFireAmbulanceTruck;

// Counts the washing tools in hands and opens the vehicle's wash area meanwhile.
class MWCCarWash : public MWBehaviour {
public:
    Ref<Engine::BoxCollider2D> carCol;
    std::vector<int> washID; // the tool kinds that count as washers

    int washerNum() const { return held; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCarWash);
    void Picked();
    void Dropped();

    std::vector<Ref<MWDraggableObject>> washers;
    int held = 0;
};

class MWCFireStationPolygon;

// A region over the vehicle: a tool of its kind held inside it for three seconds washes the vehicle.
class MWCFireStationHover : public MWBehaviour {
public:
    int id = 0; // the tool kind it answers
    Ref<Engine::AudioClip> sound;

    bool IsInHover() const { return isInHover; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationHover);
    void Entered(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void Left(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void CheckIsInside();
    // One pending check for every region: it looks at all of them when it comes.
    static void CheckAll();

    static std::vector<Ref<MWCFireStationHover>>& Regions();
    Ref<MWCFireStationPolygon> pol;
    Ref<Core::MWAudioController> ac;
    bool isInHover = false, isCalled = false;
    TimedCall pending;
};

// The vehicle's outline that the sponge scrubs.
class MWCFireStationPolygon : public Extensions::MWEPolygon {
public:
    void StopWashParticle() override;
    bool MoveWashParticle(Vec2 point) override;
    void ShowCleanParticle() override;
    bool IsInArea(Vec2 point) const;
    // The vehicle it washes, among its parents.
    Ref<MWCFireStationFireAmbulanceTruck> truck();
    int CountLeft() const { return static_cast<int>(_cleanTime); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override { EndCycles(); }

private:
    MW_REFLECTED(MWCFireStationPolygon);
    Routine YCheckParticle();

    Ref<MWCFireStationFireAmbulanceTruck> vehicle;
    Engine::RoutineHandle check;
};

// Marks a car wash's piece; it does nothing of its own.
class MWCFireStationCarCleaner : public MWBehaviour {
private:
    MW_REFLECTED(MWCFireStationCarCleaner);
};

} // namespace Mirrowen::Locations
