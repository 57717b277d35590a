/*
 * Five independent signs and a helper for single books; each sign answers a press on its clickable
 * with tweens, a timed routine or a change of pictures. Four of them hold their box collider
 * through deaf so that no tap comes in while a movement has to finish, and let it go from a timer,
 * a tween's end or the routine's last step. The library sign only paces its books, and each book
 * moves itself. Resting places are read at the start, so the objects must stand at rest then.
 */
#include "locations/street/entrance/shop_signs.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Ease;
using Engine::Tween;

// --- The dentist's teeth.

float MWCStreetTeethSign::MoveTime() const {
    // With the default 2 seconds, four colours give 2 / 4 * 0.5 = 0.25 s. An empty list gives 1 s
    // and is handled apart to avoid dividing by zero.
    return colours.empty() ? enumerateTime * 0.5f : enumerateTime / static_cast<float>(colours.size()) * 0.5f;
}

void MWCStreetTeethSign::WhenStarted() {
    coll = Get<Engine::BoxCollider2D>();
    leftSR = leftTooth ? leftTooth->Get<Engine::SpriteRenderer>() : nullptr;
    rightSR = rightTooth ? rightTooth->Get<Engine::SpriteRenderer>() : nullptr;
    clickable->OnPointerDown.Add<&MWCStreetTeethSign::Clicked>(this);
    clickable->OnPointerUp.Add<&MWCStreetTeethSign::Released>(this);
    if (leftTooth)
        leftOrig = leftTooth->GetTransform().Position();
    if (rightTooth)
        rightOrig = rightTooth->GetTransform().Position();
}

void MWCStreetTeethSign::Move(Vec3 left, Vec3 right) {
    if (leftTooth)
        Tween::Move(*leftTooth, left, MoveTime()).Ease(Ease::InOutSine);
    if (rightTooth)
        Tween::Move(*rightTooth, right, MoveTime()).Ease(Ease::InOutSine);
}

void MWCStreetTeethSign::Clicked() {
    Move(leftPos, rightPos);
}

void MWCStreetTeethSign::Released() {
    // The collider is held for one second after the finger lifts. At the default enumerateTime a
    // move home takes 1 s at most, so the teeth take no new press on their way.
    if (coll)
        deaf = Hold(Ref<Engine::Collider2D>(coll));
    Move(leftOrig, rightOrig);
    for (const Ref<Engine::SpriteRenderer>& sr : {leftSR, rightSR})
        if (sr)
            sr->SetColor(Color::White());
    antiSpam = After(*this, 1.f, [this] { deaf.Release(); });
}

// --- The noodle bowl's chopsticks.

void MWCStreetNoodleSoupSign::WhenStarted() {
    coll = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCStreetNoodleSoupSign::Clicked>(this);
    if (sticks) {
        // A tap moves the parent and only turns the sticks themselves. Sticks without a parent
        // leave stickParent empty, and Clicked then does nothing.
        if (Engine::Transform* parent = sticks->GetTransform().Parent())
            stickParent = Ref<Engine::SceneObject>(&parent->Owner());
        origPos = sticks->GetTransform().Position();
        origRot = sticks->GetTransform().EulerAngles().z;
    }
    // Deaf for its first second.
    if (coll)
        deaf = Hold(Ref<Engine::Collider2D>(coll));
    antiSpam = After(*this, 1.f, &MWCStreetNoodleSoupSign::EnableCollider);
}

void MWCStreetNoodleSoupSign::Clicked() {
    if (!sticks || !stickParent)
        return;
    isOn = !isOn;
    if (isOn) {
        Tween::Move(*stickParent, posToGo, time).Ease(Ease::InOutSine).PingPong();
        Tween::Turn(*sticks, {0, 0, eulerRotation}, time).Ease(Ease::InOutSine).PingPong();
        return;
    }
    if (coll)
        deaf = Hold(Ref<Engine::Collider2D>(coll));
    // Back to where the sticks themselves stood: the parent moves, the sticks' recorded place is the target.
    Tween::Move(*stickParent, origPos, time * 0.5f).Ease(Ease::InOutSine);
    // The way back takes half of time, 0.3 s at the default. The hold on the collider ends with
    // the turn, so no tap can start a new dip halfway back.
    Tween::Turn(*sticks, {0, 0, origRot}, time * 0.5f).Ease(Ease::InOutSine).OnComplete([this] { EnableCollider(); });
}

// --- The library's books.

void MWCStreetLibrarySignBook::WhenStarted() {
    startPos = WorldPositionY();
}

void MWCStreetLibrarySignBook::MoveTo(float y, std::function<void()> then) {
    const Vec3 p = GetTransform().Position();
    Tween t = Tween::Move(Owner(), {p.x, y, p.z}).Axes(Engine::Axes::Y).Speed(speed).Ease(Ease::Linear);
    if (then)
        t.OnComplete(std::move(then));
}

void MWCStreetLibrarySignBook::MoveDown() {
    // The drop has two legs, the second started by the first one's completion. MoveUp passes the
    // same middle stop and then goes on to startPos.
    MoveTo(newPositions.x, [this] { MoveTo(newPositions.y, {}); });
}

void MWCStreetLibrarySignBook::MoveUp() {
    MoveTo(newPositions.x, [this] { MoveTo(startPos, {}); });
}

void MWCStreetLibrarySign::WhenStarted() {
    coll = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCStreetLibrarySign::Clicked>(this);
}

void MWCStreetLibrarySign::Clicked() {
    // A tap while the books are still being sent is dropped rather than starting them over.
    if (!moving.IsRunning())
        moving.Restart(this, MoveBooks());
}

Routine MWCStreetLibrarySign::MoveBooks() {
    if (coll)
        deaf = Hold(Ref<Engine::Collider2D>(coll));
    // Books go down in list order and up in reverse; an empty entry still takes its wait. Four
    // books at 0.15 s make 0.6 s down, a 0.5 s pause and 0.6 s up: 1.7 s until the collider is let
    // go.
    for (const Ref<MWCStreetLibrarySignBook>& book : books) {
        if (book)
            book->MoveDown();
        co_await Seconds(waitBetweenBooks);
    }
    co_await Seconds(0.5f);
    for (auto it = books.rbegin(); it != books.rend(); ++it) {
        if (*it)
            (*it)->MoveUp();
        co_await Seconds(waitBetweenBooks);
    }
    deaf.Release();
}

// --- The hanger's flip book.

void MWCStreetHangerSign::WhenStarted() {
    coll = Get<Engine::BoxCollider2D>();
    clickable->OnPointerDown.Add<&MWCStreetHangerSign::Clicked>(this);
    StopAnimation();
}

void MWCStreetHangerSign::SetFrame(int i, bool on) {
    // Numbers outside the list and empty entries are ignored, so callers need not check them.
    if (i >= 0 && i < static_cast<int>(gos.size()) && gos[static_cast<std::size_t>(i)])
        gos[static_cast<std::size_t>(i)]->SetActive(on);
}

// The resting pose shows the even frames and hides the odd ones, except that the last index is not
// hidden here. Of five frames, 0, 2 and 4 are on and 1 and 3 off; of four, 0 and 2 are on, 1 is
// off and 3 stays as it was.
void MWCStreetHangerSign::StopAnimation() {
    const int n = static_cast<int>(gos.size());
    for (int i = 0; i < n; i += 2) {
        SetFrame(i, true);
        if (i + 1 < n - 1)
            SetFrame(i + 1, false);
    }
    deaf.Release();
}

void MWCStreetHangerSign::Clicked() {
    if (!animating.IsRunning())
        animating.Restart(this, Animate());
}

Routine MWCStreetHangerSign::Animate() {
    if (coll)
        deaf = Hold(Ref<Engine::Collider2D>(coll));
    const int n = static_cast<int>(gos.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            SetFrame(i - 1, false);
        SetFrame(i, true);
        co_await Seconds(delay);
    }
    // The way back begins on the last frame again, which therefore stands for two steps, and ends
    // on frame 1. Five frames take 5 + 4 steps, 0.45 s at the default delay.
    for (int j = n - 1; j >= 1; --j) {
        SetFrame(j, true);
        if (j < n - 1)
            SetFrame(j + 1, false);
        co_await Seconds(delay);
    }
    SetFrame(0, false);
    co_await Seconds(0.1f);
    StopAnimation();
}

// --- The posters.

void MWCStreetEntrancePosters::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetEntrancePosters::ChangePosters>(this);
    ChangePosters();
}

// Each of the three places draws on its own; one without a renderer or with an empty list keeps
// what it shows.
void MWCStreetEntrancePosters::ChangePosters() {
    auto pick = [](const std::vector<Ref<Engine::Sprite>>& list, const Ref<Engine::SpriteRenderer>& sr) {
        if (!sr || list.empty())
            return;
        // The draw leaves out the last picture of each list; a list of one shows it.
        const int count = static_cast<int>(list.size());
        const int i = count <= 1 ? 0 : Engine::GameRandom().Range(0, count - 1);
        sr->SetSprite(list[static_cast<std::size_t>(i)]);
    };
    pick(topSprites, topSR);
    pick(midSprites, midSR);
    pick(botSprites, botSR);
}

MW_COMPONENT(MWCStreetTeethSign, MWBehaviour, leftTooth, rightTooth, colours, enumerateTime, leftPos, rightPos);
MW_COMPONENT(MWCStreetNoodleSoupSign, MWBehaviour, sticks, posToGo, eulerRotation, time);
MW_COMPONENT(MWCStreetLibrarySignBook, MWBehaviour, newPositions, speed);
MW_COMPONENT(MWCStreetLibrarySign, MWBehaviour, books, waitBetweenBooks);
MW_COMPONENT(MWCStreetHangerSign, MWBehaviour, gos, delay);
MW_COMPONENT(MWCStreetEntrancePosters, MWBehaviour, topSprites, midSprites, botSprites, topSR, midSR, botSR);

} // namespace Mirrowen::Locations
