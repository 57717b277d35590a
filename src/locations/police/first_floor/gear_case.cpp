/*
 * Keeps a case whose places are moved away rather than emptied when it shuts. At the start the
 * open positions are recorded and the sounds borrowed, then the case is put into the state isOpen
 * holds; after that each tap flips isOpen and calls the matching method. Opening reads the
 * recorded positions back, so they must be recorded before the first closing moves the places.
 */
#include "locations/police/first_floor/gear_case.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCPoliceNinjaCase::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceNinjaCase::HandleClick>(this);
    InitSocketPositions();
    InitSounds();
    if (isOpen)
        OpenNinjaCase(true);
    else
        CloseNinjaCase(true);
}

void MWCPoliceNinjaCase::InitSocketPositions() {
    // A filled list counts as recorded and is left alone: recording again while the case is shut
    // would store the parked spot as the open one.
    if (!itemSocketPositions.empty())
        return;
    itemSocketPositions.resize(itemSockets.size());
    // An empty entry keeps its slot with a default position, so index i means the same place in
    // both lists.
    for (std::size_t i = 0; i < itemSockets.size(); ++i)
        if (itemSockets[i]) {
            itemSockets[i]->SetActive(false);
            itemSocketPositions[i] = itemSockets[i]->GetTransform().LocalPosition();
        }
}

void MWCPoliceNinjaCase::InitSounds() {
    const Core::BorrowOptions own{.keep = true, .at = this};
    if ((openAudioController = BorrowSound(*this, openSound, own)))
        openAudioController->SetLoop(false);
    if ((closeAudioController = BorrowSound(*this, closeSound, own)))
        closeAudioController->SetLoop(false);
}

void MWCPoliceNinjaCase::Show(const Ref<Engine::Sprite>& picture) {
    if (mwSprites)
        if (Ref<Engine::SpriteRenderer> main = mwSprites->MainSprite())
            main->SetSprite(picture);
}

void MWCPoliceNinjaCase::OpenNinjaCase(bool playSound) {
    if (playSound && openAudioController)
        openAudioController->Play();
    Show(openedSprite);
    // Both sizes are checked because the two lists are separate fields and a recorded list may
    // differ in length from the sockets.
    for (std::size_t i = 0; i < itemSocketPositions.size() && i < itemSockets.size(); ++i)
        if (itemSockets[i]) {
            itemSockets[i]->SetActive(true);
            itemSockets[i]->GetTransform().SetLocalPosition(itemSocketPositions[i]);
        }
}

void MWCPoliceNinjaCase::CloseNinjaCase(bool playSound) {
    if (playSound && closeAudioController)
        closeAudioController->Play();
    Show(closedSprite);
    // All places go to one world position, whereas opening restores local ones, so each place
    // returns correctly relative to its parent.
    for (std::size_t i = 0; i < itemSocketPositions.size() && i < itemSockets.size(); ++i)
        if (itemSockets[i])
            itemSockets[i]->GetTransform().SetPosition(closedSocketPositions);
}

void MWCPoliceNinjaCase::HandleClick() {
    // Only this handler flips isOpen; OpenNinjaCase and CloseNinjaCase leave it as it is.
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    if (wasOpen)
        CloseNinjaCase(true);
    else
        OpenNinjaCase(true);
}

MW_COMPONENT(MWCPoliceNinjaCase, MWBehaviour, itemSockets, itemSocketPositions, clickable, isOpen, openSound,
             closeSound, openedSprite, closedSprite, mwSprites, closedSocketPositions, openAudioController,
             closeAudioController);

} // namespace Mirrowen::Locations
