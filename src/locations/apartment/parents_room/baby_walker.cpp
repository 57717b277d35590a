/*
 * Turns pointer reports into motion and sound. With at least one roll end set off zero, a press
 * starts a short tween to the farther end and notes the gap between walker and finger. Drag
 * reports place the walker by that gap, within its limits, while hold reports compare the finger's
 * x with the previous one to run or silence the looped sound. The release silences it too.
 */
#include "locations/apartment/parents_room/baby_walker.hpp"

#include <cmath>
#include <sstream>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCApartmentBabyWalker::WhenStarted() {
    walkerGO = &Owner();
    clickable->OnPointerDown.Add<&MWCApartmentBabyWalker::ClickablePointerDown>(this);
    clickable->OnPointerHold.Add<&MWCApartmentBabyWalker::ClickablePointerHold>(this);
    clickable->OnPointerDrag.Add<&MWCApartmentBabyWalker::Clickable_OnPointerDrag>(this);
    clickable->OnPointerUp.Add<&MWCApartmentBabyWalker::ClickablePointerUp>(this);
    // Without a clip, or when no controller can be borrowed, aud stays empty; the hold and release
    // handlers test it before use.
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
}

void MWCApartmentBabyWalker::ClickablePointerDown(Vec2 position) {
    const std::string& name = walkerGO->Name();
    Engine::Log(Engine::LogLevel::Info, "Clickable " + name, this);
    if (leftMaxX == 0 && rightMaxX == 0)
        return;
    // Keeps the grab point: a walker at x 3 pressed at x 2 gives 1, so a finger at 2.5 puts it at
    // 3.5 instead of jumping its centre under the finger.
    distance = walkerGO->GetTransform().Position().x - position.x;
    dragPos = position;
    const float x = walkerGO->GetTransform().LocalPosition().x;
    const float disToLeft = std::abs(leftMaxX - x), disToRight = std::abs(rightMaxX - x);
    std::ostringstream line;
    line << "Clickable disToLeft " << disToLeft << "disToRight " << disToRight;
    Engine::Log(Engine::LogLevel::Info, line.str(), this);
    // With ends at -4 and 6, a walker at local x 0 is 4 from the left and 6 from the right, so it
    // goes right; at 1 both distances are 5 and the tie sends it left.
    float to = rightMaxX;
    if (disToLeft >= disToRight) {
        Engine::Log(Engine::LogLevel::Info, "Clickable disToLeft >= disToRight " + name, this);
        to = leftMaxX;
    } else {
        Engine::Log(Engine::LogLevel::Info, "ClickabledisToLeft < disToRight" + name, this);
    }
    // The move is limited to x, so the two zeros in the target leave the walker's height and depth
    // alone.
    Engine::Tween::Move(*walkerGO, {to, 0, 0}, rollTime).Local().Axes(Engine::Axes::X);
}

// Rolls with its sound only while the finger moves sideways.
void MWCApartmentBabyWalker::ClickablePointerHold(Vec2 position) {
    if (aud) {
        // Only x is compared, so a finger moving straight up or down counts as still and the sound
        // stops.
        if (position.x == dragPos.x) {
            if (aud->IsPlaying())
                aud->Stop();
        } else if (!aud->IsPlaying()) {
            aud->Play();
        }
    }
    dragPos = position;
}

void MWCApartmentBabyWalker::Clickable_OnPointerDrag(Vec2 position) {
    walkerPos = {position.x + distance, clampY, 0};
    Engine::Transform& t = walkerGO->GetTransform();
    t.SetPosition(walkerPos);
    // The clamp works on world x, unlike the local x of the roll ends, and expects minX to be no
    // greater than maxX.
    if (walkerPos.x >= maxX)
        walkerPos.x = maxX;
    else if (walkerPos.x <= minX)
        walkerPos.x = minX;
    t.SetPosition(walkerPos);
}

void MWCApartmentBabyWalker::ClickablePointerUp() {
    if (aud && aud->IsPlaying())
        aud->Stop();
}

MW_COMPONENT(MWCApartmentBabyWalker, MWBehaviour, maxX, minX, leftMaxX, rightMaxX, clampY, sound);

} // namespace Mirrowen::Locations
