/*
 * Turns socket and hover events into light, sound and speech. Receiving and removal switch the
 * light for whatever socket is involved, while the on and off sounds need one of the two hand
 * sockets. Entering a hover region looks up a character and plays a clip by gender, held back by a
 * cooldown flag that a delayed call clears.
 */
#include "extensions/phones/walkie_talkie.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/phones/socket_named.hpp"

namespace Mirrowen::Extensions {

bool MWEWalkieTalkie::IsHand(const MWSocket& s) const {
    return IsSocketNamed(s, leftHand) || IsSocketNamed(s, rightHand);
}

void MWEWalkieTalkie::WhenStarted() {
    cooldown = false;
}

void MWEWalkieTalkie::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    if (IsHand(*socket))
        PlayOnce(*this, onSound);
    if (onSprite)
        onSprite->SetEnabled(true);
}

void MWEWalkieTalkie::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (onSprite)
        onSprite->SetEnabled(false);
    if (socket && IsHand(*socket))
        PlayOnce(*this, offSound);
    character = {};
}

void MWEWalkieTalkie::OnOverHoverEnter(Ref<MWBehaviour>, Ref<Core::MWHovering> hover) {
    if (cooldown || !hover)
        return;
    cooldown = true;
    // Cooldown is called by name, so this string must match the operation registered below. The
    // pause is spent even when no character is found.
    Engine::Invoke(*this, "Cooldown", 1);
    tempDraggable = hover;
    // A region without a character keeps the last one found, until removal from a socket clears
    // it.
    if (const Ref<MWECharacterController> c = hover->GetInParent<MWECharacterController>(true))
        character = c;
    if (!character)
        return;
    const bool male = character->gender == CharacterGender::Male;
    const std::vector<Ref<Engine::AudioClip>>& voices = male ? maleSounds : femaleSounds;
    // One of the first two voices, among those there are.
    const int count = std::min<int>(2, static_cast<int>(voices.size()));
    Ref<Core::MWAudioController> said;
    if (count > 0)
        said = PlayOnce(*this, voices[static_cast<std::size_t>(Engine::GameRandom().Range(0, count))]);
    // One of the two is always null, so Voice() gives the latest clip's controller.
    maleSound = male ? said : nullptr;
    femaleSound = male ? nullptr : said;
}

MW_REGISTER(MWEWalkieTalkie, Core::MWInteractive) {
    using W = MWEWalkieTalkie;
    MW_FIELDS(W, maleSounds, femaleSounds, onSprite, onSound, offSound, leftHand, rightHand);
    type.Operation<&W::Cooldown>("Cooldown");
}

} // namespace Mirrowen::Extensions
