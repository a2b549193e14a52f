// Starts the benchmarks. The software renderer spreads a frame over as many threads as the machine has cores and waits
// for the slowest, so on a shared machine its figures drift with the load; fixing its threads at four keeps the drawing
// benchmarks and their yardstick comparable. A caller who sets LP_NUM_THREADS keeps their own value.
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
  constexpr int kOverwrite = 0;
  setenv("LP_NUM_THREADS", "4", kOverwrite);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
