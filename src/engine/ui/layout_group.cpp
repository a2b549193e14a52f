/*
 * Sizes and places interface objects from the inside out. A group collects its children, sets the
 * lengths it decides, lets the children's own arrangers run, and only then measures them, fits
 * itself and places them. Offsets run right and down from the inner upper left corner until Place
 * turns them into anchored positions. The other arrangers do not place children: they set their
 * own object's size or, for TallPlacement, its whole rectangle.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

// So that rounding does not cost a grid that fits exactly one of its columns.
constexpr float kFitTolerance = 0.01f;

void SetLength(Transform& transform, int axis, float length) {
  Vec2 size = transform.Size();
  // Leaves the transform untouched when nothing changes, as arranging is repeated at every step.
  if (size[axis] == length) return;
  size[axis] = length;
  transform.SetSize(size);
}

}  // namespace

Arranger::Arranger() { Roster<Arranger>::Join(this); }

bool Arranger::IsArrangedByParent() const {
  const GameObject* parent = object().parent();
  const LayoutGroup* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
  // A disabled group does not count, and neither does one that this object is kept out of.
  return group && group->IsEnabled() && !GetComponent<LayoutIgnored>();
}

void Arranger::FitTo(Vec2 content_size) {
  if (fit_width) SetLength(transform(), 0, content_size.x);
  if (fit_height) SetLength(transform(), 1, content_size.y);
}

void LayoutGroup::Arrange() {
  // The order matters: lines and cells are measured from the items' sizes, which are final only
  // after SizeItems.
  CollectItems();
  SizeItems();
  if (direction == Direction::Grid) {
    ArrangeGrid();
  } else if (Wraps()) {
    ArrangeWrapped();
  } else {
    ArrangeLine();
  }
}

void LayoutGroup::CollectItems() {
  items_.clear();
  for (const auto& child : object().children()) {
    if (child->IsActive() && !child->GetComponent<LayoutIgnored>()) items_.push_back(child.get());
  }
}

void LayoutGroup::SizeItems() {
  const int along = LineAxis();
  const bool is_line = direction != Direction::Grid;
  const Vec2 inner = InnerSize();
  const auto count = static_cast<float>(items_.size());
  for (GameObject* item : items_) {
    Transform& transform = item->transform();
    if (is_line && stretch && !Wraps()) SetLength(transform, 1 - along, inner[1 - along]);
    // Three items in a length of 320 with spacing 10 get (320 - 20) / 3 = 100 each. An empty group
    // never gets here, so the count is not 0.
    if (is_line && share) SetLength(transform, along, (inner[along] - spacing[along] * (count - 1)) / count);
    // Runs after the lengths are set, so that a text fits its height to its new width. An item
    // that fits its own size may override the length given here.
    if (Arranger* arranger = item->GetComponent<Arranger>(); arranger && arranger->IsEnabled()) arranger->Arrange();
  }
}

void LayoutGroup::ArrangeLine() {
  const int along = LineAxis();
  const int across = 1 - along;
  Vec2 extent;
  for (const GameObject* item : items_) {
    const Vec2 size = item->transform().Size();
    extent[along] += size[along] + (item == items_.front() ? 0 : spacing[along]);
    extent[across] = std::max(extent[across], size[across]);
  }
  // Fits before aligning, because InnerSize below reads the size that this may change.
  FitTo(extent + PaddingSize());

  // Children of 100 and 50 with spacing 10 take 160 of a row 300 long; centred, the pen starts at
  // 70 and the second child at 180.
  float pen = AlignmentShift(InnerSize() - extent)[along];
  for (GameObject* item : items_) {
    const Vec2 size = item->transform().Size();
    Vec2 offset = AlignmentShift(InnerSize() - size);
    offset[along] = pen;
    Place(*item, offset);
    pen += size[along] + spacing[along];
  }
}

void LayoutGroup::ArrangeGrid() {
  Vec2 cell;
  for (const GameObject* item : items_) cell = glm::max(cell, item->transform().Size());
  const Vec2 pitch = cell + spacing;
  const int count = static_cast<int>(items_.size());
  // The last column needs no spacing after it, so one spacing is added to the width: 320 with
  // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A pitch of 0 must not be divided by.
  const int fitting = pitch.x > 0 ? FloorToInt((InnerSize().x + spacing.x + kFitTolerance) / pitch.x) : 1;
  const int per_row = std::max(columns > 0 ? columns : fitting, 1);
  // Rows are rounded up: 7 items at 3 to a row give 6 / 3 + 1 = 3. No items would still come out
  // as one row, hence the separate case.
  const Vec2 extent = count == 0 ? Vec2() : Vec2(per_row, (count - 1) / per_row + 1) * pitch - spacing;
  FitTo(extent + PaddingSize());

  const Vec2 start = AlignmentShift(InnerSize() - extent);
  for (int i = 0; i < count; ++i) Place(*items_[i], start + Vec2(i % per_row, i / per_row) * pitch);
}

void LayoutGroup::ArrangeWrapped() {
  struct Line {
    std::size_t first = 0, end = 0;
    Vec2 size;
  };
  // Lines are broken at the width from before the fit. If the fit then narrows the group to its
  // widest line, the tolerance lets that line stay whole next time.
  const float room = InnerSize().x;
  std::vector<Line> lines;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Vec2 size = items_[i]->transform().Size();
    // A line takes its first child whatever its width, so one wider than the row has a line to itself.
    if (lines.empty() || lines.back().size.x + spacing.x + size.x > room + kFitTolerance) lines.push_back({i, i, {}});
    Line& line = lines.back();
    // A new line has `end` equal to `first`, so its first child adds no spacing. In a room of 200
    // with spacing 10, widths 90 and 90 make 190, and a further 50 starts a new line.
    line.size.x += (line.end > line.first ? spacing.x : 0) + size.x;
    line.size.y = std::max(line.size.y, size.y);
    line.end = i + 1;
  }
  Vec2 extent;
  for (const Line& line : lines) {
    extent.x = std::max(extent.x, line.size.x);
    extent.y += line.size.y + (&line == &lines.front() ? 0 : spacing.y);
  }
  FitTo(extent + PaddingSize());

  float top = AlignmentShift(InnerSize() - extent).y;
  for (const Line& line : lines) {
    float pen = AlignmentShift(InnerSize() - line.size).x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      const Vec2 size = items_[i]->transform().Size();
      Place(*items_[i], {pen, top + AlignmentShift(line.size - size).y});
      pen += size.x + spacing.x;
    }
    top += line.size.y + spacing.y;
  }
}

Vec2 LayoutGroup::AlignmentShift(Vec2 spare) const {
  const Vec2 fractions = ToFractions(align);
  // The vertical fraction counts from the bottom while offsets run down, so it is turned round:
  // top alignment gives no shift. Negative spare room pushes centred content out equally on both
  // sides.
  return spare * Vec2(fractions.x, 1 - fractions.y);
}

void LayoutGroup::Place(GameObject& item, Vec2 offset) const {
  Transform& transform = item.transform();
  const Vec2 size = transform.Size();
  const Vec2 upper_left{0, 1};
  if (transform.AnchorMin() != upper_left || transform.AnchorMax() != upper_left) {
    transform.SetAnchors(upper_left, upper_left);
    // A size can depend on the anchors, so the one read before they changed is put back.
    transform.SetSize(size);
  }
  const Vec2 corner{padding.x + offset.x, -padding.y - offset.y};
  // Anchored positions refer to the pivot and run upwards: a 100 by 40 item with a central pivot
  // and its corner at (10, -5) goes to (60, -25).
  transform.SetAnchoredPosition(corner + size * (transform.Pivot() - upper_left));
}

void TextFitter::Arrange() {
  const RichText* text = GetComponent<RichText>();
  if (!text) return;
  // The height depends on the width, so that is settled first.
  if (fit_width) SetLength(transform(), 0, text->PreferredWidth());
  if (fit_height) SetLength(transform(), 1, std::max(text->PreferredHeight(), min_height));
}

void HeightFollower::Arrange() {
  if (!source) return;
  float height = std::max(source->transform().Size().y + extra, min_height);
  // Applied last, so the upper limit wins if the two conflict. A source of 300 with 80 extra and a
  // limit of 350 gives 350.
  if (max_height > 0) height = std::min(height, max_height);
  SetLength(transform(), 1, height);
}

void TallPlacement::Arrange() {
  const Canvas* canvas = Canvas::Of(object());
  if (!place || !canvas) return;
  const bool tall = canvas->Root().transform().Size().y >= min_canvas_height;
  if (tall && !own_) {
    own_ = Of(transform());
    Put(transform(), Of(place->transform()));
  } else if (!tall && own_) {
    Put(transform(), *own_);
    own_.reset();
  }
}

TallPlacement::Rectangle TallPlacement::Of(const Transform& transform) {
  // Anchors and size delta are relative to the parent, so these values describe the same rectangle
  // only under the same parent.
  return {transform.AnchorMin(), transform.AnchorMax(), transform.Pivot(), transform.Position(), transform.SizeDelta()};
}

void TallPlacement::Put(Transform& transform, const Rectangle& rectangle) {
  transform.SetAnchors(rectangle.anchor_min, rectangle.anchor_max);
  transform.SetPivot(rectangle.pivot);
  transform.SetPosition(rectangle.position);
  transform.SetSizeDelta(rectangle.size_delta);
}

}  // namespace hexwatch
