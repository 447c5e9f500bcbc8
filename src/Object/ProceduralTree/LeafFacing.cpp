/*
 * Checks a baked buffer of identical flat two-sided leaves, then per draw keeps only the triangles
 * on the sheet turned to the eye. measure records which sheet each pattern triangle lies on, and
 * per leaf a packed unit normal, one corner and where its corners start. Any buffer it rejects
 * leaves every list empty, which isEmpty reports. appendFacing takes leaf numbers, an index
 * position divided by the pattern's length, so callers' ranges must start and end on whole leaves
 * of the array that was measured.
 */
#include "Object/ProceduralTree/LeafFacing.h"

#include <algorithm>
#include <cmath>

#include "VertexBuffer/VertexFormat.h"

namespace {

// Nearer edge-on than this (the sine of the angle between the line of sight
// and the sheet) both sheets go: the renderer rounds its corners to a grid
// of sub-pixels and might find a tiny leaf turned either way.
const double EDGE_ON = 0.05;

// Doubles, so the plane and flatness sums are done in double precision from the float corners.
struct Point {
    double x, y, z;
};

Point at(const float* positions, size_t corner) {
    const float* p = positions + 3 * corner;
    return {p[0], p[1], p[2]};
}

// Cross product (b - a) x (c - a): its direction follows the triangle's winding, its length is
// twice the triangle's area, and it is zero for a degenerate triangle.
Point normalOf(const Point& a, const Point& b, const Point& c) {
    double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void LeafFacing::measure(const float* positions, const unsigned int* indices, size_t indexCount,
                         const std::vector<unsigned int>& pattern) {
    // Cleared before any test, so every early return below leaves the facing empty.
    this->pattern.clear();
    sides.clear();
    normals.clear();
    corners.clear();
    bases.clear();
    const size_t each = pattern.size();
    // The pattern must be whole triangles and the buffer whole leaves: with each = 6 and
    // indexCount = 60 there are 10 leaves, while 61 numbers are rejected.
    if (indexCount == 0 || each == 0 || each % 3 != 0 || indexCount % each != 0) {
        return;
    }
    const size_t leafCount = indexCount / each;
    // lowest and highest bound the corner numbers one leaf spans, so the flatness test covers
    // every corner in that span, not only those the pattern names.
    unsigned int lowest = *std::min_element(pattern.begin(), pattern.end());
    unsigned int highest = *std::max_element(pattern.begin(), pattern.end());
    std::vector<signed char> leafSides(each / 3);
    std::vector<float> leafPlanes;
    std::vector<unsigned int> leafBases;
    leafPlanes.reserve(6 * leafCount);
    leafBases.reserve(leafCount);
    for (size_t leaf = 0; leaf < leafCount; ++leaf) {
        const unsigned int* own = indices + leaf * each;
        // A base below zero would wrap as unsigned. With a pattern starting at 0 and own[0] = 40,
        // base is 40 and each own[k] must equal 40 + pattern[k].
        if (own[0] < pattern[0]) {
            return;
        }
        unsigned int base = own[0] - pattern[0];
        for (size_t k = 0; k < each; ++k) {
            if (own[k] != base + pattern[k]) {
                return;
            }
        }
        auto corner = [&](size_t k) { return at(positions, base + pattern[k]); };
        Point a = corner(0);
        Point n = normalOf(a, corner(1), corner(2));
        double length = std::sqrt(dot(n, n));
        // Written as !(length > 0) so a NaN length is rejected too.
        if (!(length > 0)) {
            return;
        }
        n = {n.x / length, n.y / length, n.z / length};
        // Flat: every corner on the plane, every triangle on one side of it.
        double size = 0, off = 0;
        for (unsigned int c = base + lowest; c <= base + highest; ++c) {
            Point p = at(positions, c);
            Point d{p.x - a.x, p.y - a.y, p.z - a.z};
            size = std::max(size, std::sqrt(dot(d, d)));
            off = std::max(off, std::fabs(dot(n, d)));
        }
        // The tolerance grows with the leaf: a leaf reaching 2 from its first corner may have
        // corners up to 3e-4 off its plane.
        if (off > 1e-4 * (size + 1)) {
            return;
        }
        for (size_t t = 0; t < leafSides.size(); ++t) {
            Point g = normalOf(corner(3 * t), corner(3 * t + 1), corner(3 * t + 2));
            double along = dot(g, n), gLength = std::sqrt(dot(g, g));
            // Each triangle must lie within about 2.6 degrees of the plane (|cos| >= 0.999); the
            // sign of along says which sheet it is on.
            if (!(gLength > 0) || std::fabs(along) < 0.999 * gLength) {
                return;
            }
            signed char side = along > 0 ? 1 : -1;
            // One sides list serves all leaves, so each pattern triangle must be on the same sheet
            // in every leaf as in the first.
            if (leaf > 0 && side != leafSides[t]) {
                return;
            }
            leafSides[t] = side;
        }
        leafPlanes.insert(leafPlanes.end(), {(float)n.x, (float)n.y, (float)n.z, (float)a.x, (float)a.y, (float)a.z});
        leafBases.push_back(base);
    }
    // Reached only when every leaf passed.
    this->pattern = pattern;
    sides.swap(leafSides);
    normals.reserve(3 * leafCount);
    corners.reserve(3 * leafCount);
    for (size_t leaf = 0; leaf < leafCount; ++leaf) {
        for (int k = 0; k < 3; ++k) {
            normals.push_back(VertexFormat::packNormal(leafPlanes[6 * leaf + k]));
            corners.push_back(leafPlanes[6 * leaf + 3 + k]);
        }
    }
    firstBase = leafBases[0];
    // Evenly spaced bases are kept as a rule: 0, 8, 16 gives firstBase 0 and baseStep 8. Any break
    // keeps the full list, and one leaf gives step 0.
    baseStep = leafCount > 1 ? leafBases[1] - leafBases[0] : 0;
    for (size_t leaf = 0; leaf < leafCount; ++leaf) {
        if (leafBases[leaf] != firstBase + leaf * baseStep) {
            bases.swap(leafBases);
            break;
        }
    }
}

bool LeafFacing::isEmpty() const { return corners.empty(); }

size_t LeafFacing::leafCount() const { return corners.size() / 3; }

unsigned int LeafFacing::baseOf(size_t leaf) const {
    return bases.empty() ? firstBase + (unsigned int)leaf * baseStep : bases[leaf];
}

size_t LeafFacing::indicesEach() const { return pattern.size(); }

void LeafFacing::appendFacing(const Vector3D& eye, size_t first, size_t end, std::vector<unsigned int>& indices) const {
    // along is the eye's signed distance from the leaf's plane. The test compares its sine against
    // EDGE_ON without a square root: an eye 10 away counts as facing only when more than 0.5 from
    // the plane. Otherwise facing stays 0 and every triangle of the leaf is sent.
    end = std::min(end, leafCount());
    for (size_t leaf = first; leaf < end; ++leaf) {
        const std::int16_t* n = &normals[3 * leaf];
        const float* c = &corners[3 * leaf];
        double dx = eye.x - c[0], dy = eye.y - c[1], dz = eye.z - c[2];
        double along = (n[0] * dx + n[1] * dy + n[2] * dz) / VertexFormat::NORMAL_ONE;
        int facing = 0;
        if (along * along > EDGE_ON * EDGE_ON * (dx * dx + dy * dy + dz * dz)) {
            facing = along > 0 ? 1 : -1;
        }
        unsigned int base = baseOf(leaf);
        for (size_t t = 0; t < sides.size(); ++t) {
            // Triangles marked 1 go when the eye is on the normal's side, those marked -1 when it
            // is behind.
            if (facing != 0 && sides[t] != facing) {
                continue;
            }
            indices.push_back(base + pattern[3 * t]);
            indices.push_back(base + pattern[3 * t + 1]);
            indices.push_back(base + pattern[3 * t + 2]);
        }
    }
}
