#ifndef LEAFFACING_H
#define LEAFFACING_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Vector3D/Vector3D.h"

// Which sheet of each flat two-sided leaf can show. Back-face culling drops
// the sheet turned away from the eye only after the renderer has lit its
// corners; naming the sheets that face the eye first saves that work, and
// the picture is the same. A leaf seen nearly edge-on sends both sheets.
class LeafFacing {
public:
    // From a baked leaf buffer: its corners' positions and its indexCount
    // triangle corner numbers, leaf after leaf, each leaf's the pattern's
    // (numbers into one leaf's corners) moved to where its corners start.
    // A buffer of other shapes, or of leaves that are not flat, leaves the
    // facing empty.
    void measure(const float* positions, const unsigned int* indices, size_t indexCount,
                 const std::vector<unsigned int>& pattern);
    bool isEmpty() const;
    size_t indicesEach() const;
    // Appends the corner numbers of the leaves first to end (in the order
    // of the buffer's numbers) that may face eye, in the buffer's
    // coordinates.
    void appendFacing(const Vector3D& eye, size_t first, size_t end, std::vector<unsigned int>& indices) const;

private:
    std::vector<unsigned int> pattern;
    // Per pattern triangle: 1 on the sheet facing the leaf's normal, -1 on
    // the other.
    std::vector<signed char> sides;
    // Per leaf: the unit normal of its plane in 16-bit fractions (three a
    // leaf), and a corner (three floats a leaf). A few hundred thousand
    // leaves are kept for the whole game: the choice needs no more.
    std::vector<std::int16_t> normals;
    std::vector<float> corners;
    // Where each leaf's corners start: firstBase + leaf * baseStep, as a
    // baked tree lays them out, or else listed.
    std::vector<unsigned int> bases;
    unsigned int firstBase = 0, baseStep = 0;

    size_t leafCount() const;
    unsigned int baseOf(size_t leaf) const;
};

#endif
