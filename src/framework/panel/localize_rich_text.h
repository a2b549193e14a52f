// Fills a text from the UI table in the player's language. It names one or more text numbers, of which
// `select_text_index` picks the one shown. A text that is still empty is filled when its object is created; after that
// only when asked, which panels do in UpdateLanguage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/font_manager.h"
#include "engine/scene/component.h"

namespace hexwatch {

class RichText;

class LocalizeRichText : public Component {
 public:
  // From now on the text shows in the current language's font of that type.
  static void ApplyFont(RichText& text, FontManager::FontType type);

  // Does nothing while the text's object is inactive.
  void UpdateFont();
  // Leaves the text as it is when no number is selected, and logs a number that the table lacks.
  void UpdateLocalizeText();
  // Takes effect at the next UpdateLocalizeText.
  void SetSelectTextIndex(int index) { select_text_index = index; }
  // Selects and shows at once.
  void ShowText(int index);
  // For texts that may be on screen before the table is loaded: a missing entry is no fault.
  void UpdateIfLoaded();

  RichText* GetTextMesh();
  std::string Text();
  void SetText(std::string text);
  const std::string& GetTagString() const { return tag_str; }

  std::string tag_str;
  // Whatever of the look the layout leaves out here stays as the text itself has it.
  std::optional<FontManager::FontType> font_type;
  float face_softness = 0;
  float face_dilate = 0;
  std::optional<float> outline_thickness;
  std::optional<Color> outline_color;
  std::vector<int> text_no_list;
  OptionalHandle<RichText> target_text_mesh;  // The text on the same object unless it is set.
  int select_text_index = 0;
  FIELDS(tag_str, font_type, face_softness, face_dilate, outline_thickness, outline_color, text_no_list,
         target_text_mesh, select_text_index)

 private:
  void OnCreate() override;
};

// The same for a text on a canvas, which is the usual case.
class LocalizeRichTextUI : public LocalizeRichText {};

}  // namespace hexwatch
