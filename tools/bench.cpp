// Frame benchmark: one headless frame of each of the twelve programs in three views, set
// against the 60 Hz frame budget and against the program's own floor, the work no frame
// can avoid: clearing and copying a 640x480 buffer plus the frame's rand() draws, which
// are part of its behaviour.
//   start  the view at start-up, no key held
//   wall   start, then four frames turning left: nearly every column one unit from a wall
//   walk   the mean over a 2,000-frame random walk from a fixed seed
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tools/catalog.h"
#include "platform/random.h"

namespace {

constexpr double budget_ms = 1000.0 / 60.0;
constexpr unsigned seed = 20261214;
constexpr int walk_frames = 2000;

const int arrows[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

void release_keys() {
  for (int k : arrows) key[k] = 0;
}

// Puts the program in the given view; returns the number of frames one iteration runs.
int enter(const catalog::program& p, const std::string& view) {
  release_keys();
  rng::seed(seed);
  p.start();
  if (view == "wall") {
    key[KEY_LEFT] = 1;
    for (int i = 0; i < 4; ++i) p.frame();
    release_keys();
  }
  return view == "walk" ? walk_frames : 1;
}

// One iteration: a frame, or the whole walk.
void run(const catalog::program& p, int frames, std::mt19937& hands) {
  for (int f = 0; f < frames; ++f) {
    if (frames > 1 && f % 20 == 0)
      for (int k : arrows) key[k] = std::bernoulli_distribution(0.35)(hands);
    if (p.over()) p.start();
    p.frame();
  }
}

// Counts the rand() draws of one iteration by replaying the generator: the position of
// the values it gives next in the sequence from a known seed.
double draws_per_frame(const catalog::program& p, const std::string& view) {
  const int frames = enter(p, view);
  const unsigned mark = 777;
  rng::seed(mark);
  std::mt19937 hands(seed);
  run(p, frames, hands);
  const int next[3] = {rng::draw(), rng::draw(), rng::draw()};
  rng::seed(mark);
  long drawn = 0;
  int a = rng::draw(), b = rng::draw(), c = rng::draw();
  while (!(a == next[0] && b == next[1] && c == next[2])) {
    a = b;
    b = c;
    c = rng::draw();
    ++drawn;
  }
  release_keys();
  return double(drawn) / frames;
}

double clear_and_copy_ms = 0, draw_ms = 0;

template <class F>
double mean_ms(int reps, F work) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
             .count() / reps;
}

// The two floors, measured once before the frames.
void measure_floors() {
  BITMAP* a = catalog::headless();
  BITMAP* b = create_bitmap(640, 480);
  mean_ms(200, [&] { clear_bitmap(a); blit(a, b, 0, 0, 0, 0, 640, 480); });
  clear_and_copy_ms = mean_ms(2000, [&] {
    clear_bitmap(a);
    blit(a, b, 0, 0, 0, 0, 640, 480);
    benchmark::ClobberMemory();
  });
  destroy_bitmap(b);
  volatile int sink = 0;
  draw_ms = mean_ms(10000000, [&] { sink = sink + rng::draw(); });
}

void BM_floor(benchmark::State& state, double ms) {
  for (auto _ : state) state.SetIterationTime(ms / 1000.0);
}

void BM_frame(benchmark::State& state, const catalog::program* p, std::string view) {
  const double draws = draws_per_frame(*p, view);
  const int frames = enter(*p, view);
  std::mt19937 hands(seed);
  double total_ms = 0;
  for (auto _ : state) {
    if (frames > 1) {
      enter(*p, view);
      hands.seed(seed);
    }
    const double ms = mean_ms(1, [&] { run(*p, frames, hands); });
    total_ms += ms;
    state.SetIterationTime(ms / 1000.0 / frames);
  }
  release_keys();
  const double frame_ms = total_ms / double(state.iterations()) / frames;
  const double floor_ms = clear_and_copy_ms + draws * draw_ms;
  state.counters["draws"] = draws;
  state.counters["of_budget"] = frame_ms / budget_ms;
  state.counters["floor_ms"] = floor_ms;
  state.counters["x_floor"] = frame_ms / floor_ms;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The table goes to standard output; the traces two programs write there are dropped.
  std::ostream table(std::cout.rdbuf());
  std::cout.rdbuf(nullptr);
  benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  reporter.SetOutputStream(&table);
  reporter.SetErrorStream(&std::cerr);
  catalog::headless();
  measure_floors();
  benchmark::RegisterBenchmark("floor/clear_and_copy", BM_floor, clear_and_copy_ms)
      ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("floor/one_draw", BM_floor, draw_ms)
      ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);
  for (const catalog::program& p : catalog::programs())
    for (const std::string view : {"start", "wall", "walk"}) {
      auto* b = benchmark::RegisterBenchmark((p.name + ("/" + view)).c_str(), BM_frame, &p, view)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
      // The walk is 2,000 frames an iteration, timed per frame.
      if (view == "walk")
        b->Iterations(2);
      else
        b->MinTime(0.2);
    }
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
