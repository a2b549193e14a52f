/*
 * Makes items from two sources: table rows taken as they are, and templates repeated for each
 * eligible unit in the published unit master. Both end in Add, which declares the item, writes its
 * texts, draws its icon and, for home backgrounds, publishes the scene. Items and icons pile up in
 * the step and are published together once both sources are through.
 */
#include "builder/items/item_step.h"

#include "assets/resource_manager.h"
#include "builder/pictures/art_library.h"
#include "builder/pictures/contact_sheets.h"
#include "builder/pictures/publish_pictures.h"
#include "builder/pipeline/records.h"
#include "builder/text/text_tables.h"
#include "data/master/service_rows.h"
#include "data/master/unit_rows.h"

namespace hexwatch {
namespace {

using Item = ApiResponseMasterItemData;
using Unit = ApiResponseMasterUnitData;
using Category = EnumLocalize::Category;
using TextKind = EnumLocalize::ItemType;

constexpr const char* kTable = "tables/items";
constexpr int kFirstGuestUnit = 90000;
constexpr int kHomeBackgroundCategory = 7;
constexpr float kThumbnailScale = 0.2f;

constexpr std::pair<std::string_view, TextKind> kTexts[] = {
    {"name", TextKind::NAME}, {"info", TextKind::DESCRIPTION}, {"flavor", TextKind::FLAVOR}};

// The unit that an item is made for.
struct Subject {
  Translations name;
  Blanks icon_blanks;
};

// Fills each language with the name in that language: "Token of {unit}" and the name Ada give
// "Token of Ada".
Translations Naming(const Translations& text, const Translations& name) {
  constexpr std::string_view kBlank = "{unit}";
  return {ReplaceAll(text.ja, kBlank, name.ja), ReplaceAll(text.en, kBlank, name.en),
          ReplaceAll(text.zh, kBlank, name.zh)};
}

class ItemStep {
 public:
  explicit ItemStep(Build& build) : build_(build) {}

  void Run() {
    for (const SourceNode& row : build_.Sources().Rows(kTable)) {
      build_.Errors().Guard(row.where, [&] { Add(Read(row), row, {}); });
    }
    AddUnitItems();
    build_.Publish(Destination::Master("master_items"), ToJson(items_), {kTable});
    // Hands the collected icons over, so Run works once per ItemStep.
    PublishAtlas(build_, Destination::Address(ResourceManager::ASSET_NAME_ITEM_ICON_IMAGES), std::move(icons_));
  }

 private:
  Item Read(const SourceNode& row) {
    // These columns are read by the code below, not by ReadRecord. Another column handled that way
    // must be listed here too.
    return ReadRecord<Item>(build_, row.Without({"icon", "name", "info", "flavor", "per_group"}));
  }

  void AddUnitItems() {
    std::vector<Unit> units;
    FromJson(build_.PublishedJson(Destination::Master("master_units")), units);
    const SourceNode source = build_.Sources().Load("tables/unit_items.yaml");
    for (const SourceNode& row : source["items"].Items()) {
      const bool per_group = row.Find("per_group") && row["per_group"].Bool();
      for (const Unit& unit : units) {
        // A unit without a group, marked by 0, leads itself. If units 101 and 102 share group 101,
        // a per_group row makes an item for 101 only.
        const bool leads_group = unit.group_id == 0 || unit.group_id == unit.id;
        if (unit.id >= kFirstGuestUnit || (per_group && !leads_group)) continue;
        Item item = Read(row);
        // The row's id is a base: 500000 becomes 500101 for unit 101. Unit ids here stay below
        // kFirstGuestUnit, so bases at least that far apart cannot collide.
        item.id += unit.id;
        item.rarity = unit.rarity;
        item.param = unit.id;
        // SubjectFor runs inside the guard too, so a missing name is handled like any other
        // failure of this item.
        build_.Errors().Guard(row.where, [&] { Add(item, row, SubjectFor(unit, source)); });
      }
    }
  }

  Subject SubjectFor(const Unit& unit, const SourceNode& source) {
    const int number = EnumLocalize::Number(unit.id, EnumLocalize::CharacterType::NAME);
    const std::optional<Translations> name = build_.Texts().Find(Category::CHARACTER, number);
    if (!name) source.Fail("unit " + std::to_string(unit.id) + " has no name");
    // Tone and glyph are looked up with the number as a text key, so rarity 5 needs an entry "5".
    return {*name,
            {{"unit", std::to_string(unit.id)},
             {"tone", source["tone_by_rarity"][std::to_string(unit.rarity)].Text()},
             {"glyph", source["glyph_by_class"][std::to_string(unit.class_id)].Text()}}};
  }

  void Add(const Item& item, const SourceNode& row, const Subject& subject) {
    build_.Declare("item", item.id, row.where);
    // Checked before any text number is computed. Below this limit, the id times kTextsPerId plus
    // any remainder under kTextsPerId still fits an int.
    if (item.id <= 0 || item.id >= std::numeric_limits<int>::max() / EnumLocalize::kTextsPerId) {
      row.Fail("the id leaves no room for the item's text numbers");
    }
    for (const auto& [key, kind] : kTexts) {
      // Only the flavor text may be left out.
      if (kind == TextKind::FLAVOR && !row.Find(key)) continue;
      build_.Texts().Add(Category::ITEM, EnumLocalize::Number(item.id, kind),
                         Naming(ReadTranslations(row[key]), subject.name), row[key].where);
    }
    AddIcon(item, row["icon"], subject.icon_blanks);
    if (item.major_category == kHomeBackgroundCategory) AddBackground(item, row["icon"]["scene"]);
    // Comes last, so an item that throws on the way is not in the master.
    items_.push_back(item);
  }

  void AddIcon(const Item& item, const SourceNode& icon, Blanks blanks) {
    // The row's own entries replace the unit's blanks of the same name. `blanks` is a copy, so the
    // subject keeps its own.
    for (const SourceNode& blank : icon.Members()) blanks[blank.key] = blank.Text();
    Drawing drawing = build_.Art().Get("items/" + icon["shape"].Text(), icon.where, blanks);
    // Items may share a shape, so the drawing is renamed to tell their icons apart.
    drawing.name = std::to_string(item.id);
    build_.Sheets().Add("items", drawing);
    build_.Art().Add("item_icons/" + drawing.name, drawing);
    icons_.push_back(std::move(drawing));
  }

  // Publishes the scene twice, at full size and at a fifth of it: 1920 pixels across become 384.
  void AddBackground(const Item& item, const SourceNode& scene) {
    const Drawing drawing = build_.Art().Get("backgrounds/" + scene.Text(), scene.where);
    const std::string id = std::to_string(item.id);
    PublishPicture(build_, Destination::Address(ResourceManager::BACKGROUND_HOME_PRE_NAME + id), drawing);
    PublishPicture(build_, Destination::Address(ResourceManager::BACKGROUND_HOME_THUMB_PRE_NAME + id), drawing,
                   kThumbnailScale);
  }

  Build& build_;
  std::vector<Item> items_;
  std::vector<Drawing> icons_;
};

}  // namespace

void BuildItems(Build& build) { ItemStep(build).Run(); }

}  // namespace hexwatch
