// Texture2D's resizes: both sample at pixel centres, so a picture scaled up and back keeps its
// place instead of drifting half a pixel towards a corner.
#include "engine/device/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

#include "engine/compat/Threads.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr size_t kPixelsPerWorker = 64 * 1024;   // below this a thread costs more than it saves
constexpr int kMaxWorkers = 8;

// One source coordinate's two neighbours and the weight of the second, for each target index.
struct Taps {
    std::vector<int> low, high;
    std::vector<float> weight;
};

// Maps each target pixel's centre back into source coordinates, clamped so that targets at the
// border repeat the edge pixel. From 4 to 2 the ratio is 2, so index 0 lands at 0.5: low 0, high
// 1, weight 0.5. From 2 to 4 index 0 lands at -0.25 and is clamped to 0.
Taps BilinearTaps(int source, int target) {
    Taps t;
    t.low.resize(static_cast<size_t>(target));
    t.high.resize(static_cast<size_t>(target));
    t.weight.resize(static_cast<size_t>(target));
    const double ratio = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        const double at = std::clamp((i + 0.5) * ratio - 0.5, 0.0, static_cast<double>(source - 1));
        const int low = static_cast<int>(std::floor(at));
        const auto k = static_cast<size_t>(i);
        t.low[k] = low;
        // The last source pixel has no next one, so both taps name it; the weight there is 0.
        t.high[k] = std::min(low + 1, source - 1);
        t.weight[k] = static_cast<float>(at - low);
    }
    return t;
}

// Works on (i + 0.5) * source / target with both sides doubled to stay whole: from 5 to 2, index 0
// gives 5 / 4 = 1 and index 1 gives 15 / 4 = 3. The 2LL widens the product before it could
// overflow an int.
std::vector<int> PointTaps(int source, int target) {
    std::vector<int> taps(static_cast<size_t>(target));
    // The source pixel whose span holds the target pixel's centre, in integers so it is exact.
    for (int i = 0; i < target; ++i)
        taps[static_cast<size_t>(i)] = std::min(static_cast<int>((2LL * i + 1) * source / (2LL * target)), source - 1);
    return taps;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color32 Mix(Color32 p00, Color32 p10, Color32 p01, Color32 p11, float fx, float fy) {
    Color32 out;
    for (int c = 0; c < 4; ++c) {
        const float bottom = Lerp(p00[c], p10[c], fx);
        const float top = Lerp(p01[c], p11[c], fx);
        // Rounds to nearest, since a bare cast would turn 127.6 into 127; the clamp keeps a float
        // overshoot from wrapping in the byte.
        out[c] = static_cast<uint8_t>(std::lround(std::clamp(Lerp(bottom, top, fy), 0.f, 255.f)));
    }
    return out;
}

// A positive request may exceed kMaxWorkers and is bounded only by the row count. Zero or less
// derives the number from the size: 262144 target pixels / 65536 give 4 workers, if the machine
// reports at least 4 cores.
int WorkerCount(int requested, int rows, size_t pixelCount) {
    if (!kThreadsAvailable) return 1;
    if (requested <= 0) {
        if (pixelCount < kPixelsPerWorker) return 1;
        // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
        const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        requested = std::min({cores, kMaxWorkers, static_cast<int>(pixelCount / kPixelsPerWorker)});
    }
    return std::clamp(requested, 1, rows);
}

// Runs rowsOf(first, last) over bands of rows; the caller's thread takes the last band.
void ForRowBands(int rows, int workers, const std::function<void(int, int)>& rowsOf) {
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers - 1));
    int begin = 0;
    for (int w = 0; w < workers; ++w) {
        // Each end is computed from the total, so bands meet without gaps and the last one ends
        // exactly at rows: 10 rows over 3 workers give 0-3, 3-6 and 6-10.
        const int end = static_cast<int>(static_cast<long long>(rows) * (w + 1) / workers);
        if (w + 1 < workers) {
            try {
                threads.emplace_back(rowsOf, begin, end);
            } catch (const std::system_error&) {
                rowsOf(begin, end);   // no thread to be had: do the band here
            }
        } else {
            rowsOf(begin, end);
        }
        begin = end;
    }
    // The bands use the caller's locals by reference, so this must not return while a thread still
    // runs.
    for (std::thread& t : threads) t.join();
}

} // namespace

void Texture2D::ResizeBilinear(int newWidth, int newHeight, int workers) { Resize(newWidth, newHeight, workers, true); }
void Texture2D::ResizePoint(int newWidth, int newHeight, int workers) { Resize(newWidth, newHeight, workers, false); }

void Texture2D::Resize(int newWidth, int newHeight, int workers, bool bilinear) {
    if (newWidth < 1 || newHeight < 1 || pixels.empty()) {
        Log::Error("Texture2D resize from " + std::to_string(width) + "x" + std::to_string(height) + " to " +
                   std::to_string(newWidth) + "x" + std::to_string(newHeight) + " refused");
        return;
    }
    std::vector<Color32> out(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    const std::vector<Color32>& in = pixels;
    const int sw = width;
    const auto rowStart = [](int row, int rowWidth) { return static_cast<size_t>(row) * static_cast<size_t>(rowWidth); };

    std::function<void(int, int)> rowsOf;
    // Declared outside the branches because the lambdas capture them by reference and run after
    // the branch has ended.
    Taps columns, rowTaps;
    std::vector<int> pointColumns, pointRows;
    if (bilinear) {
        columns = BilinearTaps(width, newWidth);
        rowTaps = BilinearTaps(height, newHeight);
        rowsOf = [&](int first, int last) {
            for (int y = first; y < last; ++y) {
                const auto ky = static_cast<size_t>(y);
                const size_t low = rowStart(rowTaps.low[ky], sw), high = rowStart(rowTaps.high[ky], sw);
                Color32* dst = &out[rowStart(y, newWidth)];
                for (size_t x = 0; x < static_cast<size_t>(newWidth); ++x) {
                    const auto x0 = static_cast<size_t>(columns.low[x]), x1 = static_cast<size_t>(columns.high[x]);
                    dst[x] = Mix(in[low + x0], in[low + x1], in[high + x0], in[high + x1], columns.weight[x],
                                 rowTaps.weight[ky]);
                }
            }
        };
    } else {
        pointColumns = PointTaps(width, newWidth);
        pointRows = PointTaps(height, newHeight);
        rowsOf = [&](int first, int last) {
            for (int y = first; y < last; ++y) {
                const size_t src = rowStart(pointRows[static_cast<size_t>(y)], sw);
                Color32* dst = &out[rowStart(y, newWidth)];
                for (size_t x = 0; x < static_cast<size_t>(newWidth); ++x)
                    dst[x] = in[src + static_cast<size_t>(pointColumns[x])];
            }
        };
    }
    // Each target row belongs to one band and the source and taps are only read, so the workers
    // need no lock.
    ForRowBands(newHeight, WorkerCount(workers, newHeight, out.size()), rowsOf);

    // Size and pixels change only after the bands are done, because in is a reference to pixels
    // itself.
    width = newWidth;
    height = newHeight;
    pixels = std::move(out);
    changed = true;
}

} // namespace engine
