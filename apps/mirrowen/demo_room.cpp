/*
 * Builds a small room in code and lets several fingers drag its toys at once. BuildDemoRoom makes
 * the camera, the backdrop and the toys, and lists each toy in a ToyHand. Each frame ToyHand first
 * applies the touches, which pick up, move and release toys, and then lets the toys that no finger
 * holds fall. The table of held toys links the two halves: it keeps a second finger off a carried
 * toy and keeps that toy from falling.
 */
#include "demo_room.hpp"

#include <map>

#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::App {

using namespace Engine;

namespace {

// Compared with the toy's own position, which is the middle of its picture, not its foot.
constexpr float FloorTop = 2.2f; // toys rest anywhere on the floor, below this
constexpr float Gravity = 25;

// Lets fingers pick toys up and carry them; a toy let go above the floor falls back onto it.
class ToyHand : public Behaviour {
public:
    // Filled by BuildDemoRoom. An object that is not listed here can neither be picked up nor
    // fall.
    std::vector<Ref<SceneObject>> toys;

private:
    // The offset is the toy's position minus the finger's at the moment of the touch, so that the
    // toy does not jump to centre itself under the finger.
    struct Held {
        Ref<SceneObject> toy;
        Vec2 offset;
    };

    void EachFrame() override {
        Ref<Camera> cam = Camera::Main();
        if (!cam)
            return;
        // Touches come before the falling, so a toy released above the floor starts to drop in the
        // same frame.
        for (const Touch& t : Input::Touches()) {
            const Vec2 world = cam->ScreenToWorldPoint({t.position, 0}).XY();
            if (t.phase == TouchPhase::Began) {
                if (Ref<SceneObject> toy = ToyAt(*cam, world)) {
                    // For a toy at (0, 1.6) touched at (0.3, 1.5) the offset is (-0.3, 0.1); when
                    // the finger reaches (1.3, 2.5), the toy is set to (1.0, 2.6).
                    held_[t.fingerId] = {toy, toy->GetTransform().Position().XY() - world};
                    Lift(*toy, true);
                    LogInfo("picked up {}", toy->Name());
                }
            } else if (auto it = held_.find(t.fingerId); it != held_.end()) {
                // Fingers that began on no toy have no entry and are passed over. The toy itself
                // may be gone by now; its entry must still be erased when the finger lifts.
                SceneObject* toy = it->second.toy.Get();
                if (toy) {
                    // Only x and y follow the finger; the depth stays as it was.
                    const Vec3 p = toy->GetTransform().Position();
                    toy->GetTransform().SetPosition({world + it->second.offset, p.z});
                }
                // Checked after the move, so the toy is left where the finger was last seen.
                if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
                    if (toy) {
                        Lift(*toy, false);
                        LogInfo("put down {}", toy->Name());
                    }
                    held_.erase(it);
                }
            }
        }
        // Falling: anything not held and above the floor drops onto it.
        for (Ref<SceneObject>& r : toys) {
            SceneObject* toy = r.Get();
            if (!toy || IsHeld(*toy))
                continue;
            Vec3 p = toy->GetTransform().Position();
            // A toy seen for the first time gets an entry with speed 0.
            float& v = fall_[toy->Id()];
            // A toy at or below the line with no speed is left alone, which is why toys can rest
            // at different heights on the floor.
            if (p.y > FloorTop || v != 0) {
                // The speed grows before it is applied. With frames of 0.02 s a toy at rest gains
                // 0.5 and drops 0.01, then has 1.0 and drops 0.02 more.
                v += Gravity * DeltaTime();
                p.y -= v * DeltaTime();
                if (p.y <= FloorTop) {
                    p.y = std::min(p.y, FloorTop);
                    v = 0;
                }
                toy->GetTransform().SetPosition(p);
            }
        }
    }

    // Both the falling and ToyAt rely on this. The table has one entry per finger at most, so a
    // plain scan is enough.
    bool IsHeld(const SceneObject& toy) const {
        for (const auto& [id, h] : held_)
            if (h.toy.Get() == &toy)
                return true;
        return false;
    }

    // The frontmost toy whose picture is under the point.
    Ref<SceneObject> ToyAt(const Camera& cam, Vec2 world) const {
        // Walked from the back, so that what is drawn last is tried first.
        const std::vector<Renderer*> order = Graphics::ResolvedOrder(cam);
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            // The test is on the bounding rectangle, edges included, so a picture's transparent
            // corners count as hits.
            const Bounds b = (*it)->WorldBounds();
            if (world.x < b.Min().x || world.x > b.Max().x || world.y < b.Min().y || world.y > b.Max().y)
                continue;
            // Any renderer below a toy stands for it, its shadow as well as its picture. The wall
            // and floor match no toy, and a held toy is skipped, so the search goes on to whatever
            // lies behind them.
            for (const Ref<SceneObject>& toy : toys)
                if (toy && (*it)->GetTransform().IsChildOf(&toy->GetTransform()) && !IsHeld(*toy))
                    return toy;
        }
        return {};
    }

    // A held toy grows a little and comes to the very front.
    static void Lift(SceneObject& toy, bool up) {
        // The scale is set, not multiplied, so repeated lifts do not add up; this expects toys
        // whose own scale is 1 at rest. The children keep their own scale beneath it: a picture at
        // 1.35 shows at 1.35 * 1.15, about 1.55.
        toy.GetTransform().SetLocalScale(Vec3::One() * (up ? 1.15f : 1.f));
        // Changing the group's layer carries the shadow and the picture forward together.
        if (Ref<SortingGroup> g = toy.Get<SortingGroup>())
            g->SetSortingLayerId(up ? SortingLayers::DraggableTop : SortingLayers::Draggable);
    }

    // Keyed by finger id, from a touch that found a toy until that touch ends or is cancelled.
    // ToyAt passes over held toys, so no toy is under two fingers.
    std::map<int, Held> held_;
    // Downward speed by object id; 0 means at rest.
    std::map<ObjectId, float> fall_;
};
MW_COMPONENT(ToyHand, Behaviour, toys);

// The room's art: flat, warm, rounded, without outlines.
constexpr const char* WallSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="768">
<defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffe3b8"/><stop offset="1" stop-color="#ffd29a"/></linearGradient></defs>
<rect width="1600" height="768" fill="url(#w)"/>
<rect x="890" y="110" width="300" height="260" rx="36" fill="#fff6e6"/>
<rect x="910" y="130" width="260" height="220" rx="26" fill="#9fd8f0"/>
<circle cx="1110" cy="185" r="34" fill="#fff3a6"/>
<ellipse cx="990" cy="300" rx="70" ry="26" fill="#ffffff"/>
<rect x="1032" y="130" width="16" height="220" fill="#fff6e6"/>
<rect x="380" y="160" width="190" height="150" rx="24" fill="#f59e7a"/>
<circle cx="475" cy="235" r="44" fill="#ffd25e"/>
<rect x="0" y="520" width="1600" height="22" fill="#f0b97e"/>
</svg>)svg";

constexpr const char* FloorSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="260">
<rect width="1600" height="260" fill="#c98a55"/>
<rect y="0" width="1600" height="14" fill="#b3733f"/>
<rect x="0" y="80" width="1600" height="6" fill="#bd7d48"/>
<rect x="0" y="170" width="1600" height="6" fill="#bd7d48"/>
<ellipse cx="800" cy="140" rx="520" ry="90" fill="#7fb6a8"/>
<ellipse cx="800" cy="140" rx="430" ry="66" fill="#95c9bb"/>
</svg>)svg";

constexpr const char* ShadowSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="30">
<ellipse cx="60" cy="15" rx="58" ry="13" fill="#000000" fill-opacity="0.18"/></svg>)svg";

// Hangs a new sprite object below the parent, with position and scale relative to it. The scale
// goes on the child, which leaves the parent's own free for Lift to change.
void Picture(SceneObject& parent, const std::string& name, Sprite* sprite, Vec3 at, int order, float scale = 1) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetParent(&parent.GetTransform(), false);
    o->GetTransform().SetLocalPosition(at);
    o->GetTransform().SetLocalScale(Vec3::One() * scale);
    auto& r = o->Add<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSortingOrder(order);
}

} // namespace

void BuildDemoRoom() {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    // A view 7.68 units high, centred at 3.84, has its lower edge at y = 0.
    camObject->GetTransform().SetPosition({0, 3.84f, -10});
    auto& cam = camObject->Add<Camera>();
    cam.backgroundColor = {1.0f, 0.86f, 0.66f, 1};

    // Wide enough for 21:9 at the camera's height: 7.68 * 21 / 9 = 17.9 units.
    SceneObject* room = SceneObject::Create("Room");
    // 100 * 1600 / 1800 is about 88.9 pixels to the unit, which makes the 1600 pixels of the wall,
    // and of the floor below, 18 units wide: just over the 17.9 needed.
    Picture(*room, "Wall", SpriteFromSvg(WallSvg, "wall", 100 * 1600 / 1800.f), {0, 4.14f, 5}, -10);
    Picture(*room, "Floor", SpriteFromSvg(FloorSvg, "floor", 100 * 1600 / 1800.f), {0, 1.45f, 4}, -9);

    SceneObject* hands = SceneObject::Create("Hands");
    auto& hand = hands->Add<ToyHand>();
    Sprite* shadow = SpriteFromSvg(ShadowSvg, "shadow");
    struct ToyInfo {
        const char* name;
        const char* emoji;
        Vec2 at;
    };
    // Within x -4.3..4.3, so that a 4:3 screen shows them all.
    const ToyInfo toys[] = {{"Teddy", "emoji:🧸", {0, 1.6f}},
                            {"Apple", "emoji:🍎", {-2.2f, 1.2f}},
                            {"Car", "emoji:🚗", {2.3f, 1.0f}},
                            {"Duck", "emoji:🦆", {-4.1f, 1.8f}},
                            {"Ball", "emoji:⚽", {4.1f, 1.5f}}};
    // All toys share the one shadow sprite, so it is listed once, ahead of their pictures.
    std::vector<Sprite*> pictures{shadow};
    for (const ToyInfo& t : toys) {
        SceneObject* toy = SceneObject::Create(t.name);
        toy->GetTransform().SetPosition({t.at, 0});
        auto& group = toy->Add<SortingGroup>();
        // The same layer that Lift gives back when a toy is put down.
        group.SetSortingLayerId(SortingLayers::Draggable);
        // Emoji are 1.28 units; a little larger suits a child's finger.
        Picture(*toy, "Shadow", shadow, {0, -0.85f, 0}, 0, 1.35f);
        pictures.push_back(LoadSprite(t.emoji));
        // The picture is 1.28 * 1.35, about 1.73 units high, so its foot is some 0.86 below the
        // toy's centre, where the shadow at -0.85 lies. Order 1 draws it over the shadow's 0.
        Picture(*toy, "Picture", pictures.back(), {0, 0, 0}, 1, 1.35f);
        hand.toys.push_back(toy);
    }
    // The toys and their shadows draw from one texture, so a shelf of them costs one draw.
    SpriteAtlas::Pack(pictures);
}

} // namespace Mirrowen::App
