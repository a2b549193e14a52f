/*
 * Hands out hexes from a pool, of which the first shown_ are active. getRangeHex takes the next
 * one, adding to the pool when all are in use, and RemoveRangeHex switches them all off for reuse.
 * InitColorHexs fills the pool for the size of the map and starts the pulse.
 */
#include "battle/map/color_hex_manager.h"

#include "battle/flow/update_manager.h"
#include "battle/map/logic_map_manager.h"
#include "engine/motion/ping_pong.h"

namespace hexwatch {
namespace {

constexpr Color mColorWhite{1, 1, 1, 0.75f};

}  // namespace

void ColorHexManager::InitColorHexs() {
  RemoveRangeHex();
  const LogicMapManager& map = *LogicMapManager::instance();
  const int cells = map.GetMapWidth() * map.GetMapHeight();
  LOG_INFO(" Mapsize = {}", cells);
  // Ends early if the prefab yields no hex, instead of looping forever.
  while (std::ssize(mColHexList) < cells && AddToPool()) {
  }
  const UpdateManager::UpdateMethod pulse{this, &ColorHexManager::Pulse};
  // Keeps a second call from registering the pulse twice.
  UpdateManager::UnregisterSystemUpdateMethod(pulse);
  UpdateManager::RegisterSystemUpdateMethod(pulse);
}

ColorHex* ColorHexManager::GetColorHexAvailable(Vec3 position) {
  // Turns the pulse on; the attacker and healer colours leave mDisp as it is.
  mDisp = true;
  return getRangeHex(position, mMaterialRangeHexAvailable);
}

ColorHex* ColorHexManager::GetColorHexAttacker(Vec3 position) {
  return getRangeHex(position, mMaterialRangeHexAttacker);
}
ColorHex* ColorHexManager::GetColorHexHealer(Vec3 position) { return getRangeHex(position, mMaterialRangeHexHealer); }

void ColorHexManager::RemoveRangeHex() {
  for (; shown_ > 0; --shown_) mColHexList[shown_ - 1]->SwitchActive(false);
  mDisp = false;
}

ColorHex* ColorHexManager::AddToPool() {
  ColorHex* hex = mColorHexPrefab.Instantiate<ColorHex>(&object());
  if (!hex) return nullptr;
  hex->SwitchActive(false);
  return mColHexList.emplace_back(hex);
}

ColorHex* ColorHexManager::getRangeHex(Vec3 position, const Material& material) {
  if (shown_ == mColHexList.size() && !AddToPool()) return nullptr;
  // The pulse starts from the colour of the hex handed out last, for all shown hexes alike.
  mColorWork = material.color;
  ColorHex& hex = *mColHexList[shown_++];
  hex.transform().SetLocalPosition(position);
  hex.SetMaterial(material);
  hex.SwitchActive(true);
  return &hex;
}

// By real time, so that it goes on while the battle is slowed or paused.
void ColorHexManager::Pulse(float) {
  if (!mDisp) return;
  const Color color = Lerp(mColorWork, mColorWhite, PingPong(Time::UnscaledNow(), /*period=*/1));
  for (std::size_t i = 0; i < shown_; ++i) mColHexList[i]->SetColor(color);
}

}  // namespace hexwatch
