// Dressing a location for Christmas and undressing it again, as a whole: props placed under chosen parents, the main
// screen's and the rooms' pictures switched, the base look of some decoratable objects switched, and some objects
// hidden. The controller is a tool of the scene's authors, who call its operations by name while they prepare the
// scenes; the game never does. Every prop it places carries the mark ChristmasObject, by which the props are found
// and removed again.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/math/vec.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Features {

class ChristmasObject : public MWBehaviour {
private:
    MW_REFLECTED(ChristmasObject);
};

class ChristmasDecorationController : public MWBehaviour {
public:
    struct MainScreen {
        Ref<Engine::SpriteRenderer> spriteRenderer;
        Ref<Engine::Sprite> chirstmasSprite;
        Ref<Engine::Sprite> defaultSprite;
    };
    struct DecorSkinChirstmans {
        Core::RGameObject rGameObject; // an object with a DecorationOptionsScroller
        Ref<Engine::Sprite> christmasDefaultSprite;
        Ref<Engine::Sprite> normalDefaultSprite;
    };
    struct NonSaveChristmasDecoration {
        Ref<Engine::Transform> parentTransform;
        Ref<Engine::SceneObject> christmasPrefab;
    };
    struct SaveChristmasDecoration {
        Core::RGameObject parentTransform;
        Ref<Engine::SceneObject> christmasPrefab;
    };
    struct ChristmasBackground {
        Ref<Engine::SpriteRenderer> spriteRenderer;
        Ref<Engine::Sprite> chirstmasBackground;
        Ref<Engine::Sprite> normalBackground;
    };
    struct ObjectToBeHide {
        Ref<Engine::SceneObject> gameObject;
    };

    std::vector<MainScreen> _mainScreenChristmasSprites;
    std::vector<DecorSkinChirstmans> _decorSkinChristmas;
    std::vector<NonSaveChristmasDecoration> _nonSaveChristmasDecorations;
    std::vector<SaveChristmasDecoration> _saveChristmasDecorations;
    std::vector<ChristmasBackground> _christmasBackgrounds;
    std::vector<ObjectToBeHide> _objectsToBeHide;
    std::vector<Ref<Engine::SceneObject>> _foundObjects;
    bool _christmasDecorationActivated = false;
    bool _christmasFound = false;

    void SetupChristmasDecorations();
    void RemoveChristmasDecorations();
    // Green when no prop is placed yet, red when some are.
    Engine::Color ValidateChristmasDecorations();
    bool CheckChristmasDecorations() const { return _christmasDecorationActivated; }

    void SetNonSaveDecorations();
    void SetSaveDecorations();
    void SetupXmasLoadingScene();
    void SetupNormalLoadingScene();
    void SetupXmasBackground();
    void SetupNormalBackground();
    void SetDefaultChristmasSpriteForDecorSkin();
    void SetDefaultNormalSpriteForDecorSkin();
    void DezactivateGameObject();
    void ActivateGameObject();

private:
    MW_REFLECTED(ChristmasDecorationController);
    void Place(Engine::Transform* parent, const Ref<Engine::SceneObject>& prefab);
    void RemoveUnder(Engine::Transform* parent);
    void SetBaseLook(bool christmas);
};

// Two lists of scene objects for the authors; no behaviour.
class SpritesChecker : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> SaveHierarchy;
    std::vector<Ref<Engine::SceneObject>> NonSaveHierarchy;

private:
    MW_REFLECTED(SpritesChecker);
};

} // namespace Mirrowen::Features
