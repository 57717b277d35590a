// Gives a carried object another pose inside sockets of chosen tags: a picture that hangs straighter on a wall, a
// bag worn lower by a child than by an adult, a hat tilted for a sitting doll. Each module names a socket tag and,
// optionally, the body type, gender or pose of the doll whose socket it is; the first module that fits is written
// to the object (or its sprite set) on receive and undone on removal. A module can also make the object refuse the
// socket. Positions are local units, angles degrees.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Core {
class MWDraggableObject;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEDraggableTransformer : public Core::MWBehaviour {
public:
    struct DT_TransformModule {
        bool checkCharacterBodyType = false;
        CharacterBodyType bodyType = CharacterBodyType::Adult;
        bool checkCharacterGender = false;
        CharacterGender characterGender = CharacterGender::Male;
        bool checkCharacterState = false;
        CharState characterState = CharState::Standing;
        Core::MWTagsDefinitions::SensitiveType socketTag;
        Engine::Vec2 position;
        float rotation = 0;
        float scale = 1;
        bool ignoreThisSocket = false;
        Engine::Ref<Engine::SceneObject> go; // shown while the module is applied
    };

    Engine::Ref<Core::MWDraggableObject> draggable;
    bool applyAsOverride = false; // write to the object's own transform instead of its sprite set
    std::vector<DT_TransformModule> transformators;
    Engine::Vec2 oPosition;
    float oRotation = 0, oScale = 1;
    Engine::Vec2 oPosition2;
    float oRotation2 = 0, oScale2 = 1;
    Engine::Ref<Engine::SceneObject> defaultGO; // shown when no module's object is
    Engine::Ref<MWECharacterController> character;

    // Applies the module for that socket as a receive by it does; for items placed in a socket by hand.
    void Apply(Engine::Ref<Core::MWSocket> socket);
    // The module that fits the socket and the doll above it, or null.
    const DT_TransformModule* CheckBeforeTransform(Engine::Ref<Core::MWSocket> socket);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDraggableTransformer);
    void OnReceived(Engine::Ref<Core::MWSocket> socket);
    void OnRemoved(Engine::Ref<Core::MWSocket> socket);
    void Restore(Engine::Ref<Core::MWSocket> socket);
    void Write(const DT_TransformModule& module);
    void RefitCollider();
    void CharacterStateChanged(CharState state);
    void ForgetCharacter();
    bool IgnoreInterogation(Engine::Ref<Core::MWSocket> socket);
    Engine::Ref<Core::MWSocket> HoldingSocket() const;

    // The socket whose stay has recorded the pose to go back to: a second apply in the same stay (the holder woke
    // up again) keeps the first record.
    Engine::Ref<Core::MWSocket> staySocket;
    bool started = false;
};

} // namespace Mirrowen::Extensions
