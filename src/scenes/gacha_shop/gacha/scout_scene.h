// The scene "Scout", the gacha. It shows the gacha panel under the header, turns the player's choices into draw
// requests, takes over what was drawn, and adds "GachaResult" to show it. A draw that the player cannot pay for meets
// the gem shortage dialog instead of the question.
#pragma once

#include <vector>

#include "data/unit_id.h"
#include "framework/scene/scene_base.h"
#include "scenes/gacha_shop/shop/scene_sub_shop.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

struct ApiConnect;
class ConfirmDialog;
class GachaProbability;
class SwlShortDialog;
class UIBase;
class UIHeader;
class UIGachaControls;
class UIScout;
class UIStaminaRecovery;

namespace gacha {
class GachaPerformance;
}

class ScoutScene : public SceneBase {
 public:
  enum class LoadStep { Request = 0, AwaitDownloads = 1 };

  // Ends the draw's presentation at once, for a skip control.
  void OnSkipButton();

  // The card a unit of that rarity is drawn on: 3 gold, 2 silver, 1 and 0 plain.
  static int CardTier(int rarity);

  static constexpr int kSingleGemPrice = 4;
  static constexpr int kTenfoldGemPrice = 40;

  Handle<UIHeader> mUIHeader;
  Handle<UIStaminaRecovery> mUIStaminaRecovery;
  Handle<UIScout> mUIScout;
  Handle<SwlShortDialog> mSwlShortDialog;
  Handle<ConfirmDialog> mConfirmDialog;
  Handle<GameObject> mObjScoutCanvas;
  Handle<GameObject> mObjGachaCanvas;
  Handle<gacha::GachaPerformance> mGachaPerformance;
  Handle<GachaProbability> mGachaProbability;
  Handle<UIGachaControls> mGachaControls;
  FIELDS(mUIHeader, mUIStaminaRecovery, mUIScout, mSwlShortDialog, mConfirmDialog, mObjScoutCanvas, mObjGachaCanvas,
         mGachaPerformance, mGachaProbability, mGachaControls)

 private:
  std::string getBgmName() override { return "SCOUT_BGM"; }
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  void destroyScene() override;

  bool IsBusy() const;
  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIScoutActionListener(UIBase& panel, std::string_view action, const Params& params);
  void ConfirmDialogActionListener(UIBase& panel, std::string_view action, const Params& params);
  void GachaControlsActionListener(UIBase& panel, std::string_view action, const Params& params);
  void SwlShortDialogActionListener(UIBase& panel, std::string_view action, const Params& params);
  void Confirm(std::string_view action, int cost, int number, int text);
  void startEdgarGacha();
  void UseTicket(bool is_x10);
  void UseNominationTicket();
  void callbackNormalGacha(ApiConnect& connect);
  void callbackEdgarGacha(ApiConnect& connect);
  std::vector<UnitID> commonGachaAPICallbackProc(ApiConnect& connect);
  void loadCharacterCutOutResources(const std::vector<UnitID>& units);
  void startEdgarGachaPerformance(const std::vector<UnitID>& units);
  struct CardParams {
    std::vector<Color> colors;
    std::vector<int> class_ids;
    std::vector<int> star_nums;
  };
  CardParams getCardParams(const std::vector<UnitID>& units) const;
  void edgarPerformanceFinishCallback();
  void closeGachaCanvasAndStartGachaResult();
  void startGachaResult();
  void ResultEndCallback();
  void UpdateLoadResource();

  void OnShopFinish() { PlayBGM(true); }

  SceneSubShop mSceneSubShop{*this};
  ShopStaminaFlow stamina_flow_;  // Only its stamina half: the gems go through mSceneSubShop.
  bool is_load_resource = false;
  LoadStep load_resource_seq = LoadStep::Request;
  bool clear_download_progress_ = false;
  bool result_pending_ = false;  // A draw has been answered and its result not yet shown.
};

}  // namespace hexwatch
