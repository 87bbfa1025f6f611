// SPDX-License-Identifier: MIT
// The cost of a call against its floor: the same identity queries made
// inline in this program.  Call and floor are timed in alternating batches
// within one benchmark, so that both see the same machine at the same time;
// each benchmark reports the call's time per call as its Time, the
// floor's, and their ratio.
//
//   tarnvel_bench [benchmark options]
//
// The two-query case (user IDs differ) needs root, which lets the benchmark
// change its effective user ID for the length of that case.

#include <tarnvel/uid.h>

#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{

// What a call must ask at the least: the same queries, with no call into
// the library around them.
inline int floor_four_queries()
{
    const uid_t real_uid = getuid();
    const uid_t effective_uid = geteuid();
    if (real_uid != effective_uid) return 1;
    const gid_t real_gid = getgid();
    const gid_t effective_gid = getegid();
    return real_gid != effective_gid ? 1 : 0;
}

inline int floor_two_queries()
{
    const uid_t real_uid = getuid();
    const uid_t effective_uid = geteuid();
    return real_uid != effective_uid ? 1 : 0;
}

using Clock = std::chrono::steady_clock;
constexpr int batch = 64;

template <typename Calls> double time_batch(Calls calls)
{
    const auto start = Clock::now();
    for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(calls());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Alternates a batch of calls with a batch of the floor.  The benchmark's
// time, and the counters, are per call.
template <typename Floor>
void call_against_floor(benchmark::State& state, Floor floor, int expected)
{
    if (TARNVEL_issetugid() != expected) {
        state.SkipWithError("the process does not have the identities this case needs");
        return;
    }
    double call_seconds = 0;
    double floor_seconds = 0;
    bool call_first = true; // alternated, so that neither batch always runs warm
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        double call = 0;
        if (call_first) call = time_batch(TARNVEL_issetugid);
        floor_seconds += time_batch(floor);
        if (!call_first) call = time_batch(TARNVEL_issetugid);
        call_first = !call_first;
        call_seconds += call;
        state.SetIterationTime(call / batch);
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    state.counters["call_ns"] = call_seconds / calls * 1e9;
    state.counters["floor_ns"] = floor_seconds / calls * 1e9;
    state.counters["call_to_floor"] = call_seconds / floor_seconds;
}

void BM_user_ids_equal_four_queries(benchmark::State& state)
{
    call_against_floor(state, floor_four_queries, 0);
}

void BM_user_ids_differ_two_queries(benchmark::State& state)
{
    const uid_t real_uid = getuid();
    const uid_t saved_uid = geteuid();
    if (saved_uid != 0) {
        state.SkipWithError("needs root, to run with an effective user ID that differs");
        return;
    }
    // Saved ID 0 keeps the way back to root open.
    const uid_t other_uid = real_uid == 65534 ? 65533 : 65534;
    if (setresuid(static_cast<uid_t>(-1), other_uid, 0) != 0) {
        state.SkipWithError("setresuid failed");
        return;
    }
    call_against_floor(state, floor_two_queries, 1);
    if (setresuid(static_cast<uid_t>(-1), saved_uid, static_cast<uid_t>(-1)) != 0) std::abort();
}

// Every thread calls; the CPU time per iteration is the cost of one call.
// The floor runs the same way, so that what the machine itself loses with
// more threads shows apart from anything the call adds.  One thread is the
// case above.
template <int (*Calls)()>
// cppcheck-suppress constParameterCallback ; the signature is the library's
void BM_threads(benchmark::State& state)
{
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's idiom
        benchmark::DoNotOptimize(Calls());
    }
}

// One thread per CPU that this process may run on (taskset, cgroups), not
// per CPU of the machine: more threads would only wait for one another.
int cpus_to_run_on()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return CPU_COUNT(&cpus);
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}
const int most_threads = cpus_to_run_on();
const int fewest_threads = std::min(2, most_threads);

// The manual time counts one call per iteration's batch, so the time
// wanted is cut to match: a run still lasts about the library's default.
constexpr double min_manual_seconds = 0.5 / batch;

} // namespace

BENCHMARK(BM_user_ids_equal_four_queries)->UseManualTime()->MinTime(min_manual_seconds);
BENCHMARK(BM_user_ids_differ_two_queries)->UseManualTime()->MinTime(min_manual_seconds);
BENCHMARK_TEMPLATE(BM_threads, TARNVEL_issetugid)->ThreadRange(fewest_threads, most_threads);
BENCHMARK_TEMPLATE(BM_threads, floor_four_queries)->ThreadRange(fewest_threads, most_threads);

BENCHMARK_MAIN();
