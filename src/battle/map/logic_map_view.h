// What the logic map looks like: a scenery chip on every cell that has one, a plain block on the others, and the
// markers on starts and goals. The logic map manager hands it each stage.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hexwatch {

struct LogicMapData;
struct VisualMapSetting;

class LogicMapView : public Component {
 public:
  // Without a setting there are no chips.
  void Show(std::shared_ptr<LogicMapData> map, std::shared_ptr<VisualMapSetting> setting);
  void Clear();
};

}  // namespace hexwatch
