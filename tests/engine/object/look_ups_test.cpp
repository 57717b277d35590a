// Casts answered from an object's type record, and walks of wide trees that fetch memory ahead of their visits:
// both must give exactly what the plain language cast and a plain recursive walk give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/register.hpp"
#include "engine/render/texture.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

class IGlows {
public:
    virtual ~IGlows() = default;
    virtual int Glow() const = 0;
};

class Pebble : public Behaviour {};
MW_COMPONENT(Pebble, Behaviour);

// The interface sits after the behaviour, so its part lies away from the start of the object.
class Lantern : public Behaviour, public IGlows {
public:
    int Glow() const override { return 3; }
};
MW_COMPONENT(Lantern, Behaviour);

class StreetLantern : public Lantern {};
MW_COMPONENT(StreetLantern, Lantern);

// An object of a class the registry does not know.
class Unlisted : public Object {};

using LookUps = Testing::WorldTest;

template <class T>
void ExpectSameCast(Object* o, const std::string& what) {
    EXPECT_EQ(ObjectAs<T>(o), dynamic_cast<T*>(o)) << what << " as " << typeid(T).name() << ", first ask";
    EXPECT_EQ(ObjectAs<T>(o), dynamic_cast<T*>(o)) << what << " as " << typeid(T).name() << ", remembered";
    EXPECT_EQ(ObjectAs<T>(static_cast<const Object*>(o)), dynamic_cast<const T*>(o)) << what << ", const";
}

// Asked for by the test below alone, so that its cast table is first used there.
class IDims {
public:
    virtual ~IDims() = default;
};

// The world makes the cast tables when it is made: the first look-up of a kind, long into play, makes nothing.
TEST_F(LookUps, TheFirstLookUpOfAKindInAFrameMakesNothing) {
    SceneObject& holder = Make("Holder");
    holder.Add<Lantern>();
    Testing::AllocationWatch watch;
    for (Component* c : holder.Components())
        EXPECT_EQ(ComponentAs<IDims>(c), nullptr);
    EXPECT_EQ(watch.Count(), 0u);
}

TEST_F(LookUps, CastsFromTheTypeRecordAgreeWithTheLanguageCastForEveryKindOfObject) {
    SceneObject& holder = Make("Holder");
    auto* unlisted = new Unlisted();
    auto* texture = new Texture();
    const std::vector<std::pair<std::string, Object*>> objects = {
        {"scene object", &holder},
        {"its transform", &holder.GetTransform()},
        {"pebble", &holder.Add<Pebble>()},
        {"lantern", &holder.Add<Lantern>()},
        {"street lantern", &holder.Add<StreetLantern>()},
        {"texture", texture},
        {"unlisted object", unlisted},
        {"nothing", nullptr},
    };
    for (const auto& [what, o] : objects) {
        ExpectSameCast<SceneObject>(o, what);
        ExpectSameCast<Component>(o, what);
        ExpectSameCast<Behaviour>(o, what);
        ExpectSameCast<Transform>(o, what);
        ExpectSameCast<Lantern>(o, what);
        ExpectSameCast<IGlows>(o, what);
        ExpectSameCast<Texture>(o, what);
    }
    for (Component* c : holder.Components()) {
        EXPECT_EQ(ComponentAs<IGlows>(c), dynamic_cast<IGlows*>(c)) << c->Type().Name();
        EXPECT_EQ(ComponentAs<Lantern>(c), dynamic_cast<Lantern*>(c)) << c->Type().Name();
    }
    EXPECT_EQ(ObjectAs<IGlows>(static_cast<Object*>(&holder.Add<StreetLantern>()))->Glow(), 3);

    // Objects, known to the type record or not, are still destroyed and freed.
    std::vector<ObjectId> ids;
    for (const auto& [what, o] : objects)
        if (o)
            ids.push_back(o->Id());
    const std::size_t before = world.ObjectCount();
    world.DestroyImmediate(*unlisted);
    world.DestroyImmediate(*texture);
    world.DestroyImmediate(holder);
    Frames(2);
    for (ObjectId id : ids)
        EXPECT_EQ(Object::FindById(id), nullptr) << id;
    EXPECT_EQ(world.ObjectCount(), before - 8); // the seven listed and the second street lantern
}

template <class T>
std::vector<T*> PlainScan(const SceneObject& o) {
    std::vector<T*> out;
    for (Component* c : o.Components())
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c))
                out.push_back(t);
    return out;
}

template <class T>
void ExpectSameSearch(const SceneObject& o, const std::string& what) {
    const std::vector<T*> expected = PlainScan<T>(o);
    for (const char* ask : {"first ask", "remembered"}) {
        std::vector<T*> found;
        o.EachComponent<T>([&](T& t) { found.push_back(&t); });
        EXPECT_EQ(found, expected) << what << ", " << typeid(T).name() << ", " << ask;
        EXPECT_EQ(o.FirstComponent<T>(), expected.empty() ? nullptr : expected.front()) << what << ", " << ask;
    }
}

// The kinds an object keeps beside its first components answer searches by type without reading the components:
// every change to the list must leave them telling what the list holds.
TEST_F(LookUps, SearchesByTypeAgreeWithAPlainScanAfterEveryChangeToTheComponentList) {
    const auto destroyNth = [&](SceneObject& o, std::size_t n) { world.DestroyImmediate(*o.Components()[n]); };
    const auto fill = [](SceneObject& o, int count) {
        for (int i = 0; i < count; ++i) {
            if (i % 3 == 0)
                o.Add<Lantern>();
            else if (i % 3 == 1)
                o.Add<Pebble>();
            else
                o.Add<StreetLantern>();
        }
    };
    const std::vector<std::pair<std::string, std::function<SceneObject&()>>> cases = {
        {"only its transform", [&]() -> SceneObject& { return Make("Bare"); }},
        {"the list full to the kept kinds",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Full");
             fill(o, 7);
             return o;
         }},
        {"more than are kept",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Long");
             fill(o, 11);
             return o;
         }},
        {"one taken out of the middle",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Middle");
             fill(o, 5);
             destroyNth(o, 2);
             return o;
         }},
        {"one taken out before the last kept, the next moving up",
         [&]() -> SceneObject& {
             SceneObject& o = Make("MovesUp");
             fill(o, 10);
             destroyNth(o, 3);
             return o;
         }},
        {"the first beyond those kept taken out",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Beyond");
             fill(o, 10);
             destroyNth(o, 8);
             return o;
         }},
        {"one destroyed at the frame's end and freed after",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Later");
             fill(o, 9);
             world.Destroy(*o.Components()[1]);
             Frames(2);
             return o;
         }},
        {"taken out, then added again",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Again");
             fill(o, 8);
             destroyNth(o, 1);
             destroyNth(o, 1);
             o.Add<Pebble>();
             fill(o, 2);
             return o;
         }},
        {"a copy of a long one",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Original");
             fill(o, 10);
             destroyNth(o, 4);
             return *SceneObject::Instantiate(o);
         }},
        {"made inactive",
         [&]() -> SceneObject& {
             SceneObject& o = Make("Asleep");
             o.SetActive(false);
             fill(o, 9);
             return o;
         }},
    };
    for (const auto& [what, make] : cases) {
        SceneObject& o = make();
        ExpectSameSearch<Lantern>(o, what);
        ExpectSameSearch<StreetLantern>(o, what);
        ExpectSameSearch<Pebble>(o, what);
        ExpectSameSearch<IGlows>(o, what);
        ExpectSameSearch<Behaviour>(o, what);
        ExpectSameSearch<Transform>(o, what);
        std::vector<Pebble*> pebbles;
        for (const Ref<Pebble>& p : o.GetAll<Pebble>())
            pebbles.push_back(p.Get());
        EXPECT_EQ(pebbles, PlainScan<Pebble>(o)) << what;
    }
}

// What a walk must find, by the plain recursion the fetching walk replaces.
void Expected(const SceneObject& o, bool includeInactive, std::vector<IGlows*>& out) {
    if (!includeInactive && !o.ActiveInHierarchy())
        return;
    for (Component* c : o.Components())
        if (!c->IsDestroyed())
            if (auto* g = dynamic_cast<IGlows*>(c))
                out.push_back(g);
    for (Transform* child : o.GetTransform().Children())
        Expected(child->Owner(), includeInactive, out);
}

TEST_F(LookUps, WalksOfWideTreesFindWhatAPlainWalkFindsInTheSameOrder) {
    // Rows of every length around the distances the walk fetches ahead by, some rows below others, lanterns here and
    // there, switched-off branches and a destroyed lantern.
    SceneObject& root = Make("Root");
    int made = 0;
    std::vector<SceneObject*> rows;
    for (int length : {0, 1, 2, 7, 8, 9, 16, 17, 24, 25, 32, 33, 70}) {
        SceneObject& row = Make("Row" + std::to_string(length), rows.empty() || length % 2 ? &root : rows.back());
        rows.push_back(&row);
        for (int i = 0; i < length; ++i) {
            SceneObject& thing = Make("Thing" + std::to_string(made), &row);
            if (made % 3 == 0)
                thing.Add<Lantern>();
            if (made % 4 == 0)
                thing.Add<Pebble>();
            if (made % 7 == 0)
                thing.Add<StreetLantern>();
            if (made % 11 == 5)
                thing.SetActive(false);
            if (made % 13 == 6)
                for (Component* c : thing.Components())
                    if (ComponentAs<Lantern>(c)) {
                        world.DestroyImmediate(*c);
                        break;
                    }
            ++made;
        }
    }
    rows[4]->SetActive(false);
    Frames(1);

    for (bool includeInactive : {false, true}) {
        std::vector<IGlows*> expected;
        Expected(root, includeInactive, expected);
        std::vector<IGlows*> found;
        for (const Ref<Lantern>& lantern : root.GetAllInChildren<Lantern>(includeInactive))
            found.push_back(lantern.Get());
        EXPECT_EQ(found, expected) << "inactive ones too: " << includeInactive;
        ASSERT_GT(expected.size(), 10u);
    }

    // A visit that declines an object keeps the walk out of everything below it, and nothing else.
    std::vector<std::string> visited, expected;
    root.VisitTree([&](const SceneObject& o) {
        visited.push_back(o.Name());
        return o.Name() != "Row9";
    });
    auto plain = [&](auto& self, const SceneObject& o) -> void {
        expected.push_back(o.Name());
        if (o.Name() != "Row9")
            for (Transform* child : o.GetTransform().Children())
                self(self, child->Owner());
    };
    plain(plain, root);
    EXPECT_EQ(visited, expected);
}

} // namespace
} // namespace Mirrowen::Engine
