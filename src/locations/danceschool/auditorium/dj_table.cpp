/*
 * Starts a light and motion show when a disc lands in the socket and undoes it when the disc
 * leaves. The glow lights blink through two methods that each set a timer for the other, sharing
 * blink, so cancelling that one timer ends the loop. Removal puts back what receiving changed,
 * without asking which disc it was.
 */
#include "locations/danceschool/auditorium/dj_table.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolDjTableMusic, MWBehaviour) {
    using M = MWCDanceSchoolDjTableMusic;
    type.Operation<&M::EnableGlow>("EnableGlow");
    type.Operation<&M::DisableGlow>("DisableGlow");
    MW_FIELDS(M, speakers, glowingLights, discoBall, green, yellow, pink, particles);
}

void MWCDanceSchoolDjTableMusic::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCDanceSchoolDjTableMusic::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCDanceSchoolDjTableMusic::Socket_OnRemovedObject>(this);
}

// The disc's name says its colour: 214 green, 215 pink, 216 yellow, in that order of asking.
void MWCDanceSchoolDjTableMusic::Socket_OnReceivedObject(Ref<MWDraggableObject> disc) {
    const std::string& name = disc->Owner().Name();
    // The number may stand anywhere in the name, and the first match wins: a name with both 214
    // and 215 lights green. A name with none of them lights no lamp, but the rest of the show
    // still runs.
    if (name.find("214") != std::string::npos)
        Show(green, true);
    else if (name.find("215") != std::string::npos)
        Show(pink, true);
    else if (name.find("216") != std::string::npos)
        Show(yellow, true);
    PlayEffects(particles, true);
    for (const Ref<Engine::SceneObject>& s : speakers)
        if (s)
            Engine::Tween::Scale(*s, {1.1f, 1.1f, 1}, 0.2f)
                .Axes(Engine::Axes::XY)
                .Ease(Engine::Ease::Linear)
                .PingPong();
    if (discoBall) {
        // The ball is switched on before it is told to play; removal goes the other way, rewinding
        // it before switching it off.
        discoBall->SetActive(true);
        discoBall->PlayTheAnimation();
    }
    EnableGlow();
}

void MWCDanceSchoolDjTableMusic::EnableGlow() {
    ShowAll(glowingLights, true);
    // Both glow methods can be called by name as well, so the waiting call is dropped first to
    // keep a single blink loop.
    blink.Cancel();
    blink = After(*this, BlinkTime, &MWCDanceSchoolDjTableMusic::DisableGlow);
}

void MWCDanceSchoolDjTableMusic::DisableGlow() {
    ShowAll(glowingLights, false);
    blink.Cancel();
    blink = After(*this, BlinkTime, &MWCDanceSchoolDjTableMusic::EnableGlow);
}

void MWCDanceSchoolDjTableMusic::Socket_OnRemovedObject() {
    // Cancelled before the lights are hidden, or a waiting EnableGlow would light them again with
    // no disc on the table.
    blink.Cancel();
    if (discoBall) {
        Rewind(*discoBall);
        discoBall->SetActive(false);
    }
    Show(green, false);
    Show(yellow, false);
    Show(pink, false);
    PlayEffects(particles, false);
    ShowAll(glowingLights, false);
    for (const Ref<Engine::SceneObject>& s : speakers)
        if (s) {
            // The pulse is stopped before the size is reset; left running, it would go on changing
            // the scale.
            Engine::Tween::Stop(*s);
            s->GetTransform().SetLocalScale({1, 1, 1});
        }
}

} // namespace Mirrowen::Locations
