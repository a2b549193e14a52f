#include "builder/text/glossary.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/pipeline/build.h"
#include "engine/core/string_utils.h"
#include "engine/core/utf8.h"

namespace hexwatch {
namespace {

constexpr std::string_view kGlossary = "glossary.yaml";
constexpr std::string_view kRoster = "cast/roster.csv";
// Where texts lie in YAML and CSV files, and where the files that hold nothing but texts lie.
constexpr std::string_view kTableFolders[] = {"text", "tables", "server", "cast", "skills"};
constexpr std::string_view kStoryFolders[] = {"text/story/", "text/story_field/", "text/story_chapter/"};

constexpr int kLanguages = 3;
constexpr std::array<std::string_view, kLanguages> kCodes = {"ja", "en", "zh"};
constexpr int kEnglish = 1;

using Languages = std::array<bool, kLanguages>;
using Kind = SourceNode::Kind;

Languages Only(int language) {
  Languages only{};
  only[language] = true;
  return only;
}

struct Entry {
  std::string name;
  std::array<std::string, kLanguages> use;
  std::array<std::vector<std::string>, kLanguages> refused;
  // Longer texts that hold a refused form and are right as they stand, such as another character's title.
  std::array<std::vector<std::string>, kLanguages> allowed;
};

// How the roster writes a character, and the English name (without "The") by which a line names them.
struct Character {
  std::string anchor;
  std::array<std::string, kLanguages> name;
};

// ja, en and zh, and keys such as title_ja and name_zh.
std::optional<int> LanguageOfKey(std::string_view key) {
  for (int language = 0; language < kLanguages; ++language) {
    const std::string_view code = kCodes[language];
    if (key == code) return language;
    if (key.size() > code.size() + 1 && key.ends_with(code) && key[key.size() - code.size() - 1] == '_') {
      return language;
    }
  }
  return std::nullopt;
}

// A text whose place does not say its language is Japanese if it has kana, Japanese or Chinese if it has other CJK
// characters, and English otherwise. The middle dot ・ lies among the katakana but is no kana: Chinese texts write it
// too, wrongly, and are not to be taken for Japanese by it.
Languages GuessLanguages(std::string_view text) {
  constexpr char32_t kMiddleDot = U'\u30FB';
  bool kana = false;
  bool cjk = false;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c >= U'\u3040' && c <= U'\u30FF' && c != kMiddleDot) kana = true;
    if ((c >= U'\u3000' && c <= U'\u9FFF') || (c >= U'\uF900' && c <= U'\uFFEF')) cjk = true;
  }
  if (kana) return Only(0);
  if (cjk) return {true, false, true};
  return Only(kEnglish);
}

bool IsWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A form that begins or ends with a letter or digit is not found inside a longer word.
bool StandsAlone(std::string_view text, std::size_t at, std::string_view form) {
  const std::size_t end = at + form.size();
  if (IsWordByte(form.front()) && at > 0 && IsWordByte(text[at - 1])) return false;
  if (IsWordByte(form.back()) && end < text.size() && IsWordByte(text[end])) return false;
  return true;
}

bool HasWord(std::string_view text, std::string_view word) {
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if (StandsAlone(text, at, word)) return true;
  }
  return false;
}

bool Excused(std::string_view text, std::size_t at, std::size_t length, const std::vector<std::string>& allowed) {
  for (const std::string& wider : allowed) {
    for (auto from = text.find(wider); from != std::string_view::npos; from = text.find(wider, from + 1)) {
      if (from <= at && at + length <= from + wider.size()) return true;
    }
  }
  return false;
}

std::vector<std::string> TextsOf(const SourceNode* node) {
  std::vector<std::string> texts;
  if (node == nullptr) return texts;
  if (!node->IsList()) return {node->Text()};
  for (const SourceNode& item : node->Items()) texts.push_back(item.Text());
  return texts;
}

const SourceNode* RosterRow(const std::optional<SourceNode>& roster, const std::string& key) {
  if (!roster) return nullptr;
  for (const SourceNode& row : roster->Items()) {
    if (const SourceNode* cell = row.Find("key"); cell != nullptr && cell->scalar == key) return &row;
  }
  return nullptr;
}

Entry ReadEntry(const SourceNode& node, const std::optional<SourceNode>& roster) {
  node.AllowOnly({"unit", "ja", "en", "zh"});
  Entry entry{node.key, {}, {}, {}};
  const SourceNode* unit = node.Find("unit");
  if (unit != nullptr) {
    const SourceNode* row = RosterRow(roster, unit->Text());
    if (row == nullptr) unit->Fail("the roster has no " + unit->Text());
    for (int language = 0; language < kLanguages; ++language) {
      entry.use[language] = (*row)["name_" + std::string(kCodes[language])].Text();
    }
  }
  for (int language = 0; language < kLanguages; ++language) {
    const SourceNode* forms = node.Find(kCodes[language]);
    if (forms == nullptr) continue;
    forms->AllowOnly({"use", "not", "except"});
    if (const SourceNode* use = forms->Find("use")) {
      if (unit != nullptr) use->Fail("a character's name is the roster's");
      entry.use[language] = use->Text();
    }
    if (entry.use[language].empty()) forms->Fail("says no name to use");
    entry.refused[language] = TextsOf(forms->Find("not"));
    entry.allowed[language] = TextsOf(forms->Find("except"));
  }
  return entry;
}

std::vector<Character> ReadCharacters(const std::optional<SourceNode>& roster) {
  std::vector<Character> characters;
  if (!roster) return characters;
  for (const SourceNode& row : roster->Items()) {
    Character character;
    for (int language = 0; language < kLanguages; ++language) {
      character.name[language] = row.TextOr("name_" + std::string(kCodes[language]), "");
    }
    std::string_view anchor = character.name[kEnglish];
    if (anchor.starts_with("The ")) anchor.remove_prefix(4);
    character.anchor = anchor;
    const bool known = std::ranges::any_of(characters, [&](const Character& other) {
      return other.anchor == character.anchor && other.name == character.name;
    });
    if (!anchor.empty() && !known) characters.push_back(std::move(character));
  }
  return characters;
}

class Checker {
 public:
  Checker(Build& build, std::vector<Entry> entries, std::vector<Character> characters)
      : build_(build), entries_(std::move(entries)), characters_(std::move(characters)) {}

  void Scan(std::string_view text, const Languages& languages, const Where& where) {
    for (const Entry& entry : entries_) {
      for (int language = 0; language < kLanguages; ++language) {
        if (!languages[language]) continue;
        for (const std::string& form : entry.refused[language]) {
          if (Writes(text, form, entry.allowed[language])) {
            build_.Errors().Report(where, fmt::format("{} writes \"{}\": the glossary's {} is \"{}\"", kCodes[language],
                                                      form, entry.name, entry.use[language]));
          }
        }
      }
    }
  }

  // One text in the three languages: a character whom the English names is written as the roster writes them.
  void CheckNames(const std::array<std::string, kLanguages>& text, const std::array<Where, kLanguages>& where) {
    for (const Character& character : characters_) {
      if (!HasWord(text[kEnglish], character.anchor)) continue;
      for (int language = 0; language < kLanguages; ++language) {
        if (language == kEnglish || text[language].find(character.name[language]) != std::string::npos) continue;
        const Where& place = where[language].file.empty() ? where[kEnglish] : where[language];
        build_.Errors().Report(place, fmt::format("names {}, but its {} does not write \"{}\" as the roster does",
                                                  character.anchor, kCodes[language], character.name[language]));
      }
    }
  }

 private:
  static bool Writes(std::string_view text, std::string_view form, const std::vector<std::string>& allowed) {
    if (form.empty()) return false;
    for (auto at = text.find(form); at != std::string_view::npos; at = text.find(form, at + 1)) {
      if (StandsAlone(text, at, form) && !Excused(text, at, form.size(), allowed)) return true;
    }
    return false;
  }

  Build& build_;
  std::vector<Entry> entries_;
  std::vector<Character> characters_;
};

bool IsScalar(const SourceNode& node) { return node.kind == Kind::Plain || node.kind == Kind::Quoted; }

// The language of a value is that of its key or of its nearest holder's, or a sibling `lang: ja`; a list of three
// texts whose holder gives none is Japanese, English and Chinese in this order.
void ScanTree(Checker& checker, const SourceNode& node, std::optional<int> language) {
  if (IsScalar(node)) {
    checker.Scan(node.scalar, language ? Only(*language) : GuessLanguages(node.scalar), node.where);
  } else if (node.IsList()) {
    const bool three = node.children.size() == kLanguages && std::ranges::all_of(node.children, IsScalar);
    for (std::size_t at = 0; at < node.children.size(); ++at) {
      const std::optional<int> own = !language && three ? std::optional<int>(static_cast<int>(at)) : language;
      ScanTree(checker, node.children[at], own);
    }
  } else if (node.IsMap()) {
    std::optional<int> inner = language;
    if (const SourceNode* lang = node.Find("lang"); lang != nullptr && LanguageOfKey(lang->scalar)) {
      inner = LanguageOfKey(lang->scalar);
    }
    for (const SourceNode& child : node.children) {
      const std::optional<int> own = LanguageOfKey(child.key);
      ScanTree(checker, child, own ? own : inner);
    }
  }
}

// Each {ja: ..., en: ..., zh: ...} of a story text.
void CheckStoryNames(Checker& checker, const SourceNode& node) {
  if (node.IsMap() && std::ranges::all_of(kCodes, [&](std::string_view code) { return node.Find(code) != nullptr; })) {
    std::array<std::string, kLanguages> text;
    std::array<Where, kLanguages> where;
    for (int language = 0; language < kLanguages; ++language) {
      text[language] = node[kCodes[language]].scalar;
      where[language] = node[kCodes[language]].where;
    }
    checker.CheckNames(text, where);
    return;
  }
  for (const SourceNode& child : node.children) CheckStoryNames(checker, child);
}

// A scenario's texts are indented lines "ja: ...", "en: ...", "zh: ..."; the lines of one page follow each other. A
// text in a command's line, such as the place that `set syspPlace` names, gives its three languages between bars.
void ScanScenario(Checker& checker, const std::string& file, const std::string& source) {
  std::array<std::string, kLanguages> page;
  std::array<Where, kLanguages> where;
  bool open = false;
  const auto close = [&] {
    if (open) checker.CheckNames(page, where);
    page = {};
    where = {};
    open = false;
  };
  const std::vector<std::string> lines = Split(source, '\n');
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = Trim(lines[index]);
    const Where here{file, static_cast<int>(index) + 1};
    std::optional<int> language;
    if (line.size() > 2 && line[2] == ':' && lines[index].starts_with(' ')) language = LanguageOfKey(line.substr(0, 2));
    if (language) {
      const std::string text(Trim(line.substr(3)));
      checker.Scan(text, Only(*language), here);
      page[*language] = text;
      where[*language] = here;
      open = true;
      continue;
    }
    close();
    if (line.empty() || line.starts_with('#')) continue;
    if (const std::vector<std::string> parts = Split(line, '|'); parts.size() == kLanguages) {
      for (int part = 0; part < kLanguages; ++part) checker.Scan(parts[part], Only(part), here);
    } else {
      checker.Scan(line, GuessLanguages(line), here);
    }
  }
  close();
}

// A drawing made for one language ends its name with that language's code in the addresses: notice_cn.svg.
std::optional<int> LanguageOfFile(std::string_view file) {
  constexpr std::array<std::string_view, kLanguages> kSuffixes = {"_jp.svg", "_en.svg", "_cn.svg"};
  for (int language = 0; language < kLanguages; ++language) {
    if (file.ends_with(kSuffixes[language])) return language;
  }
  return std::nullopt;
}

// What each line of mark-up shows: what lies outside its tags and comments, either of which may run over lines.
std::vector<std::string> ShownLines(std::string_view source) {
  enum class In { Text, Tag, Comment };
  In in = In::Text;
  std::vector<std::string> lines(1);
  for (std::size_t at = 0; at < source.size(); ++at) {
    const char c = source[at];
    if (c == '\n') {
      lines.emplace_back();
    } else if (in == In::Text && source.substr(at).starts_with("<!--")) {
      in = In::Comment;
      at += 3;
    } else if (in == In::Text && c == '<') {
      in = In::Tag;
    } else if (in == In::Text) {
      lines.back() += c;
    } else if (in == In::Tag && c == '>') {
      in = In::Text;
      lines.back() += ' ';
    } else if (in == In::Comment && source.substr(at).starts_with("-->")) {
      in = In::Text;
      at += 2;
    }
  }
  return lines;
}

// A page's texts stand in <section lang="ja"> and the like, and a drawing's on lines marked data-lang="ja" or in a
// file of one language.
void ScanMarkup(Checker& checker, const std::string& file, const std::string& source) {
  constexpr std::string_view kSection = "<section lang=\"";
  constexpr std::string_view kLine = "data-lang=\"";
  const auto language_at = [](const std::string& line, std::size_t at) {
    const std::string_view rest = std::string_view(line).substr(at);
    return LanguageOfKey(rest.substr(0, rest.find('"')));
  };
  std::optional<int> section;
  const std::vector<std::string> lines = Split(source, '\n');
  const std::vector<std::string> shown = ShownLines(source);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (const auto at = line.find(kSection); at != std::string::npos) section = language_at(line, at + kSection.size());
    std::optional<int> language = section ? section : LanguageOfFile(file);
    if (const auto at = line.find(kLine); at != std::string::npos) language = language_at(line, at + kLine.size());
    const std::string& text = shown[index];
    checker.Scan(text, language ? Only(*language) : GuessLanguages(text), {file, static_cast<int>(index) + 1});
    if (line.find("</section>") != std::string::npos) section.reset();
  }
}

}  // namespace

void CheckGlossary(Build& build) {
  const SourceTree& sources = build.Sources();
  std::optional<SourceNode> roster;
  if (sources.Has(kRoster)) roster = sources.Load(std::string(kRoster));

  std::vector<Entry> entries;
  if (sources.Has(kGlossary)) {
    const SourceNode glossary = sources.Load(std::string(kGlossary));
    for (const SourceNode& node : glossary.Members()) {
      build.Errors().Guard(node.where, [&] { entries.push_back(ReadEntry(node, roster)); });
    }
  }
  Checker checker(build, std::move(entries), ReadCharacters(roster));

  std::vector<std::string> tables;
  for (const std::string_view folder : kTableFolders) {
    for (const std::string& file : sources.Find(folder, "")) {
      if (file.ends_with(".yaml") || file.ends_with(".csv")) tables.push_back(file);
    }
  }
  std::ranges::copy(sources.Find("art", "pictures.yaml"), std::back_inserter(tables));
  for (const std::string& file : tables) {
    build.Errors().Guard({file}, [&] {
      const SourceNode document = sources.Load(file);
      ScanTree(checker, document, std::nullopt);
      if (std::ranges::any_of(kStoryFolders, [&](std::string_view folder) { return file.starts_with(folder); })) {
        CheckStoryNames(checker, document);
      }
    });
  }
  for (const std::string& file : sources.Find("scenarios", ".txt")) {
    build.Errors().Guard({file}, [&] { ScanScenario(checker, file, sources.Read(file)); });
  }
  std::vector<std::string> markup = sources.Find("pages", ".html");
  std::ranges::copy(sources.Find("art", ".svg"), std::back_inserter(markup));
  for (const std::string& file : markup) {
    build.Errors().Guard({file}, [&] { ScanMarkup(checker, file, sources.Read(file)); });
  }
}

}  // namespace hexwatch
