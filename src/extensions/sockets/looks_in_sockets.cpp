/*
 * Changes how a carried thing looks according to the tag of the socket it is in, by swapping
 * either its sprite or its active sub-object. Both components react to events on the carried thing
 * and compare the socket's tag name with their own list. The sprite version goes back to its
 * default on pointer down, the sub-object version on removal or on a tag it does not list.
 */
#include "extensions/sockets/looks_in_sockets.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

void MWEChangeStateInSocket::WhenStarted() {
    if (!Fill(draggable))
        Engine::Log(Engine::LogLevel::Error,
                    "<color=red><b>MWEChangeStateInSocket needs a draggable on " + Owner().Name() + "</b</color>>");
}

Ref<Engine::SpriteRenderer> MWEChangeStateInSocket::Renderer() const {
    return Owner().GetInChildren<Engine::SpriteRenderer>(true);
}

void MWEChangeStateInSocket::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (Ref<Engine::SpriteRenderer> r = Renderer())
        r->SetSprite(defaultSprite);
}

void MWEChangeStateInSocket::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    Ref<Engine::SpriteRenderer> r = Renderer();
    if (!r || !socket)
        return;
    // The loop does not stop at a match, so the last entry wins when a tag is listed twice. A tag
    // that is not listed leaves the sprite as it is.
    for (const IntarectedSocketsAndSprites& s : states)
        if (s.socketTag.name == socket->socketTag.name)
            r->SetSprite(s.stateInSocket);
}

void MWEGameObjectSwapInSocket::WhenCreated() {
    Reset();
}

void MWEGameObjectSwapInSocket::Reset() {
    if (defaultGameObject)
        defaultGameObject->SetActive(true);
    for (const SwapModule& m : modules)
        if (m.gameObject)
            m.gameObject->SetActive(false);
}

// Entries with the socket's tag replace the default sub-object; if several share the tag, all of
// them are shown.
void MWEGameObjectSwapInSocket::Set(const MWSocket& socket, bool) {
    bool matched = false;
    for (const SwapModule& m : modules)
        if (m.socketTag.name == socket.socketTag.name) {
            matched = true;
            if (defaultGameObject)
                defaultGameObject->SetActive(false);
            if (m.gameObject)
                m.gameObject->SetActive(true);
        }
    // A socket of an unlisted tag brings the default back, so the thing is not left with the look
    // of an earlier socket.
    if (!matched)
        Reset();
}

void MWEGameObjectSwapInSocket::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (preview && socket)
        Set(*socket, true);
}

void MWEGameObjectSwapInSocket::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) {
    // Without preview nothing was changed on entering, so there is nothing to undo.
    if (preview)
        Reset();
}

void MWEGameObjectSwapInSocket::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket)
        Set(*socket, false);
}

void MWEGameObjectSwapInSocket::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    Reset();
}
MW_STRUCT(MWEChangeStateInSocket::IntarectedSocketsAndSprites, socketTag, stateInSocket);
MW_COMPONENT(MWEChangeStateInSocket, Core::MWInteractive, defaultSprite, states);
MW_STRUCT(MWEGameObjectSwapInSocket::SwapModule, socketTag, gameObject);
MW_COMPONENT(MWEGameObjectSwapInSocket, Core::MWInteractive, defaultGameObject, preview, modules);

} // namespace Mirrowen::Extensions
