#include <gtest/gtest.h>

#include <vector>

#include "Object/ProceduralTree/LeafFacing.h"

namespace {

// One leaf's pattern: a sheet of one triangle facing +z, then the same
// corners' twins wound the other way for the sheet facing -z.
const std::vector<unsigned int> PATTERN = {0, 1, 2, 3, 5, 4};

// Two leaves in the xy plane, the second moved 10 along x; the second's
// corners come first in the buffer, as after the tree sorts its parts.
struct Buffer {
    std::vector<float> positions;
    std::vector<unsigned int> indices;
};

Buffer twoLeaves() {
    Buffer b;
    for (float x : {10.0f, 0.0f}) {
        for (int twin = 0; twin < 2; ++twin) {
            b.positions.insert(b.positions.end(), {x, 0, 0, x + 1, 0, 0, x, 1, 0});
        }
    }
    for (unsigned int base : {6u, 0u}) {
        for (unsigned int k : PATTERN) b.indices.push_back(base + k);
    }
    return b;
}

TEST(LeafFacing, SendsTheSheetFacingTheEyeAndBothWhenSeenEdgeOn) {
    Buffer b = twoLeaves();
    LeafFacing facing;
    facing.measure(b.positions.data(), b.indices.data(), b.indices.size(), PATTERN);
    ASSERT_FALSE(facing.isEmpty());
    ASSERT_EQ(facing.indicesEach(), PATTERN.size());
    const struct {
        const char* name;
        Vector3D eye;
        std::vector<unsigned int> want;
    } cases[] = {
        {"in front", Vector3D(0.3f, 0.3f, 5), {6, 7, 8, 0, 1, 2}},
        {"behind", Vector3D(0.3f, 0.3f, -5), {9, 11, 10, 3, 5, 4}},
        // Within a few degrees of the plane for both leaves.
        {"edge-on", Vector3D(5, -40, 0.5f), {6, 7, 8, 9, 11, 10, 0, 1, 2, 3, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned int> got;
        facing.appendFacing(c.eye, 0, 2, got);
        EXPECT_EQ(got, c.want);
    }
    std::vector<unsigned int> second;
    facing.appendFacing(Vector3D(0.3f, 0.3f, 5), 1, 5, second);
    EXPECT_EQ(second, (std::vector<unsigned int>{0, 1, 2})) << "only the leaves asked for, up to the last";
}

TEST(LeafFacing, LeavesNoFacingForBuffersItCannotReadAsFlatLeaves) {
    Buffer folded = twoLeaves();
    folded.positions[3 * 7 + 2] = 0.3f;  // one corner of the first leaf's back sheet off the plane
    Buffer otherShapes = twoLeaves();
    otherShapes.indices[7] = 2;  // a triangle that is not the pattern's
    Buffer partLeaf = twoLeaves();
    partLeaf.indices.resize(9);
    for (Buffer* b : {&folded, &otherShapes, &partLeaf}) {
        LeafFacing facing;
        facing.measure(b->positions.data(), b->indices.data(), b->indices.size(), PATTERN);
        EXPECT_TRUE(facing.isEmpty());
    }
}

}  // namespace
