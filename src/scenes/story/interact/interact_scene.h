// "Interact": the player picks one of the owned characters and spends time with it. The story scene, added over this
// one on "interact_base", shows the character; presents raise the affection of its favourite group, and after each
// the character answers with its next reaction. Six stills per group open by affection, by owning certain characters
// and by the server's list of extra stills, and play as scenarios on the same overlay. It leaves only to "Home".
//
// The overlay is drawn between this scene's backdrop and its panels, and stays for the scene's whole life.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "data/unit_id.h"
#include "engine/core/geometry.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class Button;
class ConfirmDialog;
class FavPresentPanel;
class NovelEngine;
class NovelLayer;
class StillPanel;
class StoryEngineController;
class UIHeader;
class UIInteract;
class UIInteractCharacterSelect;
class UIStaminaRecovery;
struct ApiConnect;
struct FavReactionData;

// Where the character layer stands and how large, per group.
struct LayoutCharPosScale {
  Vec2 pos{};
  float scale = 1;
  FIELDS(pos, scale)

  std::string ToString() const;
};

struct InteractCharacterPositionScale {
  std::map<int, LayoutCharPosScale> Dict;
  FIELDS(Dict)

  bool IsDataExist(UnitID charID) const { return Dict.contains(static_cast<int>(charID)); }
  LayoutCharPosScale GetPosScale(UnitID charID) const;
  void SetPosition(UnitID charID, Vec2 pos) { Entry(charID).pos = pos; }
  void SetScale(UnitID charID, float scale) { Entry(charID).scale = scale; }

 private:
  LayoutCharPosScale& Entry(UnitID charID) { return Dict[static_cast<int>(charID)]; }
};

class InteractScene : public SceneBase {
 public:
  enum class MAIN_MODE { SELECT = 0, LOADING_INTERACT = 1, INTERACT = 2 };
  enum class FOLIO_MODE { NOT_LOADED = 0, LOADING = 1, INIT = 2, LOADED = 3 };

  static constexpr int FAV_PRESENT_PANEL_NUM = 5;
  static constexpr std::array<const char*, FAV_PRESENT_PANEL_NUM> sFavPresentPanelName = {
      "Panel_Green", "Panel_Blue", "Panel_Purple", "Panel_Yellow", "Panel_Orange"};
  static constexpr int STILL_PANEL_NUM = 6;
  static constexpr std::array<const char*, STILL_PANEL_NUM> sStillPanelName = {"Still01", "Still02", "Still03",
                                                                               "Still04", "Still05", "Still06"};
  static constexpr int kFirstPresentItem = 30000;
  static constexpr int kAskedPresentItem = 30004;  // Asked about even below full affection.
  static constexpr int kFullAffection = 100;
  static constexpr int kStillStartDelay = 3;  // Steps between the tap and the still.
  static constexpr const char* kEmptyLabel = "Interact_Empty";
  static constexpr const char* kCharacterLayer = "sysキャラ交流";
  static constexpr const char* kNotYet = "未実装";

  void SelectIntractCharacter(UnitID charID, UnitID groupID);
  void HideButtonListener();

  MAIN_MODE MainMode() const { return mMainMode; }
  FOLIO_MODE FolioMode() const { return mFolioMode; }
  UnitID SelectedGroup() const { return mGroupID; }
  int ReactionNo() const { return mReactionNo; }
  bool isStillExist(int stillNum) const;

  InteractCharacterPositionScale mICP;
  Vec2 default_char_pos{};  // For a group without an entry.
  float default_char_scale = 1;
  Handle<UIInteract> mUIInteract;
  Handle<UIHeader> mUIHeader;
  Handle<UIStaminaRecovery> mUIStaminaRecovery;
  Handle<UIInteractCharacterSelect> mUIInteractCharacterSelect;
  Handle<ConfirmDialog> mConfirmDialog;
  std::vector<Handle<FavPresentPanel>> mFavPresentPanel;  // In the order of sFavPresentPanelName.
  std::vector<Handle<StillPanel>> mStillPanel;            // In the order of sStillPanelName.
  Handle<Button> mHideButton;
  Handle<GameObject> interface_root;  // What a still hides.
  FIELDS(mICP, default_char_pos, default_char_scale, mUIInteract, mUIHeader, mUIStaminaRecovery,
         mUIInteractCharacterSelect, mConfirmDialog, mFavPresentPanel, mStillPanel, mHideButton, interface_root)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  void destroyScene() override;
  std::string getBgmName() override { return "INTERACT_BGM"; }

  void setCharacterPanels();
  bool initFolio();
  void setSceneScenario(const std::string& label, Callback onComplete);
  void setScenarioEnterRandom();
  void setReaction();
  void unlockStill(int favValue);
  void refreshResources();
  void executePresent(UnitID oID, int itemID, int itemNum);
  void presentComplete(ApiConnect& response);
  void onCompleteGetExStill(ApiConnect& response);
  void onFinishedStillScenario();
  void callbackResetCanvasRectTransform(NovelLayer& layer);
  void setCharPosScale(Vec2 pos, float scale);
  void hideChar();
  void showChar();
  bool isHideChar() const;
  void BackToList();
  void Leave();
  void AskPresent(int panel_no);
  void PlayStill(int panel_no);
  // The text of the display language from one of the row's three lists, or none without a language.
  std::optional<std::string> LineOf(const std::vector<std::string>& ja, const std::vector<std::string>& en,
                                    const std::vector<std::string>& zh, int index) const;
  const struct UserCharacterData* GetUserCharData(UnitID groupID, UnitID charID) const;
  bool Ignores(std::string_view action) const;

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIInteractActionListener(UIBase& panel, std::string_view action, const Params& params);

  std::map<UnitID, int> mDictExStill;
  const FavReactionData* mFavReactionData = nullptr;
  MAIN_MODE mMainMode = MAIN_MODE::SELECT;
  FOLIO_MODE mFolioMode = FOLIO_MODE::NOT_LOADED;
  Handle<StoryEngineController> mStoryEngineController;
  Handle<NovelLayer> mRtfInteractCharacter;
  Handle<NovelEngine> mFolioGraphicManager;
  Vec2 mCharPos{};
  float mCharScale = 1;
  int mLangID = 0;
  UnitID mGroupID = UnitID::None;
  UnitID mOriginID = UnitID::None;
  int mReactionNo = 0;
  std::array<bool, 4> mStillFlag{};
  int mWaitStillScenarioStart = 0;
  bool mMainModeToNext = false;
  std::string mStillScenarioName;
  ShopStaminaFlow mSceneSubShop;  // Also the stamina window's flow.
};

}  // namespace hexwatch
