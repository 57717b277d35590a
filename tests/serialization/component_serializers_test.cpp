// The member blocks of the built-in components: bytes worked out by hand for one component of each family, a round
// trip of every one of them with settings off their defaults, and stored values that must be skipped or refused.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/trees/object_trees.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::ComponentTests {

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

// Codes of the tree set-up.
constexpr std::uint8_t Byte = 1, Bool = 4, Short = 5, Int = 6, Float = 11, Str = 13, Arr = 14, Obj = 15, V2 = 16,
                       V3 = 17, Q = 19, Col = 20, RefCode = 24;

// Lowest byte first, the order the format stores. The value is shifted as unsigned so that
// negative ones give their two's complement bytes: -2 becomes FE FF FF FF.
void PutInt(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
// Copies the bit pattern rather than converting the number: 1.0f is stored as 00 00 80 3F.
void PutFloat(Bytes& b, float f) {
    std::int32_t v;
    std::memcpy(&v, &f, 4);
    PutInt(b, v);
}
// The reverse of PutInt. An offset past the end throws from at(), so a wrong position in a test
// fails there instead of reading stray memory.
std::int32_t GetInt(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(b.at(at + i)) << (8 * i);
    return static_cast<std::int32_t>(v);
}
// A member header: the count, then key and code of each member.
Bytes Header(std::initializer_list<std::pair<std::int32_t, std::uint8_t>> members) {
    // The count takes a single byte here, and each member adds five, a four byte key and its code.
    // Five members therefore make a header of 1 + 5 * 5 = 26 bytes. All the values follow after
    // the whole header, which is what the offsets worked out in the later tests depend on.
    Bytes b{static_cast<std::uint8_t>(members.size())};
    for (auto [key, code] : members) {
        PutInt(b, key);
        b.push_back(code);
    }
    return b;
}

// Where an entry's body lies in a tree: roots count, roots, block size, then id, hash, size and body per entry.
struct Found {
    // The body's offset in the tree. Tests that damage a stored value must write through this
    // offset.
    std::size_t at = 0;
    // A copy of the body's bytes, so changing it leaves the tree as it was.
    Bytes body;
};
// Walks the entries from the front and returns the first one whose type hash matches, or nothing
// when the tree has none. With several components of one type in a tree only the first can be
// found.
std::optional<Found> FindBody(const Bytes& tree, std::int32_t hash) {
    // One byte for the root count, four for each root id and four for the block size: with a
    // single root the entries start at 1 + 4 + 4 = 9.
    std::size_t at = 1 + 4 * std::size_t{tree.at(0)} + 4;
    // Each entry has 12 bytes before its body: id, hash and size, four each. Fewer than 12 left
    // means that the entries are over.
    while (at + 12 <= tree.size()) {
        const std::int32_t h = GetInt(tree, at + 4), size = GetInt(tree, at + 8);
        at += 12;
        if (h == hash)
            return Found{at, Bytes(tree.begin() + static_cast<std::ptrdiff_t>(at),
                                   tree.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(size)))};
        // The stored size leads to the next entry, so bodies of other types are passed over
        // without being understood. An empty body moves on by nothing more than the 12 bytes
        // already added.
        at += static_cast<std::size_t>(size);
    }
    return std::nullopt;
}
// A component body without its flags and owner: the member block.
template <class T>
Bytes Members(const Bytes& tree) {
    // The body opens with one byte of flags and the four byte id of the owner, hence the 5 cut off
    // below. A missing entry is recorded as a failure and gives an empty block, so the caller's
    // comparison still runs.
    const auto found = FindBody(tree, TypeOf<T>().Hash());
    EXPECT_TRUE(found) << TypeOf<T>().FullName();
    return found ? Bytes(found->body.begin() + 5, found->body.end()) : Bytes{};
}

struct ComponentSerializerTest : Testing::WorldTest {
    ObjectTrees trees;
    // Copies are read under an inactive holder, so that no component hook runs while they are checked.
    SceneObject& holder = [this]() -> SceneObject& {
        SceneObject& h = Make("Holder");
        h.SetActive(false);
        return h;
    }();

    // Writes a tree with this object as its only root, which is the case the offsets in FindBody's
    // examples and the tests below are worked out for.
    Bytes Write(SceneObject& root) {
        std::vector<SceneObject*> roots{&root};
        return trees.Write(roots);
    }
    // Attaches the copies under the inactive holder. Any number of roots other than one gives
    // null, which is why callers assert on the result before using it.
    SceneObject* Read(const Bytes& bytes) {
        const auto copies = trees.Read(bytes, &holder.GetTransform());
        return copies.size() == 1 ? copies[0] : nullptr;
    }
    // Made outside any scene, so that no hook runs.
    SceneObject& Loose(const char* name = "Probe") { return *new SceneObject(name); }
};

// Builds the expected block by hand from the header and the values in key order, so a change to a
// key, a code or the order of members shows up as a difference.
TEST_F(ComponentSerializerTest, BoxColliderBlockHasTheHandWorkedLayout) {
    SceneObject& box = Loose();
    auto& c = box.Add<BoxCollider2D>();
    c.SetIsTrigger(true);
    c.SetOffset({0.5f, -1});
    c.SetSize({2, 3});
    c.SetEdgeRadius(0.25f);
    // The keys jump from 2 to 6: keys identify members and need not be consecutive, but they are
    // written in rising order.
    Bytes expected = Header({{1, RefCode}, {2, Byte}, {6, V2}, {7, V2}, {8, Float}});
    // A reference that points to nothing is stored as the id -1.
    PutInt(expected, -1); // no material
    // The collider's switches share one byte, in which 0x01 is the trigger.
    expected.push_back(0x01);
    // Offset, size and edge radius, keys 6 to 8.
    for (float f : {0.5f, -1.f, 2.f, 3.f, 0.25f})
        PutFloat(expected, f);
    const Bytes tree = Write(box);
    EXPECT_EQ(Members<BoxCollider2D>(tree), expected);
    // Whether a collider is enabled is not a member of its block. It is kept in the first byte of
    // the body, which Members cuts off.
    EXPECT_EQ(FindBody(tree, TypeOf<BoxCollider2D>().Hash())->body.at(0), 0) << "enabled: no disabled bit";
    // Loose objects belong to the test that made them, so each one is destroyed by hand at the
    // end.
    world.DestroyImmediate(box);
}

TEST_F(ComponentSerializerTest, DefaultAudioSourceWritesEveryDefaultAndSkipsKey18) {
    // Nothing is set on the source: members equal to their defaults are still written, so the
    // block has its full length.
    SceneObject& o = Loose();
    o.Add<AudioSource>();
    Bytes expected = Header({{1, Bool},
                             {2, Bool},
                             {3, Bool},
                             {4, Bool},
                             {5, Bool},
                             {6, Bool},
                             {7, Int},
                             {8, Float},
                             {9, Float},
                             {10, Float},
                             {11, Float},
                             {12, Float},
                             {13, Float},
                             {14, Float},
                             {15, Byte},
                             {16, Float},
                             {17, Float},
                             {19, RefCode},
                             {20, RefCode}});
    // The six bools of keys 1 to 6, one byte each. Only the fifth is on in a new source.
    expected.insert(expected.end(), {0, 0, 0, 0, 1, 0});
    PutInt(expected, 128);
    // The seven floats of keys 8 to 14.
    for (float f : {1.f, 1.f, 0.f, 0.f, 1.f, 1.f, 0.f})
        PutFloat(expected, f);
    expected.push_back(0); // logarithmic
    // Keys 16 and 17, the smallest and largest distance, on either side of nothing but each other:
    // the reader meets the minimum first.
    PutFloat(expected, 1);
    PutFloat(expected, 500);
    // Keys 19 and 20 are references, both unset. Key 18 leaves no gap in the values, since a
    // member that is not in the header has no bytes either.
    PutInt(expected, -1);
    PutInt(expected, -1);
    EXPECT_EQ(Members<AudioSource>(Write(o)), expected);
    world.DestroyImmediate(o);
}

TEST_F(ComponentSerializerTest, AnimatorHeaderJumpsOverKey8AndKeepsOnlyItsSpeed) {
    SceneObject& o = Loose();
    auto& animator = o.Add<Animator>();
    animator.speed = 2;
    // Has no place in the expected block below: the switch travels in the body's flags and is
    // checked on the copy.
    animator.SetEnabled(false);
    Bytes expected = Header({{1, RefCode},
                             {2, V3},
                             {3, Q},
                             {4, Bool},
                             {5, Bool},
                             {6, Bool},
                             {7, Bool},
                             {9, Float},
                             {10, Float},
                             {11, Float},
                             {12, Float},
                             {13, Int},
                             {14, Int}});
    PutInt(expected, -1);
    // A zero vector of three floats, then the four of a quaternion with its 1 last, the identity
    // rotation.
    for (float f : {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f})
        PutFloat(expected, f);
    // The bools of keys 4 to 7.
    expected.insert(expected.end(), {0, 0, 1, 1});
    // Keys 9 to 12. The 2 under key 10 is the speed set above, the one value here that differs
    // from a new animator's.
    for (float f : {0.f, 2.f, 0.f, 0.f})
        PutFloat(expected, f);
    PutInt(expected, 0);
    PutInt(expected, 0);
    const Bytes tree = Write(o);
    EXPECT_EQ(Members<Animator>(tree), expected);
    // The same bytes that were compared are read back, so layout and reading are tied to one tree.
    SceneObject* copy = Read(tree);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->Get<Animator>()->Enabled());
    EXPECT_EQ(copy->Get<Animator>()->speed, 2);
    world.DestroyImmediate(o);
}

TEST_F(ComponentSerializerTest, SortingGroupKeepsItsOrderIn16BitsAndItsSwitchInTheFlags) {
    SceneObject& o = Loose();
    auto& group = o.Add<SortingGroup>();
    group.SetSortingLayerId(7);
    group.SetSortingOrder(-2);
    group.SetEnabled(false);
    Bytes expected = Header({{1, Int}, {2, Short}});
    PutInt(expected, 7);
    // The order takes two bytes, lowest first: -2 is FE FF.
    expected.insert(expected.end(), {0xFE, 0xFF});
    const Bytes tree = Write(o);
    EXPECT_EQ(Members<SortingGroup>(tree), expected);
    // The value 2 in the flags byte is the bit for a disabled component.
    EXPECT_EQ(FindBody(tree, TypeOf<SortingGroup>().Hash())->body.at(0), 2);
    world.DestroyImmediate(o);

    // Both ends of the signed 16-bit range and the values around zero. A reader that widened the
    // two bytes without their sign would return 65535 for -1.
    for (int order : {-32768, -1, 0, 32767}) {
        SceneObject& s = Loose();
        s.Add<SpriteRenderer>().SetSortingOrder(order);
        s.Add<SortingGroup>().SetSortingOrder(order);
        SceneObject* copy = Read(Write(s));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Get<SpriteRenderer>()->SortingOrder(), order);
        EXPECT_EQ(copy->Get<SortingGroup>()->SortingOrder(), order);
        world.DestroyImmediate(s);
    }
}

// One built-in component with settings away from its defaults, and what must hold of its copy.
struct Case {
    const char* name;
    // Must add the component under test last, because the test takes the final entry of the
    // object's components to learn its type.
    std::function<void(SceneObject&)> configure;
    // Gets the copy that was read back, not the original. It needs to look only at what the byte
    // comparisons leave open or what should differ from the original.
    std::function<void(SceneObject&)> check;
};

// Takes each component through three steps: its bytes must differ from those of an untouched one,
// the copy must pass its own check, and writing the copy must give the same member block again.
TEST_F(ComponentSerializerTest, EveryBuiltInComponentComesBackWithItsSettings) {
    const std::vector<Case> cases{
        {"rigid body",
         [](SceneObject& o) {
             auto& r = o.Add<Rigidbody2D>();
             r.SetBodyType(RigidbodyType2D::Kinematic);
             r.SetMass(5);
             r.SetSimulated(false);
             r.SetDrag(0.5f);
             r.SetAngularDrag(2);
             r.SetGravityScale(-1);
             r.SetCollisionDetection(CollisionDetectionMode2D::Continuous);
             r.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
             r.SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
             r.SetConstraints(RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
         },
         [](SceneObject& o) {
             auto r = o.Get<Rigidbody2D>();
             EXPECT_TRUE(r->IsKinematic());
             EXPECT_EQ(r->Mass(), 5);
             EXPECT_FALSE(r->Simulated());
             // The two constraints set above combine as bits into 6, so this fails if either is
             // lost.
             EXPECT_EQ(r->Constraints(), 6);
         }},
        {"box collider",
         [](SceneObject& o) {
             auto& c = o.Add<BoxCollider2D>();
             c.SetSize({3, 4});
             c.SetUsedByEffector(true);
         },
         [](SceneObject& o) {
             EXPECT_EQ(o.Get<BoxCollider2D>()->Size(), (Vec2{3, 4}));
         }},
        {"capsule collider",
         [](SceneObject& o) {
             auto& c = o.Add<CapsuleCollider2D>();
             c.SetDirection(CapsuleDirection2D::Horizontal);
             c.SetSize({2, 1});
             c.SetOffset({1, 1});
         },
         [](SceneObject& o) { EXPECT_EQ(o.Get<CapsuleCollider2D>()->Direction(), CapsuleDirection2D::Horizontal); }},
        {"circle collider",
         [](SceneObject& o) {
             auto& c = o.Add<CircleCollider2D>();
             c.SetRadius(2);
             c.SetIsTrigger(true);
             c.SetUsedByEffector(true);
         },
         [](SceneObject& o) {
             auto c = o.Get<CircleCollider2D>();
             EXPECT_TRUE(c->IsTrigger() && c->UsedByEffector());
         }},
        {"edge collider",
         [](SceneObject& o) {
             auto& c = o.Add<EdgeCollider2D>();
             c.SetPoints({{0, 0}, {1, 2}, {3, 1}});
             c.SetEdgeRadius(0.1f);
         },
         [](SceneObject& o) { EXPECT_EQ(o.Get<EdgeCollider2D>()->Points().size(), 3u); }},
        {"polygon collider",
         [](SceneObject& o) {
             o.Add<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 3}, {0, 1}});
         },
         [](SceneObject& o) {
             // The points are compared in order as well as in value, since the order is what makes
             // the outline.
             EXPECT_EQ(o.Get<PolygonCollider2D>()->Points(),
                       (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 3}, {0, 1}}));
         }},
        {"area effector",
         [](SceneObject& o) {
             auto& e = o.Add<AreaEffector2D>();
             e.useColliderMask = true;
             e.colliderMask = 5; // not kept by this layout
             e.forceAngle = 90;
             e.forceMagnitude = 3;
             e.forceTarget = EffectorForceTarget2D::Collider;
             e.drag = 1;
         },
         [](SceneObject& o) {
             auto e = o.Get<AreaEffector2D>();
             EXPECT_EQ(e->forceTarget, EffectorForceTarget2D::Collider);
             // -1, with all bits set, is the mask of a new effector: the 5 set on the original
             // never reaches the copy.
             EXPECT_EQ(e->colliderMask, -1);
         }},
        {"platform effector",
         [](SceneObject& o) {
             auto& e = o.Add<PlatformEffector2D>();
             e.useOneWay = false;
             e.surfaceArc = 120;
             e.rotationalOffset = 45;
             e.colliderMask = 3;
         },
         [](SceneObject& o) { EXPECT_EQ(o.Get<PlatformEffector2D>()->surfaceArc, 120); }},
        {"surface effector",
         [](SceneObject& o) {
             auto& e = o.Add<SurfaceEffector2D>();
             e.speed = 4;
             e.useFriction = true;
             e.colliderMask = 9;
         },
         [](SceneObject& o) { EXPECT_EQ(o.Get<SurfaceEffector2D>()->colliderMask, 9); }},
        {"distance joint",
         [](SceneObject& o) {
             auto& j = o.Add<DistanceJoint2D>();
             j.SetAutoConfigureConnectedAnchor(true);
             j.SetAnchor({1, 0});
             j.SetDistance(3);
             j.SetAutoConfigureDistance(false);
             j.SetMaxDistanceOnly(true);
             j.SetBreakForce(100);
             j.SetBreakTorque(7); // not kept
         },
         [](SceneObject& o) {
             auto j = o.Get<DistanceJoint2D>();
             EXPECT_TRUE(j->AutoConfigureConnectedAnchor());
             EXPECT_EQ(j->Distance(), 3);
             // Compared with a newly built joint instead of a number, so the check follows the
             // default if it changes.
             EXPECT_EQ(j->BreakTorque(), DistanceJoint2D{}.BreakTorque());
         }},
        {"hinge joint",
         [](SceneObject& o) {
             auto& j = o.Add<HingeJoint2D>();
             j.SetMotor({90, 500});
             j.SetUseMotor(true);
             j.SetLimits({-30, 60});
             j.SetUseLimits(true);
             j.SetConnectedAnchor({0, 2});
             j.SetBreakTorque(40);
         },
         [](SceneObject& o) {
             auto j = o.Get<HingeJoint2D>();
             EXPECT_EQ(j->Motor().motorSpeed, 90);
             EXPECT_EQ(j->Motor().maxMotorTorque, 500);
             EXPECT_EQ(j->Limits().min, -30);
             EXPECT_EQ(j->Limits().max, 60);
             // No body was connected, and the reference must come back empty rather than point at
             // some object of the tree.
             EXPECT_FALSE(j->ConnectedBody());
         }},
        {"target joint",
         [](SceneObject& o) {
             auto& j = o.Add<TargetJoint2D>();
             j.SetTarget({4, 5});
             j.SetAutoConfigureTarget(false);
             j.SetMaxForce(10);
             j.SetFrequency(2);
         },
         [](SceneObject& o) {
             EXPECT_EQ(o.Get<TargetJoint2D>()->Target(), (Vec2{4, 5}));
         }},
        {"audio source",
         [](SceneObject& o) {
             auto& s = o.Add<AudioSource>();
             s.SetMute(true);
             s.SetBypassReverbZones(true);
             s.SetPlayOnAwake(false);
             s.SetPriority(3);
             s.SetVolume(0.5f);
             s.SetPitch(2);
             s.SetRolloffMode(AudioRolloffMode::Linear);
             s.SetMinDistance(600); // above the default maximum: applied before the maximum
             s.SetMaxDistance(800);
         },
         [](SceneObject& o) {
             auto s = o.Get<AudioSource>();
             // A new source has a maximum of 500. Had the minimum been held to that on reading,
             // 500 would come back here instead of 600.
             EXPECT_EQ(s->MinDistance(), 600);
             EXPECT_EQ(s->MaxDistance(), 800);
             EXPECT_FALSE(s->Clip());
         }},
        {"animator", [](SceneObject& o) { o.Add<Animator>().speed = 0.5f; },
         [](SceneObject& o) { EXPECT_EQ(o.Get<Animator>()->speed, 0.5f); }},
        {"sprite renderer",
         [](SceneObject& o) {
             auto& r = o.Add<SpriteRenderer>();
             r.SetColor(Color{1, 0, 0.5f, 0.25f});
             r.SetFlipY(true);
             r.SetDrawMode(SpriteDrawMode::Tiled);
             r.SetSize({4, 2});
             r.SetTileMode(SpriteTileMode::Adaptive);
             r.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
             r.SetSortingLayerId(3);
             r.SetEnabled(false);
         },
         [](SceneObject& o) { EXPECT_FALSE(o.Get<SpriteRenderer>()->Enabled()); }},
        {"line renderer",
         [](SceneObject& o) {
             auto& l = o.Add<LineRenderer>();
             l.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}, {5, 5, 5}});
             l.loop = true;
             l.useWorldSpace = false;
             l.SetWidth(0.5f, 0.1f);
             // Set after SetWidth, which supplies the curve's keys, so that the wrap mode is a
             // setting of the finished curve.
             l.widthCurve.SetPostWrapMode(WrapMode::Loop);
             l.numCapVertices = 4;
             l.startColor = Color{0, 1, 0, 1};
             l.SetSortingOrder(-7);
         },
         [](SceneObject& o) {
             auto l = o.Get<LineRenderer>();
             EXPECT_EQ(l->positions, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}, {5, 5, 5}}));
             // SetWidth makes a straight curve from 0.5 at time 0 to 0.1 at time 1. The keys do
             // not include the wrap mode, which is why it is checked separately.
             EXPECT_EQ(l->widthCurve.Keys(), AnimationCurve::Linear(0, 0.5f, 1, 0.1f).Keys());
             EXPECT_EQ(l->widthCurve.PostWrapMode(), WrapMode::Loop);
         }},
        {"empty line renderer", [](SceneObject& o) { o.Add<LineRenderer>().SetPositionCount(0); },
         [](SceneObject& o) { EXPECT_EQ(o.Get<LineRenderer>()->PositionCount(), 0); }},
        {"mesh renderer", [](SceneObject& o) { o.Add<MeshRenderer>().SetEnabled(false); },
         [](SceneObject& o) { EXPECT_FALSE(o.Get<MeshRenderer>()->Enabled()); }},
        {"world text",
         [](SceneObject& o) {
             auto& t = o.Add<WorldText>();
             t.text = "Hello, room";
             t.anchor = TextAnchor::LowerLeft;
             t.fontStyle = FontStyle::Italic;
             t.fontSize = 20;
             t.richText = true;
             t.color = Color{0.2f, 0.3f, 0.4f, 1};
         },
         [](SceneObject& o) { EXPECT_EQ(o.Get<WorldText>()->text, "Hello, room"); }},
        {"sprite mask",
         [](SceneObject& o) {
             auto& m = o.Add<SpriteMask>();
             m.alphaCutoff = 0.7f;
             m.isCustomRangeActive = true;
             m.frontSortingOrder = 5;
             m.backSortingLayerID = 2;
             m.SetEnabled(false);
         },
         [](SceneObject& o) {
             EXPECT_TRUE(o.Get<SpriteMask>()->isCustomRangeActive);
             EXPECT_FALSE(o.Get<SpriteMask>()->Enabled());
         }},
        {"sorting group", [](SceneObject& o) { o.Add<SortingGroup>().SetSortingOrder(300); },
         [](SceneObject& o) { EXPECT_EQ(o.Get<SortingGroup>()->SortingOrder(), 300); }},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, which would otherwise show nothing but a difference
        // of bytes.
        SCOPED_TRACE(c.name);
        SceneObject& plain = Loose();
        SceneObject& original = Loose();
        c.configure(original);
        const Bytes first = Write(original);
        // The settings reach the bytes: the block differs from that of a component left as made.
        const auto* type = original.Components().back();
        plain.Add(type->Type());
        const auto hash = type->Type().Hash();
        // The whole bodies are compared here, flags and owner included.
        EXPECT_NE(FindBody(first, hash)->body, FindBody(Write(plain), hash)->body);

        SceneObject* copy = Read(first);
        // Stops the test if the tree could not be read, since both the check and the second write
        // need the copy.
        ASSERT_TRUE(copy);
        c.check(*copy);
        // Applied in key order, every setting lands as stored: writing the copy gives the same block.
        const Bytes second = Write(*copy);
        const Bytes a = FindBody(first, hash)->body, b = FindBody(second, hash)->body;
        // The first five bytes, flags and owner, are left out. A switch kept in the flags is
        // therefore not covered by this comparison and needs a line in the case's check.
        EXPECT_EQ(Bytes(a.begin() + 5, a.end()), Bytes(b.begin() + 5, b.end()));
        world.DestroyImmediate(plain);
        world.DestroyImmediate(original);
    }
}

// The joint sits on the parent and the body it refers to on the child, so the reference crosses
// from one object of the tree to another and has to be turned into the matching component of the
// copy.
TEST_F(ComponentSerializerTest, ReferencesBetweenComponentsPointIntoTheCopy) {
    SceneObject& arm = Loose("Arm");
    SceneObject& base = Make("Base", &arm);
    auto& body = base.Add<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Static);
    arm.Add<HingeJoint2D>().SetConnectedBody(&body);
    SceneObject* copy = Read(Write(arm));
    ASSERT_TRUE(copy);
    Rigidbody2D* connected = copy->Get<HingeJoint2D>()->ConnectedBody().Get();
    ASSERT_TRUE(connected);
    // The original body is still alive at this point. A reference that kept pointing at it would
    // look valid, so it is ruled out explicitly.
    EXPECT_NE(connected, &body);
    // The body has to be the one on the copy's own child, not just some other body.
    EXPECT_EQ(&connected->Owner(), &copy->GetTransform().Child(0)->Owner());
    EXPECT_EQ(connected->BodyType(), RigidbodyType2D::Static);
    world.DestroyImmediate(arm);
}

// An unsupported component must not stop the rest of its object from being written or read.
TEST_F(ComponentSerializerTest, ParticleSystemsAreLoggedAndLeftOut) {
    SceneObject& o = Loose();
    o.Add<ParticleSystem>();
    int said = 0;
    // Counts matching messages only, so other log output does not disturb the numbers.
    const int token = AddLogListener([&](const LogEntry& e) {
        if (e.text.find("which is not supported!") != std::string::npos)
            ++said;
    });
    const Bytes tree = Write(o);
    EXPECT_EQ(said, 1);
    // The entry is still there, with its id and hash but a size of 0, so a reader can step past
    // it.
    ASSERT_TRUE(FindBody(tree, TypeOf<ParticleSystem>().Hash()));
    EXPECT_TRUE(FindBody(tree, TypeOf<ParticleSystem>().Hash())->body.empty());
    SceneObject* copy = Read(tree);
    // Reading reports the component a second time: one message came from the write and one from
    // this read.
    EXPECT_EQ(said, 2);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->Get<ParticleSystem>());
    // The listener holds a reference to the local count, so it must be gone before this function
    // returns.
    RemoveLogListener(token);
    world.DestroyImmediate(o);
}

TEST_F(ComponentSerializerTest, StoredValuesOutsideTheLayoutAreSkippedOrLeaveTheSetting) {
    // Collider flags only ever switch settings on, and only the bits the shape has.
    SceneObject& c = Loose();
    c.Add<CircleCollider2D>();
    Bytes tree = Write(c);
    const auto circle = FindBody(tree, TypeOf<CircleCollider2D>().Hash());
    // 5 bytes of flags and owner, 1 for the member count, 4 members of 5 bytes and the 4 byte
    // material id put the switches 30 bytes into the body.
    const std::size_t flags = circle->at + 5 + 1 + 5 * 4 + 4; // header of four members, material id
    // Confirms the offset before anything is overwritten: neither switch was set, so the byte must
    // be 0. If the layout moves, this fails instead of the test damaging some other value.
    ASSERT_EQ(tree.at(flags), 0);
    // 0x01 is the trigger and 0x02 the effector switch. 0x0D is 0x08 + 0x04 + 0x01: the two higher
    // bits are nothing a circle has and are ignored, while the trigger still applies.
    for (auto [stored, trigger, effector] : {std::tuple{0x03, true, true}, {0x00, false, false}, {0x0D, true, false}}) {
        tree[flags] = static_cast<std::uint8_t>(stored);
        SceneObject* copy = Read(tree);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Get<CircleCollider2D>()->IsTrigger(), trigger) << stored;
        EXPECT_EQ(copy->Get<CircleCollider2D>()->UsedByEffector(), effector) << stored;
    }
    world.DestroyImmediate(c);

    // A body type past the last one leaves the new body dynamic.
    SceneObject& r = Loose();
    r.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    tree = Write(r);
    const auto rb = FindBody(tree, TypeOf<Rigidbody2D>().Hash());
    // Twelve members make a header of 1 + 12 * 5 = 61 bytes after the flags and owner. The body
    // type is the first value behind it.
    const std::size_t bodyType = rb->at + 5 + 1 + 12 * 5;
    // Kinematic is stored as 1. It differs from the type of a new body, so the Dynamic expected
    // below can't come from the value originally written.
    ASSERT_EQ(tree.at(bodyType), 1);
    tree[bodyType] = 9;
    SceneObject* copy = Read(tree);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Get<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic);
    world.DestroyImmediate(r);

    // A sprite mask's key 3 and a mesh renderer's key 6 are no members of theirs: their values are skipped.
    SceneObject& m = Loose();
    m.Add<SpriteMask>().isCustomRangeActive = true;
    m.Add<MeshRenderer>().SetEnabled(false);
    tree = Write(m);
    const auto mask = FindBody(tree, TypeOf<SpriteMask>().Hash());
    // Past the flags, owner, count and the first member's five bytes lies the key of the second
    // member.
    ASSERT_EQ(GetInt(tree, mask->at + 5 + 1 + 5), 2);
    // Keys are stored lowest byte first, so changing one byte turns key 2 into 3. The member's
    // code and value stay as they were.
    tree[mask->at + 5 + 1 + 5] = 3;
    const auto mesh = FindBody(tree, TypeOf<MeshRenderer>().Hash());
    const std::size_t meshKey = mesh->at + 5 + 1 + 5 * 8; // the ninth member, "enabled"
    ASSERT_EQ(GetInt(tree, meshKey), 10);
    // Turns key 10 into 6 in the same way.
    tree[meshKey] = 6;
    copy = Read(tree);
    ASSERT_TRUE(copy);
    // The original had this on. The copy has it off because the stored value no longer belongs to
    // a known member.
    EXPECT_FALSE(copy->Get<SpriteMask>()->isCustomRangeActive);
    // The stored "off" was skipped and the renderer stays enabled, as a new one is. This also
    // shows that a mesh renderer's switch comes from its member.
    EXPECT_TRUE(copy->Get<MeshRenderer>()->Enabled());
    world.DestroyImmediate(m);
}

TEST_F(ComponentSerializerTest, ALineWithMorePointsThanBytesIsDamage) {
    SceneObject& o = Loose();
    o.Add<LineRenderer>().SetPositions({{1, 2, 3}});
    Bytes tree = Write(o);
    const auto line = FindBody(tree, TypeOf<LineRenderer>().Hash());
    // Members 1 to 5: int32, bool, bool, int32, an empty material list (size 1, count 0); then the points.
    const std::size_t points = line->at + 5 + 1 + 5 * 21 + 4 + 1 + 1 + 4 + 5;
    // The size of the list: one byte for the element code, one for the count and twelve for a
    // single point of three floats.
    ASSERT_EQ(GetInt(tree, points), 1 + 1 + 12);
    ASSERT_EQ(tree.at(points + 4), V3);
    // The count now claims 127 points, 1524 bytes, while the list's own size still allows for one.
    tree[points + 5] = 0x7F;
    // Taken before the read, so that objects made by the failed attempt would show up in the
    // comparison.
    const std::size_t objects = world.ObjectCount();
    EXPECT_THROW(Read(tree), DamagedDataError);
    // Lets a frame pass before counting, so that objects whose removal waits for one are gone as
    // well.
    Frames(1);
    // A read that fails partway must leave none of the objects it had begun to build in the world.
    EXPECT_EQ(world.ObjectCount(), objects);
    world.DestroyImmediate(o);
}

} // namespace Mirrowen::TaggedSerialization::ComponentTests
