/*
 * Small components that each answer a tap or a socket event by changing one visible thing: a
 * screen, a rotation, a sprite, a scale or a parent. WhenStarted hooks up the handlers, and no
 * state passes between the classes. The sprite change runs as a routine in a slot, which a new tap
 * restarts; the stair and the holder act on the object that the socket hands them.
 */
#include "locations/street/dentist_waiting_room/tv_and_posters.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStreetTV::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetTV::Clicked>(this);
    // Starts on a random channel; index is still 0 here, so screen 0 is the one switched off
    // first.
    Clicked();
}

void MWCStreetTV::Clicked() {
    if (screens.empty())
        return;
    if (index >= 0 && index < static_cast<int>(screens.size()) && screens[static_cast<std::size_t>(index)])
        screens[static_cast<std::size_t>(index)]->SetActive(false);
    // The result is used as an index unchecked, so it must stay below the size. The same channel
    // can come up again; switching off before switching on leaves it lit then.
    index = Engine::GameRandom().Range(0, static_cast<int>(screens.size()));
    if (screens[static_cast<std::size_t>(index)])
        screens[static_cast<std::size_t>(index)]->SetActive(true);
}

MW_COMPONENT(MWCStreetTV, MWBehaviour, screens);

void MWCStreetPosterShaker::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetPosterShaker::Clicked>(this);
}

void MWCStreetPosterShaker::Clicked() {
    Engine::Tween::ShakeRotation(Owner(), {0, 0, shakeAmount}, 1);
}

MW_COMPONENT(MWCStreetPosterShaker, MWBehaviour, shakeAmount);

void MWCStreetPosterChangeSprite::WhenStarted() {
    // Taken before a tap can change the sprite; read later, it might be the replacement, which
    // would then stay.
    origSprite = sR->GetSprite();
    clickable->OnPointerDown.Add<&MWCStreetPosterChangeSprite::Clicked>(this);
}

void MWCStreetPosterChangeSprite::Clicked() {
    // A tap during the change starts the wait afresh: with the defaults 0 and 1, taps at 0 and 0.5
    // seconds bring the old picture back at 1.5.
    waitCoroutine.Restart(this, Wait());
}

Routine MWCStreetPosterChangeSprite::Wait() {
    co_await Seconds(waitBefore);
    sR->SetSprite(sprite);
    co_await Seconds(timeToWait);
    sR->SetSprite(origSprite);
}

MW_COMPONENT(MWCStreetPosterChangeSprite, MWBehaviour, timeToWait, waitBefore, sprite);

void MWCStreetWaitingRoomStairSit::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetWaitingRoomStairSit::SocketReceive>(this);
    socket->OnRemovedObject.Add<&MWCStreetWaitingRoomStairSit::SocketRemove>(this);
}

void MWCStreetWaitingRoomStairSit::SocketReceive(Ref<MWDraggableObject> draggable) {
    draggable->GetTransform().SetLocalScale({scale, scale, 1});
}

void MWCStreetWaitingRoomStairSit::SocketRemove(Ref<MWDraggableObject> draggable) {
    // Goes to full size, not to the scale the thing had before it sat down.
    draggable->GetTransform().SetLocalScale({1, 1, 1});
}

// Shrinks the sitter found in the socket after a load, without relying on a receive event.
void MWCStreetWaitingRoomStairSit::WhenLoaded() {
    if (socket->Count() > 0)
        if (const Ref<MWDraggableObject> sitting = socket->FirstChild())
            sitting->GetTransform().SetLocalScale({scale, scale, 1});
}

MW_COMPONENT(MWCStreetWaitingRoomStairSit, MWBehaviour, scale);

void MWCStreetNewspaperHolder::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetNewspaperHolder::Receive>(this);
}

// Each thing goes into the first place still free; a newspaper lies there turned on its side.
void MWCStreetNewspaperHolder::Receive(Ref<MWDraggableObject> draggable) {
    const auto free =
        std::ranges::find_if(positions, [](const Ref<Engine::Transform>& p) { return p && p->ChildCount() == 0; });
    // With no place free, the thing is left as the socket placed it.
    if (free == positions.end())
        return;
    std::string name = draggable->Owner().Name();
    // tolower needs a value in the unsigned char range, hence the parameter type.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Engine::Transform& t = draggable->GetTransform();
    // A tween still running could move the thing away from the place set below.
    Engine::Tween::Stop(draggable->Owner());
    t.SetParent(free->Get(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, name.find("newspaper") != std::string::npos ? 90.f : 0.f});
}

MW_COMPONENT(MWCStreetNewspaperHolder, MWBehaviour, positions);

} // namespace Mirrowen::Locations
