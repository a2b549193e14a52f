// What the game holds in memory, read off the kernel's count for this process, which also runs the server.
//
//   memory mark NAME                   notes what is resident now
//   memory within PERCENT of NAME      fails when more than that has been added since the mark
//   memory peak below MB               fails when the process has ever held that much
//   the values `memory` and `peak memory`, in MB
#include <malloc.h>

#include <map>

#include "engine/render/renderer.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// The address sanitizer's allocator holds freed memory back and adds its own, so under it the counts are only printed.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kCountsSayNothing = true;
#else
constexpr bool kCountsSayNothing = false;
#endif

void Memory(std::map<std::string, std::int64_t>& marks, Playthrough&, Words& words) {
  // What the allocator keeps of freed memory in its arenas, which the in-process server's threads fill in turns, is
  // handed back first, so that the count is of what the game and the server still hold.
  malloc_trim(0);
  const std::int64_t now = ResidentMemory();
  if (words.TakeIf("mark")) {
    const std::string name = words.Take();
    marks[name] = now;
    const Renderer* renderer = Renderer::IfDrawing();
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("memory at {}: {:.1f} MB, {:.1f} MB of it in use on the heap, {} textures on the GPU\n", name,
               static_cast<double>(now) / kMegabyte, static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
               renderer ? const_cast<Renderer*>(renderer)->GetGpu().TextureCount() : 0);
    return;
  }
  if (words.TakeIf("peak")) {
    if (!words.TakeIf("below")) throw ScriptFailure("memory peak below MB");
    const float limit = words.TakeNumber();
    const double peak = static_cast<double>(PeakResidentMemory()) / kMegabyte;
    fmt::print("peak memory: {:.1f} MB\n", peak);
    if (kCountsSayNothing) return;
    if (peak >= limit) throw ScriptFailure(fmt::format("the peak memory was {:.1f} MB", peak));
    return;
  }
  if (!words.TakeIf("within")) throw ScriptFailure("memory takes mark, within or peak");
  const float percent = words.TakeNumber();
  if (!words.TakeIf("of")) throw ScriptFailure("memory within PERCENT of NAME");
  const std::string name = words.Take();
  const auto mark = marks.find(name);
  if (mark == marks.end()) throw ScriptFailure("no memory mark " + name);
  const double growth = 100.0 * static_cast<double>(now - mark->second) / static_cast<double>(mark->second);
  fmt::print("memory: {:.1f} MB, {:+.1f} % since {}\n", static_cast<double>(now) / kMegabyte, growth, name);
  if (kCountsSayNothing) return;
  if (growth > percent) throw ScriptFailure(fmt::format("memory has grown by {:.1f} % since {}", growth, name));
}

std::string InMegabytes(std::int64_t bytes) { return std::to_string(bytes / (1024 * 1024)); }

}  // namespace

void AddMemoryWords(Vocabulary& vocabulary) {
  auto marks = std::make_shared<std::map<std::string, std::int64_t>>();
  vocabulary.commands["memory"] = [marks](Playthrough& play, Words& words) { Memory(*marks, play, words); };
  vocabulary.values["memory"] = [](Words&) { return [] { return InMegabytes(ResidentMemory()); }; };
  vocabulary.values["peak"] = [](Words& words) {
    if (!words.TakeIf("memory")) throw ScriptFailure("peak memory");
    return [] { return InMegabytes(PeakResidentMemory()); };
  };
}

}  // namespace hexwatch::play
