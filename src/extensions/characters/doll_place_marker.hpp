// The marker a doll leaves at its place in a room: it tells when that place comes into the camera's view and when it
// has been out of view for a second, so that the doll can wait on the bottom menu's shelf meanwhile. Only the
// horizontal extent counts: the camera slides sideways from room to room. Made at run time and never saved.
#pragma once

#include <cstdint>

#include "engine/object/event.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEVisibility final : public Core::MWBehaviour {
public:
    enum class VisibleStatus : int { Unknown = 0, Visible = 1, Invisible = 2 };
    static constexpr float invisibleDelay = 1; // seconds out of view before it is reported

    // True as soon as the marker is in view; false once it has been out of view for invisibleDelay.
    Engine::Event<bool> onVisibility;
    Engine::Event<> onDestroy;
    VisibleStatus isVisibleStatus = VisibleStatus::Unknown;
    float width = 1; // world units that must overlap the view

    bool IsObjectVisible();
    void ObjBecameVisible();
    // Schedules the report of being out of view; seeing the marker again cancels it.
    void ObjBecameInvisible();
    void ObjectBecameInvisible();

protected:
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    // Where the marker stands across, as last read, with its transform's entry in the table of versions then (0: not
    // read), so that while the marker stands its transform is left unread.
    float WorldX();
    // The frame list calls it without a look at the class table (engine/object/plain_calls.hpp): a marker that stands
    // reads only the line of itself that holds where it was seen.
    static const std::uint8_t plainFrame_;

    float seenX_ = 0;
    std::uint32_t seenSlot_ = 0, seenVersion_ = 0;
    TimedCall leaving; // the report of having left the view, a moment after it
};

} // namespace Mirrowen::Extensions
