// The skill table goes out as text and comes back in from a designer's sheet; definition files are written as source.
#include "data/character_master.h"
#include "engine/core/files.h"
#include "engine/core/string_utils.h"
#include "engine/platform/device.h"
#include "net/server_settings.h"
#include "support/engine_test.h"
#include "support/logged_lines.h"
#include "tools/writers/csv_writer.h"
#include "tools/writers/define_creator.h"

namespace hexwatch {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Tests the skill table's way out to a text file and back in from a sheet, then the generator of
// C# definition source. The fixture fills the shared table with 45 records and collects log
// messages. Dump tests call WriteCSV and read the file it names, while sheet tests put a file in
// the data folder, add the component and run one step. The definition tests compare generated
// text, first in memory and then on disk.
class CsvWriterTest : public EngineTest {
 protected:
  CsvWriterTest() {
    std::vector<BattleParams>& table = CharacterMaster::Instance().skillParamaterData;
    // The loop must run past 40, because a test looks at entry 40. Levels cycle from 1 to 7.
    for (int i = 0; i < 45; ++i) {
      table.push_back({.id = static_cast<SkillID>(1000 + i),
                       .level = 1 + i % 7,
                       .skillType = SkillID::selfbuf_1,
                       .coolTime = 0.5f * i,
                       .rangeType = RangeType::Around6Hex,
                       .factorSpeed = 0.9f,
                       .givenCost = i,
                       .sp2 = -1.25f,
                       .spMax = 30});
    }
    Shared<Log>().written.Add({this, [this](const LogLine& line) { log.emplace_back(line.Message()); }});
  }

  // A designer's sheet of the table: two headings, a comment row, then a row per record.
  std::string Sheet() const {
    // The comment row fills its first cell, while data rows leave theirs empty and carry text in
    // the next two, so values start in the fourth cell.
    std::string sheet = "heading\nheading\nnote,,,1,2,3\n";
    for (const BattleParams& row : CharacterMaster::Instance().skillParamaterData) {
      sheet += ",from,the sheet";
      int column = 0;
      row.VisitFields([&]<class Field>(std::string_view, const Field& field) {
        // Leaves only the lambda, so the visit goes on but fields from the 43rd onward add
        // nothing. spMax is among those left out.
        if (++column > 42) return;
        if constexpr (std::is_enum_v<Field>) {
          // The sheet holds enumerations as numbers, unlike the dump, which writes a SkillID by
          // name.
          sheet += "," + std::to_string(static_cast<int>(field));
        } else {
          // fmt prints the shortest text that reads back to the same float, such as 0.9, which
          // lets the round trip be compared exactly.
          sheet += fmt::format(",{}", field);
        }
      });
      sheet += "\n";
    }
    return sheet;
  }

  std::vector<std::string> log;
};

TEST_F(CsvWriterTest, TheDumpHasNamesTypesAndARowPerRecord) {
  const std::string path = GameObject::Create("Tool").AddComponent<csvWriter>().WriteCSV();
  const std::string text = ReadFile(path).value_or("");
  // The UTF-8 byte order mark takes three bytes; asserting it here makes the substr(3) below
  // valid.
  ASSERT_THAT(text, StartsWith("\xEF\xBB\xBF"));
  const std::vector<std::string> lines = Split(text.substr(3), '\n');
  // Two heading lines, 45 records and the empty piece after the last newline make 48.
  ASSERT_EQ(lines.size(), 2 + 45 + 1u);
  EXPECT_THAT(lines[0], StartsWith("id,level,skillType,modSp,"));
  EXPECT_THAT(lines[0], HasSubstr(",givenSkill,spMax,startSp,autoActive,"));
  EXPECT_THAT(lines[1], StartsWith("SkillID,int,SkillID,float,float,float,RangeType,int,"));
  // Record 0 has level 1 + 0 % 7 = 1. Its skillType appears by name, but its RangeType, the
  // seventh column, appears as the number 3.
  EXPECT_THAT(lines[2], StartsWith(ToString(SkillID(1000)) + ",1,selfbuf_1,0,0,0,3,0,0,"));
  // This is record 1: the values from None on line up with givenSkill, spMax, startSp and
  // autoActive in the heading.
  EXPECT_THAT(lines[3], HasSubstr(",-1.25,None,30,0,0,"));
  EXPECT_THAT(log, testing::Contains("ファイルに書き込みました"));
}

TEST_F(CsvWriterTest, EveryLineOfTheDumpIsALogLine) {
  // Has to exist before WriteCSV runs in order to catch its lines.
  LoggedLines written;
  const std::string path = GameObject::Create("Tool").AddComponent<csvWriter>().WriteCSV();
  const std::vector<LoggedLine> logged = written.Take();
  // The byte order mark is cut off because the logged heading line does not carry it.
  for (const std::string& line : Split(ReadFile(path).value_or("").substr(3), '\n')) {
    if (line.empty()) continue;
    EXPECT_THAT(logged, testing::Contains(LineAt(LogLevel::Info, line)));
  }
}

TEST_F(CsvWriterTest, TheDumpGoesWhereTheSettingsSay) {
  const TemporaryFolder folder;
  Shared<ServerSettings>().skill_dump_file = (folder.path() / "skills.txt").string();
  GameObject::Create("Tool").AddComponent<csvWriter>().WriteCSV();
  EXPECT_TRUE(ReadFile(folder.path() / "skills.txt"));
}

TEST_F(CsvWriterTest, TheSheetComesBackAsTheSameRecordsAndEntry40IsCompared) {
  const Path sheet = Device::Instance().folders.data / csvWriter::kSheetPath;
  std::filesystem::create_directories(sheet.parent_path());
  // The sheet must be on disk before the component is added and stepped, as no other call asks for
  // it to be read.
  ASSERT_TRUE(WriteFile(sheet, Sheet()));
  csvWriter& writer = GameObject::Create("Tool").AddComponent<csvWriter>();
  Step();

  const std::vector<BattleParams>& loaded = CharacterMaster::Instance().skillParamaterData;
  // Equal sizes are asserted first because the loop indexes both lists with one counter.
  ASSERT_EQ(writer.read_params.size(), loaded.size());  // the comment row is not one
  for (size_t i = 0; i < loaded.size(); ++i) {
    EXPECT_EQ(writer.read_params[i].id, loaded[i].id);
    EXPECT_EQ(writer.read_params[i].coolTime, loaded[i].coolTime);
    EXPECT_EQ(writer.read_params[i].rangeType, loaded[i].rangeType);
    EXPECT_EQ(writer.read_params[i].sp2, loaded[i].sp2);
    // The table holds 30 here, so 0 shows that the records come from the sheet and are not copies
    // of the table.
    EXPECT_EQ(writer.read_params[i].spMax, 0);  // not in the sheet
  }
  EXPECT_THAT(log, testing::Contains("40=1040").Times(2));
  // Entry 40 has id 1000 + 40 = 1040 and level 1 + 40 % 7 = 6; each pair sets the two versions of
  // a field side by side.
  EXPECT_THAT(log, testing::Contains(StartsWith("( 1040/1040 ),( 6/6 ),( selfbuf_1/selfbuf_1 ),")));
}

TEST_F(CsvWriterTest, AnIncompleteSheetIsReported) {
  const Path sheet = Device::Instance().folders.data / csvWriter::kSheetPath;
  std::filesystem::create_directories(sheet.parent_path());
  // With an empty first cell the row counts as data, and its third value, x, cannot be read as a
  // number. Exactly one error is expected, even though the later columns are absent too.
  ASSERT_TRUE(WriteFile(sheet, "heading\nheading\n,,,1,2,x\n"));
  GameObject::Create("Tool").AddComponent<csvWriter>();
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("not a whole number: \"x\"")));
}

TEST(DefineCreatorTest, WritesArraysAndEnumerations) {
  // The array length, 2, is the number of values. Strings are quoted with inner quotes escaped,
  // while enumeration entries stay bare.
  EXPECT_EQ(DefineCreator::ClassText("Defs", {{DefineParams::TYPE::STRING, "Names", {"a", "say \"hi\""}},
                                              {DefineParams::TYPE::ENUM, "Kinds", {"One"}}}),
            "public static class Defs {\n"
            "\tpublic static string[] Names = new string[2] {\n"
            "\t\t\"a\",\n"
            "\t\t\"say \\\"hi\\\"\",\n"
            "\t};\n\n"
            "\tpublic enum Kinds {\n"
            "\t\tOne,\n"
            "\t};\n\n"
            "\n}\n");
  // Without keys both declarations are still written, the array with length 0.
  EXPECT_EQ(DefineCreator::KeysText({}),
            "public static class LocalizeEnum {\n\tpublic enum KEYS {\n\t};\n\n"
            "\tpublic static string[] KeyString = new string[0] {\n\t};\n}\n");
}

class DefineCreatorFileTest : public EngineTest {};

TEST_F(DefineCreatorFileTest, TheKeysGoIntoTheDataFolder) {
  DefineCreator::Create(std::vector<std::string>{"TITLE", "OK"});
  const std::optional<std::string> text = ReadFile(Device::Instance().folders.data / "Scripts/Test/TestEnum.cs");
  ASSERT_TRUE(text);
  // Each key appears twice, bare in the enumeration and quoted in the array, in the same order, so
  // a key's enumeration value is also its index in KeyString.
  EXPECT_THAT(*text, HasSubstr("\t\tTITLE,\n\t\tOK,\n\t};\n\n\tpublic static string[] KeyString = new string[2] {\n"
                               "\t\t\"TITLE\",\n\t\t\"OK\",\n"));
}

}  // namespace
}  // namespace hexwatch
