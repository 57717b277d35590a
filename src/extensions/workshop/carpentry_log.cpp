/*
 * Keeps a log's progress through its two-tool recipes and shows it by swapping one sprite. A tool
 * asks CanBeWorked before it settles on the log and calls WorkingOnTheLog after its strokes; a
 * completed recipe closes the log until ResetLog.
 */
#include "extensions/workshop/carpentry_log.hpp"

#include <algorithm>

namespace Mirrowen::Extensions {

void MWECarpentryLog::WhenStarted() {
    sr = GetInChildren<Engine::SpriteRenderer>(true);
}

Ref<Engine::Sprite> MWECarpentryLog::Shown() const {
    return sr ? sr->GetSprite() : nullptr;
}

void MWECarpentryLog::Show(const Ref<Engine::Sprite>& s) {
    // An unset sprite leaves the current drawing in place.
    if (sr && s)
        sr->SetSprite(s);
}

bool MWECarpentryLog::CanBeWorked(Tools tool) const {
    if (!canBeWorked)
        return false;
    // A tool already used still counts, since only membership in a recipe is tested.
    return std::any_of(combinations.begin(), combinations.end(),
                       [&](const Combinations& c) { return c.tool1 == tool || c.tool2 == tool; });
}

void MWECarpentryLog::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (Shown() != treatedSprite && canBeWorked)
        Show(inSocketSprite);
}

void MWECarpentryLog::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (Shown() != treatedSprite && canBeWorked)
        Show(normalSprite);
}

void MWECarpentryLog::WorkingOnTheLog(Tools tool) {
    Show(treatedSprite);
    if (!CanBeWorked(tool))
        return;
    // One tool marks every recipe that names it. With saw+hammer and saw+planer, the saw marks
    // both, and the hammer then completes the first.
    for (Combinations& c : combinations) {
        if (c.tool1 == tool)
            c.hasBeenWorkedTool1 = true;
        if (c.tool2 == tool)
            c.hasBeenWorkedTool2 = true;
    }
    // If several recipes are complete, the earliest in the list gives the result.
    for (const Combinations& c : combinations)
        if (c.hasBeenWorkedTool1 && c.hasBeenWorkedTool2) {
            canBeWorked = false;
            Show(c.result);
            return;
        }
}

void MWECarpentryLog::ResetLog() {
    for (Combinations& c : combinations)
        c.hasBeenWorkedTool1 = c.hasBeenWorkedTool2 = false;
    Show(normalSprite);
    canBeWorked = true;
}

MW_REGISTER(MWECarpentryLog::Combinations, Engine::NoBase) {
    MW_FIELDS(MWECarpentryLog::Combinations, tool1, hasBeenWorkedTool1, tool2, hasBeenWorkedTool2, result);
}
MW_COMPONENT(MWECarpentryLog, MWInteractive, normalSprite, inSocketSprite, treatedSprite, combinations, canBeWorked);

} // namespace Mirrowen::Extensions
