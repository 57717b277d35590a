/*
 * Makes a tapped piece of chalk or sponge the board's current one and gives it a short wobbling
 * hop. WhenStarted records the rest pose and links the tap, Released hands the piece's description
 * to the board, and Hop ends by restoring that pose.
 */
#include "extensions/crafts/blackboard.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

void MWEChalk::WhenStarted() {
    if (!board)
        board = GetInParent<MWEBlackboard>(true);
    chalk.obj = Ref<MWEChalk>(this);
    chalk.ogPos = GetTransform().LocalPosition();
    sprite = GetInChildren<Engine::SpriteRenderer>(true);
    click = GetInChildren<Core::MWClickableObject>(true);
    if (click)
        click->OnPointerUp.Add<&MWEChalk::Released>(this);
    oRot = GetTransform().LocalEulerAngles();
    oY = WorldPositionY();
}

void MWEChalk::Released() {
    if (!board || board->isDrawing)
        return;
    board->mainChalk = chalk;
    // A tap in mid-hop starts a new hop from the present height; it still ends at oY and oRot,
    // since WhenStarted took those once.
    hop.Restart(this, Hop());
}

void MWEChalk::Wobble(float& w) {
    const Engine::Vec3 e = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({e.x, e.y, e.z + std::sin(w) * 30});
    w += Engine::DeltaTime() * 2.5f;
}

Engine::Routine MWEChalk::Hop() {
    float w = 0;
    float end = Engine::Time() + 0.15f;
    while (Engine::Time() < end) {
        Wobble(w);
        const float u = std::clamp(1 - (end - Engine::Time()) / 0.15f, 0.f, 1.f);
        SetWorldPositionY(WorldPositionY() + 0.15f * u);
        co_await Engine::NextFrame();
    }
    end = Engine::Time() + 0.15f;
    while (Engine::Time() < end) {
        Wobble(w);
        const float u = std::clamp(1 - (end - Engine::Time()) / 0.15f, 0.f, 1.f);
        // Each frame closes the share u of what is left to oY; halfway through, u is 0.5.
        SetWorldPositionY(WorldPositionY() + (oY - WorldPositionY()) * u);
        co_await Engine::NextFrame();
    }
    SetWorldPositionY(oY);
    GetTransform().SetLocalEulerAngles(oRot);
}

MW_COMPONENT(MWEChalk, Core::MWInteractive, board, chalk);

} // namespace Mirrowen::Extensions
