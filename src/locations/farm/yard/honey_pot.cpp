/*
 * Pours honey into the jar level by level, keeping the bar, the counter and the jar's picture in
 * step. The bar's height is the measure HoneyUnits reads, and Lower takes units from the bar and
 * the counter alike. The jar's level is stored nowhere else than in which of its picture children
 * is active: ShowLevel sets it and GetLevelForHoney reads it back. hasBeenPressed marks a pour
 * under way, so that WhenStarted can finish it.
 */
#include "locations/farm/yard/honey_pot.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/farm/touch_area.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr const char* Counter = "counter";
} // namespace

int MWCFarmHouseHoneySocket::HoneyUnits() const {
    // The height is divided by offset below, so an offset of zero is answered as an empty pot.
    if (!bar || offset == 0)
        return 0;
    // A bar moved by whole steps may stand a rounding error short of its step.
    constexpr float Slack = 1e-3f;
    // With an offset of 0.1 and the bar 0.3 up, the quotient may come out as 2.9999998, which the
    // cast alone would cut to 2; with the slack it gives 3.
    return static_cast<int>((bar->LocalPosition().y - beginBarPos.y) / offset + Slack);
}

// Gives -1 when the jar has no pictures or none of its level children is active.
int MWCFarmHouseHoneySocket::GetLevelForHoney(MWDraggableObject& jar) const {
    Ref<MWSprites> sprites = jar.Sprites();
    if (!sprites)
        return -1;
    Engine::Transform& t = sprites->GetTransform();
    for (int i = 0; i < std::min(spriteLastIndex, t.ChildCount()); ++i)
        if (t.Child(i)->Owner().ActiveSelf())
            return i;
    return -1;
}

void MWCFarmHouseHoneySocket::WhenStarted() {
    if (click)
        click->OnPointerDown.Add<&MWCFarmHouseHoneySocket::Tapped>(this);
    // Found before the early returns, because later pours need it as well as the one finished
    // below.
    honey = Engine::StateMachine::Find(Owner());
    if (!hasBeenPressed)
        return;
    // A pour a save cut short is finished at once: the jar takes what it still had to take.
    hasBeenPressed = false;
    Ref<MWDraggableObject> jar = socket ? socket->Owner().GetInChildren<MWDraggableObject>(true) : nullptr;
    if (!jar)
        return;
    const int level = std::max(0, GetLevelForHoney(*jar));
    // With four levels, a jar at level 1 and 5 units in the pot give min(6, 3) = 3: two units are
    // poured and three stay.
    const int target = std::min(level + HoneyUnits(), spriteLastIndex - 1);
    if (target <= level)
        return;
    Lower(target - level);
    ShowLevel(*jar, target);
}

void MWCFarmHouseHoneySocket::Tapped() {
    // A tap during a pour is dropped here, since Restart would begin the pour anew.
    if (!socket || pouring.IsRunning())
        return;
    if (Ref<MWDraggableObject> jar = socket->Owner().GetInChildren<MWDraggableObject>(true))
        pouring.Restart(this, Pour(jar));
}

void MWCFarmHouseHoneySocket::ShowLevel(MWDraggableObject& jar, int level) {
    Ref<MWSprites> sprites = jar.Sprites();
    if (!sprites)
        return;
    Engine::Transform& t = sprites->GetTransform();
    for (int i = 0; i < std::min(spriteLastIndex, t.ChildCount()); ++i)
        t.Child(i)->Owner().SetActive(i == level);
}

void MWCFarmHouseHoneySocket::Lower(int units) {
    if (honey)
        honey->SetInt(Counter, honey->GetInt(Counter).value_or(0) - units);
    if (bar) {
        Vec3 p = bar->LocalPosition();
        p.y -= offset * static_cast<float>(units);
        bar->SetLocalPosition(p);
    }
}

Routine MWCFarmHouseHoneySocket::Pour(Ref<MWDraggableObject> jar) {
    // Neither the jar nor the button is taken while the honey runs; a save writes both as they normally stand.
    const Held jarHeld = Hold(TouchArea(*jar));
    const Held buttonHeld = Hold(click ? click->Owner().Get<Engine::BoxCollider2D>() : Ref<Engine::BoxCollider2D>{});
    PlayOnce(*this, pourHoney);
    hasBeenPressed = true;
    int level = GetLevelForHoney(*jar);
    // Fixed before the loop, so honey that arrives during the pour waits for the next tap.
    const int target = std::min(level + HoneyUnits(), spriteLastIndex - 1);
    while (level < target && jar) {
        ++level;
        // The picture and the stock change together before the wait, so a save between two levels
        // finds them matching and the rest can be worked out from them.
        ShowLevel(*jar, level);
        Lower(1);
        co_await Seconds(LevelTime);
    }
    // Also reached when the jar disappears during the pour, so the mark does not outlast it.
    hasBeenPressed = false;
}

MW_COMPONENT(MWCFarmHouseHoneySocket, MWBehaviour, bar, socket, click, offset, beginBarPos, spriteLastIndex, pourHoney,
             hasBeenPressed);

} // namespace Mirrowen::Locations
