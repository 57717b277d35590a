// What the doll and pet wardrobes of the overlay share: a test copy of a chosen figure or mannequin in the middle of
// the screen, the wearables of a category listed with their pictures, the chosen one put on the copy, filters by
// body type and kind, and a slideshow. A category menu opens a category in its wardrobe.
#pragma once

#include <string>
#include <vector>

#include <algorithm>

#include "core/utilities/mw_utilities.hpp"
#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {
class Button;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

class AutoTestChoice;

// Every component of the kind in the loaded scenes, switched-off ones too, by their objects' names.
template <class T>
std::vector<Ref<T>> ByName() {
    std::vector<Ref<T>> all = Core::MWUtilities::FindAllComponentsOfType<T>();
    std::stable_sort(all.begin(), all.end(),
                     [](const Ref<T>& a, const Ref<T>& b) { return a->Owner().Name() < b->Owner().Name(); });
    return all;
}

// Empties a socket for good: what it held is discarded and destroyed.
void EmptyForGood(const Ref<MWSocket>& socket);

class AutoTestBrowser : public Engine::Behaviour {
public:
    static constexpr const char* personName = "___ AUTOTEST PERSON ___";
    static constexpr const char* itemName = "___ AUTOTEST ITEM ___";

    Ref<Engine::Text> title;
    Ref<Engine::Transform> parent;
    Ref<Engine::Button> template_; // child 0 holds the picture, child 1 the name
    std::vector<Ref<Engine::Toggle>> tglFilters;
    Ref<AutoTestChoice> ddnFilters;
    std::vector<Ref<Engine::Button>> btnItems;   // previous, next
    std::vector<Ref<Engine::Button>> btnPersons; // previous, next, stand, sit
    Ref<AutoTestChoice> ddnPersons;
    std::vector<Ref<Engine::Button>> btnSlideshow; // play, stop
    Ref<AutoTestChoice> ddnSlideShow0, ddnSlideShow1;
    Ref<Engine::Slider> sldSlideshow;
    Ref<Engine::SceneObject> playingSlideshowGO;

    int person = 0, item = 0;
    std::string type;
    std::vector<Ref<MWDraggableObject>> items;
    std::vector<Ref<Engine::SpriteRenderer>> renderers;
    Ref<Engine::SceneObject> personGO;
    bool playing = false;

    // Opens a category: its wearables listed, the persons listed again.
    void LoadItems(const std::string& eqtype);
    void LoadCharacters();
    void SelectPerson(int index);
    void SelectItem(int index);
    // The slideshow's play (true) and stop.
    void Play(bool play);

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    // The listed persons' objects, in list order, and whether they are the figures rather than the mannequins.
    virtual std::vector<Engine::SceneObject*> Persons() const = 0;
    virtual bool FiguresListed() const = 0;
    // Gathers the category's wearables into items and renderers, and marks which body-type toggles it allows.
    virtual void GatherItems() = 0;
    // Gathers the persons the filters keep, with their names.
    virtual std::vector<std::string> GatherPersons() = 0;
    // The copy made: a figure is taken out of its socket and stood up, a mannequin kept as it is.
    virtual void TakeCopy(Engine::SceneObject& copy) = 0;
    // The copy's figure or mannequin becomes the current one; ForgetCopy clears both.
    virtual void Adopt(Engine::SceneObject& copy) = 0;
    virtual void ForgetCopy() = 0;
    // The copy's item socket for the category, emptying any other the category clears; null when none.
    virtual Ref<MWSocket> SocketFor(Engine::SceneObject& person) = 0;
    virtual void Fit(MWDraggableObject&, MWSocket&) {}
    virtual void Pose(bool sit) = 0;
    virtual Routine Steps() = 0;

    // The object a wearable sits below: the copy's own component of the kind listed.
    virtual bool Below(const Engine::SceneObject& wearable) const;
    bool ToggleKeeps(int bodyType) const;
    void KeepToggles(const std::vector<bool>& usable);
    float StepSeconds() const;
    int SlideMode() const;
    void NextPerson();

private:
    MW_REFLECTED(AutoTestBrowser);
    Routine DrawItems();
    Routine CopyPerson(int index);
    Routine CopyItem(int index);
    Routine Blink();
    void StopRoutines();

    RoutineSlot drawing, copying, dressing, stepping, blinking;
    Ref<Engine::SceneObject> personSource; // what the copy was made of
};

// The category menu of a wardrobe: one button per category, which opens it there.
class AutoTestCategories : public Engine::Behaviour {
public:
    Ref<Engine::Button> btnTemplate;
    Ref<Engine::Transform> btnParent;
    std::vector<std::string> cats;

    void Open(const std::string& category);
    // Back from the browser to the menu.
    void ShowMenu() { Owner().SetActive(true); }

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    virtual AutoTestBrowser* Browser() const = 0;
    virtual std::vector<std::string> Categories() const = 0;
    virtual std::string TitleOf(const std::string& category) const { return category; }
};

} // namespace Mirrowen::Diagnostics
