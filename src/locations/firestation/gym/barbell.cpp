/*
 * Keeps the plates on the bar in order of size and swaps each plate's own sprites for a pair on
 * the bar. The socket asks HandleIgnoreInterogation about a plate; receiving or removing one goes
 * through ShowSize, which switches the pair and the hasAccepted flag that the next answer rests
 * on. Sizes are told by the object's name alone.
 */
#include "locations/firestation/gym/barbell.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(Engine::SpriteRenderer* r, bool shown) {
    if (r)
        r->SetEnabled(shown);
}

} // namespace

void MWCFireStationBarWeights::WhenCreated() {
    if (const Ref<MWSocket> socket = GetObject<MWSocket>())
        socket->draggableIgnoreInterogations.Add<&MWCFireStationBarWeights::HandleIgnoreInterogation>(this);
}

// The plates go on from the largest to the smallest.
bool MWCFireStationBarWeights::HandleIgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    // True turns the plate away. With a medium plate on, a large one is refused and a small one
    // accepted; with a small one on, medium and large are both refused. The match is
    // case-sensitive, so a name with "Large" passes unchecked.
    const std::string& name = draggable->Owner().Name();
    if (name.find("large") != std::string::npos && (hasAcceptedSmall || hasAcceptedMedium))
        return true;
    if (name.find("medium") != std::string::npos && hasAcceptedSmall)
        return true;
    return false;
}

void MWCFireStationBarWeights::ShowSize(const std::string& name, bool shown) {
    if (name.find("small") != std::string::npos) {
        Show(leftSmallLeft.Get(), shown);
        Show(leftSmallRight.Get(), shown);
        hasAcceptedSmall = shown;
    }
    if (name.find("medium") != std::string::npos) {
        Show(leftMediumLeft.Get(), shown);
        Show(leftMediumRight.Get(), shown);
        hasAcceptedMedium = shown;
    }
    if (name.find("large") != std::string::npos) {
        Show(leftLargeLeft.Get(), shown);
        Show(leftLargeRight.Get(), shown);
        hasAcceptedLarge = shown;
    }
}

void MWCFireStationBarWeights::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // Hides the plate's sprites without removing them, so OnRemovedObject can bring the same ones
    // back.
    for (const Ref<Engine::SpriteRenderer>& r : object->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetEnabled(false);
    ShowSize(object->Owner().Name(), true);
}

void MWCFireStationBarWeights::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    for (const Ref<Engine::SpriteRenderer>& r : object->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetEnabled(true);
    ShowSize(object->Owner().Name(), false);
}

MW_COMPONENT(MWCFireStationBarWeights, MWResponse, hasAcceptedSmall, hasAcceptedMedium, hasAcceptedLarge, leftSmallLeft,
             leftSmallRight, leftMediumLeft, leftMediumRight, leftLargeLeft, leftLargeRight);

} // namespace Mirrowen::Locations
