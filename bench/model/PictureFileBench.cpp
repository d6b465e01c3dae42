// Load and save of a child's full board and of large generated pictures against a floor that only walks
// the file's bytes, with the peak heap per loaded peg counted by a replaced global allocator. Each load and
// save is timed beside a walk of the same bytes in the same iteration, in the thread's processor time, so
// the ratio to the floor ("xFloor") holds on any machine and on a busy one; each goal is printed beside
// its figure.
#include "ChildPicture.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <istream>
#include <limits>
#include <malloc.h>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::size_t g_nLiveBytes = 0;
std::size_t g_nPeakBytes = 0;

// Reads memory in place, seekable so the archive learns the size without copying the file.
class CMemoryInBuf : public std::streambuf {
public:
    explicit CMemoryInBuf(const std::string& bytes)
    {
        char* p = const_cast<char*>(bytes.data());
        setg(p, p, p + bytes.size());
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override
    {
        char* target = (dir == std::ios_base::beg          ? eback()
                               : dir == std::ios_base::cur ? gptr()
                                                           : egptr())
            + off;
        if (target < eback() || target > egptr())
            return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode mode) override
    {
        return seekoff(off_type(pos), std::ios_base::beg, mode);
    }
};

// Appends into storage reserved once, so saving is timed without the stream's own growth.
class CMemoryOutBuf : public std::streambuf {
public:
    explicit CMemoryOutBuf(std::vector<char>& storage)
    {
        setp(storage.data(), storage.data() + storage.size());
    }
    std::size_t Size() const { return static_cast<std::size_t>(pptr() - pbase()); }
};

std::string KeyOf(int i)
{
    return std::to_string(i / 1000) + "," + std::to_string(i % 1000);
}

CMapStringToOb MakePicture(int n)
{
    CMapStringToOb map;
    for (int i = 0; i < n; ++i)
        map.SetAt(KeyOf(i), std::make_unique<CPeg>(i % 8, i % 40 * 16, i / 40 % 30 * 16));
    return map;
}

const std::string& FileOf(int n)
{
    static std::vector<std::pair<int, std::string>> files;
    for (const auto& [count, bytes] : files) {
        if (count == n)
            return bytes;
    }
    std::vector<char> storage(static_cast<std::size_t>(n) * 32 + 64);
    CMemoryOutBuf buf(storage);
    std::ostream out(&buf);
    WritePicture(out, MakePicture(n));
    files.emplace_back(n, std::string(storage.data(), buf.Size()));
    return files.back().second;
}

constexpr int kChildPegs = 1200;

// The goals, as ratios to the floor over the same bytes, and the peak heap of a million-peg load.
constexpr double kLoadGoal = 8;
constexpr double kSaveGoal = 5;
constexpr double kScalingGoal = 1.25;
constexpr double kPeakBytesGoal = 64;
constexpr int kPeakGoalPegs = 1000000;

// The floor: the least a reader must do, stepping over every entry and touching its fields.
std::uint64_t WalkEntries(const std::string& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint32_t count = p[0] | (p[1] << 8);
    p += 2;
    if (count == 0xFFFF) {
        std::memcpy(&count, p, 4);
        p += 4;
    }
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned len = *p++;
        sum += p[0] + p[len - 1];
        p += len;
        p += (p[0] == 0xFF && p[1] == 0xFF) ? 10 : 2;
        std::int32_t f[3];
        std::memcpy(f, p, 12);
        sum += static_cast<std::uint32_t>(f[0] + f[1] + f[2]);
        p += 12;
    }
    return sum;
}

// The thread's processor time: time spent waiting for a processor, as on a shared machine, does not count.
double CpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The clock is a system call that costs about a microsecond, as much as a small walk: its own share of a
// reading is taken off.
double ClockSeconds()
{
    static const double cost = [] {
        double least = 1;
        for (int i = 0; i < 100; ++i) {
            const double start = CpuSeconds();
            least = std::min(least, CpuSeconds() - start);
        }
        return least;
    }();
    return cost;
}

template <class F> double SecondsOf(F&& work)
{
    const double start = CpuSeconds();
    work();
    return std::max(0.0, CpuSeconds() - start - ClockSeconds());
}

// One walk over bytes, as BM_Floor times it: over enough walks to stand well above the clock, after a few
// that bring the bytes back into the caches and train the branch predictor, which a load or save just
// before has taken over.
double FloorSeconds(const std::string& bytes)
{
    constexpr std::size_t kTimedBytes = 1024 * 1024;
    const std::size_t walks = std::max<std::size_t>(1, kTimedBytes / bytes.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(walks, 4); ++i)
        benchmark::DoNotOptimize(WalkEntries(bytes));
    const double seconds = SecondsOf([&] {
        for (std::size_t i = 0; i < walks; ++i)
            benchmark::DoNotOptimize(WalkEntries(bytes));
    });
    return seconds / static_cast<double>(walks);
}

// Reads bytes into map and checks that every peg arrived.
bool ReadInto(const std::string& bytes, CMapStringToOb& map, std::size_t pegs)
{
    CMemoryInBuf buf(bytes);
    std::istream in(&buf);
    ReadPicture(in, map);
    return map.GetCount() == pegs;
}

// Argument 0 stands for the child's picture, any other for a generated picture of that many pegs.
const std::string& Bytes(const benchmark::State& state)
{
    static const std::string child = ChildPictureBytes();
    return state.range(0) == 0 ? child : FileOf(static_cast<int>(state.range(0)));
}

int Pegs(const benchmark::State& state)
{
    return state.range(0) == 0 ? kChildPegs : static_cast<int>(state.range(0));
}

void SetPerPeg(benchmark::State& state)
{
    state.counters["per_peg"] = benchmark::Counter(static_cast<double>(Pegs(state)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Bytes(state).size()));
}

// Warm: the heap keeps the memory of the previous iteration, as it does for a second picture opened in
// the same run. Cold: everything is handed back to the system first, so each page is faulted in again.
void Load(benchmark::State& state, bool cold)
{
    const int n = Pegs(state);
    const std::string& bytes = Bytes(state);
    double peakPerPeg = 0;
    double floorSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floorSeconds += FloorSeconds(bytes);
        if (cold)
            malloc_trim(0);
        state.ResumeTiming();
        CMapStringToOb map;
        const std::size_t base = g_nLiveBytes;
        g_nPeakBytes = base;
        bool whole = false;
        loadSeconds += SecondsOf([&] { whole = ReadInto(bytes, map, static_cast<std::size_t>(n)); });
        peakPerPeg = static_cast<double>(g_nPeakBytes - base) / n;
        if (!whole) {
            state.SkipWithError("the picture lost pegs");
            return;
        }
        state.PauseTiming(); // freeing the picture is not loading it
        map.RemoveAll();
        state.ResumeTiming();
    }
    SetPerPeg(state);
    state.counters["xFloor"] = loadSeconds / floorSeconds;
    state.counters["peak_bytes_per_peg"] = peakPerPeg;
    // The goals are for the warm load; the peak's for a million pegs, where the archive's buffer and the
    // least index no longer count.
    if (!cold)
        state.counters["xFloor_goal"] = kLoadGoal;
    if (!cold && n == kPeakGoalPegs)
        state.counters["peak_goal"] = kPeakBytesGoal;
}

void BM_Load(benchmark::State& state)
{
    Load(state, false);
}
void BM_LoadCold(benchmark::State& state)
{
    Load(state, true);
}

void BM_Save(benchmark::State& state)
{
    // The child's picture as the program saves it after opening it; a generated one as it was made.
    CMapStringToOb map;
    if (state.range(0) == 0) {
        CMemoryInBuf buf(Bytes(state));
        std::istream in(&buf);
        ReadPicture(in, map);
    } else {
        map = MakePicture(static_cast<int>(state.range(0)));
    }
    const std::string& bytes = Bytes(state);
    std::vector<char> storage(bytes.size());
    double floorSeconds = 0;
    double saveSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floorSeconds += FloorSeconds(bytes);
        state.ResumeTiming();
        saveSeconds += SecondsOf([&] {
            CMemoryOutBuf buf(storage);
            std::ostream out(&buf);
            WritePicture(out, map);
            benchmark::DoNotOptimize(buf.Size());
        });
    }
    SetPerPeg(state);
    state.counters["xFloor"] = saveSeconds / floorSeconds;
    state.counters["xFloor_goal"] = kSaveGoal;
}

void BM_Floor(benchmark::State& state)
{
    const std::string& bytes = Bytes(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkEntries(bytes));
    SetPerPeg(state);
}

// How a load grows from 100,000 to 1,000,000 pegs beside how the floor grows: a file that no longer fits
// the caches slows the floor too, and the reader may slow down little more than it.
void BM_LoadScaling(benchmark::State& state)
{
    constexpr int kSizes[2] = { 100000, 1000000 };
    double floorSeconds[2] = {};
    double loadSeconds[2] = {};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            const std::string& bytes = FileOf(kSizes[i]);
            floorSeconds[i] += FloorSeconds(bytes);
            CMapStringToOb map;
            bool whole = false;
            loadSeconds[i]
                += SecondsOf([&] { whole = ReadInto(bytes, map, static_cast<std::size_t>(kSizes[i])); });
            if (!whole) {
                state.SkipWithError("the picture lost pegs");
                return;
            }
            state.PauseTiming();
            map.RemoveAll();
            state.ResumeTiming();
        }
    }
    state.counters["scaling"] = (loadSeconds[1] / loadSeconds[0]) / (floorSeconds[1] / floorSeconds[0]);
    state.counters["scaling_goal"] = kScalingGoal;
}

} // namespace

// Argument 0: the child's picture of 1,200 pegs.
BENCHMARK(BM_Floor)->Arg(0)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(0)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCold)->Arg(0)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(0)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadScaling)->Unit(benchmark::kMillisecond);

// Counting allocator: a size header in front of each block keeps live and peak byte counts exact.
namespace {
constexpr std::size_t kHeader = alignof(std::max_align_t);
void* CountedAlloc(std::size_t size)
{
    auto* raw = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!raw)
        throw std::bad_alloc();
    std::memcpy(raw, &size, sizeof size);
    g_nLiveBytes += size;
    if (g_nLiveBytes > g_nPeakBytes)
        g_nPeakBytes = g_nLiveBytes;
    return raw + kHeader;
}
void CountedFree(void* p) noexcept
{
    if (!p)
        return;
    auto* raw = static_cast<unsigned char*>(p) - kHeader;
    std::size_t size;
    std::memcpy(&size, raw, sizeof size);
    g_nLiveBytes -= size;
    std::free(raw);
}
} // namespace

void* operator new(std::size_t size)
{
    return CountedAlloc(size);
}
void* operator new[](std::size_t size)
{
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept
{
    CountedFree(p);
}
void operator delete[](void* p) noexcept
{
    CountedFree(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    CountedFree(p);
}

int main(int argc, char** argv)
{
    // Keep freed memory in the heap (the largest index is 13 MB): the warm runs then measure the
    // loader, not the system's first touch of each page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
