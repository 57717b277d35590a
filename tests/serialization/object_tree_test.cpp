// Object trees of scene objects, transforms, components and data assets: bytes worked out by hand, round trips
// with inner and outer references, do-not-save objects, and damaged input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/object/made_together.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/trees/callback_class_provider.hpp"
#include "serialization/trees/object_trees.hpp"
#include "serialization/trees/scene_object_serializers.hpp"
#include "serialization/trees/tree_dump.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::TreeTests {

using Bytes = std::vector<std::uint8_t>;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vec3;

// A data asset, so it belongs to no scene object; a tree reaches it through a reference and stores
// it beside the objects.
class Palette : public Engine::DataAsset {
public:
    std::int32_t warm = 0;
    std::string label;
};
MW_COMPONENT(Palette, Engine::DataAsset, warm, label);

// Holds one reference of each kind a tree has to resolve: to a scene object, a component, a
// transform, a data asset, and a list of them. The copies show for each whether it was pointed at
// the new object.
class Lamp : public Engine::Behaviour {
public:
    std::int32_t glow = 0;
    Ref<SceneObject> target;
    Ref<Lamp> twin;
    Ref<Transform> anchor;
    Ref<Palette> palette;
    std::vector<Ref<SceneObject>> lit;
};
MW_COMPONENT(Lamp, Engine::Behaviour, glow, target, twin, anchor, palette, lit);

// Two references: "gone" (hash 24419638) sorts before "self" (24767459).
class Pointer : public Engine::Component {
public:
    Ref<SceneObject> self, gone;
};
MW_COMPONENT(Pointer, Engine::Component, self, gone);

class Bulb : public Engine::Component {
public:
    std::int32_t watts = 0;
};
MW_COMPONENT(Bulb, Engine::Component, watts);

// Requires a bulb, which the engine adds first.
class Socket : public Engine::Component {
public:
    std::int32_t slot = 0;
};
MW_REGISTER(Socket, Engine::Component) {
    type.Field<&Socket::slot>("slot");
    // Adding a Socket makes the engine add a Bulb as well. A tree that stores both must therefore
    // fill the Bulb that is already there.
    type.Requires<Bulb>();
}

// A component whose state a hand-written serializer keeps under fixed keys; setters note their order.
class Dial : public Engine::Component {
public:
    float Turn() const { return turn_; }
    void SetTurn(float t) {
        turn_ = t;
        applied.push_back("turn");
    }
    std::int32_t Clicks() const { return clicks_; }
    void SetClicks(std::int32_t c) {
        clicks_ = c;
        applied.push_back("clicks");
    }
    // Neither registered nor written by the serializer below, so in a copy it lists only the
    // setters that the read itself called.
    std::vector<std::string> applied;

private:
    float turn_ = 0;
    std::int32_t clicks_ = 0;
};
// Registered without fields, so turn and clicks are stored only through DialSerializer, which uses
// the public getters and setters.
MW_COMPONENT(Dial, Engine::Component);

class DialSerializer final : public KestrumObjectSerializer<Dial> {
    void LocalInit(MemberAdder<Dial>& adder) override {
        // Key 2 is added before key 1 on purpose: members are written and applied by key, not in
        // the order they are added here.
        adder.AddField<std::int32_t>(
            2, [](Dial& d, std::int32_t v) { d.SetClicks(v); }, [](const Dial& d) { return d.Clicks(); });
        adder.AddField<float>(
            1, [](Dial& d, float v) { d.SetTurn(v); }, [](const Dial& d) { return d.Turn(); });
    }
};
MW_OBJECT_SERIALIZER(DialSerializer);

// Never written: a hierarchy holding one logs it and leaves it out.
class Scratch : public Engine::Component {};
MW_REGISTER(Scratch, Engine::Component) {
    // The mark makes a write log an error and go on, so one such component does not spoil the
    // whole tree.
    type.Mark(Engine::TypeMarks::Ignored);
}

class Memo : public ISerializationCallbacks {
public:
    // Only written is registered as a field. A copy's read therefore starts at 0 and counts just
    // the calls made on the copy itself.
    std::int32_t written = 0, read = 0;
    void BeforeSerialize() override { ++written; }
    void AfterDeserialize() override { ++read; }
};
MW_STRUCT(Memo, written);
MW_SERIALIZATION_CALLBACKS(Memo);

class Tally : public Engine::Behaviour, public ISerializationCallbacks {
public:
    // Only stored is a field; count is not. A copy gets the number only if BeforeSerialize has
    // moved count into stored before the fields are written.
    std::int32_t count = 0, stored = 0;
    bool rebuilt = false;
    std::unique_ptr<Memo> memo;
    void BeforeSerialize() override { stored = count; }
    void AfterDeserialize() override { rebuilt = true; }
};
MW_COMPONENT(Tally, Engine::Behaviour, stored, memo);

// Hands out runtime ids for a fixed set of objects.
class FakeAssets final : public IAssetDatabase {
public:
    // The id is the index plus one, as 0 means that the database does not know the object.
    std::vector<Engine::Object*> assets;
    std::int32_t GetUniqueIdForAsset(Engine::ObjectId id) const override {
        for (std::size_t i = 0; i < assets.size(); ++i)
            if (assets[i]->Id() == id)
                return static_cast<std::int32_t>(i + 1);
        return 0;
    }
    Engine::Object* GetLocalAsset(std::int32_t runtimeId) const override {
        return runtimeId > 0 && runtimeId <= static_cast<std::int32_t>(assets.size()) ? assets[runtimeId - 1] : nullptr;
    }
    void SetInstanceId(std::int32_t, Engine::ObjectId) override {}
};

// The hash an independent reader computes: UTF-16 units of module then full name, '.' and '+' left out.
std::int32_t ReaderHash(std::u16string_view module, std::u16string_view fullName) {
    // Unsigned arithmetic, so that the product wraps around in a defined way; the result is turned
    // into a signed number only at the end. For "abc" and "d.e" the steps are 810, 25208, 781547,
    // 24228057 and 751069868.
    std::uint32_t h = 23;
    for (std::u16string_view s : {module, fullName})
        for (char16_t c : s)
            if (c != u'.' && c != u'+')
                h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}

void Int(Bytes& b, std::int32_t v) {
    // Lowest byte first. The shift works on the unsigned value, so a negative number gives its
    // two's complement bytes: -1 becomes four times 0xFF.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void Float(Bytes& b, float f) {
    std::int32_t v;
    // Copies the bits rather than converting the number, so 0.5 is stored as its float pattern and
    // not as 0.
    std::memcpy(&v, &f, 4);
    Int(b, v);
}
void Append(Bytes& b, std::initializer_list<std::uint8_t> bytes) {
    b.insert(b.end(), bytes);
}
// An entry: id, hash, body size, body.
void Entry(Bytes& b, std::int32_t id, std::int32_t hash, const Bytes& body) {
    // The body size lets a reader step over an entry whose type it does not know.
    Int(b, id);
    Int(b, hash);
    Int(b, static_cast<std::int32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}
Bytes Tree(std::vector<std::int32_t> roots, const Bytes& entries) {
    // The root count takes a single byte here, which is enough for the few roots of these tests.
    // The block length that follows the root ids counts the entries only.
    Bytes b{static_cast<std::uint8_t>(roots.size())};
    for (std::int32_t r : roots)
        Int(b, r);
    Int(b, static_cast<std::int32_t>(entries.size()));
    b.insert(b.end(), entries.begin(), entries.end());
    return b;
}

// Worked out by the independent function above rather than asked of the registry, so the expected
// bytes do not depend on the code under test.
const std::int32_t SceneObjectHash = ReaderHash(u"Engine", u"Mirrowen.Engine.SceneObject");
const std::int32_t TransformHash = ReaderHash(u"Engine", u"Mirrowen.Engine.Transform");
const std::int32_t DialHash = ReaderHash(u"Game", u"Mirrowen.TaggedSerialization.TreeTests.Dial");
const std::int32_t PointerHash = ReaderHash(u"Game", u"Mirrowen.TaggedSerialization.TreeTests.Pointer");

// A scene object body with the default tag, no hide flags, active: flags 0, name, layer 0, transform reference.
Bytes SceneObjectBody(std::u16string_view name, std::int32_t transform, std::uint8_t flags = 0) {
    // The name's length is stored plus one. For "A" the body is 1 + 1 + 2 + 1 + 4 = 9 bytes.
    Bytes b{flags, static_cast<std::uint8_t>(name.size() + 1)};
    // Each character becomes a low byte and a zero, so this helper suits names whose characters
    // all fit into one byte.
    for (char16_t c : name)
        Append(b, {static_cast<std::uint8_t>(c), 0});
    b.push_back(0);
    Int(b, transform);
    return b;
}
Bytes TransformBody(std::int32_t owner, std::vector<std::int32_t> children, float x, float y) {
    // With flags 0 only x and y follow the list of children; depth, rotation and scale are not
    // written and read back as their defaults. Without children that makes 1 + 4 + 1 + 8 = 14
    // bytes, and each child adds 4.
    Bytes b{0};
    Int(b, owner);
    b.push_back(static_cast<std::uint8_t>(children.size()));
    for (std::int32_t c : children)
        Int(b, c);
    Float(b, x);
    Float(b, y);
    return b;
}

struct ObjectTreeTest : Testing::WorldTest {
    ObjectTrees trees;

    std::vector<SceneObject*> Read(const Bytes& bytes, Transform* parent = nullptr) {
        return trees.Read(bytes, parent);
    }
    Bytes Write(std::vector<SceneObject*> roots) { return trees.Write(roots); }
};

TEST_F(ObjectTreeTest, TypeHashesLeaveOutPointsAndPlusSigns) {
    EXPECT_EQ(ReaderHash(u"abc", u"d.e"), 751069868);
    EXPECT_EQ(Engine::TypeRegistry::HashName("abc", "d.e"), 751069868);
    EXPECT_EQ(Engine::TypeRegistry::HashName("abc", "d+e"), 751069868);
    // Module and name are hashed in one run with no mark between them, so moving the border from
    // "abc" to "abcd" changes nothing.
    EXPECT_EQ(Engine::TypeRegistry::HashName("abcd", "e"), 751069868);
    EXPECT_EQ(Engine::TypeOf<SceneObject>().Hash(), SceneObjectHash);
    EXPECT_EQ(Engine::TypeOf<Pointer>().Hash(), PointerHash);
}

TEST_F(ObjectTreeTest, OneObjectTreeHasTheFormWorkedOutByHand) {
    SceneObject& a = Make("A");
    // The depth of 0.005 and the scale of 1.004 are too close to 0 and 1 to be stored. The flags
    // therefore stay 0, and the copy comes back with exactly 0 and 1.
    a.GetTransform().SetLocalPosition({1.5f, -2, 0.005f});
    a.GetTransform().SetLocalScale({1, 1.004f, 1});
    Bytes entries;
    Entry(entries, a.Id(), SceneObjectHash, SceneObjectBody(u"A", a.GetTransform().Id()));
    Entry(entries, a.GetTransform().Id(), TransformHash, TransformBody(a.Id(), {}, 1.5f, -2));
    const Bytes expected = Tree({a.Id()}, entries);
    EXPECT_EQ(Write({&a}), expected);

    const auto roots = Read(expected);
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_NE(roots[0], nullptr);
    // The stored ids are those of objects that still live, yet a read makes new objects and uses
    // the ids only to connect entries with each other.
    EXPECT_NE(roots[0], &a);
    EXPECT_EQ(roots[0]->Name(), "A");
    EXPECT_EQ(roots[0]->GetTransform().LocalPosition(), Vec3(1.5f, -2, 0));
    EXPECT_EQ(roots[0]->GetTransform().LocalScale(), Vec3::One());
    EXPECT_TRUE(roots[0]->ActiveInHierarchy());
    EXPECT_EQ(roots[0]->GetScene(), world.ActiveScene());
}

TEST_F(ObjectTreeTest, NoRootsIsACountAndAnEmptyBlock) {
    EXPECT_EQ(Write({}), (Bytes{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Read({0, 0, 0, 0, 0}).empty());
    // A block length of -1 is accepted as no entries, just like a length of 0.
    EXPECT_TRUE(Read({0, 0xFF, 0xFF, 0xFF, 0xFF}).empty());
}

TEST_F(ObjectTreeTest, ReferencesToItselfAndToNoneAreIdsAndMinusOne) {
    SceneObject& a = Make("P");
    auto& p = a.Add<Pointer>();
    p.self = &a;
    // A component's body starts with its flags and the id of its scene object; the field block
    // follows.
    Bytes body{0};
    Int(body, a.Id());
    // The entries are sorted by hash, so gone comes first although it is declared last. Code 24
    // marks a reference, and both values follow: -1 for the empty one, then the id of the scene
    // object.
    Append(body, {2, 0x36, 0x9d, 0x74, 0x01, 24, 0xe3, 0xeb, 0x79, 0x01, 24});
    Int(body, -1);
    Int(body, a.Id());
    Bytes entries;
    Entry(entries, a.Id(), SceneObjectHash, SceneObjectBody(u"P", a.GetTransform().Id()));
    Entry(entries, a.GetTransform().Id(), TransformHash, TransformBody(a.Id(), {}, 0, 0));
    Entry(entries, p.Id(), PointerHash, body);
    const Bytes expected = Tree({a.Id()}, entries);
    EXPECT_EQ(Write({&a}), expected);

    SceneObject* copy = Read(expected).at(0);
    ASSERT_NE(copy, nullptr);
    Ref<Pointer> read = copy->Get<Pointer>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->self.Get(), copy);
    EXPECT_FALSE(read->gone);
}

TEST_F(ObjectTreeTest, InnerReferencesPointIntoTheCopyAndOuterOnesComeBackEmpty) {
    SceneObject& room = Make("Room");
    SceneObject& shelf = Make("Shelf", &room);
    SceneObject& outside = Make("Outside");
    shelf.GetTransform().SetLocalPosition({3, 4, 5});
    shelf.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& lamp = room.Add<Lamp>();
    auto& twin = shelf.Add<Lamp>();
    twin.SetEnabled(false);
    Palette palette;
    palette.SetName("warm");
    palette.warm = 7;
    palette.label = "sun";
    lamp.glow = 3;
    lamp.target = &shelf;
    lamp.twin = &twin;
    lamp.anchor = &shelf.GetTransform();
    lamp.palette = &palette;
    // One reference into the tree, one out of it and one empty. The copy's list must keep three
    // places, so that the positions do not shift.
    lamp.lit = {&shelf, &outside, nullptr};
    // Lamp and twin point at each other, so whichever is read first refers to a component that has
    // no content yet.
    twin.twin = &lamp;
    twin.palette = &palette;
    twin.target = &outside;

    Transform& parent = Make("Parent").GetTransform();
    // The parent is moved away from the origin, so that a position taken as local would give 10
    // and not 0 in the world.
    parent.SetLocalPosition({10, 0, 0});
    SceneObject* copy = Read(Write({&room}), &parent).at(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent);
    EXPECT_EQ(copy->GetTransform().Position(), Vec3(0, 0, 0)) << "the stored local position becomes the world one";
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    SceneObject& shelfCopy = copy->GetTransform().Child(0)->Owner();
    EXPECT_EQ(shelfCopy.Name(), "Shelf");
    EXPECT_EQ(shelfCopy.GetTransform().LocalPosition(), Vec3(3, 4, 5));
    // The angle passes through a rotation and back, so it is compared with a tolerance; the
    // position is stored as it is and must match exactly.
    EXPECT_NEAR(shelfCopy.GetTransform().LocalEulerAngles().z, 90, 1e-3);

    Ref<Lamp> a = copy->Get<Lamp>(), b = shelfCopy.Get<Lamp>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->glow, 3);
    EXPECT_EQ(a->target.Get(), &shelfCopy);
    EXPECT_EQ(a->twin.Get(), b.Get());
    EXPECT_EQ(b->twin.Get(), a.Get());
    EXPECT_EQ(a->anchor.Get(), &shelfCopy.GetTransform());
    EXPECT_FALSE(b->target) << "an object outside the tree is stored as a local asset, here none";
    ASSERT_EQ(a->lit.size(), 3u);
    EXPECT_EQ(a->lit[0].Get(), &shelfCopy);
    EXPECT_FALSE(a->lit[1]);
    EXPECT_FALSE(a->lit[2]);
    EXPECT_TRUE(a->Enabled());
    EXPECT_FALSE(b->Enabled());
    // One new data asset, shared by both references.
    ASSERT_TRUE(a->palette);
    // No asset database is given, so the data asset is stored in the tree and made anew; it must
    // be made once and not once per reference.
    EXPECT_NE(a->palette.Get(), &palette);
    EXPECT_EQ(a->palette.Get(), b->palette.Get());
    EXPECT_EQ(a->palette->Name(), "warm");
    EXPECT_EQ(a->palette->warm, 7);
    EXPECT_EQ(a->palette->label, "sun");
    // A component starts in a frame, not during the read. The twin was stored as disabled, so the
    // same frame leaves it unstarted.
    Frames(1);
    EXPECT_TRUE(a->HasStarted());
    EXPECT_FALSE(b->HasStarted());
}

// A read makes its scene objects and components together, in blocks of their own; a data asset it makes outlives
// the tree and comes from the heap, so that it holds no block of a room that is gone.
TEST_F(ObjectTreeTest, ATreeIsMadeTogetherAndItsDataAssetsApart) {
    // Without these blocks there is nothing to tell apart, so the test is skipped rather than
    // failed.
    if (!Engine::MadeTogetherBlocks::Enabled())
        GTEST_SKIP() << "this build takes every object from the heap";
    SceneObject& room = Make("Room");
    Make("Shelf", &room).Add<Lamp>();
    Palette palette;
    room.Add<Lamp>().palette = &palette;
    SceneObject* copy = Read(Write({&room})).at(0);
    ASSERT_NE(copy, nullptr);
    SceneObject& shelf = copy->GetTransform().Child(0)->Owner();
    for (const Engine::Object* part :
         {static_cast<const Engine::Object*>(copy), static_cast<const Engine::Object*>(&shelf),
          static_cast<const Engine::Object*>(shelf.Components()[1])})
        EXPECT_NE(Engine::MadeTogetherBlocks::BlockOf(part), nullptr) << part->Name();
    for (const Engine::Component* c : copy->Components())
        EXPECT_NE(Engine::MadeTogetherBlocks::BlockOf(c), nullptr) << c->Type().Name();
    ASSERT_TRUE(copy->Get<Lamp>()->palette);
    // No block means that the object came from the heap, where it can outlive the objects that
    // were made with it.
    EXPECT_EQ(Engine::MadeTogetherBlocks::BlockOf(copy->Get<Lamp>()->palette.Get()), nullptr);
    EXPECT_EQ(Engine::MadeTogetherBlocks::BlockOf(&room), nullptr) << "made outside a read";
}

TEST_F(ObjectTreeTest, SceneObjectStateAndTransformRoundingSurvive) {
    SceneObject& o = Make("Toy");
    o.SetTag("Player");
    o.SetLayer(5);
    o.SetStatic(true);
    // A flag without any do-not-save bit, so the object is stored and the flag has to come back
    // with it.
    o.SetHideFlags(Engine::HideFlags::NotEditable);
    SceneObject& off = Make("Off", &o);
    off.SetActive(false);
    // This is 0.005 degrees short of a full turn. The check has to measure the distance to 0
    // around the circle, not compare the number 359.995 with 0.
    off.GetTransform().SetLocalEulerAngles({0, 0, 359.995f});
    SceneObject* copy = Read(Write({&o})).at(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_TRUE(copy->IsStatic());
    EXPECT_EQ(copy->HideFlags(), Engine::HideFlags::NotEditable);
    SceneObject& offCopy = copy->GetTransform().Child(0)->Owner();
    EXPECT_FALSE(offCopy.ActiveSelf());
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(offCopy.GetTransform().LocalRotation(), Engine::Quat()) << "within 0.01 degrees of 0 reads as 0";
}

TEST_F(ObjectTreeTest, DoNotSaveObjectsAreLeftOutAndReferencesToThemAreNone) {
    SceneObject& room = Make("Room");
    SceneObject& hidden = Make("Hidden", &room);
    Make("Below", &hidden);
    SceneObject& kept = Make("Kept", &room);
    // Hidden itself gets the flag and Below does not; Below is left out because its parent is.
    hidden.SetHideFlags(Engine::HideFlags::DontSave);
    auto& lamp = room.Add<Lamp>();
    lamp.target = &hidden;
    auto& skipped = room.Add<Bulb>();
    // A component can be left out by its own flags while its scene object and the other components
    // are stored.
    skipped.SetHideFlags(Engine::HideFlags::HideAndDontSave);
    kept.SetHideFlags(Engine::HideFlags::DontSaveInBuild); // not every bit: saved

    const Bytes bytes = Write({&room});
    SceneObject* copy = Read(bytes).at(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Get<Lamp>()->target);
    EXPECT_FALSE(copy->Get<Bulb>());
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_EQ(copy->GetTransform().Child(0)->Owner().Name(), "Kept");

    // A do-not-save root keeps its id among the roots but has no entry, and reads back as none.
    SceneObject& gone = Make("Gone");
    gone.SetHideFlags(Engine::HideFlags::DontSave);
    const auto both = Read(Write({&gone, &room}));
    // The result keeps one place per root that was written, so callers can match the two lists by
    // index; a root without an entry gives null.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], nullptr);
    EXPECT_NE(both[1], nullptr);
}

// A do-not-save child is left out with all below it, and its flags cover its transform and its components: the
// parent's list of children and every field name it as none.
TEST_F(ObjectTreeTest, ADoNotSaveChildIsLeftOutWholeAndEveryReferenceToItIsNone) {
    SceneObject& r = Make("R");
    SceneObject& hidden = Make("H", &r);
    hidden.SetHideFlags(Engine::HideFlags::DontSave);
    Make("Below", &hidden);
    Bytes entries;
    Entry(entries, r.Id(), SceneObjectHash, SceneObjectBody(u"R", r.GetTransform().Id()));
    // The hidden child keeps its place in the list as -1, so the count is 1 and not 0; reading
    // such a place adds no child.
    Entry(entries, r.GetTransform().Id(), TransformHash, TransformBody(r.Id(), {-1}, 0, 0));
    const Bytes expected = Tree({r.Id()}, entries);
    // Count, root id and block length take 9 bytes. The entries take 12 + 9 for the scene object
    // and 12 + 18 for the transform with its one child, so 60 in all.
    ASSERT_EQ(expected.size(), 60u);
    EXPECT_EQ(Write({&r}), expected);
    EXPECT_EQ(Read(expected).at(0)->GetTransform().ChildCount(), 0);

    auto& lamp = r.Add<Lamp>();
    lamp.anchor = &hidden.GetTransform();
    lamp.twin = &hidden.Add<Lamp>();
    const Bytes bytes = Write({&r});
    // Neither object carries the flag itself; it sits on their scene object. Their ids are looked
    // for as raw bytes, so a mention anywhere in the tree would be found.
    for (const Engine::Object* part : {static_cast<const Engine::Object*>(&hidden.GetTransform()),
                                       static_cast<const Engine::Object*>(lamp.twin.Get())}) {
        Bytes id;
        Int(id, part->Id());
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), id.begin(), id.end()), bytes.end())
            << Engine::Describe(part) << " is named";
    }
    SceneObject* copy = Read(bytes).at(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Get<Lamp>()->anchor);
    EXPECT_FALSE(copy->Get<Lamp>()->twin);
}

TEST_F(ObjectTreeTest, AComponentTheEngineAddedIsFilledRatherThanAddedTwice) {
    SceneObject& o = Make("Lampshade");
    auto& socket = o.Add<Socket>();
    socket.slot = 2;
    // The Bulb was not added here: it came with the Socket, which requires it. Its value shows
    // that the one in the copy was filled from the tree.
    o.Get<Bulb>()->watts = 40;
    SceneObject* copy = Read(Write({&o})).at(0);
    ASSERT_NE(copy, nullptr);
    // Both the engine, on behalf of the Socket, and the stored entry call for a Bulb; the two have
    // to end in one component.
    EXPECT_EQ(copy->GetAll<Bulb>().size(), 1u);
    EXPECT_EQ(copy->Get<Bulb>()->watts, 40);
    EXPECT_EQ(copy->Get<Socket>()->slot, 2);
}

TEST_F(ObjectTreeTest, AHandWrittenSerializerKeepsItsMembersUnderTheirKeysAndAppliesThemInKeyOrder) {
    SceneObject& o = Make("Radio");
    Dial& dial = o.Add<Dial>();
    dial.SetTurn(0.5f);
    dial.SetClicks(3);
    Bytes body{0};
    Int(body, o.Id());
    // Two members: key 1 with the float code 11, then key 2 with the int32 code 6. Fixed keys
    // stand where a registered type has its name hashes.
    Append(body, {2, 1, 0, 0, 0, 11, 2, 0, 0, 0, 6});
    Float(body, 0.5f);
    Int(body, 3);
    Bytes entries;
    Entry(entries, o.Id(), SceneObjectHash, SceneObjectBody(u"Radio", o.GetTransform().Id()));
    Entry(entries, o.GetTransform().Id(), TransformHash, TransformBody(o.Id(), {}, 0, 0));
    Entry(entries, dial.Id(), DialHash, body);
    const Bytes expected = Tree({o.Id()}, entries);
    EXPECT_EQ(Write({&o}), expected);

    SceneObject* copy = Read(expected).at(0);
    ASSERT_NE(copy, nullptr);
    Ref<Dial> read = copy->Get<Dial>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Turn(), 0.5f);
    EXPECT_EQ(read->Clicks(), 3);
    // Key order again, though LocalInit adds clicks first. A setter that relies on an earlier one
    // can count on the lower key being applied before it.
    EXPECT_EQ(read->applied, (std::vector<std::string>{"turn", "clicks"}));
}

TEST_F(ObjectTreeTest, IgnoredComponentsAreLoggedAndLeftOutAndCallbacksRunAroundFields) {
    SceneObject& o = Make("Box");
    o.Add<Scratch>();
    Tally& tally = o.Add<Tally>();
    tally.count = 4;
    tally.memo = std::make_unique<Memo>();
    // Has to be allowed before the write, as that is where the Scratch is met and logged.
    AllowError("Cannot serialize");
    SceneObject* copy = Read(Write({&o})).at(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Get<Scratch>());
    ASSERT_TRUE(copy->Get<Tally>());
    // Only count was set on the original, so the 4 shows that the callback ran before the fields
    // were written.
    EXPECT_EQ(copy->Get<Tally>()->stored, 4);
    EXPECT_TRUE(copy->Get<Tally>()->rebuilt);
    ASSERT_TRUE(copy->Get<Tally>()->memo);
    EXPECT_EQ(copy->Get<Tally>()->memo->written, 1) << "its before-write step ran before its fields were written";
    EXPECT_EQ(copy->Get<Tally>()->memo->read, 1);
}

TEST_F(ObjectTreeTest, ObjectsOutsideTheTreeComeBackAsTheAssetDatabaseKnowsThem) {
    SceneObject& room = Make("Room");
    SceneObject& outside = Make("Outside");
    Lamp& far = outside.Add<Lamp>();
    Palette known;
    Lamp& lamp = room.Add<Lamp>();
    lamp.twin = &far;
    lamp.target = &outside;
    lamp.palette = &known;
    FakeAssets assets;
    // The far lamp gets id 1 and the palette id 2. The scene object that holds the lamp is not
    // listed and so has no id.
    assets.assets = {&far, &known};
    SceneObject* copy = trees.Read(trees.Write(std::vector<SceneObject*>{&room}, &assets), nullptr, &assets).at(0);
    ASSERT_NE(copy, nullptr);
    Ref<Lamp> read = copy->Get<Lamp>();
    // The very object and not a copy: what lies outside the tree is stored by its runtime id and
    // looked up again when read.
    EXPECT_EQ(read->twin.Get(), &far);
    EXPECT_FALSE(read->target) << "the database has no id for it";
    EXPECT_EQ(read->palette.Get(), &known) << "a data asset the database holds is reused";
}

TEST_F(ObjectTreeTest, TwoTreesWithOneCacheAreEachComplete) {
    SceneObject& a = Make("A");
    SceneObject& b = Make("B");
    Palette shared;
    a.Add<Lamp>().palette = &shared;
    b.Add<Lamp>().palette = &shared;
    // Both trees go through the same ObjectTrees. What it noted as already written for the first
    // must not carry over, or the second would name the palette without storing it.
    SceneObject* ca = Read(Write({&a})).at(0);
    SceneObject* cb = Read(Write({&b})).at(0);
    ASSERT_TRUE(ca && cb);
    EXPECT_TRUE(ca->Get<Lamp>()->palette);
    EXPECT_TRUE(cb->Get<Lamp>()->palette);
    // Sharing holds within one tree; two reads make two assets even from the same original.
    EXPECT_NE(ca->Get<Lamp>()->palette.Get(), cb->Get<Lamp>()->palette.Get());
}

TEST_F(ObjectTreeTest, AnEntryOfUnknownTypeIsSkippedAndTheRestRead) {
    SceneObject& a = Make("P");
    Bytes entries;
    Entry(entries, a.Id(), SceneObjectHash, SceneObjectBody(u"P", a.GetTransform().Id()));
    // No type has this hash, and the body is no valid content. The reader can only use the size of
    // 3 to get to the next entry.
    Entry(entries, 77, 12345, {1, 2, 3});
    // Stands behind the unknown entry, so its x of 2 shows that the reader found the right place
    // again.
    Entry(entries, a.GetTransform().Id(), TransformHash, TransformBody(a.Id(), {}, 2, 0));
    // A second entry under the root's id: the root is the first.
    Entry(entries, a.Id(), SceneObjectHash, SceneObjectBody(u"Other", a.GetTransform().Id()));
    AllowError("Deserializer for 12345 not found, skipping object!");
    const Bytes tree = Tree({a.Id()}, entries);
    // The sizes are those of the bodies alone: 9 for the name "P", 3, 14 for a transform without
    // children and 17 for the name "Other". A type that is not known is shown by its hash.
    EXPECT_EQ(DumpTree(tree), fmt::format("roots: {0}\n{0} Engine:Mirrowen.Engine.SceneObject (9 bytes)\n77 #12345 (3 "
                                          "bytes)\n{1} Engine:Mirrowen.Engine.Transform (14 bytes)\n{0} "
                                          "Engine:Mirrowen.Engine.SceneObject (17 bytes)\n",
                                          a.Id(), a.GetTransform().Id()));
    SceneObject* copy = Read(tree).at(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "P");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(2, 0, 0));
}

TEST_F(ObjectTreeTest, DamagedTreesRaiseDamageAndLeaveNothingBehind) {
    SceneObject& room = Make("Room");
    Make("Shelf", &room).Add<Lamp>().glow = 1;
    room.Add<Lamp>().palette = nullptr;
    const Bytes good = Write({&room});
    // Lets a frame pass before the counts are taken, just as one passes before the comparison at
    // the end.
    Frames(1);
    const std::size_t roots = world.ActiveScene()->Roots().size();
    const std::size_t objects = world.ObjectCount();

    std::vector<Bytes> bad;
    // Every proper beginning of a good tree, the empty one included, so a cut is tried at each
    // position: within the header, an entry's head and its body.
    for (std::size_t n = 0; n < good.size(); ++n)
        bad.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    bad.push_back(Tree({1}, {}));
    bad.back()[0] = 0x7F; // more roots than bytes
    Bytes hugeBlock = good;
    // Index 5 is the lowest byte of the block length, behind the root count and one root id of
    // four bytes.
    hugeBlock[5] = 0x7F;
    bad.push_back(hugeBlock);
    Bytes zeroId;
    // The entry is well formed apart from its id: 0 is not allowed as the id of an object.
    Entry(zeroId, 0, SceneObjectHash, SceneObjectBody(u"Z", 5));
    bad.push_back(Tree({1}, zeroId));
    Bytes negativeBody;
    Int(negativeBody, 1);
    Int(negativeBody, SceneObjectHash);
    // A negative size must be refused outright, or the reader could be sent backwards or ask for a
    // huge amount of memory.
    Int(negativeBody, -5);
    bad.push_back(Tree({1}, negativeBody));
    Bytes manyChildren;
    Entry(manyChildren, 1, SceneObjectHash, SceneObjectBody(u"M", 2));
    Bytes children{0};
    Int(children, 1);
    // The count has to be checked against the bytes that are left before room for the children is
    // made.
    Append(children, {0xFF, 0xFF, 0xFF, 0x7F}); // a child count beyond the bytes
    Entry(manyChildren, 2, TransformHash, children);
    bad.push_back(Tree({1}, manyChildren));
    // Hierarchies that hold themselves: a transform its own child, and a child whose child is its parent.
    Bytes ownChild;
    Entry(ownChild, 1, SceneObjectHash, SceneObjectBody(u"S", 2));
    // Scene object 1 has transform 2, and transform 2 lists itself as its child.
    Entry(ownChild, 2, TransformHash, TransformBody(1, {2}, 0, 0));
    bad.push_back(Tree({1}, ownChild));
    Bytes loop;
    Entry(loop, 1, SceneObjectHash, SceneObjectBody(u"A", 2));
    // Transform 2 lists 4 and transform 4 lists 2. Each entry is valid by itself, so the loop
    // shows only when the hierarchy is put together.
    Entry(loop, 2, TransformHash, TransformBody(1, {4}, 0, 0));
    Entry(loop, 3, SceneObjectHash, SceneObjectBody(u"B", 4));
    Entry(loop, 4, TransformHash, TransformBody(3, {2}, 0, 0));
    bad.push_back(Tree({1}, loop));

    for (const Bytes& bytes : bad) {
        EXPECT_THROW(Read(bytes), DamagedDataError) << bytes.size() << " bytes";
        // Checked after each case and without a frame in between, so a read that fails halfway
        // must take its unfinished objects out of the scene before the error leaves it.
        EXPECT_EQ(world.ActiveScene()->Roots().size(), roots);
    }
    Frames(1);
    // Counts all objects of the world and not just roots, so a component or data asset left over
    // from one of the failed reads would show.
    EXPECT_EQ(world.ObjectCount(), objects);
    // The reader is sound again afterwards.
    EXPECT_NE(Read(good).at(0), nullptr);
}

} // namespace Mirrowen::TaggedSerialization::TreeTests
