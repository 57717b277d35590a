/*
 * Supplies the doll wardrobe's side of the browser: which persons and wearables are listed, how
 * the test copy is prepared and posed, and which socket an item goes to. The filter choice in
 * GatherPersons switches between figures and mannequins and records it in isCharacter, which
 * Persons, Pose and Steps then follow. The category string in type picks the wearable class in
 * GatherItems and the socket in SocketFor, so a new category needs a branch in both.
 */
#include "diagnostics/doll_wardrobe.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "diagnostics/choice.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/glasses.hpp"
#include "extensions/wearables/gloves.hpp"
#include "extensions/wearables/hat.hpp"
#include "extensions/wearables/mannequin.hpp"
#include "extensions/wearables/mask.hpp"
#include "extensions/wearables/neckwear.hpp"
#include "extensions/wearables/outfit.hpp"
#include "extensions/wearables/shoes.hpp"
#include "extensions/wearables/wig.hpp"

namespace Mirrowen::Diagnostics {

using Extensions::CharacterBodyType;
using Extensions::CharacterGender;
using Extensions::MWECharacterController;
using Extensions::MWECharacterMannequin;

MW_COMPONENT(AutoTest_Equipment2, AutoTestBrowser);
MW_COMPONENT(AutoTest_Equipment, AutoTestCategories, equipment);

namespace {

// A wearable finds its draggable and picture when first switched on: one never switched on is read from its object.
Ref<MWDraggableObject> DraggableOf(const Extensions::MWEClothItem& wearable) {
    Ref<MWDraggableObject> draggable = wearable.DraggableObject();
    return draggable ? draggable : wearable.Owner().Get<MWDraggableObject>();
}

Ref<Engine::SpriteRenderer> PictureOf(const Extensions::MWEClothItem& wearable) {
    Ref<Engine::SpriteRenderer> picture = wearable.GetSpriteRenderer();
    return picture ? picture : wearable.Owner().GetInChildren<Engine::SpriteRenderer>(true);
}

// A missing object gives an empty picture rather than an error, so its wearable is still listed.
Ref<Engine::SpriteRenderer> PictureOf(const Ref<Engine::SceneObject>& object) {
    return object ? object->Get<Engine::SpriteRenderer>() : Ref<Engine::SpriteRenderer>();
}

} // namespace

// These strings are keys, compared letter for letter in GatherItems and SocketFor. Wording for the
// screen belongs in TitleOf.
std::vector<std::string> AutoTest_Equipment::Categories() const {
    return {"OUTFITS", "OUTFITS2", "SHOES", "GLOVES", "WIGS", "HATS", "MASKS", "GLASSES", "NECKS"};
}

std::string AutoTest_Equipment::TitleOf(const std::string& category) const {
    return category == "OUTFITS2" ? "BABY OUTFITS" : category;
}

// Empty references are skipped, so the result can be shorter than characters or mannequins.
std::vector<Engine::SceneObject*> AutoTest_Equipment2::Persons() const {
    std::vector<Engine::SceneObject*> persons;
    if (isCharacter) {
        for (const Ref<MWECharacterController>& c : characters)
            if (c)
                persons.push_back(&c->Owner());
    } else {
        for (const Ref<MWECharacterMannequin>& m : mannequins)
            if (m)
                persons.push_back(&m->Owner());
    }
    return persons;
}

void AutoTest_Equipment2::GatherItems() {
    // Both lists grow together, even with an empty picture, so one index finds a wearable and its
    // picture.
    const auto add = [this](const Ref<MWDraggableObject>& draggable, Ref<Engine::SpriteRenderer> picture) {
        items.push_back(draggable);
        renderers.push_back(std::move(picture));
    };
    // The pointer argument only carries the type T into the lambda and is never read, which is why
    // the calls pass a null one. Wearables for which Below holds are left out.
    const auto each = [this]<class T>(T*, auto take) {
        for (const Ref<T>& w : ByName<T>())
            if (!Below(w->Owner()))
                take(*w);
    };
    if (type == "OUTFITS" || type == "OUTFITS2") {
        const bool baby = type == "OUTFITS2";
        // One class covers both sizes, so babySize splits it between the two categories, and the
        // picture comes from the standing set of the matching size.
        each(static_cast<Extensions::MWEClothing*>(nullptr), [&](Extensions::MWEClothing& c) {
            if (c.babySize == baby)
                add(DraggableOf(c), PictureOf(baby ? c.babySet.standing : c.adultSet.standing));
        });
        // At least four entries, so that index 3 exists even with fewer toggles. Index 3 is the
        // baby body type: with five toggles, adult outfits give true, true, true, false, true and
        // baby outfits allow index 3 alone.
        std::vector<bool> usable(std::max<std::size_t>(tglFilters.size(), 4), false);
        for (std::size_t i = 0; i < 3; ++i)
            usable[i] = !baby;
        usable[3] = baby;
        for (std::size_t i = 4; i < usable.size(); ++i)
            usable[i] = !baby;
        KeepToggles(usable);
    } else if (type == "SHOES") {
        // Shoes keep their picture in their own state data, so they bypass PictureOf and show the
        // left shoe.
        each(static_cast<Extensions::MWEShoes*>(nullptr),
             [&](Extensions::MWEShoes& s) { add(s.Get<MWDraggableObject>(), s.shoesStates.LeftRenderer); });
    } else {
        const auto worn = [&](Extensions::MWEClothItem& w) { add(DraggableOf(w), PictureOf(w)); };
        if (type == "GLOVES")
            each(static_cast<Extensions::MWEGloves*>(nullptr), worn);
        else if (type == "WIGS")
            each(static_cast<Extensions::MWEWig*>(nullptr), worn);
        else if (type == "HATS")
            each(static_cast<Extensions::MWEHat*>(nullptr), worn);
        else if (type == "MASKS")
            each(static_cast<Extensions::MWEMask*>(nullptr), worn);
        else if (type == "GLASSES")
            each(static_cast<Extensions::MWEGlasses*>(nullptr), worn);
        else if (type == "NECKS")
            each(static_cast<Extensions::MWENeck*>(nullptr), worn);
    }
}

std::vector<std::string> AutoTest_Equipment2::GatherPersons() {
    std::vector<std::string> names;
    // 0 keeps both genders, 1 drops female figures, 2 drops male ones, and 3 or more lists
    // mannequins. Without the choice it counts as 0.
    const int filter = ddnFilters ? ddnFilters->value : 0;
    if (filter < 3) {
        // The list not in use is emptied, so only one of the two ever holds persons after this
        // call.
        mannequins.clear();
        characters = ByName<MWECharacterController>();
        // Runs backwards so that an erase shifts only entries already checked. The test comes
        // before the decrement: with 3 figures the body sees 2, 1, 0, and an empty list is never
        // indexed.
        for (std::size_t i = characters.size(); i-- > 0;) {
            const MWECharacterController& c = *characters[i];
            // The test copy is itself a figure in the scene, so it is dropped by name, or it would
            // be offered as a person to copy.
            const bool dropped =
                c.Owner().Name() == personName || (filter == 1 && c.gender == CharacterGender::Female) ||
                (filter == 2 && c.gender == CharacterGender::Male) || !ToggleKeeps(static_cast<int>(c.bodyType));
            if (dropped)
                characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
        }
        isCharacter = true;
        for (const Ref<MWECharacterController>& c : characters)
            names.push_back(c->Owner().Name());
    } else {
        characters.clear();
        isCharacter = false;
        mannequins = ByName<MWECharacterMannequin>();
        for (std::size_t i = mannequins.size(); i-- > 0;)
            if (!ToggleKeeps(static_cast<int>(mannequins[i]->bodyType)))
                mannequins.erase(mannequins.begin() + static_cast<std::ptrdiff_t>(i));
        for (const Ref<MWECharacterMannequin>& m : mannequins)
            names.push_back(m->Owner().Name());
    }
    return names;
}

void AutoTest_Equipment2::ForgetCopy() {
    currentCharacter = {};
    currentMannequin = {};
}

void AutoTest_Equipment2::Adopt(Engine::SceneObject& copy) {
    currentCharacter = copy.Get<MWECharacterController>();
    currentMannequin = copy.Get<MWECharacterMannequin>();
}

// A copied figure may still count as held by a socket, so it is discarded from there before it is
// stood up. Its physics is then switched off, so that simulation does not move it.
void AutoTest_Equipment2::TakeCopy(Engine::SceneObject& copy) {
    if (Ref<MWECharacterController> doll = copy.Get<MWECharacterController>()) {
        if (Ref<MWDraggableObject> draggable = copy.Get<MWDraggableObject>())
            if (Ref<MWSocket> socket = draggable->CurrentSocketParent())
                socket->Discard(*draggable);
        doll->ChangeToStanding();
        doll->addToMenu = false;
        if (Ref<Core::MWPhysics> physics = copy.Get<Core::MWPhysics>())
            physics->SetSimulated(false);
        currentCharacter = doll;
    } else if (Ref<MWECharacterMannequin> mannequin = copy.Get<MWECharacterMannequin>()) {
        currentMannequin = mannequin;
    }
}

Ref<MWSocket> AutoTest_Equipment2::SocketFor(Engine::SceneObject&) {
    // Figures and mannequins share one socket structure, so the branches below serve both. The
    // figure comes first, and with neither there is no socket.
    const MWECharacterController::CharacterSocketData* sockets = currentCharacter   ? &currentCharacter->socketData
                                                                 : currentMannequin ? &currentMannequin->socketData
                                                                                    : nullptr;
    if (!sockets)
        return {};
    if (type == "OUTFITS" || type == "OUTFITS2")
        return sockets->outfit;
    if (type == "SHOES")
        return sockets->shoes;
    if (type == "GLOVES") {
        // Only the left socket is returned, so the right one is emptied here, or an earlier glove
        // would stay on beside the new item. Asking for the socket therefore already changes the
        // copy.
        EmptyForGood(sockets->gloveRight);
        return sockets->gloveLeft;
    }
    if (type == "WIGS")
        return sockets->wig;
    if (type == "HATS")
        return sockets->hat;
    if (type == "MASKS")
        return sockets->mask;
    if (type == "GLASSES")
        return sockets->glasses;
    if (type == "NECKS")
        return sockets->neck;
    return {};
}

void AutoTest_Equipment2::Pose(bool sit) {
    // Mannequins take no pose, and a figure may not have been copied yet.
    if (!isCharacter || !currentCharacter)
        return;
    sit ? currentCharacter->ChangeToSit() : currentCharacter->ChangeToStanding();
}

void AutoTest_Equipment2::TogglePose() {
    // Any state other than sitting leads to sitting, and sitting leads to standing.
    if (currentCharacter)
        Pose(currentCharacter->charState() != Extensions::CharState::Sitting);
}

// The slideshow's loop: wait, then take one step. The mode is read anew at each step, so a change
// of mode takes effect without a restart.
Routine AutoTest_Equipment2::Steps() {
    const int startItem = item;
    bool turn = false; // every other step
    while (playing) {
        co_await Seconds(StepSeconds());
        // The show can be stopped during the wait, and no further step may follow then.
        if (!playing)
            co_return;
        const int mode = SlideMode();
        // Without poses, mannequins use only modes 0 to 2: 0 and 1 change the person, 2 the item.
        // In any other mode the loop just keeps waiting.
        if (!isCharacter) {
            if (mode == 0 || mode == 1)
                NextPerson();
            else if (mode == 2)
                SelectItem(item + 1);
            continue;
        }
        switch (mode) {
        case 0:
        case 2:
            // turn starts false, so the first step changes the pose, the second moves to the next
            // person, and so on. While there is no figure, turn keeps its value.
            if (!currentCharacter)
                NextPerson();
            else if ((turn = !turn))
                TogglePose();
            else
                NextPerson();
            break;
        case 1:
            SelectItem(item + 1);
            // The person changes only when the item is back at the one current when the show
            // began, so the items go round before the next person comes.
            if (item == startItem)
                NextPerson();
            break;
        case 3:
            NextPerson();
            break;
        case 4:
            SelectItem(item + 1);
            break;
        case 5:
            // Only the pose changes, and only on every other step: the first, third and fifth.
            if (currentCharacter && (turn = !turn))
                TogglePose();
            break;
        default:
            break;
        }
    }
}

} // namespace Mirrowen::Diagnostics
