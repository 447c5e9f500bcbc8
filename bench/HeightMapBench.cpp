// Measures how long start-up spends building terrain: the largest island's
// height map alone, then all thirteen held at once as the game holds them;
// and what the largest island's first draw adds (its vertex arrays). Then
// the largest island's cell triangles, made by the queries and given back
// as when the hero leaves: every cell asked for, and a long random walk's
// share of them. Prints milliseconds, triangle counts, the heap the cell
// triangles hold and the peak resident memory.
//
// The allocator's lines are the game's: its defaults while the terrains
// are built, as the game builds them before it holds its lines, and
// HeapTop's lines for the cell triangles, which are made and given back in
// play.
//
//     bench_HeightMapBench [DATA_DIR]
//
// DATA_DIR is the asset pack (default: $TAVIR_DATA_DIR, else build/data or
// data), which the build generates.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Controller/HeapTop.h"
#include "Object/HeightMap/HeightMap.h"
#include "support/HeapInUse.h"
#include "ResidentMemory.h"

namespace {

struct Island {
    const char* path;
    int side;
};

const Island islands[13] = {
    {"HeightMap/islandHomeHeightMap.bmp", 200}, {"HeightMap/island1HeightMap.bmp", 300},
    {"HeightMap/island2HeightMap.bmp", 200},    {"HeightMap/island3HeightMap.bmp", 300},
    {"HeightMap/island4HeightMap.bmp", 250},    {"HeightMap/island5HeightMap.bmp", 317},
    {"HeightMap/island6HeightMap.bmp", 252},    {"HeightMap/island7HeightMap.bmp", 200},
    {"HeightMap/island8HeightMap.bmp", 281},    {"HeightMap/island9HeightMap.bmp", 381},
    {"HeightMap/island10HeightMap.bmp", 212},   {"HeightMap/island11HeightMap.bmp", 234},
    {"HeightMap/island12HeightMap.bmp", 277},
};

// Never drawn here, so the registry and mini map are only placeholders.
TexturesMeshes* placeholderRegistry() {
    static char storage[16];
    return reinterpret_cast<TexturesMeshes*>(storage);
}
Texture* placeholderMiniMap() {
    static char storage[16];
    return reinterpret_cast<Texture*>(storage);
}

bool exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

std::string dataDir(int argc, char** argv) {
    if (argc > 1) return argv[1];
    if (const char* env = std::getenv("TAVIR_DATA_DIR")) return env;
    return exists("build/data/HeightMap") ? "build/data" : "data";
}

class Counted : public HeightMap {
public:
    using HeightMap::HeightMap;
    using HeightMap::buildBuffers;
    // Cell triangles and skirts alike, as drawn; builds the arrays.
    size_t triangles() {
        buildBuffers();
        return (size_t)(gentleBuffer.numberOfVertices + steepBuffer.numberOfVertices) / 3;
    }
    size_t skirts() {
        buildBuffers();
        return (size_t)(HeightMap::skirts.starts.back() - HeightMap::skirts.starts.front());
    }
};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Asks for every cell, or for the cells under a walk of random half-unit
// steps that turns back at the edges, as the hero's and the camera's
// queries do; then gives the triangles back. Medians of five rounds.
void timeCellTriangles(HeightMap& map, const char* what, bool everyCell) {
    const int cells = (int)map.getSize() - 1;
    const float half = (float)((cells + 1) / 2);
    const int rounds = 5;
    const long steps = 2000000;
    std::vector<double> make, release;
    size_t made = 0;
    double heldMiB = 0;
    for (int round = 0; round < rounds; ++round) {
        size_t before = heapInUse();
        auto start = std::chrono::steady_clock::now();
        if (everyCell) {
            for (int i = 0; i < cells; ++i) {
                for (int j = 0; j < cells; ++j) {
                    map.getPolygonFromIndex(i, j, true);
                }
            }
        } else {
            unsigned seed = 12345;
            float x = 0, z = 0;
            for (long step = 0; step < steps; ++step) {
                seed = seed * 1664525u + 1013904223u;
                float angle = (float)(seed >> 8) * (6.2831853f / 16777216.0f);
                x = std::min(std::max(x + 0.5f * std::cos(angle), -half), half - 1.01f);
                z = std::min(std::max(z + 0.5f * std::sin(angle), -half), half - 1.01f);
                map.getPolygon(x, z);
            }
        }
        make.push_back(msSince(start));
        heldMiB = (double)(heapInUse() - before) / (1024.0 * 1024.0);
        made = map.cellsMade();
        start = std::chrono::steady_clock::now();
        map.releaseCellTriangles();
        release.push_back(msSince(start));
    }
    std::printf("  %s: %zu of %d cells made in %.1f ms, heap %.1f MiB with the cell table;"
                " released in %.2f ms (medians of %d)\n",
                what, made, cells * cells, median(make), heldMiB, median(release), rounds);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = dataDir(argc, argv);
    std::vector<std::string> paths;
    for (const Island& island : islands) {
        paths.push_back(data + "/" + island.path);
        if (!exists(paths.back())) {
            std::fprintf(stderr, "no %s: give the asset pack's folder\n", paths.back().c_str());
            return 1;
        }
    }
    std::printf("terrain build times, asset pack %s\n", data.c_str());

    // The largest island: best of five builds.
    const int largest = 9;
    double best = 1e300, bestArrays = 1e300;
    size_t triangles = 0, skirts = 0;
    for (int round = 0; round < 5; ++round) {
        auto start = std::chrono::steady_clock::now();
        Counted map(paths[largest].c_str(), islands[largest].side, placeholderRegistry(), placeholderMiniMap());
        best = std::min(best, msSince(start));
        start = std::chrono::steady_clock::now();
        map.buildBuffers();
        bestArrays = std::min(bestArrays, msSince(start));
        triangles = map.triangles();
        skirts = map.skirts();
    }
    std::printf("  %-34s side %3d: %8.1f ms (best of 5), %zu triangles with %zu skirt triangles\n",
                islands[largest].path, islands[largest].side, best, triangles, skirts);
    std::printf("  its vertex arrays at the first draw: %.1f ms (best of 5)\n", bestArrays);

    // All thirteen, kept alive together as during start-up.
    std::vector<std::unique_ptr<Counted>> all;
    double total = 0;
    for (int i = 0; i < 13; ++i) {
        auto start = std::chrono::steady_clock::now();
        all.emplace_back(new Counted(paths[i].c_str(), islands[i].side, placeholderRegistry(), placeholderMiniMap()));
        double ms = msSince(start);
        total += ms;
        std::printf("  %-34s side %3d: %8.1f ms\n", islands[i].path, islands[i].side, ms);
    }
    std::printf("  all thirteen: %.1f ms, peak resident memory %.0f MiB\n", total, peakKilobytes() / 1024.0);

    auto start = std::chrono::steady_clock::now();
    all.clear();
    std::printf("  freeing all thirteen: %.1f ms\n", msSince(start));

    Counted map(paths[largest].c_str(), islands[largest].side, placeholderRegistry(), placeholderMiniMap());
    // Where the game's init() holds them: after its islands are built.
    bool held = HeapTop::hold();
    std::printf("cell triangles of %s, the allocator's lines %s\n", islands[largest].path,
                held ? "held as in play" : "refused, left at the defaults");
    timeCellTriangles(map, "every cell asked for", true);
    timeCellTriangles(map, "a random walk of 2,000,000 steps", false);
    return 0;
}
