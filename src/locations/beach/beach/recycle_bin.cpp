/*
 * Counts litter down from trashItems to 0 and shows the count as a needle angle. A received object
 * shuts the opening, the needle sweeps, and AfterAnimation lets go of the opening; the last piece
 * also starts GiveHeart, which waits, brings out the heart and resets needle and count. angle
 * holds the needle's present place, so that a sweep starts from where the needle stands.
 */
#include "locations/beach/beach/recycle_bin.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/sockets/labels.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/beach/sea/heart.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCBeachRecycleBin::WhenStarted() {
    // A save taken while the needle moved may have kept the opening shut: it opens again with the room.
    if (Ref<Engine::Collider2D> collider = trashSocket->Collider())
        collider->SetEnabled(true);
    items = trashItems;
    MoveIndicator(START_ANGLE, false);
    zValues = GetZValues();
    trashSocket->OnReceivedObject.Add<&MWCBeachRecycleBin::HandleOnTrashReceived>(this);
}

// Angles by pieces still missing. With 4 pieces and 240 degrees the step is 60: 60, 0, -60, -120
// are made and then reversed, so zValues[3] = 60 is the first piece's goal and zValues[0] = -120
// the last one's. The division is whole: 7 pieces give steps of 34 and end at -118.
std::vector<int> MWCBeachRecycleBin::GetZValues() const {
    std::vector<int> values;
    if (trashItems <= 0)
        return values;
    const int step = completeRadius / trashItems;
    int z = static_cast<int>(START_ANGLE);
    for (int i = 0; i < trashItems; ++i) {
        z -= step;
        values.push_back(z);
    }
    std::reverse(values.begin(), values.end());
    return values;
}

Held MWCBeachRecycleBin::HoldCollider() {
    if (Ref<Engine::Collider2D> collider = trashSocket->Collider())
        return Hold(*collider);
    return {};
}

void MWCBeachRecycleBin::TurnNeedle(float to, Engine::Ease ease, std::function<void()> done) {
    Engine::SceneObject* needle = indicator;
    // Without a needle the angle jumps and done runs at once, inside this call.
    if (!needle) {
        angle = to;
        if (done)
            done();
        return;
    }
    Ref<Engine::SceneObject> turned(needle);
    // Through every angle between, so that a needle going back to the start sweeps back across the gauge.
    Tween::Value(*needle, angle, to, MOVE_TIME,
                 [this, turned](float z) {
                     angle = z;
                     if (turned)
                         turned->GetTransform().SetLocalEulerAngles({0, 0, z});
                 })
        .Ease(ease)
        .OnComplete(std::move(done));
}

void MWCBeachRecycleBin::MoveIndicator(float destinationAngle, bool invalid) {
    if (Engine::SceneObject* needle = indicator)
        Tween::Stop(*needle);
    TurnNeedle(destinationAngle, Engine::Ease::InOutBack, [this, invalid] { AfterAnimation(invalid); });
}

// After a wrong object the needle returns to the angle of the unchanged count: with 3 of 4 missing
// it went to zValues[2] = 0 and goes back to zValues[3] = 60. TurnNeedle is called directly,
// because MoveIndicator would end here again.
void MWCBeachRecycleBin::AfterAnimation(bool invalid) {
    if (invalid) {
        const float back = items == trashItems || items < 0 || items >= static_cast<int>(zValues.size())
                               ? START_ANGLE
                               : static_cast<float>(zValues[items]);
        TurnNeedle(back, Engine::Ease::OutExpo, {});
    }
    moving.Release();
}

void MWCBeachRecycleBin::HandleOnTrashReceived(Ref<MWDraggableObject> object) {
    if (items <= 0 || items > static_cast<int>(zValues.size()))
        return;
    // Taken before the needle starts: with no needle, AfterAnimation runs within MoveIndicator,
    // and a hold taken later would stay.
    moving = HoldCollider();
    const auto data = object->Get<Extensions::MWEDataHolder>();
    const float next = static_cast<float>(zValues[items - 1]);
    if (!data || data->strings != LITTER) {
        MoveIndicator(next, true);
        return;
    }
    MoveIndicator(next, false);
    --items;
    if (items == 0)
        givingHeart.Restart(this, GiveHeart());
    // items is already lowered: of 4 pieces the first plays sounds[3] and the last sounds[0].
    if (items < static_cast<int>(sounds.size()) && sounds[items])
        PlayOnce(*this, sounds[items], {.at = this});
}

Routine MWCBeachRecycleBin::GiveHeart() {
    // Separate from moving, which the needle's last step releases in its own time.
    giving = HoldCollider();
    co_await Seconds(1);
    InstantiateHeart();
    MoveIndicator(START_ANGLE, false);
    items = trashItems;
    giving.Release();
}

void MWCBeachRecycleBin::InstantiateHeart() {
    // With no gift to be had nothing comes out, yet GiveHeart still resets the gauge.
    if (!heart || !Features::MWGiftItem::GetRandomGift())
        return;
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*heart);
    if (!made)
        return;
    made->SetActive(true);
    Engine::Transform& t = made->GetTransform();
    t.SetPosition(trashSocket->GetTransform().Position());
    t.SetRotation(Engine::Quat::Identity());
    if (Ref<Engine::SortingGroup> group = made->Get<Engine::SortingGroup>()) {
        int order = 0;
        if (Ref<Engine::SortingGroup> own = trashSocket->Get<Engine::SortingGroup>())
            order = own->SortingOrder();
        else if (Ref<Engine::SpriteRenderer> sprite = trashSocket->GetInChildren<Engine::SpriteRenderer>(true))
            order = sprite->SortingOrder();
        group->SetSortingOrder(order + 1);
    }
    Ref<Engine::SceneObject> risen(made);
    Tween::Move(*made, t.Position() + Vec3{0, HEART_RISE, 0}, 1)
        .Ease(Engine::Ease::OutElastic)
        .OnComplete([this, risen] { EnableHeart(risen); });
}

// Runs when the rise ends; the heart may be gone by then, hence the check.
void MWCBeachRecycleBin::EnableHeart(Ref<Engine::SceneObject> made) {
    if (made)
        if (Ref<MWCHeart> h = made->Get<MWCHeart>())
            h->EnableMe();
}

MW_COMPONENT(MWCBeachRecycleBin, MWBehaviour, indicator, trashItems, heart, sounds, completeRadius);

} // namespace Mirrowen::Locations
