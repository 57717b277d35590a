/*
 * Runs a plate whose socket takes food and whose soup is a separate object made from a ladle.
 * WhenStarted hooks the socket and, two levels up, the draggable that carries the plate. Soup is
 * tracked by _soupInstance, hasSoup and _consumedPortions together, and RemoveSoup resets all
 * three. Spoonfuls shrink the soup through scaleSoup, and holding the plate over the trash starts
 * YThrow, which empties the socket step by step.
 */
#include "extensions/food/plate.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/object/world.hpp"
#include "extensions/cooking/ladle.hpp"
#include "extensions/cooking/soup_pot.hpp"
#include "extensions/food/cutlery.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* PlateTrashTag = "Miscs\\TrashCan";
using PlateVetoFn = Core::ObjectInterogation<Ref<MWDraggableObject>, Vec2>;
} // namespace

void MWEPlate::WhenStarted() {
    if (!plateSocket)
        plateSocket = Get<MWSocket>();
    if (plateSocket) {
        plateSocket->OnReceivedObject.Add<&MWEPlate::HandleRecieve>(this);
        plateSocket->draggableIgnoreInterogations.Add<&MWEPlate::IgnoreDraggable>(this);
    }
    // Comes after the socket lookup, because the search for stray soup goes through the socket's
    // children.
    CheckSoup();
    Engine::Transform* parent = GetTransform().Parent();
    Engine::Transform* grand = parent ? parent->Parent() : nullptr;
    // The draggable is looked for on the grandparent only. If there is none, tipping into the
    // trash and the clean-up on destruction are not hooked up.
    if (grand)
        if (Ref<MWDraggableObject> d = grand->Owner().Get<MWDraggableObject>()) {
            mwo = d;
            mwo->OnOverSocketHold.Add<&MWEPlate::HandleHold>(this);
            mwo->OnDestroyEvent.Add<&MWEPlate::Draggable_OnDestroyEvent>(this);
        }
}

bool MWEPlate::CheckType(CulteryType type, bool take) const {
    const std::vector<CulteryType>& list = take ? canTakeWith : canPutWith;
    // An empty list allows no cutlery at all.
    return std::find(list.begin(), list.end(), type) != list.end();
}

void MWEPlate::WhenLoaded() {
    // Before the start there is nothing to do here, as WhenStarted makes the same check itself.
    if (HasStarted())
        CheckSoup();
}

// Soup that a restored room brought back but that the plate does not count is cleared away.
void MWEPlate::CheckSoup() {
    if (hasSoup && _soupInstance)
        return;
    if (!_soupInstance && plateSocket)
        for (Engine::Transform* child : plateSocket->GetTransform().Children()) {
            std::string name = child->Owner().Name();
            // Lower case lets "Soup", the name given in HandleRecieve, match the search below. The
            // unsigned char matters because tolower is undefined for negative values.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (name.find("soup") != std::string::npos) {
                _soupInstance = &child->Owner();
                break;
            }
        }
    if (_soupInstance)
        RemoveSoup();
    hasSoup = false;
}

void MWEPlate::RemoveSoup() {
    _consumedPortions = 0;
    hasSoup = false;
    if (_soupInstance)
        Engine::Destroy(*_soupInstance);
    _soupInstance = {};
}

bool MWEPlate::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    // False lets the thing through. Cutlery is let through first, so neither soup nor a food that
    // must lie alone keeps it away.
    if (!draggable || draggable->Get<MWESilverware>())
        return false;
    // Soup on the plate shuts out everything else but another ladle, whose soup replaces the old
    // one.
    if (hasSoup && !draggable->GetInChildren<MWESoupLaddle>(true))
        return true;
    if (plateSocket)
        if (Ref<MWDraggableObject> first = plateSocket->FirstChild())
            if (Ref<MWEFoodItem> food = first->Get<MWEFoodItem>(); food && food->isOnlyFood)
                return true;
    return false;
}

void MWEPlate::HandleRecieve(Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    // The ladle may be a parent of what was dropped or the thing itself. Anything without one
    // simply stays in the socket.
    Ref<MWESoupLaddle> laddle = draggable->GetInParent<MWESoupLaddle>(true);
    if (!laddle)
        laddle = draggable->Get<MWESoupLaddle>();
    if (!laddle)
        return;
    if (!laddle->isEmpty && laddle->soupSprite()) {
        if (_soupInstance)
            Engine::Destroy(*_soupInstance);
        hasSoup = true;
        // Fresh soup has all its portions again, however much of the last was eaten.
        _consumedPortions = 0;
        Engine::SceneObject* soup = Engine::SceneObject::Instantiate(*laddle->soupSprite(), &GetTransform());
        soup->SetName("Soup");
        const Engine::Vec3 at = plateSocket->GetTransform().Position();
        // A socket at height 2 puts the soup at 1.925.
        soup->GetTransform().SetPosition({at.x, at.y - soupYOffset, 0});
        soup->GetTransform().SetLocalScale(_soupScale);
        soup->GetTransform().SetLocalEulerAngles({0, 0, 0});
        _soupInstance = soup;
    }
    // Reached by an empty ladle as well: it leaves the socket before it is destroyed, so the
    // socket does not keep hold of it.
    plateSocket->Remove(*draggable);
    Engine::Destroy(draggable->Owner());
}

void MWEPlate::scaleSoup() {
    if (!_soupInstance)
        return;
    ++_consumedPortions;
    if (_consumedPortions < soupPortions) {
        Engine::Transform& t = _soupInstance->GetTransform();
        const Engine::Vec3 s = t.LocalScale();
        // Each spoonful takes a share of the present size, not of the first one. With 5 portions a
        // width of 0.8 goes to 0.64, 0.512, 0.41 and 0.33, and the fifth spoonful removes the
        // soup.
        t.SetLocalScale(s - s * (1 / static_cast<float>(soupPortions)));
        return;
    }
    RemoveSoup();
}

void MWEPlate::HandleHold(Ref<MWSocket> socket) {
    if (!socket || !mwo || !plateSocket)
        return;
    if (socket->GetHoverTime(mwo) <= TrashDelay || socket->socketTag.name != PlateTrashTag || plateSocket->Count() < 1)
        return;
    // Without the reset the next hold would pass the delay at once and restart the throw.
    mwo->ResetHoverTime();
    throwing.Restart(this, YThrow(socket));
}

Engine::Routine MWEPlate::YThrow(Ref<MWSocket> trash) {
    while (plateSocket && plateSocket->FirstChild()) {
        Ref<MWDraggableObject> item = plateSocket->FirstChild();
        // Removing comes before handing over, so that FirstChild gives the next thing in each
        // round and the loop can end.
        plateSocket->Remove(*item);
        if (trash)
            trash->Receive(*item, Core::MWSocketTag(trash->socketTag, {0, 0}, 0, false));
        // The wait also follows the last thing, so three things keep Tipping true for about 1.5
        // seconds.
        co_await Engine::Seconds(TrashStep);
    }
}

void MWEPlate::Draggable_OnDestroyEvent() {
    // Soup is an object of its own, so it is cleared away when the carried plate is destroyed.
    RemoveSoup();
}

MW_REGISTER(MWEPlate, Core::MWBehaviour) {
    using P = MWEPlate;
    MW_FIELDS(P, plateSocket, canTakeWith, canPutWith, soupPortions, mwo, _soupScale, _consumedPortions, hasSoup)
    type.Operation<&P::scaleSoup>("scaleSoup");
}

} // namespace Mirrowen::Extensions
