// While a carried thing sits in one of a doll's sockets of chosen tags, some of what the doll wears is put out of
// sight: a helmet hides the hair and the hat, a snorkel the mouth item, boxing gloves the gloves. Taking the thing
// out shows them again. On the shelf the hidden items may show, so the doll is recognised there.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDraggableContentManager : public Engine::Behaviour {
public:
    // Which worn items of the holding doll are hidden; flags, in the order they are handled.
    enum HideTag : std::int32_t {
        CharacterGloves = 1,
        CharacterHair = 2,
        CharacterWig = 4,
        CharacterHat = 8,
        CharacterItems = 16,
        CharacterAccessory = 32,
        CharacterGlasses = 64,
        CharacterMask = 128,
        CharacterMouth = 256,
    };

    std::int32_t hideTags = 0;
    std::vector<Core::MWTagsDefinitions::SensitiveType> socketTags;
    bool showHiddenObjectsInMenu = false;
    Engine::Ref<Core::MWDraggableObject> draggable;
    Engine::Ref<MWECharacterController> character;

    // Shows (true) or hides (false) the chosen items of the remembered doll; nothing without one.
    void ShowHideObjects(bool show);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDraggableContentManager);
    bool Listed(const Engine::Ref<Core::MWSocket>& socket) const;
    void OnReceived(Engine::Ref<Core::MWSocket> socket);
    void OnRemoved(Engine::Ref<Core::MWSocket> socket);
    void Parked();
    void Back();
    void Forget();
};

} // namespace Mirrowen::Extensions
