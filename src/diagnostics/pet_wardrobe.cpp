/*
 * Supplies the pet-specific parts of the item browser: which wearables and persons are listed, how
 * a test copy is prepared, and which socket an item goes to. The chosen category, held in type,
 * drives both ends: TagOf turns it into the tag that filters the items, and SocketFor turns it
 * into a socket on the copy. GatherPersons decides between pets and mannequins, and isPet carries
 * that choice to Persons and Pose.
 */
#include "diagnostics/pet_wardrobe.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "diagnostics/choice.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_clothes.hpp"
#include "extensions/toolkit/pose_in_sockets.hpp"

namespace Mirrowen::Diagnostics {

using Extensions::MWEPetController;
using Extensions::MWEPetMannequin;

MW_COMPONENT(AutoTest_Wearables2, AutoTestBrowser);
MW_COMPONENT(AutoTest_Wearables, AutoTestCategories, wearables);

// These names are compared letter for letter in TagOf and SocketFor, so a renamed or added
// category has to be changed in all three. "HATS", for example, lists items tagged for hats and
// puts them in the hat socket.
std::vector<std::string> AutoTest_Wearables::Categories() const {
    return {"OUTFITS", "FEET", "HATS", "COLLARS", "GLASSES", "HUMAN"};
}

std::string AutoTest_Wearables2::TagOf(const std::string& category) {
    if (category == "OUTFITS")
        return "Pets\\PetWearOutfit";
    if (category == "FEET")
        return "Pets\\PetWearFeetFront";
    if (category == "HATS")
        return "Pets\\PetWearHats";
    if (category == "COLLARS")
        return "Pets\\PetWearCollar";
    if (category == "GLASSES")
        return "Pets\\PetWearGlasses";
    return "";
}

// Reads whichever list GatherPersons filled last, leaving out references that have since become
// empty.
std::vector<Engine::SceneObject*> AutoTest_Wearables2::Persons() const {
    std::vector<Engine::SceneObject*> persons;
    if (isPet) {
        for (const Ref<MWEPetController>& p : pets)
            if (p)
                persons.push_back(&p->Owner());
    } else {
        for (const Ref<MWEPetMannequin>& m : mannequins)
            if (m)
                persons.push_back(&m->Owner());
    }
    return persons;
}

void AutoTest_Wearables2::GatherItems() {
    const std::string tag = TagOf(type);
    for (const Ref<Extensions::MWEPetWearable>& wearable : ByName<Extensions::MWEPetWearable>()) {
        if (Below(wearable->Owner()))
            continue;
        Ref<MWDraggableObject> draggable = wearable->Get<MWDraggableObject>();
        if (!draggable)
            continue;
        const auto& tags = draggable->socketTags;
        // One matching tag is enough, so a wearable that fits several kinds of socket is listed
        // under each of their categories.
        if (std::none_of(tags.begin(), tags.end(), [&](const Core::MWSocketTag& t) { return t.socketTag.name == tag; }))
            continue;
        Ref<Engine::SpriteRenderer> picture;
        if (!wearable->worn.empty() && wearable->worn.front().wearableStand)
            picture = wearable->worn.front().wearableStand->GetInChildren<Engine::SpriteRenderer>(true);
        items.push_back(draggable);
        // Added even when no picture was found, so that renderers[i] still belongs to items[i].
        renderers.push_back(picture);
    }
}

// Filter 0, or no filter control at all, lists pets; any other value lists mannequins. The list
// not in use is emptied, so nothing from the earlier choice lingers.
std::vector<std::string> AutoTest_Wearables2::GatherPersons() {
    std::vector<std::string> names;
    const int filter = ddnFilters ? ddnFilters->value : 0;
    if (filter == 0) {
        mannequins.clear();
        pets = ByName<MWEPetController>();
        // Goes from the back, because erasing shifts only entries already checked: after entry 2
        // of 4 goes, the old entry 3 moves to place 2 and the loop continues at 1.
        for (std::size_t i = pets.size(); i-- > 0;)
            if (pets[i]->Owner().Name() == personName || !ToggleKeeps(static_cast<int>(pets[i]->bodyType)))
                pets.erase(pets.begin() + static_cast<std::ptrdiff_t>(i));
        isPet = true;
        for (const Ref<MWEPetController>& p : pets)
            names.push_back(p->Owner().Name());
    } else {
        pets.clear();
        isPet = false;
        mannequins = ByName<MWEPetMannequin>();
        for (std::size_t i = mannequins.size(); i-- > 0;)
            if (!ToggleKeeps(static_cast<int>(mannequins[i]->bodyType)))
                mannequins.erase(mannequins.begin() + static_cast<std::ptrdiff_t>(i));
        for (const Ref<MWEPetMannequin>& m : mannequins)
            names.push_back(m->Owner().Name());
    }
    return names;
}

void AutoTest_Wearables2::ForgetCopy() {
    currentPet = {};
    currentMannequin = {};
}

// Only points the references at the copy, without the preparation TakeCopy does. A component the
// copy lacks leaves its reference empty.
void AutoTest_Wearables2::Adopt(Engine::SceneObject& copy) {
    currentPet = copy.Get<MWEPetController>();
    currentMannequin = copy.Get<MWEPetMannequin>();
}

void AutoTest_Wearables2::TakeCopy(Engine::SceneObject& copy) {
    if (Ref<MWEPetController> pet = copy.Get<MWEPetController>()) {
        // The copy may count as sitting in a socket; it is released from there before it is posed.
        if (Ref<MWDraggableObject> draggable = copy.Get<MWDraggableObject>())
            if (Ref<MWSocket> socket = draggable->CurrentSocketParent())
                socket->Discard(*draggable);
        pet->ChangeToStanding();
        // With simulation off, physics does not make the copy fall or drift while items are tried
        // on.
        if (Ref<Core::MWPhysics> physics = copy.Get<Core::MWPhysics>())
            physics->SetSimulated(false);
        currentPet = pet;
    } else if (Ref<MWEPetMannequin> mannequin = copy.Get<MWEPetMannequin>()) {
        currentMannequin = mannequin;
    }
}

// Only a test pet takes a wearable; a mannequin stays bare.
Ref<MWSocket> AutoTest_Wearables2::SocketFor(Engine::SceneObject&) {
    if (!currentPet)
        return {};
    const MWEPetController::PetSocketData& sockets = currentPet->socketData;
    if (type == "OUTFITS")
        return sockets.outfit;
    if (type == "FEET") {
        // The category's items go to the front feet only, so the back socket is cleared first and
        // no other shoes stay on beside them.
        EmptyForGood(sockets.shoesBack);
        return sockets.shoesFront;
    }
    if (type == "HATS")
        return sockets.hat;
    if (type == "COLLARS")
        return sockets.neck;
    if (type == "GLASSES")
        return sockets.glasses;
    return {};
}

// Adjusts an item to the socket it is given; one without a transformer is left as it is.
void AutoTest_Wearables2::Fit(MWDraggableObject& item, MWSocket& socket) {
    if (Ref<Extensions::MWEDraggableTransformer> fit = item.Get<Extensions::MWEDraggableTransformer>())
        fit->Apply(Ref<MWSocket>(&socket));
}

// Mannequins have no sitting or standing here, so the request is ignored for them.
void AutoTest_Wearables2::Pose(bool sit) {
    if (!isPet || !currentPet)
        return;
    sit ? currentPet->ChangeToSit() : currentPet->ChangeToStanding();
}

// The pet slideshow only keeps time: it changes no item, pet or pose.
Routine AutoTest_Wearables2::Steps() {
    // The flag is looked at once per step, so after playing is cleared the routine may wait out
    // the current step before it ends. The step length is asked for anew each time.
    while (playing)
        co_await Seconds(StepSeconds());
}

} // namespace Mirrowen::Diagnostics
