// A book of live widgets: pages side by side, two at a time, that turn with a page curl.
//
// The pages are widgets of their own (pictures, buttons, whatever they hold keeps working). Page 0 is the first
// right-hand page; the sheet k carries page 2k on its front and page 2k + 1 on its back, so that paper p shows page
// 2p - 1 on the left and page 2p on the right. The book lays its pages out itself, each half its rectangle wide.
//
// A turn lifts one corner of a sheet and folds it over to a point: the fold is the line halfway between the corner
// and the point, at right angles to them, and the point is held where a real sheet could reach (no farther from the
// spine's near end than the page is wide, nor from its far end than the page's diagonal). The lifted page shows on
// the spine's side of the fold, its back on the folded flap over it, and the next page underneath; both are cut by a
// clip rectangle turned along the fold. A finger drag on a page curls it from its nearer corner; let go past the
// spine it finishes the turn, short of it the page falls back. FlipForward and FlipBack turn with the same curl.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class ClipRect;
class RawImage;
class RectTransform;
class Texture;

class Book : public Behaviour, public DragHandler {
public:
    std::vector<Ref<RectTransform>> pages;
    int currentPage = 0;      // the right-hand page shown (even); the left-hand one is the page before it
    float turnTime = 0.6f;    // seconds for a whole turn by the arrows; a released page takes its share of it
    bool interactable = true; // whether a finger can curl the pages

    Event<int> OnFlipStarted; // the paper shown when a turn began
    Event<int> OnFlipped;     // the paper shown once a turn is done
    Event<int> OnPaperShown;  // the paper shown after any change: a turn or a jump

    // The fold of a sheet drawn to a point, in spread units: origin on the spine halfway up, x to the right.
    struct Curl {
        Vec2 point;          // where the corner is, once held within reach
        Vec2 foldPoint;      // a point of the fold
        Vec2 foldNormal;     // at right angles to the fold, towards the lifted corner's side
        Vec2 backCentre;     // where the centre of the page on the sheet's back lies
        float backAngle = 0; // and how far it is turned, in degrees
        bool folded = false; // false while the corner has not left its place
    };
    // The curl of the right page's corner (`forward`) or the left page's, the lower corner or the upper one, drawn
    // to a point, for a page of this size.
    static Curl Shape(Vec2 point, Vec2 pageSize, bool forward, bool lower);

    int CurrentPaper() const { return currentPage / 2; }
    int PaperCount() const { return static_cast<int>(pages.size()) / 2 + 1; }
    void SetCurrentPaper(int paper);
    // Opens at once at the paper that shows this page.
    void JumpToPage(int page);
    bool IsTurning() const { return turning_ != Turning::None; }
    bool CanFlipForward() const { return currentPage + 1 < static_cast<int>(pages.size()); }
    bool CanFlipBack() const { return currentPage >= 2; }

    // Turns a page over with the curl, as the arrows do; false when there is none or a turn is under way.
    bool FlipForward();
    bool FlipBack();
    // The same, for buttons.
    void NextPage() { FlipForward(); }
    void PreviousPage() { FlipBack(); }

    // Lifts the page under a point of the spread by its nearer corner: the right page turns forward, the left one
    // back. False when there is no page to turn there, or a turn is under way.
    bool StartCurl(Vec2 point);
    // Draws the lifted corner to a point of the spread.
    void CurlTo(Vec2 point);
    // Lets go: past the spine the turn finishes, short of it the page falls back, both over the rest of turnTime.
    void ReleaseCurl();
    // Ends the turn at once, done or undone.
    void CompleteCurl();
    void CancelCurl();
    // The curl being shown, when a turn is under way.
    const Curl& CurrentCurl() const { return curl_; }

    // The spread's lower corners, in spread units.
    Vec2 EndBottomLeft();
    Vec2 EndBottomRight();
    // A screen point in spread units; false when the book is flattened.
    bool ScreenToSpread(Vec2 screen, Vec2& spread);
    Vec2 PageSize();

    void WhenBeginDrag(const PointerEventData& e) override;
    void WhenDrag(const PointerEventData& e) override;
    void WhenEndDrag(const PointerEventData& e) override;

    // Places the pages as they stand at rest.
    void LayOut();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(Book);
    enum class Turning { None, Forward, Back };
    void Build();
    void Resized();
    void PlaceShades();
    Vec3 SpreadToWorld(Vec2 spread);
    void WhenDestroyed() override;
    void ShowCurl();
    void Finish(bool done);
    void PlacePage(RectTransform& page, Vec2 centre, float degrees, bool shown);
    Ref<RectTransform> Page(int index) const;
    Routine Glide(Vec2 from, Vec2 to, float seconds, bool done);
    Routine Turn(bool forward);

    Turning turning_ = Turning::None;
    bool lower_ = true;
    Vec2 grabOffset_;
    Curl curl_;
    Ref<ClipRect> clip_, underClip_, flapClip_;
    Ref<RawImage> flapShade_, underShade_;
    Ref<Texture> ramp_;
    RoutineSlot motion_;
    bool dragging_ = false;
};

} // namespace Mirrowen::Engine
