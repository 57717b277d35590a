/*
 * Turns the saved number of whatever the socket holds into a display text. StartUp reads a thing
 * that already lies there and then subscribes to the socket, so later arrivals and removals reach
 * the same Write through the handlers. A missing socket, identifier or display ends the work
 * quietly and leaves the text as it was.
 */
#include "locations/hospital/birth_room/baby_scale.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/world_text.hpp"

namespace Mirrowen::Locations {

void MWCBabyWeight::WhenStarted() {
    socket = Owner().GetInChildren<MWSocket>(true);
    startUp.Restart(this, StartUp());
}

Routine MWCBabyWeight::StartUp() {
    co_await Seconds(0.5f);
    if (!socket)
        co_return;
    if (const Ref<MWDraggableObject> lying = socket->FirstChild())
        CalculateWeight(lying);
    socket->OnReceivedObject.Add<&MWCBabyWeight::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCBabyWeight::HandleRemove>(this);
}

// The last two digits of the number's size become hundredths on top of 2.3: -1234 gives 34, then
// 2.64, then "002.64". Widening before llabs keeps the lowest 32-bit value from overflowing.
std::string MWCBabyWeight::WeightText(std::int32_t identifier) {
    // The number passes through a float, as it always has, so that large numbers weigh as they did.
    const auto n = static_cast<std::int64_t>(static_cast<float>(std::llabs(static_cast<long long>(identifier))));
    const float weight = static_cast<float>(n % 100) / 100.f + 2.3f;
    // Two decimals always: the shortest form of the sum is not always two places long (2.38 comes out 2.3799999).
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(weight));
    return std::string("00") + digits;
}

// A failed lookup is not remembered, so a display assigned late is still found by a later call.
Ref<Engine::WorldText> MWCBabyWeight::Textnum() {
    if (!_text)
        if (const Ref<Engine::SceneObject>& display = rtext.Target())
            _text = display->Get<Engine::WorldText>();
    return _text;
}

void MWCBabyWeight::CalculateWeight(Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    const Ref<Core::MWIdentifier> id = Core::MWUtilities::GetIdentifier(*draggable);
    if (!id)
        return;
    Write(WeightText(id->ID));
}

void MWCBabyWeight::SetWeightZero() {
    Write("000.00");
}

void MWCBabyWeight::Write(std::string text) {
    if (const Ref<Engine::WorldText> display = Textnum())
        display->text = std::move(text);
}

MW_COMPONENT(MWCBabyWeight, Engine::Behaviour, rtext);

} // namespace Mirrowen::Locations
