#ifndef CELLTRIANGLEBLOCKS_H
#define CELLTRIANGLEBLOCKS_H

#include <cstddef>
#include <new>
#include <vector>

#include "Geometry/Polygon3D.h"
#include "Vector3D/Vector3D.h"
#include "Vertex/Vertex.h"

class Object;

// Where a height map's cell triangles and their corners live: end to end in
// large blocks that are given back whole. The largest island holds a
// quarter of a million triangles with twice as many corners; with a heap
// allocation for each triangle, corner and texture coordinate, leaving the
// island would free a million and a half objects in one frame.
class CellTriangleBlocks {
public:
    CellTriangleBlocks() = default;
    // The triangles' owner must have dropped its pointers to them.
    ~CellTriangleBlocks();

    // A triangle with no corners yet; its corners must come from
    // makeCorner(), as clear() empties its vertex list before ending it.
    Polygon3D* makeTriangle(Object* parent);
    // A corner whose texture coordinate sits beside it in the block: the
    // corner borrows it, and the block frees it in clear().
    Vertex* makeCorner(const Vector3D& position, const Vector3D& normal, const Vector3D& textureCoord);
    // Ends every triangle made, which frees only its vertex list's buffer,
    // and gives every block back. The corners go with their blocks unended:
    // Vertex's destructor would only delete the texture coordinate, which
    // lives in the block, and Vector3D's does nothing.
    void clear();

    // How many triangles a block holds. A map whose triangles outnumber it
    // fills more than one block of each kind: it has at least twice as many
    // corners, which are larger.
    static size_t trianglesPerBlock();

private:
    struct Corner {
        Vertex vertex;
        Vector3D textureCoord;
        Corner(const Vector3D& position, const Vector3D& normal, const Vector3D& textureCoord);
    };

    // Large enough that a whole island takes a few hundred blocks, small
    // enough that an island barely walked on holds little.
    static const size_t BLOCK_BYTES = 256 * 1024;

    // Objects of one type laid end to end, BLOCK_BYTES to a block.
    template <typename T>
    struct Run {
        static const size_t PER_BLOCK = BLOCK_BYTES / sizeof(T);
        std::vector<T*> blocks;
        size_t usedInLast = PER_BLOCK;

        void* room() {
            if (usedInLast == PER_BLOCK) {
                blocks.push_back(static_cast<T*>(::operator new(PER_BLOCK * sizeof(T))));
                usedInLast = 0;
            }
            return blocks.back() + usedInLast++;
        }
        template <typename Visit>
        void forEach(Visit visit) {
            for (size_t b = 0; b < blocks.size(); ++b) {
                const size_t n = b + 1 == blocks.size() ? usedInLast : PER_BLOCK;
                for (size_t k = 0; k < n; ++k) {
                    visit(blocks[b][k]);
                }
            }
        }
        void giveBack() {
            for (T* block : blocks) {
                ::operator delete(block);
            }
            std::vector<T*>().swap(blocks);
            usedInLast = PER_BLOCK;
        }
    };

    Run<Polygon3D> triangles;
    Run<Corner> corners;

    CellTriangleBlocks(const CellTriangleBlocks&) = delete;
    CellTriangleBlocks& operator=(const CellTriangleBlocks&) = delete;
};

#endif
