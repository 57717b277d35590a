/*
 * Keeps a list of the dolls standing in the socket and runs one timed routine while anyone is on
 * it. The socket's received and removed events add and drop dolls; the first arrival starts the
 * routine and the last departure stops it. Each rinse first asks the particle systems gathered at
 * start whether water is playing, so with the water off a rinse does nothing and the timer simply
 * runs on.
 */
#include "locations/hauntedhouse/bathroom/shower.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCHauntedHouseRemoveShampoo::WhenStarted() {
    if (Engine::SceneObject* heads = showers.Target().Get())
        _particles = heads->GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    _socket->OnReceivedObject.Add<&MWCHauntedHouseRemoveShampoo::HandleReceived>(this);
    _socket->OnRemovedObject.Add<&MWCHauntedHouseRemoveShampoo::HandleRemoved>(this);
    // Dolls the room was saved with under the shower are rinsed as if they had just stepped in.
    for (const Ref<MWDraggableObject>& standing : std::vector(_socket->DraggablesList()))
        if (standing)
            HandleReceived(standing);
}

void MWCHauntedHouseRemoveShampoo::HandleReceived(Ref<MWDraggableObject> thing) {
    const Ref<MWECharacterController> character = thing->Get<MWECharacterController>();
    // A doll reported twice is listed once. The size is therefore 1 only for the first one in, and
    // a second doll makes it 2 and leaves the running timer alone.
    if (!character || std::ranges::find(_characters, character) != _characters.end())
        return;
    _characters.push_back(character);
    if (_characters.size() == 1)
        rinsing.Restart(this, Rinsing());
}

void MWCHauntedHouseRemoveShampoo::HandleRemoved(Ref<MWDraggableObject> thing) {
    std::erase(_characters, thing->Get<MWECharacterController>());
    if (_characters.empty())
        rinsing.Stop();
}

// With the first doll in at 0 s the checks fall at 3, 7 and 11 s, so a second doll stepping in at
// 5 s is first rinsed at 7 s.
Routine MWCHauntedHouseRemoveShampoo::Rinsing() {
    co_await Seconds(FIRST_RINSE);
    while (true) {
        CheckShampoo();
        co_await Seconds(RINSE_EVERY);
    }
}

bool MWCHauntedHouseRemoveShampoo::Running() {
    return std::ranges::any_of(_particles, [](const Ref<Extensions::MWEInstantiateParticleSystem>& p) {
        const Ref<Engine::ParticleSystem> ps = p ? p->ParticleSystem() : nullptr;
        return ps && ps->IsPlaying();
    });
}

void MWCHauntedHouseRemoveShampoo::CheckShampoo() {
    if (!Running())
        return;
    // The loop goes over a copy, so a change to _characters during the cleaning calls cannot
    // invalidate it.
    for (const Ref<MWECharacterController>& character : std::vector(_characters))
        if (character) {
            Extensions::SparkleClean(character->Owner());
            character->removeShampooPS();
        }
}

MW_COMPONENT(MWCHauntedHouseRemoveShampoo, MWBehaviour, showers);

} // namespace Mirrowen::Locations
