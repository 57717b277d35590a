/*
 * Watches each frame, once the game has started, whether the marker's width overlaps the camera's
 * horizontal bounds. A change of status reports entry at once and leaving through a delayed call.
 */
#include "extensions/characters/doll_place_marker.hpp"

#include "core/camera/mw_camera_bounds.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/object/plain_calls.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

const std::uint8_t MWEVisibility::plainFrame_ = Engine::Detail::AddPlainFrameCall(
    typeid(MWEVisibility), [](Engine::Behaviour& b) { static_cast<MWEVisibility&>(b).MWEVisibility::EachFrame(); });

bool MWEVisibility::IsObjectVisible() {
    Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance();
    if (!bounds)
        return false;
    const Core::Rectangle r = bounds->Rect();
    const float x = WorldX();
    // Touching edges do not count. At x 10 with width 1 the marker spans 9.5 to 10.5, so a view
    // ending at 10.4 sees it and one ending at 9.5 does not.
    return r.xMin() < x + width / 2 && r.xMax() > x - width / 2;
}

float MWEVisibility::WorldX() {
    // An unchanged version means the transform has not moved since seenX_ was read.
    if (seenVersion_ != 0 && Engine::Transform::Versions()[seenSlot_] == seenVersion_)
        return seenX_;
    const Engine::Transform& t = GetTransform();
    seenX_ = t.Position().x;
    seenVersion_ = t.Version();
    seenSlot_ = t.Slot();
    return seenX_;
}

void MWEVisibility::ObjBecameVisible() {
    // Coming back within the delay cancels the report of leaving but still raises true, so
    // listeners can hear true twice running.
    leaving.Cancel();
    onVisibility.Raise(true);
}

void MWEVisibility::ObjBecameInvisible() {
    leaving.Cancel();
    // An inactive marker schedules no report.
    if (Owner().ActiveInHierarchy())
        leaving = After(*this, invisibleDelay, &MWEVisibility::ObjectBecameInvisible);
}

void MWEVisibility::ObjectBecameInvisible() {
    onVisibility.Raise(false);
}

void MWEVisibility::EachFrame() {
    Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
    if (!game || !game->GameStarted())
        return;
    if (IsObjectVisible()) {
        if (isVisibleStatus != VisibleStatus::Visible)
            ObjBecameVisible();
        isVisibleStatus = VisibleStatus::Visible;
    } else {
        if (isVisibleStatus != VisibleStatus::Invisible)
            ObjBecameInvisible();
        isVisibleStatus = VisibleStatus::Invisible;
    }
}

void MWEVisibility::WhenDestroyed() {
    onDestroy.Raise();
}

MW_COMPONENT(MWEVisibility, MWBehaviour);

} // namespace Mirrowen::Extensions
