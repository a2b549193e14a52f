/*
 * Reads CSV text into a list of maps in one pass. The scanner cuts cells off the front of the
 * text, and after the byte order mark it moves on through Take alone, which keeps the line count
 * right for error messages. ParseCsv takes the first row as the header and gives each later cell
 * the header text of its column as key.
 */
#include <fmt/core.h>

#include <algorithm>

#include "builder/pipeline/source_node.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

using Kind = SourceNode::Kind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvScanner {
 public:
  CsvScanner(std::string_view text, const std::string& file) : rest_(text), where_{file, 1} {
    // Left in place, the mark would become part of the first column's name.
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  }

  // The cells of the next line that has any; none at the end.
  std::vector<SourceNode> NextRow() {
    std::vector<SourceNode> cells;
    SkipIdleLines();
    if (rest_.empty()) return cells;
    do {
      cells.push_back(NextCell());
    } while (Skip(','));
    return cells;
  }

 private:
  // A search that finds nothing gives npos, and substr then takes all that is left.
  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    where_.line += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  bool Skip(char expected) { return rest_.starts_with(expected) && !Take(1).empty(); }

  void SkipIdleLines() {
    Take(rest_.find_first_not_of(" \t\r\n"));
    while (Skip('#')) {
      Take(rest_.find('\n'));
      Take(rest_.find_first_not_of(" \t\r\n"));
    }
  }

  SourceNode NextCell() {
    SourceNode cell;
    cell.where = where_;
    Take(rest_.find_first_not_of(' '));
    const bool quoted = rest_.starts_with('"');
    if (quoted) cell.scalar = TakeQuoted(cell);
    // After a quoted cell only blanks may stand before the comma or line end.
    const std::string_view bare = Trim(Take(rest_.find_first_of(",\n")));
    if (quoted && !bare.empty()) cell.Fail("text after a closing quote");
    if (!quoted) cell.scalar = bare;
    // Bare cells end at a comma, so a list of several items needs quotes around it: "[a, b]".
    if (cell.scalar.starts_with('[')) return ParseYaml(cell.scalar, where_.file, cell.where.line);
    cell.kind = quoted ? Kind::Quoted : bare.empty() ? Kind::Empty : Kind::Plain;
    return cell;
  }

  std::string TakeQuoted(const SourceNode& cell) {
    std::string text;
    // A doubled quote stands for one: "5"" gun" gives 5" gun, as the second quote starts another
    // round.
    while (Skip('"')) {
      text += Take(rest_.find('"'));
      if (!Skip('"')) cell.Fail("a quote is not closed");
      if (rest_.starts_with('"')) text += '"';
    }
    return text;
  }

  std::string_view rest_;
  Where where_;
};

}  // namespace

SourceNode ParseCsv(std::string_view text, const std::string& file) {
  CsvScanner scanner(text, file);
  const std::vector<SourceNode> header = scanner.NextRow();
  SourceNode table{Kind::List, {file, 1}, {}, {}, {}};
  for (auto cells = scanner.NextRow(); !cells.empty(); cells = scanner.NextRow()) {
    SourceNode row{Kind::Map, cells.front().where, {}, {}, {}};
    // This check has to come before header[column] is read below, where a longer row would run
    // past the end of the header.
    if (cells.size() != header.size()) {
      row.Fail(fmt::format("{} cells, but the header has {}", cells.size(), header.size()));
    }
    for (std::size_t column = 0; column < cells.size(); ++column) {
      cells[column].key = header[column].Text();
      if (cells[column].kind != Kind::Empty) row.children.push_back(std::move(cells[column]));
    }
    table.children.push_back(std::move(row));
  }
  return table;
}

}  // namespace hexwatch
