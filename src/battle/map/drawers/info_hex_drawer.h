// Notes over the points of a route, for authoring.
#pragma once

#include "data/battle/hex/cell.h"
#include "engine/scene/references.h"

namespace hexwatch {

class InfoHexDrawer {
 public:
  // A layout with a text named "Text".
  static void SetInfoPrefab(Template prefab);
  // Turned to face the map camera. Null until there is a template.
  static GameObject* DrawInfoMainRoutePoint(Cell colrow, float ofsy, const std::string& msg, GameObject& parent);
  static void DestroyInfoMainRoutePoint(GameObject* info);

 private:
  Template prefab_;
};

}  // namespace hexwatch
