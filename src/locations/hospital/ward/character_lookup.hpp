// What the ward's scene may ask of its dolls and its dispensers: a doll of a body and gender (any of them, every one,
// or one drawn at random, optionally taken out of the place that holds it), the next thing a dispenser handed out
// back into it, one a call and in turn, and a component that only reports what it sits on.
#pragma once

#include <vector>

#include "extensions/characters/character_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}
namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCGetRandomCharacter : public MWBehaviour {
public:
    using Type = Extensions::CharacterBodyType;
    // gender: 0 any, 1 male, 2 female; any other matches nobody.
    Ref<Extensions::MWECharacterController> GetAllCharacter(Type type, int gender, bool removeSocket);
    Ref<Engine::SceneObject> GetAllGameObject(Type type, int gender, bool removeSocket);
    Ref<MWDraggableObject> GetAllDraggable(Type type, int gender, bool removeSocket);
    std::vector<Ref<Extensions::MWECharacterController>> GetAllCharacters(Type type, int gender, bool removeSocket);
    std::vector<Ref<MWDraggableObject>> GetAllDraggables(Type type, int gender, bool removeSocket);
    std::vector<Ref<Engine::SceneObject>> GetAllGameObjects(Type type, int gender, bool removeSocket);
    Ref<MWDraggableObject> GetRandomDraggable(Type type, int gender, bool removeSocket);

private:
    std::vector<Ref<Extensions::MWECharacterController>> Matching(Type type, int gender, bool firstOnly) const;
};

class MWCClickSpawnReset : public MWBehaviour {
public:
    std::vector<Ref<MWDraggableObject>> list;
    int Next() const { return num; }

    void ResetOne();

protected:
    void WhenStarted() override;

private:
    Ref<Core::MWClickSpawner> spawn;
    int num = 0;
};

class MWCTestEvent : public MWBehaviour {
public:
    bool pointerup = false, pointerdown = false, pointerhold = false, socketenter = false, socketexit = false,
         socketrecieve = false, socketremove = false;

    Ref<MWDraggableObject> mwo();
    Ref<MWSocket> socket();

private:
    Ref<MWDraggableObject> draggable_;
    Ref<MWSocket> socket_;
};

} // namespace Mirrowen::Locations
