/*
 * Looks at each pair of neighbouring lines as code points, and reports the pair when the last
 * visible character of the one or the first of the other may not stand at a wrap.
 */
#include "support/line_rules.h"

#include <string_view>

#include "engine/core/utf8.h"

namespace hexwatch {
namespace {

constexpr std::u32string_view kSmallKana =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";
constexpr std::u32string_view kSoundMarks = U"ーｰ々〻ゝゞヽヾ";
constexpr std::u32string_view kClosing = U"、。，．」』）】〕〉》〗〙〛］｝！？：；・…‥｡｣､･,.)]}!?:;”’·";
constexpr std::u32string_view kOpening = U"「『（【〔〈《〖〘〚［｛｢([{“‘";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

}  // namespace

std::vector<std::string> LineRuleBreaks(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::u32string line = DecodeUtf8(lines[i]);
    const std::u32string next = DecodeUtf8(lines[i + 1]);
    // The writer's own break is looked for before blanks are stripped. Empty lines are passed
    // over, since front() and back() need a character.
    if (line.empty() || next.empty() || line.back() == U'\n' || line.back() == U'\r') continue;
    while (!line.empty() && IsBlank(line.back())) line.pop_back();
    if (line.empty()) continue;
    const char32_t first = next.front();
    if (In(kSmallKana, first) || In(kSoundMarks, first) || In(kClosing, first) || In(kOpening, line.back())) {
      // A line shorter than four characters is quoted whole; without the minimum, the unsigned
      // subtraction below would wrap around.
      const std::size_t tail = std::min<std::size_t>(line.size(), 4);
      found.push_back(EncodeUtf8(line.substr(line.size() - tail)) + " / " + EncodeUtf8(next.substr(0, 4)));
    }
  }
  return found;
}

}  // namespace hexwatch
