// The restaurant's dish machine. An empty plate or bowl goes into it; the arrows choose among the dishes that fit
// that plate while a picture of the chosen one shows on the machine, and the cook button closes the door, counts
// down by hiding the parts of its closed look one a second, and lays a real dish onto the plate.
#pragma once

#include <string_view>
#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCStreetFoodieFood : public MWBehaviour {
public:
    Ref<MWClickableObject> leftArrow, rightArrow, spawnButton, door;
    Ref<Engine::SceneObject> particle; // the cooking effect; its first child carries the particle system
    Core::RComponent rSocket;          // the machine's place for the plate
    Ref<Engine::SceneObject> doorOpenState, doorCloseState;
    Ref<Engine::AudioClip> makingFoodSound, foodReadySound;
    Ref<Engine::SpriteRenderer> dimsumPreview, ramenPreview, otherPreview;
    std::vector<Ref<Engine::Sprite>> dimsums, ramens, others;
    std::vector<Core::RComponent> dimsumSpawners, ramenSpawners, otherSpawners;
    int selected = 0;
    int selectedType = -1; // 0 dim sum, 1 ramen, 2 other, -1 none
    bool isCooking = false;

    // The kind of a plate by its name, in any case: "dimsum" 0, else "ramen" 1, else "dish_15" 2, else -1.
    static int KindOf(std::string_view name);
    static int SafeIndex(int index, int maxCount);
    void SelectItem(int dir);
    Ref<MWSocket> Socket() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetFoodieFood);
    void Initialize();
    void PressedLeft();
    void PressedRight();
    void PressedSpawn();
    void HandleReceive(Ref<MWDraggableObject> plate);
    void HandleRemove();
    void HandleClickOnDoor();
    void HookSocket(bool on);
    void EnableControls(bool on);
    void HidePreviews();
    Ref<Engine::SpriteRenderer> Preview(int kind) const;
    const std::vector<Ref<Engine::Sprite>>& Pictures(int kind) const;
    bool HoldsOneEmptyPlate() const;
    Routine SpawnItem(Ref<MWDraggableObject> plate);
    Routine CheckDoorAndStuff(Ref<Extensions::MWEClickObjectAnimation> anim);
    Routine StopParticle();
    Routine Begin();

    Held plateBody;
    RoutineSlot starting, cooking, doorCheck, particleWatch;
};

} // namespace Mirrowen::Locations
