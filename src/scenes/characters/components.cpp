/*
 * Registers the component types of the character scenes with the given registry, which has to
 * happen before a layout that names one of them is loaded. Add is a template over the component
 * types, so their full definitions are included here instead of forward declarations.
 */
#include "scenes/characters/components.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/common/indicators.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/panel/ui_header.h"
#include "framework/panel/ui_text_input.h"
#include "scenes/characters/enhance/character_enhance_scene.h"
#include "scenes/characters/enhance/ui_character_enhance.h"
#include "scenes/characters/enhance/ui_character_level_enhance.h"
#include "scenes/characters/enhance/ui_character_limit_break.h"
#include "scenes/characters/enhance/ui_character_skill_enhance.h"
#include "scenes/characters/list/character_list_scene.h"
#include "scenes/characters/list/ui_character_list.h"
#include "scenes/characters/list/ui_nomination_dialog.h"
#include "scenes/characters/party/party_scene.h"
#include "scenes/characters/party/ui_party.h"
#include "scenes/characters/party/ui_support_select.h"
#include "scenes/characters/shared/attack_range.h"
#include "scenes/characters/shared/ui_character_detail.h"
#include "scenes/characters/shared/ui_character_frame.h"
#include "scenes/characters/shared/ui_simple_item_info.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {

void RegisterCharacterComponents(ComponentRegistry& registry) {
  // These four come from the shared folder and belong to no single scene; each line after this one
  // takes a scene together with its own panels. A new panel class has to join one of these lists,
  // or layouts will not know it.
  registry.Add<UICharacterFrame, AttackRange, UICharacterDetail, UISimpleItemInfo>();
  registry.Add<CharacterEnhanceScene, UICharacterEnhance, UICharacterLevelEnhance, UICharacterLimitBreak,
               UICharacterSkillEnhance, UICharacterRankUpEnhance>();
  registry.Add<CharacterListScene, UICharacterList, UINominationDialog>();
  registry.Add<PartyScene, UIParty, UISupportSelect, UISupportSelectItem>();
}

}  // namespace hexwatch
