/*
 * Checks how references saved as numbers find their objects again after a scene is loaded. A
 * reference keeps a number, and for components a type name too, and an assign call looks these up
 * among the scene's identifiers or share items and fills in the target. The assign calls reach
 * references through registries of live instances, so copies have to register and destroyed
 * holders have to leave. A reference converted from a live component is left out of the binding.
 */
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/objects/r_share_item.hpp"
#include "core_fixture.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {

// A behaviour that keeps one reference of each kind, as game behaviours do.
class ReferenceHolder : public Engine::Behaviour {
public:
    RComponent part;
    RGameObject other;
    RShareItem item;
};
MW_COMPONENT(ReferenceHolder, Engine::Behaviour, part, other, item);

// Reads its references as it starts, as behaviours that used to wait for them do.
class StartReader : public Engine::Behaviour {
public:
    RGameObject other;
    RComponent part;
    // Taken down at the start itself, because a look at the references after the frame could not
    // tell when they were bound.
    bool otherAtStart = false, partAtStart = false;

private:
    void WhenStarted() override {
        otherAtStart = other.IsAssigned();
        partAtStart = part.IsAssigned();
    }
};
MW_COMPONENT(StartReader, Engine::Behaviour, other, part);

namespace {

class SavedReferences : public Testing::CoreTest {
protected:
    // The path must name an object that carries a ReferenceHolder, since the result is
    // dereferenced unchecked.
    ReferenceHolder& Holder(std::string_view path) { return *Find(path).Get<ReferenceHolder>(); }
};

TEST_F(SavedReferences, ComponentsAreBoundAgainByNumberAndTypeName) {
    LoadScene(R"(
- {name: Lamp, MWIdentifier: {ID: 4}, SpriteRenderer: {}}
- name: Holders
  children:
    - {name: Bound, ReferenceHolder: {part: {_typeId: "Engine:Mirrowen.Engine.SpriteRenderer", _objectId: 4}}}
    - {name: ForeignName, ReferenceHolder: {part: {_typeId: "Mirrowen.Engine.SpriteRenderer, Engine", _objectId: 4}}}
    - {name: WrongType, ReferenceHolder: {part: {_typeId: "Game:Mirrowen.Core.MWShareItem", _objectId: 4}}}
    - {name: NoSuchType, ReferenceHolder: {part: {_typeId: "Game:Mirrowen.Core.Nothing", _objectId: 4}}}
    - {name: Unknown, ReferenceHolder: {part: {_typeId: "Engine:Mirrowen.Engine.SpriteRenderer", _objectId: 5}}}
)");
    Frames();
    RComponent::AssignAllComponents(MWIdentifier::GetIdentifierDictionary());
    Engine::SpriteRenderer* lamp = Find("Lamp").Get<Engine::SpriteRenderer>().Get();
    EXPECT_EQ(Holder("Holders/Bound").part.GetTarget<Engine::SpriteRenderer>().Get(), lamp);
    // The type is found both as "Engine:Type" and as "Type, Engine".
    EXPECT_EQ(Holder("Holders/ForeignName").part.GetTarget<Engine::SpriteRenderer>().Get(), lamp);
    EXPECT_FALSE(Holder("Holders/WrongType").part.IsAssigned()) << "the object has no component of that type";
    EXPECT_FALSE(Holder("Holders/NoSuchType").part.IsAssigned());
    EXPECT_FALSE(Holder("Holders/Unknown").part.IsAssigned());
    // A failed lookup leaves the number in the reference.
    EXPECT_EQ(Holder("Holders/Unknown").part.ID(), 5);
}

TEST_F(SavedReferences, AreBoundBeforeTheFirstStartThatCouldReadThem) {
    // The reader comes first, so it starts before anything else of the scene could bind for it.
    LoadScene(R"(
- name: Reader
  StartReader: {other: {_objectId: 4}, part: {_typeId: "Engine:Mirrowen.Engine.SpriteRenderer", _objectId: 4}}
- {name: Lamp, MWIdentifier: {ID: 4}, SpriteRenderer: {}}
- {name: Lost, StartReader: {other: {_objectId: 99}}}
)");
    Frames();
    const StartReader& reader = *Find("Reader").Get<StartReader>();
    EXPECT_TRUE(reader.otherAtStart);
    EXPECT_TRUE(reader.partAtStart);
    EXPECT_EQ(reader.other.Target().Get(), &Find("Lamp"));
    EXPECT_FALSE(Find("Lost").Get<StartReader>()->otherAtStart) << "a number no object carries binds nothing";
}

TEST_F(SavedReferences, AConvertedComponentReferenceIsNeverReBound) {
    LoadScene(R"(
- {name: Lamp, MWIdentifier: {ID: 4}, SpriteRenderer: {}}
- {name: Spare, MWIdentifier: {ID: 4}, SpriteRenderer: {}}
- {name: Holder, ReferenceHolder: {}}
)");
    Engine::SpriteRenderer* spare = Find("Spare").Get<Engine::SpriteRenderer>().Get();
    // Converting from a component takes the number from the identifier on its object and the type
    // name from the component.
    RComponent converted = spare;
    EXPECT_EQ(converted.ID(), 4);
    EXPECT_EQ(converted._typeId, "Engine:Mirrowen.Engine.SpriteRenderer");
    ReferenceHolder& holder = Holder("Holder");
    holder.part = converted; // the field becomes a one-off value too
    // Filled in by hand with the same type and number, but not converted. It is therefore bound,
    // and it goes to Lamp, which shows where the converted ones would have gone had they been
    // bound again.
    RComponent empty;
    empty._typeId = converted._typeId;
    empty._objectId = 4;

    RComponent::AssignAllComponents(MWIdentifier::GetIdentifierDictionary());
    EXPECT_EQ(static_cast<Engine::Component*>(converted), spare);
    EXPECT_EQ(static_cast<Engine::Component*>(holder.part), spare);
    EXPECT_EQ(empty.GetTarget<Engine::SpriteRenderer>().Get(), Find("Lamp").Get<Engine::SpriteRenderer>().Get())
        << "the first object with the number wins";
}

// Without an identifier there is no number to keep, so the conversion drops the target as well,
// although the object exists.
TEST_F(SavedReferences, ATargetWithoutIdentifierLeavesTheReferenceUnset) {
    Engine::SceneObject& bare = Make("Bare");
    Engine::SpriteRenderer& sprite = bare.Add<Engine::SpriteRenderer>();
    RComponent part = &sprite;
    RGameObject other = &bare;
    EXPECT_FALSE(part.IsAssigned());
    EXPECT_TRUE(part._typeId.empty());
    EXPECT_FALSE(other.IsAssigned());
    EXPECT_EQ(other.ID(), 0);
}

TEST_F(SavedReferences, SceneObjectsAreBoundAgainAndEveryLiveReferenceIsCounted) {
    LoadScene(R"(
- {name: Switch, MWIdentifier: {ID: 7}}
- {name: A, ReferenceHolder: {other: {_objectId: 7}}}
- {name: B, ReferenceHolder: {other: {ObjectID: 7}}}
- {name: C, ReferenceHolder: {}}
)");
    Engine::SceneObject& kept = Make("Kept");
    // Gives C a target without a number, a state that the binding has to leave alone.
    Holder("C").other._target = &kept;
    const std::size_t live = LiveInstances<RGameObject>::Count();
    // Other references may be alive too, so only the three holders of this scene are taken for
    // granted.
    EXPECT_GE(live, 3u);
    std::vector<std::string> infos;
    // Keeps only the summary line, as other messages may be logged during the call.
    const int listener = Engine::AddLogListener([&](const Engine::LogEntry& e) {
        if (e.level == Engine::LogLevel::Info && e.text.starts_with("Assigned "))
            infos.emplace_back(e.text);
    });
    RGameObject::AssignAllGameObjects(MWIdentifier::GetIdentifierDictionary());
    // Removed right after the call, because the listener holds a reference to the local vector.
    Engine::RemoveLogListener(listener);
    EXPECT_EQ(Holder("A").other.Target().Get(), &Find("Switch"));
    EXPECT_EQ(Holder("B").other.Target().Get(), &Find("Switch")) << "the former field name is read";
    EXPECT_EQ(Holder("C").other.Target().Get(), &kept) << "ID 0 keeps its target";
    // The number in the message is that of all live references. C is counted although nothing was
    // looked up for it.
    EXPECT_EQ(infos, (std::vector<std::string>{"Assigned " + std::to_string(live) + " GameObjects"}));
}

// A share item is found by its static number if it has one, as with 30, and otherwise by its
// object number, as with 12. Items that are done or have no identifier are not found.
TEST_F(SavedReferences, ShareItemsAreFoundByTheirNumbers) {
    LoadScene(R"(
- {name: First, MWIdentifier: {ID: 1}, MWShareItem: {shareInformations: {staticObjectID: 30, objectID: 2}}}
- {name: Second, MWIdentifier: {ID: 2}, MWShareItem: {shareInformations: {staticObjectID: 30, objectID: 3}}}
- {name: ByObject, MWIdentifier: {ID: 3}, MWShareItem: {shareInformations: {objectID: 12}}}
- {name: Done, MWIdentifier: {ID: 4}, MWShareItem: {shareInformations: {objectID: 13}}}
- {name: Anonymous, MWShareItem: {shareInformations: {objectID: 14}}}
- name: Holders
  children:
    - {name: Static, ReferenceHolder: {item: {ShareItemId: 30}}}
    - {name: Object, ReferenceHolder: {item: {ShareItemId: 12}}}
    - {name: OfDone, ReferenceHolder: {item: {ShareItemId: 13}}}
    - {name: OfAnonymous, ReferenceHolder: {item: {ShareItemId: 14}}}
)");
    // Set before the items are collected, so that the item counts as done in this search.
    Find("Done").Get<MWShareItem>()->imDone = true;
    RShareItem::AssignAll(MWShareItem::FindAllShareItems(*world.ActiveScene()));
    EXPECT_EQ(Holder("Holders/Static").item.Target().Get(), Find("Second").Get<MWShareItem>().Get())
        << "of two items with one number the later wins";
    EXPECT_EQ(Holder("Holders/Object").item.Target().Get(), Find("ByObject").Get<MWShareItem>().Get());
    EXPECT_FALSE(Holder("Holders/OfDone").item.IsAssigned());
    EXPECT_FALSE(Holder("Holders/OfAnonymous").item.IsAssigned());

    RShareItem& ref = Holder("Holders/Object").item;
    ref.SetTarget(nullptr);
    EXPECT_FALSE(ref.IsAssigned());
    EXPECT_EQ(ref.ShareItemId, 12) << "clearing keeps the number";
}

TEST_F(SavedReferences, DestroyedHoldersLeaveTheRegistries) {
    // Counts are compared with this starting point, because the registries cover the whole process
    // and may already hold references.
    const std::size_t items = LiveInstances<RShareItem>::Count();
    const std::size_t components = LiveInstances<RComponent>::Count();
    Engine::SceneObject& o = Make("Holder");
    o.Add<ReferenceHolder>();
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(o);
    // The original and its copy each bring one reference of each kind, hence two more in either
    // registry.
    EXPECT_EQ(LiveInstances<RShareItem>::Count(), items + 2);
    EXPECT_EQ(LiveInstances<RComponent>::Count(), components + 2) << "copies of registered references are registered";
    Engine::Destroy(o);
    Engine::Destroy(*copy);
    Frames(2); // their memory lasts to the end of the frame after

    EXPECT_EQ(LiveInstances<RShareItem>::Count(), items);
    EXPECT_EQ(LiveInstances<RComponent>::Count(), components);
}

TEST(ShareInformation, EqualityAndText) {
    using Info = MWShareItem::ShareInformation;
    struct Case {
        Info a, b;
        bool equal;
    };
    // Once either side has a static number, the static numbers alone decide: 5 and 5 match despite
    // different names, 5 and 0 do not. With 0 on both sides, the name and the object number must
    // both match, and the second string plays no part.
    const Case cases[] = {
        {{"street", "", 1, 5}, {"farm", "", 2, 5}, true},    // the static id decides
        {{"street", "", 1, 5}, {"street", "", 1, 0}, false}, // one static id is enough to decide
        {{"street", "", 1, 0}, {"street", "x", 1, 0}, true},
        {{"street", "", 1, 0}, {"Street", "", 1, 0}, false}, // ordinal names
        {{"street", "", 1, 0}, {"street", "", 2, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " / " << c.b.ToString();
    EXPECT_EQ((Info{"street", "", 42}).ToString(), "street_42");
}

} // namespace
} // namespace Mirrowen::Core
