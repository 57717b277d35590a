// A wardrobe of the overlay over a room of its own: the browser's controls as plain buttons, switches and choices.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "diagnostics/browser.hpp"
#include "diagnostics/choice.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/toggle.hpp"

namespace Mirrowen::Diagnostics::Testing {

// Base for the wardrobe tests. Wardrobe has to run first, because the helpers that reach the
// browser or its controls look them up by name in the scene it loads. Helpers that change
// something also run frames, so a caller can read the outcome straight away.
class WardrobeTest : public DiagnosticsTest {
protected:
    // The room's objects, then the wardrobe's browser of the given class, switched on.
    void Wardrobe(const std::string& room, const std::string& browserClass) {
        // The room text must be list items indented by four spaces to fall under the Room object,
        // and the class name becomes the key of the browser's component. The filter toggles start
        // on, and the person choice starts without options, so what PersonsListed returns was
        // filled in at run time.
        LoadScene("- {name: Camera, tag: MainCamera, at: [5, 3, -10], Camera: {}}\n- name: Room\n  children:\n" + room +
                  R"(
- name: Browser
  active: false
  )" + browserClass +
                  R"(:
    parent: ./Row
    template: ./Item
    tglFilters: [./Filter 0, ./Filter 1, ./Filter 2, ./Filter 3]
    ddnFilters: ./Kind
    btnItems: [./Previous item, ./Next item]
    btnPersons: [./Previous person, ./Next person, ./Stand, ./Sit]
    ddnPersons: ./Person
    btnSlideshow: [./Play, ./Stop]
    ddnSlideShow0: ./Figure show
    ddnSlideShow1: ./Mannequin show
    playingSlideshowGO: ./Playing
  children:
    - {name: Item, active: false, Button: {}, children: [{name: Picture, Image: {}}, {name: Name, Text: {}}]}
    - {name: Row}
    - {name: Filter 0, Toggle: {isOn: true, graphic: ./Mark}, children: [{name: Mark}]}
    - {name: Filter 1, Toggle: {isOn: true, graphic: ./Mark}, children: [{name: Mark}]}
    - {name: Filter 2, Toggle: {isOn: true, graphic: ./Mark}, children: [{name: Mark}]}
    - {name: Filter 3, Toggle: {isOn: true, graphic: ./Mark}, children: [{name: Mark}]}
    - {name: Kind, AutoTestChoice: {options: [a, b, c, d]}}
    - {name: Person, AutoTestChoice: {}}
    - {name: Figure show, AutoTestChoice: {options: [a, b, c, d, e, f, g]}}
    - {name: Mannequin show, AutoTestChoice: {options: [a, b, c, d]}}
    - {name: Previous item, Button: {}}
    - {name: Next item, Button: {}}
    - {name: Previous person, Button: {}}
    - {name: Next person, Button: {}}
    - {name: Stand, Button: {}}
    - {name: Sit, Button: {}}
    - {name: Play, Button: {}}
    - {name: Stop, Button: {}, active: false}
    - {name: Playing, active: false}
)");
        // The room gets a frame while the browser is still off, so its objects are in place before
        // the browser wakes.
        Frames(1);
        Find("Browser").SetActive(true);
        Frames(1);
    }
    // Found by its base type, so the same helper serves each browser class derived from it.
    AutoTestBrowser& Browser() { return *Find("Browser").Get<AutoTestBrowser>(); }
    // The twelve frames give work that goes on after LoadItems returns time to finish.
    void Open(const std::string& category) {
        Browser().LoadItems(category);
        Frames(12);
    }
    // Keeps the browser's order, so comparing the result checks the order too.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const Ref<MWDraggableObject>& item : Browser().items)
            names.push_back(item->Owner().Name());
        return names;
    }
    std::vector<std::string> PersonsListed() { return Find("Browser/Person").Get<AutoTestChoice>()->options; }
    void Switch(int toggle, bool on) {
        Find("Browser/Filter " + std::to_string(toggle)).Get<Engine::Toggle>()->SetIsOn(on);
        Frames(2);
    }
    // The value counts options from 0: Kind(1) chooses the second, b.
    void Kind(int value) {
        Find("Browser/Kind").Get<AutoTestChoice>()->Choose(value);
        Frames(2);
    }
    // Tells whether the toggle can be worked, not whether it is on.
    bool Usable(int toggle) {
        return Find("Browser/Filter " + std::to_string(toggle)).Get<Engine::Toggle>()->interactable;
    }
    Engine::SceneObject& Copy() { return Find(AutoTestBrowser::personName); }
    // The test copies standing, not yet on their way out.
    int Copies() {
        // Goes through the roots of each loaded scene, so a copy parented under another object
        // would not be counted.
        int n = 0;
        for (Engine::Scene* scene : world.Scenes())
            for (Engine::SceneObject* root : scene->Roots())
                n += root->Name() == AutoTestBrowser::personName && !root->IsDestroyPending();
        return n;
    }
    // What a socket of the test copy holds, by name.
    static std::vector<std::string> Held(const Ref<MWSocket>& socket) {
        // A null socket gives the same empty list as an empty one. Objects waiting to be destroyed
        // are passed over, so an item just taken off is not reported as held.
        std::vector<std::string> names;
        if (socket)
            for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
                if (d && !d->IsDestroyPending())
                    names.push_back(d->Owner().Name());
        return names;
    }
};

} // namespace Mirrowen::Diagnostics::Testing
