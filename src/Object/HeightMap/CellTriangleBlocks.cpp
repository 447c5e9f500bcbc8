/*
 * Builds height-map cell triangles and corners in place inside runs of large blocks. clear(), also
 * run by the destructor, ends every triangle and then gives back all blocks of both kinds at once.
 */
#include "Object/HeightMap/CellTriangleBlocks.h"

CellTriangleBlocks::Corner::Corner(const Vector3D& position, const Vector3D& normal, const Vector3D& textureCoord)
    : vertex(position, normal), textureCoord(textureCoord) {
    // The vertex points at the coordinate stored beside it in the same block slot, which never
    // moves until its block is given back.
    vertex.textureCoord = &this->textureCoord;
}

CellTriangleBlocks::~CellTriangleBlocks() { clear(); }

Polygon3D* CellTriangleBlocks::makeTriangle(Object* parent) { return new (triangles.room()) Polygon3D(parent); }

Vertex* CellTriangleBlocks::makeCorner(const Vector3D& position, const Vector3D& normal,
                                       const Vector3D& textureCoord) {
    return &(new (corners.room()) Corner(position, normal, textureCoord))->vertex;
}

size_t CellTriangleBlocks::trianglesPerBlock() { return Run<Polygon3D>::PER_BLOCK; }

void CellTriangleBlocks::clear() {
    triangles.forEach([](Polygon3D& triangle) {
        // Emptying the list first leaves the triangle's destructor only its own buffer to free;
        // the corners it pointed to are never ended and go with their blocks.
        triangle.getVertices()->clear();
        triangle.~Polygon3D();
    });
    triangles.giveBack();
    corners.giveBack();
}
