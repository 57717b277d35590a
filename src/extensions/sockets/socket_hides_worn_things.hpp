// A socket that hides chosen worn things of the doll sitting in it.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// While a doll sits in the socket, chosen worn things of it are hidden (or, with discard, dropped): a bath hides
// the hat and shows short hair. Everything shows during a save, so that the save keeps it.
class MWESocketContentManager : public MWBehaviour {
public:
    enum HideTag : std::int32_t {
        CharacterGloves = 1,
        CharacterHair = 2,
        CharacterWig = 4,
        CharacterHat = 8,
        CharacterItems = 16,
        CharacterAccessory = 32,
        CharacterGlasses = 64,
        CharacterMask = 128,
        CharacterShoes = 256,
    };
    std::int32_t hideTags = 0; // HideTag flags
    bool discard = false;
    Ref<MWECharacterController> character; // the doll in the socket

    void ShowHideObjects(bool show);

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (listening)
            ShowHideObjects(true);
    }
    void WhenSaved() override {
        if (listening)
            ShowHideObjects(false);
    }

private:
    MW_REFLECTED(MWESocketContentManager);
    void Received(Ref<MWDraggableObject> draggable);
    void Removed(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
    bool listening = false; // from a start that found its socket
};

} // namespace Mirrowen::Extensions
