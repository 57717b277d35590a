/*
 * Lets a tester browse wearable items and try them on a copied person. Opening a category gathers
 * its items, draws one button per item and refills the list of persons; choosing a person or an
 * item then starts a coroutine that makes a copy, waits a frame and puts it in place. Items go
 * onto the current person copy, so a person has to be there first. Each kind of coroutine has its
 * own slot, and restarting a slot drops the work under way in it. The slideshow runs on a playing
 * flag, and the category menu takes turns with the browser on screen.
 */
#include "diagnostics/browser.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "diagnostics/choice.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace Mirrowen::Diagnostics {

MW_REGISTER(AutoTestBrowser, Engine::Behaviour) {
    MW_FIELDS(AutoTestBrowser, title, parent, tglFilters, ddnFilters, btnItems, btnPersons, ddnPersons, btnSlideshow,
              ddnSlideShow0, ddnSlideShow1, sldSlideshow, playingSlideshowGO);
    // Registered by hand because template is a C++ keyword and cannot be the member's own name.
    type.Field<&AutoTestBrowser::template_>("template");
}
MW_REGISTER(AutoTestCategories, Engine::Behaviour) {
    MW_FIELDS(AutoTestCategories, btnTemplate, btnParent);
    type.Operation<&AutoTestCategories::ShowMenu>("ShowMenu");
}

namespace {

// A list that is too short or has an empty slot is accepted; that button is just not connected.
void Bind(const std::vector<Ref<Engine::Button>>& buttons, std::size_t i, Engine::Object* owner,
          std::function<void()> action) {
    if (i < buttons.size() && buttons[i])
        buttons[i]->OnClick.Add(owner, [action] { action(); });
}

// Steps round the ends of a list: with 5 entries, 5 becomes 0 and -1 becomes 4. It is no modulo,
// as 7 also becomes 0. Callers turn away an empty list first, since no index would fit it.
int Wrapped(int index, int count) {
    if (index >= count)
        return 0;
    return index < 0 ? count - 1 : index;
}

} // namespace

void EmptyForGood(const Ref<MWSocket>& socket) {
    if (!socket)
        return;
    // The list is copied before the socket discards its contents; afterwards the socket could no
    // longer say which objects to destroy.
    const std::vector<Ref<MWDraggableObject>> held = socket->DraggablesList();
    socket->DiscardAll();
    for (const Ref<MWDraggableObject>& old : held)
        if (old)
            Engine::Destroy(old->Owner());
}

// --- Wiring

void AutoTestBrowser::WhenStarted() {
    for (const Ref<Engine::Toggle>& toggle : tglFilters)
        if (toggle)
            toggle->OnValueChanged.Add(this, [this] { LoadCharacters(); });
    if (ddnFilters)
        ddnFilters->OnValueChanged.Add(this, [this] { LoadCharacters(); });
    // The position is read when the button is pressed, not when it is connected, so each press
    // steps from the current item.
    Bind(btnItems, 0, this, [this] { SelectItem(item - 1); });
    Bind(btnItems, 1, this, [this] { SelectItem(item + 1); });
    Bind(btnPersons, 0, this, [this] { SelectPerson(person - 1); });
    Bind(btnPersons, 1, this, [this] { SelectPerson(person + 1); });
    Bind(btnPersons, 2, this, [this] { Pose(false); });
    Bind(btnPersons, 3, this, [this] { Pose(true); });
    if (ddnPersons)
        ddnPersons->OnValueChanged.Add(this, [this](int chosen) { SelectPerson(chosen); });
    Bind(btnSlideshow, 0, this, [this] { Play(true); });
    Bind(btnSlideshow, 1, this, [this] { Play(false); });
}

void AutoTestBrowser::WhenEnabled() {
    if (!btnSlideshow.empty() && btnSlideshow[0])
        btnSlideshow[0]->Owner().SetActive(true);
    if (btnSlideshow.size() > 1 && btnSlideshow[1])
        btnSlideshow[1]->Owner().SetActive(false);
}

// Clearing the person and its source matters as much as destroying the copy: CopyPerson skips a
// source it believes is on show, and the same person has to be copied anew next time.
void AutoTestBrowser::WhenDisabled() {
    if (personGO)
        Engine::Destroy(*personGO);
    personGO = {};
    personSource = {};
    ForgetCopy();
}

// --- Lists

bool AutoTestBrowser::Below(const Engine::SceneObject& wearable) const {
    if (!personGO)
        return false;
    // The climb starts at the wearable itself, so the person's own object counts as below too.
    for (const Engine::Transform* t = &wearable.GetTransform(); t; t = t->Parent())
        if (&t->Owner() == personGO.Get())
            return true;
    return false;
}

// Only a toggle that exists can filter something out. A body type outside 0 to 3, or one without a
// toggle, is kept: with three toggles, type 3 passes.
bool AutoTestBrowser::ToggleKeeps(int bodyType) const {
    if (bodyType < 0 || bodyType > 3 || bodyType >= static_cast<int>(tglFilters.size()) || !tglFilters[bodyType])
        return true;
    const Engine::Toggle& toggle = *tglFilters[bodyType];
    // A toggle locked by KeepToggles rejects its type even though its isOn is still set.
    return toggle.isOn && toggle.interactable;
}

void AutoTestBrowser::KeepToggles(const std::vector<bool>& usable) {
    for (std::size_t i = 0; i < tglFilters.size(); ++i) {
        if (!tglFilters[i])
            continue;
        // Toggles beyond the end of the given list are locked: one true entry for four toggles
        // leaves only the first usable. isOn is not touched.
        const bool kept = i < usable.size() && usable[i];
        if (tglFilters[i]->graphic)
            tglFilters[i]->graphic->SetActive(kept);
        tglFilters[i]->interactable = kept;
    }
}

void AutoTestBrowser::LoadItems(const std::string& eqtype) {
    type = eqtype;
    items.clear();
    renderers.clear();
    // The toggles are opened again before gathering, so that locks left by the category shown
    // before do not carry over.
    for (const Ref<Engine::Toggle>& toggle : tglFilters)
        if (toggle) {
            if (toggle->graphic)
                toggle->graphic->SetActive(true);
            toggle->interactable = true;
        }
    GatherItems();
    // Entries named itemName are dropped, because CopyItem gives that name to the copies it puts
    // on a person. Walking backwards keeps the positions still to be checked valid, and both lists
    // lose the same position because they are read side by side.
    for (std::size_t i = items.size(); i-- > 0;)
        if (!items[i] || items[i]->Owner().Name() == itemName) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    // A drawing routine left over from the last category would carry on with its old position in
    // the new lists, so the routines are stopped before new ones begin.
    StopRoutines();
    drawing.Restart(this, DrawItems());
    // The chosen position survives a change of category: position 7 in a category of 5 items wraps
    // to 0.
    SelectItem(item);
    LoadCharacters();
}

Routine AutoTestBrowser::DrawItems() {
    if (!parent)
        co_return;
    // Walks over a copy of the child list, so that destroying children cannot disturb the loop.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(parent->Children()))
        Engine::Destroy(child->Owner());
    if (!template_)
        co_return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(template_->Owner(), parent.Get());
        made->SetActive(true);
        made->GetTransform().SetLocalScale({1, 1, 0});
        const auto& children = made->GetTransform().Children();
        // The template's child order counts: the first child carries the picture, the second the
        // name.
        if (!children.empty())
            if (Ref<Engine::Image> image = children[0]->Owner().Get<Engine::Image>()) {
                Color shade = Color::White();
                if (const Ref<Engine::SpriteRenderer>& picture = renderers[i]) {
                    image->sprite = picture->GetSprite();
                    shade = picture->GetColor();
                    // Full opacity, so that an item whose renderer is faded out can still be seen
                    // in the list.
                    shade.a = 1;
                }
                image->color = shade;
                // A small picture shows at its own size.
                if (image->PreferredSize().y < 90)
                    image->SetNativeSize();
            }
        if (children.size() > 1 && items[i])
            if (Ref<Engine::Text> name = children[1]->Owner().Get<Engine::Text>())
                name->text = items[i]->Owner().Name();
        if (items[i])
            made->SetName(items[i]->Owner().Name());
        // The button remembers a position in items, not the item, so the buttons are only right
        // for the list they were drawn from.
        if (Ref<Engine::Button> button = made->Get<Engine::Button>())
            button->OnClick.Add(this, [this, i] { SelectItem(static_cast<int>(i)); });
        // One button a frame spreads the cost of a long category.
        co_await NextFrame();
    }
}

void AutoTestBrowser::LoadCharacters() {
    const std::vector<std::string> names = GatherPersons();
    if (ddnPersons)
        ddnPersons->SetOptions(names);
    // Keeps the position, not the person: after the filter changes, the same position may hold
    // somebody else.
    SelectPerson(person);
    // Buttons 2 and 3 are the pose buttons, of use only while figures are listed.
    for (std::size_t i = 2; i < btnPersons.size() && i < 4; ++i)
        if (btnPersons[i])
            btnPersons[i]->interactable = FiguresListed();
    if (ddnSlideShow0)
        ddnSlideShow0->Owner().SetActive(FiguresListed());
    if (ddnSlideShow1)
        ddnSlideShow1->Owner().SetActive(!FiguresListed());
}

// --- Choosing

void AutoTestBrowser::SelectPerson(int index) {
    const int count = static_cast<int>(Persons().size());
    if (count == 0)
        return;
    person = Wrapped(index, count);
    copying.Restart(this, CopyPerson(person));
    // Without notifying, because the dropdown's change listener calls SelectPerson again.
    if (ddnPersons)
        ddnPersons->SetValueWithoutNotify(person);
}

void AutoTestBrowser::SelectItem(int index) {
    // Both lists must have entries, as an item is only ever shown on a person.
    const int count = static_cast<int>(items.size());
    if (Persons().empty() || count == 0)
        return;
    item = Wrapped(index, count);
    dressing.Restart(this, CopyItem(item));
}

Routine AutoTestBrowser::CopyPerson(int index) {
    const std::vector<Engine::SceneObject*> persons = Persons();
    if (index >= static_cast<int>(persons.size()))
        co_return;
    Engine::SceneObject* source = persons[index];
    // The copy shown already is not made again.
    if (source == personGO.Get() || (personGO && source == personSource.Get()))
        co_return;
    ForgetCopy();
    Vec3 at{0, 0, 0};
    // Placed where the main camera looks, at depth 0, or at the origin when there is no main
    // camera.
    if (Ref<Engine::Camera> camera = Engine::Camera::Main()) {
        const Vec3 middle = camera->GetTransform().Position();
        at = {middle.x, middle.y, 0};
    }
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*source);
    copy->SetName(personName);
    copy->GetTransform().SetPosition(at);
    copy->GetTransform().SetEulerAngles({0, 0, 0});
    // Simulation and the collider are switched off so that the copy neither moves by physics nor
    // takes part in collisions.
    if (Ref<Core::MWPhysics> physics = copy->Get<Core::MWPhysics>())
        physics->SetSimulated(false);
    if (Ref<Engine::Collider2D> area = copy->Get<Engine::Collider2D>())
        area->SetEnabled(false);
    Ref<Engine::SortingGroup> group = copy->Get<Engine::SortingGroup>();
    // Sorted far back for its first frame, while the old person is still on show; it is brought
    // forward when it takes over.
    if (group) {
        group->SetSortingLayerName("Default");
        group->SetSortingOrder(-30000);
    }
    copy->SetActive(true);
    TakeCopy(*copy);
    Ref<Engine::SceneObject> made(copy);
    // Stopped before it takes over (another choice, a category opened), the new copy goes and the shown one stays
    // the current one.
    struct Unfinished {
        AutoTestBrowser& browser;
        Ref<Engine::SceneObject> copy;
        // Runs also when the coroutine is dropped while suspended, which is why the cleanup sits
        // in a destructor and not after the wait. An empty copy means there is nothing to undo.
        ~Unfinished() {
            if (!copy)
                return;
            Engine::Destroy(*copy);
            browser.ForgetCopy();
            if (browser.personGO)
                browser.Adopt(*browser.personGO);
        }
    } unfinished{*this, made};
    co_await NextFrame();
    if (!made)
        co_return;
    // Disarms the guard. Without this the guard would destroy the new person as the coroutine
    // ends.
    unfinished.copy = {};
    if (group) {
        group->SetSortingLayerName("S_DRAGGABLE");
        group->SetSortingOrder(32000);
    }
    // The old person goes only now that its successor is ready, so there is no gap between the
    // two.
    if (personGO)
        Engine::Destroy(*personGO);
    personGO = made;
    personSource = Ref<Engine::SceneObject>(source);
    if (FiguresListed())
        if (Ref<Core::MWPhysics> physics = made->Get<Core::MWPhysics>()) {
            physics->SetKinematic(true);
            physics->SetSimulated(false);
        }
}

Routine AutoTestBrowser::CopyItem(int index) {
    if (!personGO || index >= static_cast<int>(items.size()) || !items[index])
        co_return;
    // Remembers which person this was begun for; if that one is gone after the wait, the item is
    // not placed. The local name hides the member that holds the position.
    Ref<Engine::SceneObject> person = personGO;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(items[index]->Owner());
    copy->SetActive(true);
    copy->SetName(itemName);
    Ref<MWDraggableObject> draggable = copy->Get<MWDraggableObject>();
    // A copy that never reaches its socket (another choice came first) is not left lying about.
    struct Unplaced {
        Ref<Engine::SceneObject> copy;
        ~Unplaced() {
            if (copy)
                Engine::Destroy(*copy);
        }
    } unplaced{Ref<Engine::SceneObject>(copy)};
    co_await NextFrame();
    if (!person || !draggable)
        co_return;
    Ref<MWSocket> socket = SocketFor(*person);
    if (!socket)
        co_return;
    // What the socket held goes for good.
    EmptyForGood(socket);
    draggable->GetTransform().SetPosition(socket->GetTransform().Position());
    // An accepted copy is released from the guard. A refused one stays with it and is destroyed
    // when the coroutine ends.
    if (socket->Receive(*draggable))
        unplaced.copy = {};
    Fit(*draggable, *socket);
}

void AutoTestBrowser::NextPerson() {
    // Saved now, since item may have changed by the time the delayed call runs.
    const int chosen = item;
    SelectPerson(person + 1);
    // Two frames on, the new person is dressed in the item chosen before.
    After(*this, 2.f / 60.f, [this, chosen] { SelectItem(chosen); });
}

// --- Slideshow

float AutoTestBrowser::StepSeconds() const {
    // The slider is read in reverse, so further along means faster: with a maximum of 5, a value
    // of 4 gives steps of 1 second.
    return sldSlideshow ? sldSlideshow->maxValue - sldSlideshow->value : 1.f;
}

int AutoTestBrowser::SlideMode() const {
    const Ref<AutoTestChoice>& shown = FiguresListed() ? ddnSlideShow0 : ddnSlideShow1;
    return shown ? shown->value : 0;
}

void AutoTestBrowser::Play(bool play) {
    // Everything is first put back to the stopped look, so starting while already playing simply
    // begins again.
    playing = false;
    if (!btnSlideshow.empty() && btnSlideshow[0])
        btnSlideshow[0]->Owner().SetActive(true);
    if (btnSlideshow.size() > 1 && btnSlideshow[1])
        btnSlideshow[1]->Owner().SetActive(false);
    if (playingSlideshowGO)
        playingSlideshowGO->SetActive(false);
    if (!play)
        return;
    // Has to be set before the routines start, since Blink's loop ends as soon as it finds the
    // flag false.
    playing = true;
    stepping.Restart(this, Steps());
    blinking.Restart(this, Blink());
    if (!btnSlideshow.empty() && btnSlideshow[0])
        btnSlideshow[0]->Owner().SetActive(false);
    if (btnSlideshow.size() > 1 && btnSlideshow[1])
        btnSlideshow[1]->Owner().SetActive(true);
}

Routine AutoTestBrowser::Blink() {
    while (playing) {
        if (playingSlideshowGO)
            playingSlideshowGO->SetActive(true);
        // The marker shows for 0.5 seconds and hides for 0.2. Play(false) does not stop this
        // routine but only clears the flag, so the flag is checked after each wait.
        co_await Seconds(0.5f);
        if (!playing)
            break;
        if (playingSlideshowGO)
            playingSlideshowGO->SetActive(false);
        co_await Seconds(0.2f);
    }
    if (playingSlideshowGO)
        playingSlideshowGO->SetActive(false);
}

// Stopping a copy or an item halfway also sets off its guard, which destroys the unfinished
// object.
void AutoTestBrowser::StopRoutines() {
    drawing.Stop();
    copying.Stop();
    dressing.Stop();
    stepping.Stop();
    blinking.Stop();
}

// --- Category menu

void AutoTestCategories::WhenStarted() {
    cats = Categories();
    if (!btnParent)
        return;
    for (Engine::Transform* child : std::vector<Engine::Transform*>(btnParent->Children()))
        Engine::Destroy(child->Owner());
    if (!btnTemplate)
        return;
    for (const std::string& category : cats) {
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(btnTemplate->Owner(), btnParent.Get());
        made->SetActive(true);
        made->SetName(category);
        made->GetTransform().SetLocalScale({1, 1, 1});
        if (Ref<Engine::Text> text = made->GetInChildren<Engine::Text>(true))
            text->text = TitleOf(category);
        // The name is copied into the listener, which is called long after this loop has ended.
        if (Ref<Engine::Button> button = made->Get<Engine::Button>())
            button->OnClick.Add(this, [this, category] { Open(category); });
    }
}

void AutoTestCategories::WhenEnabled() {
    if (AutoTestBrowser* browser = Browser())
        browser->Owner().SetActive(false);
}

void AutoTestCategories::Open(const std::string& category) {
    AutoTestBrowser* browser = Browser();
    if (!browser)
        return;
    // Browser and menu swap places, and the items are loaded last, into a browser that has already
    // been switched on.
    browser->Owner().SetActive(true);
    Owner().SetActive(false);
    if (browser->title)
        browser->title->text = TitleOf(category);
    browser->LoadItems(category);
}

} // namespace Mirrowen::Diagnostics
