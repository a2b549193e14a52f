// What setting a text costs: shaping a story's page with its line breaks, and breaking it into lines in a box, which a
// text that shrinks to fit does several times over.

#include <benchmark/benchmark.h>

#include "engine/text/text_layout.h"
#include "support/fonts.h"

namespace hexwatch {
namespace {

// A page of the story's size in each of the two languages that break between characters, and a shop's line of counts.
constexpr std::string_view kPages[] = {
    "……あいつは別格だ。群れを率いてきた頭、ロゼッタだ！　見張りの塔から狼煙が上がったら、すぐに門を閉じるんだ。"
    "ジェムとコイン、それに「スキルの書」をカバンに詰めて、ムッシュ・ノワールの店（地下一階）へ向かおう。",
    "……那家伙不一般。是率领魔物群的头领，萝赛塔！看到瞭望塔升起狼烟，就立刻关上城门。"
    "把宝石和金币，还有《技能之书》装进背包，去诺瓦尔先生的店（地下一层）吧。",
    "購入時にすぐ受け取り：ジェム×200、コイン × 20000、スタミナ回復薬x2（SP 14・自動）",
};

constexpr float kBoxWidth = 1500;  // About the story window's, at size 32.

void TextShape(benchmark::State& state) {
  const std::shared_ptr<Font> font = InstalledFont();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShapeText(ParseMarkup(kPages[next++ % std::size(kPages)]), font, nullptr));
  }
}
BENCHMARK(TextShape)->Unit(benchmark::kMicrosecond);

void TextLayOut(benchmark::State& state) {
  const std::shared_ptr<Font> font = InstalledFont();
  std::vector<ShapedText> shaped;
  for (const std::string_view page : kPages) shaped.push_back(ShapeText(ParseMarkup(page), font, nullptr));
  // A box in which each page takes several lines and is too tall at its full size, so that the text shrinks: at every
  // width of the search it is broken into lines anew.
  const TextFormat format{.size = 40, .min_size = 22};
  const Vec2 box{kBoxWidth / 2, 100};
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(LayOutText(shaped[next++ % shaped.size()], format, box));
}
BENCHMARK(TextLayOut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexwatch
