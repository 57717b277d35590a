/*
 * Hides an unchopped log at the start, decides which sockets may take it, and uses it up on a
 * campfire. The draggable asks FireIsOn, where true means refuse; OnOverSocketRecieve then deals
 * with a log that got in. Both rely on IsCampfireWoodPlace to tell a campfire's wood place from
 * other sockets.
 */
#include "extensions/fire_and_water/log_piece.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/fire_and_water/campfire.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/sockets/anchors.hpp"

namespace Mirrowen::Extensions {

namespace {}

void MWEChoppingWood::WhenCreated() {
    FillInteractiveObject(draggable);
    if (draggable)
        draggable->socketIgnoreInterogations.Add<&MWEChoppingWood::FireIsOn>(this);
}

void MWEChoppingWood::WhenStarted() {
    if (!hasBeenChoppped)
        Owner().SetActive(false);
}

// The tag name alone is not enough: the socket must also have a MWESimpleSensitiveTargetLists
// among its children.
bool MWEChoppingWood::IsCampfireWoodPlace(MWSocket& socket) const {
    return socket.socketTag.name == fireSocket.name && socket.GetInChildren<MWESimpleSensitiveTargetLists>(true);
}

bool MWEChoppingWood::FireIsOn(Ref<MWSocket> socket) {
    if (!socket)
        return true;
    if (IsCampfireWoodPlace(*socket))
        if (const Ref<MWECookHam> campfire = socket->GetInParent<MWECookHam>(true)) {
            // Here the fire decides and the log's own tags are not looked at: a health of 5 lets
            // it in, 0 or no fire refuses it.
            const Ref<MWEFire> fire = campfire->GetInChildren<MWEFire>(true);
            return !(fire && fire->fireHealth > 0);
        }
    // Elsewhere one of the log's tags must match by name.
    if (draggable)
        for (const Core::MWSocketTag& tag : draggable->socketTags)
            if (tag.socketTag.name == socket->socketTag.name)
                return false;
    return true;
}

void MWEChoppingWood::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (!socket || !IsCampfireWoodPlace(*socket))
        return;
    if (Engine::SceneObject* flare = particle)
        if (const Ref<Engine::ParticleSystem> ps = flare->GetInChildren<Engine::ParticleSystem>(true))
            ps->Play();
    if (draggable)
        draggable->DestroyMe();
}

MW_COMPONENT(MWEChoppingWood, MWInteractive, fireSocket, hasBeenChoppped, particle);

} // namespace Mirrowen::Extensions
