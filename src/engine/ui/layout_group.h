// Components that place and size things by themselves, at the end of every step. Call Arrange to have it done now.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/base/alignment.h"

namespace hexwatch {

class Arranger : public Component {
 public:
  Arranger();

  virtual void Arrange() = 0;
  // A group arranges what its children hold, since it has to know how large they turn out.
  bool IsArrangedByParent() const;

  // Whether the object takes the width or height of what it holds.
  bool fit_width = false;
  bool fit_height = false;
  FIELDS(fit_width, fit_height)

 protected:
  void FitTo(Vec2 content_size);
};

// Lines its active children up, from the left and from the top. They keep their sizes unless it says otherwise.
class LayoutGroup : public Arranger {
 public:
  enum class Direction { Row, Column, Grid };

  void Arrange() override;

  Direction direction = Direction::Column;
  Vec2 spacing;
  Vec4 padding;  // Left, top, right, bottom.
  Alignment align = Alignment::TopLeft;
  bool stretch = false;  // Children are as wide as a column, or as high as a row.
  bool share = false;    // Children divide the length of a row or column equally.
  int columns = 0;       // Of a grid; 0 is as many as fit. Its cells are as large as its largest child.
  // Of a row: a child that would reach past the right edge starts a line below, as words do. Each line is as high as
  // its highest child, and lines and children are aligned as the row is. Children keep their heights: `stretch` does
  // not apply, as it would make each as high as the group, and a group that fits its height higher at every step.
  bool wrap = false;
  DERIVED_FIELDS(Arranger, direction, spacing, padding, align, stretch, share, columns, wrap)

 private:
  void CollectItems();
  void SizeItems();
  void ArrangeLine();
  void ArrangeGrid();
  void ArrangeWrapped();
  int LineAxis() const { return direction == Direction::Row ? 0 : 1; }
  bool Wraps() const { return direction == Direction::Row && wrap; }
  Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
  Vec2 InnerSize() const { return transform().Size() - PaddingSize(); }
  // How far right and down something must go to be aligned, with that much room to spare.
  Vec2 AlignmentShift(Vec2 spare) const;
  // `offset` runs right and down from the inner upper left corner to the item's.
  void Place(GameObject& item, Vec2 offset) const;

  std::vector<GameObject*> items_;  // Good only during Arrange; kept for its storage.
};

// Keeps its object out of the parent's group.
class LayoutIgnored : public Component {};

// Sizes its object to the RichText on it.
class TextFitter : public Arranger {
 public:
  void Arrange() override;

  float min_height = 0;
  DERIVED_FIELDS(Arranger, min_height)
};

// Makes its object as high as another object and what lies around that, within limits: a dialog as tall as the list
// that it shows. It follows the other's height whoever sets it, and turns its own fit flags to no account.
class HeightFollower : public Arranger {
 public:
  void Arrange() override;

  Handle<GameObject> source;
  float extra = 0;  // Above and below the source.
  float min_height = 0;
  float max_height = 0;  // Unlimited when 0.
  DERIVED_FIELDS(Arranger, source, extra, min_height, max_height)
};

// Moves its object into the rectangle of a stand-in, an empty object of the same parent, while the canvas is at least
// `min_canvas_height` units high, and back into its own when it is not. The canvas is as wide as the reference on any
// screen narrower than 16:9, so a tall one gives room only downwards: a picture that can grow only in both directions
// at once needs another place there, and what lay beside it another place too.
class TallPlacement : public Arranger {
 public:
  void Arrange() override;

  Handle<GameObject> place;
  float min_canvas_height = 0;
  DERIVED_FIELDS(Arranger, place, min_canvas_height)

 private:
  struct Rectangle {
    Vec2 anchor_min, anchor_max, pivot;
    Vec3 position;
    Vec2 size_delta;
  };
  static Rectangle Of(const Transform& transform);
  static void Put(Transform& transform, const Rectangle& rectangle);

  std::optional<Rectangle> own_;  // The layout's own, kept while the stand-in's is taken.
};

}  // namespace hexwatch
