// Shows what the tutorial talks about and what it asks for. While a story over the battle points at something, that
// thing is marked: the road, the raised cells beside it or the air path glow, a pointer stands over the gate, the cell,
// the lives, the points or a panel; the monsters need no mark. Once the story is over and the script waits for the
// player's hand, a short line at the bottom says what to do, and stays until it is done: wait for the panel, drag it to
// the cell, swipe toward the facing; a facing that was refused is named. It only reads the script and the forced input;
// it never changes them.
#pragma once

#include <vector>

#include "data/battle/hex/cell.h"
#include "data/unit_id.h"
#include "engine/core/geometry.h"
#include "engine/motion/animator.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;
class RichText;

class TutorialGuide : public Component {
 public:
  // What a story's line points at, as the story hands the battle the number.
  enum class Mark {
    None = 0,
    Road = 1,
    Gate = 2,
    Cell = 3,
    Life = 4,
    Panels = 5,
    Points = 6,
    HighGround = 7,
    AirPath = 8,
    // The monsters on the field: they stand out well enough, so nothing is drawn over them.
    Enemies = 9
  };

  Handle<GameObject> mObjHint;
  Handle<Image> mImageHint;
  Handle<RichText> mTextHint;
  OptionalHandle<Animator> mHintAnimator;  // its "Pop" plays when the line changes
  Color mColorHint;
  Color mColorRefused;             // of the plate, while it names the facing that will do
  Handle<GameObject> mObjPointer;  // on the screen: over a panel, the points or the lives
  Handle<GameObject> mObjLife;
  Handle<GameObject> mObjCost;
  Handle<GameObject> mObjPanels;
  std::string mMarkerTag;  // the pointer that stands on the field
  float mPointerGap = 16;  // between the pointer's tip and what it points at
  int mTextAwaitPanel = 0;
  int mTextDrag = 0;
  int mTextSwipe = 0;
  int mTextRefused = 0;
  std::vector<int> mTextFacings;  // in the order of the directions
  FIELDS(mObjHint, mImageHint, mTextHint, mHintAnimator, mColorHint, mColorRefused, mObjPointer, mObjLife, mObjCost,
         mObjPanels, mMarkerTag, mPointerGap, mTextAwaitPanel, mTextDrag, mTextSwipe, mTextRefused, mTextFacings)

  // Stands the pointer on the screen at the edge of the target, under it when `below`, or hides it for null.
  void PointAt(const GameObject* target, bool below = false);
  // What the pointer on the screen names while it shows: a panel, the points or the lives; else null.
  const GameObject* PointedOnScreen() const;
  // The pointer on the field while it stands over the gate or a cell; else null.
  const GameObject* PointerOnField() const;
  // What the line names on the field without a pointer, while it is read: the monsters, and the cells that glow, each
  // given by the overlay that lies on its face.
  void HoldUp(const std::vector<const GameObject*>& things, const std::vector<const GameObject*>& cells = {});
  std::vector<const GameObject*> HeldUp() const;
  std::vector<const GameObject*> HeldUpCells() const;

 private:
  struct Guidance {
    std::string hint;
    Mark mark = Mark::None;
    bool refused = false;
  };

  void OnLateUpdate() override;
  Guidance Read() const;
  Guidance ForcedHand(UnitID unit) const;
  void ShowHint(const Guidance& guidance);
  void PointOnScreen(Mark mark, UnitID unit);
  void PointOnField(Mark mark);
  void LightCells(Mark mark);

  std::string mShownHint;
  bool mShowing = true;                       // so that the first step hides what the layout left shown
  Handle<GameObject> mMarker;                 // found by its tag when first needed
  Handle<GameObject> mPointed;                // what the pointer on the screen names
  Mark mLit = Mark::None;                     // the cells that glow
  std::vector<Handle<GameObject>> mLitCells;  // their overlays
  std::vector<Handle<GameObject>> mHeldUp;
  std::vector<Handle<GameObject>> mHeldUpCells;
};

}  // namespace hexwatch
