/*
 * Looks up the selected number in the UI table and writes the entry into a text component, which
 * is found on first use and then remembered. Creation takes the quiet path through UpdateIfLoaded,
 * while ShowText and direct updates log a missing entry. Font and look are applied separately from
 * the words.
 */
#include "framework/panel/localize_rich_text.h"

#include "data/master_data_manager.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

const LocalizeData* UiEntry(int number) {
  return MasterDataManager::GetLocalizeData(EnumLocalize::Category::UI, number);
}

}  // namespace

// A text that the game has set before its object first became active is left alone.
void LocalizeRichText::OnCreate() {
  if (Text().empty()) UpdateIfLoaded();
}

RichText* LocalizeRichText::GetTextMesh() {
  if (!target_text_mesh) target_text_mesh = GetComponent<RichText>();
  return target_text_mesh;
}

std::string LocalizeRichText::Text() { return GetTextMesh() ? target_text_mesh->Text() : ""; }

void LocalizeRichText::SetText(std::string text) {
  if (GetTextMesh()) target_text_mesh->SetText(std::move(text));
}

// The font manager keeps the engine's two typefaces in the player's language.
void LocalizeRichText::ApplyFont(RichText& text, FontManager::FontType type) {
  text.typeface = type == FontManager::FontType::SERIF ? Typeface::Serif : Typeface::Sans;
  text.SetFont(nullptr);
}

void LocalizeRichText::UpdateFont() {
  RichText* text = GetTextMesh();
  if (!text || !text->object().IsActiveInHierarchy()) return;
  if (font_type) ApplyFont(*text, *font_type);
  // Either value being set applies both, so a softness of 0.2 with a dilation of 0 also resets the
  // text's dilation to 0.
  if (face_softness != 0 || face_dilate != 0) {
    text->softness = face_softness;
    text->dilation = face_dilate;
  }
  text->outline_width = outline_thickness.value_or(text->outline_width);
  text->outline_color = outline_color.value_or(text->outline_color);
}

void LocalizeRichText::UpdateLocalizeText() {
  // An empty number list fails this check too, whatever the index is.
  if (!GetTextMesh() || !InRange(select_text_index, text_no_list)) return;
  const int number = text_no_list[select_text_index];
  if (const LocalizeData* entry = UiEntry(number)) {
    SetText(entry->text);
  } else {
    LOG_ERROR("warning : localize_data is null ({})", number);
  }
}

void LocalizeRichText::UpdateIfLoaded() {
  // Checks for the entry first, because UpdateLocalizeText would log an error for one that is not
  // there yet.
  if (InRange(select_text_index, text_no_list) && UiEntry(text_no_list[select_text_index])) UpdateLocalizeText();
}

void LocalizeRichText::ShowText(int index) {
  SetSelectTextIndex(index);
  UpdateLocalizeText();
}

}  // namespace hexwatch
