// The rules of Japanese and Chinese for where a wrapped line may end, as a reader checks them on the lines that a text
// shows: no line starts with a small kana, the prolonged sound mark, an iteration mark or closing punctuation, and none
// ends with opening punctuation. They are written here apart from the text layout's own, so that a test of the shipped
// texts or a picture catches the layout breaking them.
#pragma once

#include <string>
#include <vector>

namespace hexwatch {

// Each place between two of the lines that breaks them, as "ロゼ / ッタだ！": the end of one line and the start of the
// next. A line that ends with a line break of its own was broken by its writer, and passes.
std::vector<std::string> LineRuleBreaks(const std::vector<std::string>& lines);

}  // namespace hexwatch
