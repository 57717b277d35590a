// Something a pet wears: a collar, hat, outfit, glasses or shoes. Lying about it shows its folded look. Held over
// a pet's socket it fades to 0.4 alpha in the hand while a preview of it shows worn on the pet; put on, it shows the
// worn look for the pet's kind and pose and follows the pet's poses. Pets of a kind it has no look for pass it by.
// A pet mannequin shows it in the mannequin's one pose.
#pragma once

#include <functional>
#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEPetController;
class MWEPetMannequin;

class MWEPetWearable : public Core::MWInteractive {
public:
    // The worn looks for one kind of pet. Several kinds may share a look.
    struct PetWearableVariants {
        PetBodyType petType = PetBodyType::Dog;
        Ref<Engine::SceneObject> wearableStand, wearableSit;
    };

    // Called with an outfit each time one is put on a pet with the socket's receive sound; unset by default.
    static inline std::function<void(MWEPetWearable&)> ShouldSendAnalyticsEvent;

    Ref<Engine::SceneObject> folded;
    std::vector<PetWearableVariants> worn;

    void UpdateLook(bool doPhysics);
    void UpdateLookToFolded();
    // True for the sockets of a pet this wearable has no look for.
    bool ShouldIgnoreSocket(Ref<Core::MWSocket> socket);
    bool CheckBodyTypeAndState(PetBodyType bodyType, CharState state) const;
    bool CheckBodyType(PetBodyType bodyType) const;
    bool CheckState(CharState state) const;
    void OnStateChanged(CharState state);
    void StartFadeIn();
    void StartFadeOut();

    Ref<MWEPetController> Pet() const { return pet; }
    Ref<MWEPetMannequin> Mannequin() const { return manequin; }
    Ref<MWEPetWearable> Preview() const { return preview; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;

    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;

private:
    MW_REFLECTED(MWEPetWearable);
    void FindOwners(Engine::Component& below);
    void SetCollarSorting(const Ref<Core::MWSocket>& socket, bool on, bool onlyIfEmpty);
    void StopListening();
    void UpdateColliders();
    Engine::Routine Fade(bool in);
    RoutineSlot fade;
    void SetAlpha(float alpha);

    Ref<Core::MWDraggableObject> draggable;
    Ref<MWEPetController> pet;
    Ref<MWEPetMannequin> manequin;
    std::vector<Ref<Engine::SpriteRenderer>> originalRenderers;
    Ref<MWEPetWearable> preview;
    Ref<MWEPetController> listenedPet;
};

// A display stand with the sockets of one kind of pet in one pose. What is taken off its outfit socket drops.
class MWEPetMannequin : public Core::MWBehaviour {
public:
    // The pose whose looks it shows: Standing 0, Sitting 1, Folded 4 (which matches no worn look).
    enum class OutfitState : std::int32_t { Standing = 0, Sitting = 1, Folded = 4 };

    PetBodyType bodyType = PetBodyType::Dog;
    OutfitState outfitState = OutfitState::Standing;
    MWEPetController::PetSocketData socketData;

    void RemoveItem(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWEPetMannequin);
};

} // namespace Mirrowen::Extensions
