// The shipped texts in Japanese and Chinese, each laid out in the box that shows it, keep the rules of their language
// for where a line may end (support/line_rules.h). The story's pages go into the message window, as wide in every
// shape of screen but wider over a battle at 20:9, and the UI texts into the boxes of the layouts that name them by
// `caption:`, in every shape. A text that the code puts together or places, such as a skill's description or a
// product's contents, is left to the play driver's `shot`, which checks the same rules on every screen that the tour
// shows.
//
// It needs the built content (the target `content`): the layouts, the fonts of both languages and the fallback.

#include <gmock/gmock.h>

#include <filesystem>

#include "app/components.h"
#include "assets/font_manager.h"
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/core/string_utils.h"
#include "engine/io/catalog.h"
#include "engine/novel/scenario.h"
#include "engine/platform/screen.h"
#include "engine/scene/layout.h"
#include "engine/text/font.h"
#include "engine/ui/rich_text.h"
#include "framework/panel/localize_rich_text.h"
#include "support/engine_test.h"
#include "support/line_rules.h"
#include "support/yaml.h"

namespace hexwatch {
namespace {

using testing::IsEmpty;

struct Language {
  std::string_view code;  // Of the texts' sources.
  int novel_index;        // Of a page's texts.
  std::string_view hero;  // A name that a player might give the hero.
  const char* sans;       // The fonts' addresses.
  const char* serif;
};

constexpr Language kLanguages[] = {
    {"ja", 0, "ミラ", FontManager::JP_SANS_ASSET_PATH, FontManager::JP_SERIF_ASSET_PATH},
    {"zh", 2, "米拉", FontManager::CN_SANS_ASSET_PATH, FontManager::CN_SERIF_ASSET_PATH},
};

// The screens' shapes that the game is shown in: the canvas is 1920 by 1080 at 16:9, 1200 high at 16:10, 1440 high at
// 4:3 (so a text that shrinks to its height may shrink less) and 2400 wide at 20:9 (so a box that stretches is wider).
constexpr IVec2 kScreens[] = {{1920, 1080}, {1680, 1050}, {1440, 1080}, {2400, 1080}};

Path SourceFolder() { return ProgramFolder().parent_path() / "source" / "content"; }

class ShippedLineBreaksTest : public EngineTest {
 protected:
  ShippedLineBreaksTest() { RegisterGameComponents(Shared<ComponentRegistry>()); }

  void SetUp() override {
    const Path folder = ContentFolder() / "catalogue";
    const Result<Catalog> catalog = FromJsonText<Catalog>(ReadFile(folder / kCatalogFileName).value_or(""));
    ASSERT_TRUE(catalog) << "The content has not been built";
    for (const Language& language : kLanguages) {
      for (const char* address : {language.sans, language.serif}) {
        const auto entry = std::ranges::find(catalog->entries, address, &CatalogEntry::address);
        ASSERT_NE(entry, catalog->entries.end()) << "The built catalogue lacks " << address;
        fonts_[address] = Font::Decode(ReadFile(folder / CatalogFilePath(entry->hash)).value(), address);
        ASSERT_TRUE(fonts_[address]) << address;
      }
    }
  }

  // Shows the text in that language's font and answers where its lines break the rules, each with what it is.
  std::vector<std::string> Breaks(RichText& text, const Language& language, const std::string& shown,
                                  std::string_view what) {
    text.SetFont(fonts_.at(text.typeface == Typeface::Serif ? language.serif : language.sans));
    text.SetText(shown);
    std::vector<std::string> found;
    for (const std::string& place : LineRuleBreaks(text.Lines())) {
      found.push_back(fmt::format("{} ({}, {} wide): \"{}\"", what, language.code, text.transform().Size().x, place));
    }
    return found;
  }

  GameObject& Screen() { return Build("{name: TestScreen, use: kit/screen}"); }

  std::map<std::string, std::shared_ptr<Font>> fonts_;
};

// A built layout, read as the engine reads it.
Json BuiltLayout(std::string_view name) {
  Result<Json> layout = Json::Parse(ReadFile(ContentFolder() / "resources/layouts" / name).value_or(""));
  EXPECT_TRUE(layout) << "The content has not been built";
  return layout ? std::move(*layout) : Json();
}

// Every page of every chapter, with the hero's name in it, in the message window as tall as the page needs (as the
// window makes itself, so that the page does not shrink) and as wide as it is alone and over a battle, in every shape;
// and every option of a choice on its button.
TEST_F(ShippedLineBreaksTest, StoryPagesKeepTheRulesInTheMessageWindow) {
  // Without the component that plays the story, which needs the story's engine.
  Json layout = BuiltLayout("story/message_window.json");
  std::erase_if(layout.members(), [](const Json::Member& member) { return member.first == "quorinAdvMesWindow"; });
  const Json folio = BuiltLayout("scenes/Folio.json");
  const Json* over_battle = folio["FolioScene"].Find("overlay_window_left");
  ASSERT_TRUE(over_battle && over_battle->IsNumber());

  std::vector<std::pair<std::string, ParsedChapter>> chapters;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "scenarios")) {
    const std::string file = entry.path().filename().string();
    chapters.emplace_back(file, ParseScenarioChapter(ReadFile(entry.path()).value(), file));
  }
  std::vector<std::string> found;
  int pages = 0;
  const auto check = [&](RichText& text, const ParsedChapter& parsed, const NovelText& written, std::string what) {
    for (const Language& language : kLanguages) {
      std::string shown = written[language.novel_index];
      for (const ScenarioParameter& parameter : parsed.chapter.parameters) {
        const std::string value =
            parameter.name == "syspHero" ? std::string(language.hero) : NovelValueText(parameter.value);
        shown = ReplaceAll(shown, "{" + parameter.name + "}", value);
      }
      for (std::string& place : Breaks(text, language, shown, what)) found.push_back(std::move(place));
    }
  };
  const auto read_all = [&](RichText& message, RichText& option, const IVec2& size) {
    for (const auto& [file, parsed] : chapters) {
      for (const Scenario& scenario : parsed.chapter.scenarios) {
        for (const ScenarioCommand& command : scenario.commands) {
          if (command.name == "say") {
            ++pages;
            check(message, parsed, command.text, fmt::format("{}:{} at {}x{}", file, command.line, size.x, size.y));
          }
          for (const ScenarioOption& choice : command.options)
            check(option, parsed, choice.text, fmt::format("{}:{} at {}x{}", file, choice.line, size.x, size.y));
        }
      }
    }
  };
  for (const IVec2& size : kScreens) {
    Screen::SetSize(size);
    GameObject& screen = Screen();
    GameObject& window = BuildLayout(layout, &screen);
    GameObject* frame = window.FindChild("Window");
    ASSERT_NE(frame, nullptr);
    frame->transform().SetSize({frame->transform().Size().x, 1000});
    auto* message = frame->FindChild("Message")->GetComponent<RichText>();
    auto* option = BuildLayout(BuiltLayout("story/option.json"), &screen).FindChild("Label")->GetComponent<RichText>();
    read_all(*message, *option, size);
    // Over a battle the window keeps clear of the unit's information on the left (FolioScene::MakeRoomOverBattle),
    // and so is wider on a wider screen.
    Transform& place = frame->transform();
    const float left = static_cast<float>(over_battle->AsReal()) - window.transform().Size().x * place.AnchorMin().x;
    ASSERT_LT(place.OffsetMin().x, left);
    place.SetOffsets({left, place.OffsetMin().y}, place.OffsetMax());
    read_all(*message, *option, size);
    screen.Destroy();
    World::Instance().DestroyDoomed();
  }

  EXPECT_GT(pages, 200) << "the chapters were not found";
  EXPECT_THAT(found, IsEmpty());
}

// Every UI text, in every wrapping text of a layout that names it, filled with "10" where it has a blank.
TEST_F(ShippedLineBreaksTest, UiTextsKeepTheRulesInTheirBoxes) {
  std::map<int, Json> texts;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "text" / "ui")) {
    Json file = Yaml(ReadFile(entry.path()).value());
    for (auto& [number, text] : file.members()) {
      if (const auto parsed = ParseInt(number)) texts[*parsed] = std::move(text);
    }
  }
  const Path layouts = ContentFolder() / "resources" / "layouts";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
    if (entry.path().extension() == ".json")
      names.push_back(std::filesystem::relative(entry.path(), layouts).replace_extension().string());
  }
  ASSERT_GT(names.size(), 50) << "the layouts were not found";

  std::vector<std::string> found;
  int checked = 0;
  for (const IVec2& size : kScreens) {
    Screen::SetSize(size);
    GameObject& screen = Screen();
    // As the content build puts each layout together, and then on the screen.
    const auto inspect = [&](const std::string& name, GameObject& root) {
      root.SetParent(&screen);
      for (LocalizeRichText* localized : root.GetComponentsInChildren<LocalizeRichText>(IncludeInactive::Yes)) {
        RichText* text = localized->GetTextMesh();
        if (!text || !text->wrap || text->transform().Size().x <= 0) continue;
        for (const int number : localized->text_no_list) {
          const auto source = texts.find(number);
          if (source == texts.end()) continue;
          for (const Language& language : kLanguages) {
            const Json* written = source->second.IsObject() ? source->second.Find(language.code) : &source->second;
            if (!written || !written->IsString()) continue;
            std::string shown = written->AsString();
            for (int blank = 0; blank < 3; ++blank) shown = ReplaceAll(shown, fmt::format("{{{}}}", blank), "10");
            ++checked;
            const std::string what =
                fmt::format("{} at {}x{}, {} text {}", name, size.x, size.y, text->object().Path(), number);
            for (std::string& place : Breaks(*text, language, shown, what)) found.push_back(std::move(place));
          }
        }
      }
    };
    for (const std::string& name : names) CheckLayout(name, [&](GameObject& root) { inspect(name, root); });
    screen.Destroy();
    World::Instance().DestroyDoomed();
  }
  EXPECT_GT(checked, 200) << "the layouts' texts were not found";
  EXPECT_THAT(found, IsEmpty());
}

}  // namespace
}  // namespace hexwatch
