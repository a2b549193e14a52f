// Authoring sheets come in as rows of cells, from the spreadsheet service or from a file.
#include "tools/sheets/spread_sheet_reader.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/io/http.h"
#include "net/server_settings.h"
#include "support/engine_test.h"
#include "support/logged_lines.h"
#include "support/wire_server.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Row = std::vector<std::string>;

// As the service writes them: every cell in quotes, rows ended by a line feed; one cell holds a comma.
constexpr std::string_view kExport = "\"a\",\"b\"\n\"c,d\",\"e\"";

// The splitters hand their rows to a callback instead of returning them. The callback has to run
// before split returns, since rows is read right after.
SheetRows Split(void (*split)(std::string_view, const ResultCallBack&), std::string_view text) {
  SheetRows rows;
  split(text, [&](const SheetRows& answer) { rows = answer; });
  return rows;
}

TEST(SpreadSheetSplitTest, TheTwoSplittersDifferOnCommasInsideQuotes) {
  EXPECT_THAT(Split(&GoogleSpreadSheetReader::parseLoadedData, kExport),
              ElementsAre(Row{"\"a\"", "\"b\""}, Row{"\"c,d\"", "\"e\""}));
  // Here the comma inside "c,d" also splits, so the second row has three cells, and each half
  // keeps the one quote it had. Both splitters leave the quotes in the cells.
  EXPECT_THAT(Split(&GoogleSpreadSheetReader::New_parseLoadedData, kExport),
              ElementsAre(Row{"\"a\"", "\"b\""}, Row{"\"c", "d\"", "\"e\""}));
}

TEST(SpreadSheetSplitTest, ALineBreakInsideACellBecomesBr) {
  // A line feed after a closing quote ends the row, while one between quotes belongs to the cell.
  // CR LF and a lone LF each become a single <br>.
  const std::string_view text = "\"one\r\ntwo\",\"x\"\n\"three\nfour\",\"y\"";
  EXPECT_THAT(Split(&GoogleSpreadSheetReader::parseLoadedData, text),
              ElementsAre(Row{"\"one<br>two\"", "\"x\""}, Row{"\"three<br>four\"", "\"y\""}));
  EXPECT_THAT(Split(&GoogleSpreadSheetReader::New_parseLoadedData, text),
              ElementsAre(Row{"\"one<br>two\"", "\"x\""}, Row{"\"three<br>four\"", "\"y\""}));
}

class SpreadSheetLoadTest : public EngineTest {
 protected:
  // The server is a member, so it is already listening and knows its port when this body runs.
  SpreadSheetLoadTest() {
    Shared<HttpClient>().SetLockstep(true);
    Shared<ServerSettings>().sheet_service_url = server.Url();
  }

  // The optional tells a callback that never ran from one that was given no rows.
  std::optional<SheetRows> Load(Routine (*load)(std::string, std::string, ResultCallBack)) {
    std::optional<SheetRows> rows;
    const RoutineHandle routine = Shared<RoutineScheduler>().Start(
        this, load("doc/1 ?", "Sheet & 2", [&](const SheetRows& answer) { rows = answer; }));
    // The callback writes to a local variable, so the routine has to be over before this function
    // returns.
    EXPECT_TRUE(StepUntil([&] { return !routine; }));
    return rows;
  }

  WireServer server;
};

TEST_F(SpreadSheetLoadTest, FetchesTheSheetOverHttpAndSplitsIt) {
  server.Answer(std::string(kExport));
  EXPECT_THAT(Load(&GoogleSpreadSheetReader::Load),
              testing::Optional(ElementsAre(Row{"\"a\"", "\"b\""}, Row{"\"c,d\"", "\"e\""})));
  // An answer is used up by one request. Without a second one lined up, the next load would be
  // given "{}" instead of the sheet.
  server.Answer(std::string(kExport));
  EXPECT_THAT(Load(&GoogleSpreadSheetReader::NewLoad), testing::Optional(testing::SizeIs(2)));
  const std::vector<WireRequest> requests = server.TakeRequests();
  ASSERT_EQ(requests.size(), 2u);
  // The id and the name cannot change the address's path or query.
  EXPECT_EQ(requests[0].line, "GET /spreadsheets/d/doc%2F1%20%3F/gviz/tq?tqx=out:csv&sheet=Sheet%20%26%202");
}

TEST_F(SpreadSheetLoadTest, AFailedDownloadLogsAnErrorAndCallsNothing) {
  server.Answer("gone", 404);
  // No value means that the callback was not called at all, not that it received an empty sheet.
  EXPECT_EQ(Load(&GoogleSpreadSheetReader::Load), std::nullopt);
  // Taking the error also empties the list that the base class checks at the end; left there, it
  // would fail the test.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404")));
}

TEST(CsvReaderTest, ReadsFromTheStartRowAndSplitsAtEveryComma) {
  const TemporaryFolder folder;
  const Path path = folder.path() / "sheet.csv";
  // The file begins with a UTF-8 byte order mark and ends its rows with CR LF, and neither may
  // turn up in a cell.
  ASSERT_TRUE(WriteFile(path, "\xEF\xBB\xBFheading,one\r\nheading,two\r\na,\"b,c\",d,e,f\r\ng\r\n"));
  // Rows count from 1, so starting at 3 skips both heading lines.
  const SheetRows rows = CsvReaderClass::CsvReadFile(path.string(), 3);
  EXPECT_THAT(rows, ElementsAre(Row{"a", "\"b", "c\"", "d", "e", "f"}, Row{"g"}));
  EXPECT_EQ(CsvReaderClass::GetRow(rows), 2);
  // Rows keep their own lengths, here six cells and one, and the column count is six.
  EXPECT_EQ(CsvReaderClass::GetColumn(rows), 6);
  EXPECT_EQ(CsvReaderClass::GetColumn({}), 0);
  EXPECT_THAT(CsvReaderClass::CsvReadFile(path.string(), 1).front(), ElementsAre("heading", "one"));  // no mark
  EXPECT_ANY_THROW(CsvReaderClass::CsvReadFile((folder.path() / "missing.csv").string(), 1));
}

// Making a DataProperty writes to the log, so these tests run on EngineTest, where a line at Error
// level would fail them.
class DataPropertyTest : public EngineTest {};

TEST_F(DataPropertyTest, ReadsANameAndAType) {
  const DataProperty hp(" hp , int ");
  EXPECT_EQ(hp.Index, "hp");
  EXPECT_EQ(hp.Type, DataProperty::IndexType::INT);
  EXPECT_EQ(DataProperty("speed,float").Type, DataProperty::IndexType::FLOAT);
  EXPECT_EQ(DataProperty("name,string").Type, DataProperty::IndexType::STRING);
  EXPECT_EQ(DataProperty("flag,bool").Type, DataProperty::IndexType::BOOL);
  EXPECT_EQ(DataProperty("").Type, DataProperty::IndexType::SKIP);
  // An unknown type and a missing one both give INT, whereas the empty declaration above gives
  // SKIP.
  EXPECT_EQ(DataProperty("note,text").Type, DataProperty::IndexType::INT);
  EXPECT_EQ(DataProperty("note").Type, DataProperty::IndexType::INT);
}

TEST_F(DataPropertyTest, TheDeclarationIsALogLineAndAnUnknownTypeAWarning) {
  // The listener has to exist before the property is made, because the constructor does the
  // logging.
  LoggedLines log;
  DataProperty("note,text");
  EXPECT_THAT(log.Take(),
              testing::ElementsAre(LineAt(LogLevel::Info, "note,text"), LineAt(LogLevel::Warning, "Property Error")));
}

TEST(DataItemTest, TheSampleRowReadsItsKeys) {
  TestItem item;
  // The numbers are written as strings, the way cells come out of a sheet, and Setup converts
  // them.
  item.Setup(*Json::Parse(R"({"ID": "12", "Name": "Mira", "Type": "3"})"));
  EXPECT_EQ(item.Identity(), 12);
  EXPECT_EQ(item.Name, "Mira");
  EXPECT_EQ(item.Type, 3);
  EXPECT_ANY_THROW(item.Setup(*Json::Parse(R"({"ID": "twelve", "Type": "3"})")));
  EXPECT_EQ(DataItem().StringIdentity(), "");
}

TEST(DataItemTest, TheIdAndTheTypeMustBeWholeIntegers) {
  // Puts the texts between quotes, so both fields arrive as strings. The doubled braces are how
  // fmt writes a literal brace.
  const auto row = [](std::string_view id, std::string_view type) {
    return *Json::Parse(fmt::format(R"({{"ID": "{}", "Name": "Mira", "Type": "{}"}})", id, type));
  };
  // A sign in front and blanks around the number are accepted.
  const std::pair<std::string_view, int> integers[] = {{"12", 12}, {"-4", -4}, {" 7 ", 7}, {"+3", 3}};
  for (const auto& [text, number] : integers) {
    TestItem item;
    item.Setup(row(text, text));
    EXPECT_EQ(item.ID, number) << text;
    EXPECT_EQ(item.Type, number) << text;
  }
  // Each text is tried once as the ID and once as the type, with a valid value in the other field,
  // so that neither check can hide behind the other. The last one is all digits but beyond the
  // 2147483647 that a 32-bit int can hold.
  for (const std::string_view text : {"12abc", "1.5", "3x", "", "-", "99999999999"}) {
    EXPECT_ANY_THROW(TestItem().Setup(row(text, "3"))) << "ID " << text;
    EXPECT_ANY_THROW(TestItem().Setup(row("12", text))) << "Type " << text;
  }
  // Written as JSON numbers, whole ones read as their text would; others fail alike.
  TestItem numbers;
  numbers.Setup(*Json::Parse(R"({"ID": 12, "Name": "Mira", "Type": -4})"));
  EXPECT_EQ(numbers.ID, 12);
  EXPECT_EQ(numbers.Type, -4);
  // A fraction and a number too large for an int must throw instead of being rounded or cut.
  for (const char* bad : {R"({"ID": 1.5, "Type": 3})", R"({"ID": 12, "Type": 99999999999})"}) {
    EXPECT_ANY_THROW(TestItem().Setup(*Json::Parse(bad))) << bad;
  }
}

}  // namespace
}  // namespace hexwatch
