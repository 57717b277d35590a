/*
 * Carries one thing at a time through the scanner and gives a verdict halfway. The socket's event
 * starts the pass, a routine of two 2-second moves with the test between them, and SetDynamic ends
 * it and opens the scanner again. Until then draggableO marks the scanner as busy. A save takes a
 * shorter way: it stops the routine and the move, puts the thing at the exit and calls the same
 * SetDynamic.
 */
#include "locations/airport/main_hall/baggage_scanner.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/airport/main_hall/forbidden_names.hpp"

namespace Mirrowen::Locations {

void MWCAirportMiniScanner::WhenStarted() {
    Lamps(false);
    const Core::BorrowOptions own{.keep = true, .at = this};
    if (goodAudio)
        goodAud = BorrowSound(*this, goodAudio, own);
    if (badAudio)
        badAud = BorrowSound(*this, badAudio, own);
    if (sound && (aud = BorrowSound(*this, sound, own)))
        aud->SetLoop(true);
    scannerSocket = GetInChildren<MWSocket>(); // the first active one
    if (scannerSocket)
        scannerSocket->OnReceivedObject.Add<&MWCAirportMiniScanner::OnReceivedSocket>(this);
}

void MWCAirportMiniScanner::Lamps(bool scanning) {
    if (redLight)
        redLight->SetActive(!scanning);
    if (greenLight)
        greenLight->SetActive(scanning);
}

void MWCAirportMiniScanner::OnReceivedSocket(Ref<MWDraggableObject> item) {
    if (draggableO)
        return;
    Lamps(true);
    scannerSocket->maxAcceptedItems = 0; // nothing else while it works
    draggableO = item;
    scannerSocket->Remove(*item);
    // Any name containing the word counts, capitals included: "Blue Suitcase 2" is a suitcase,
    // "blue suitcase" is not.
    const bool suitcase = item->Owner().Name().find("Suitcase") != std::string::npos;
    if (suitcase) {
        if (aud)
            aud->Play();
        // Held across both moves; SetDynamic lets it go just before the drop.
        untouchable = Hold(Ref<Engine::Collider2D>(item->Get<Engine::BoxCollider2D>()));
        item->GetTransform().SetEulerAngles({0, 0, -90});
    }
    passing.Restart(this, Pass(item, suitcase));
}

Routine MWCAirportMiniScanner::Pass(Ref<MWDraggableObject> item, bool suitcase) {
    if (auto group = item->Get<Engine::SortingGroup>()) {
        group->SetSortingLayerName("S_INTERACTIVE");
        group->SetSortingOrder(11);
    }
    // A suitcase travels to a full place, while anything else moves in x alone and keeps the
    // height it had.
    if (suitcase)
        move = Engine::Tween::Move(*item, middlePos, 2).Name("GoTestSuitcase");
    else
        move =
            Engine::Tween::Move(*item, {middlePosNotSuitcase, 0, 0}, 2).Axes(Engine::Axes::X).Name("GoTestNotSuitcase");
    co_await move.Ease(Engine::Ease::Linear);
    if (!item)
        co_return;
    TestTheLuggage(*item);
    if (suitcase)
        move = Engine::Tween::Move(*item, endPos, 2).Name("SuitcaseTestComplete");
    else
        move = Engine::Tween::Move(*item, {endPosNotSuitcase, 0, 0}, 2)
                   .Axes(Engine::Axes::X)
                   .Name("NotSuitcaseTestComplete");
    co_await move.Ease(Engine::Ease::Linear);
    SetDynamic();
}

bool MWCAirportMiniScanner::IsBad(const MWDraggableObject& item) const {
    Engine::Transform& t = item.GetTransform();
    // An empty bag is good even when its own name is forbidden, for the test of the own name is
    // reached only when no socket is found under the first child.
    if (t.ChildCount() > 0)
        if (Ref<MWSocket> bag = t.Child(0)->Owner().GetInChildren<MWSocket>(true)) {
            // A bag: its own name does not count, only what it holds.
            for (const Ref<MWDraggableObject>& held : bag->DraggablesList())
                if (held && IsForbiddenName(held->Owner().Name(), forbiddenNames))
                    return true;
            return false;
        }
    return IsForbiddenName(item.Owner().Name(), forbiddenNames);
}

void MWCAirportMiniScanner::TestTheLuggage(MWDraggableObject& item) {
    // A timer left from an earlier verdict would otherwise blank this picture before its 3 seconds
    // were over.
    monitorOff.Cancel();
    monitorOff = After(*this, 3, &MWCAirportMiniScanner::ClearMonitor);
    const bool bad = IsBad(item);
    if (goodBadSR)
        goodBadSR->SetSprite(bad ? badSprite : goodSprite);
    if (Ref<MWAudioController> verdict = bad ? badAud : goodAud)
        verdict->Play();
}

void MWCAirportMiniScanner::ClearMonitor() {
    if (goodBadSR)
        goodBadSR->SetSprite({});
}

void MWCAirportMiniScanner::SetDynamic() {
    Lamps(false);
    if (aud)
        aud->Stop();
    untouchable.Release();
    if (draggableO) {
        // Takes back the quarter turn a suitcase was given on entry.
        draggableO->GetTransform().SetEulerAngles({0, 0, 0});
        draggableO->BeginDrop(); // it falls from the exit
    }
    draggableO = {};
    if (scannerSocket)
        scannerSocket->maxAcceptedItems = 1;
}

void MWCAirportMiniScanner::WhenSaving() {
    if (!draggableO)
        return; // a thing scanned before stays where the child put it
    // Routine and move both stop before the thing is placed: a live move would carry it away from
    // the exit again, and a live routine could still run its remaining steps.
    passing.Stop();
    move.Stop();
    // Here the whole of endPos applies to everything, height included, though in an ordinary pass
    // only suitcases are moved to it.
    draggableO->GetTransform().SetPosition(endPos);
    SetDynamic();
}

MW_REGISTER(MWCAirportMiniScanner, MWBehaviour) {
    MW_FIELDS(MWCAirportMiniScanner, forbiddenNames, goodSprite, badSprite, sound, redLight, greenLight, goodAudio,
              badAudio, goodBadSR, middlePos, endPos, middlePosNotSuitcase, endPosNotSuitcase);
}

} // namespace Mirrowen::Locations
