#ifndef HEIGHTMAP_H
#define HEIGHTMAP_H

#include <vector>

#include "Geometry/Polygon3D.h"
#include "Object/HeightMap/CellTriangleBlocks.h"
#include "Object/Object.h"
#include "Vector3D/Vector3D.h"
#include "Vertex/Vertex.h"
#include "VertexBuffer/VertexBuffer.h"
#include "WorldType/WorldType.h"

class Texture;
class TexturesMeshes;

// Marks a sample without ground, and is what every height query answers
// where there is none.
const float UNDEFINED_HEIGHT = -50.0f;

// An island's terrain, read from an 8-bit BMP with one byte per sample:
// byte 0 is no ground, any other byte b the height b / 5 (integer quotient).
// Sample (i, j), i the image column and j the image row, stands at
// x = i - size/2, z = j - size/2 (integer half); a cell is one unit.
//
// Each cell is split into two triangles; those whose corner heights spread
// by more than 3 are cliffs, the rest ground. Vertical skirts hang from the
// edges of cells that touch a hole. The terrain is built before any OpenGL
// context exists; its two vertex buffers are filled straight from the
// samples, with the skirts, and uploaded by upload() (at start-up) or at
// the first draw. A cell's two triangles, which only the ground and
// collision queries need, are made at the first query of that cell: the
// thirteen islands hold well over a million triangles, most of them never
// asked for. They and their corners are laid in large blocks, so that
// giving back a whole island's frees a few hundred blocks and each
// triangle's vertex list, not every corner and texture coordinate.
class HeightMap : public Object {
public:
    // The file is read at once. A missing file, one that is not an 8-bit
    // image, or one smaller than size x size ends the program with a line
    // on standard error.
    HeightMap(const char* path, int size, TexturesMeshes* texMesh, Texture* miniMapTexture);
    ~HeightMap() override;

    void draw() override;
    // Makes and uploads the vertex buffers now rather than at the first draw.
    void upload();
    // True where the terrain under the centre is defined and the sphere's
    // bottom lies strictly below it.
    bool doesSphereCollide(Vector3D* centre, float radius) override;

    // Bilinear in the cell's four samples; UNDEFINED_HEIGHT off the grid or
    // when any of the four has no ground.
    float getHeight(float x, float z);
    // The cell triangles handed out are borrowed: valid until
    // releaseCellTriangles(), and never deleted, removed from the polygon
    // list or given a new texture coordinate, as they and their corners
    // live in blocks.
    //
    // The cell triangle under the point; null off the grid or over a hole.
    Polygon3D* getPolygon(float x, float z);
    // The first cell triangle crossed by the segment from end - offset to
    // end, scanning the cells of the segment's horizontal extent; or null.
    // Borrowed, as above.
    Polygon3D* getCollisionPolygon(Vector3D* offset, Vector3D* end);

    float getSize();
    Texture* getMiniMapTexture();
    void setWorldType(WorldType type);
    WorldType getWorldType();
    float getIndexFromCoordinate(float c);
    float getCoordinateFromIndex(float i);

    bool allHeightsAreUndefined(int i, int j);
    bool isHeightMap();
    // Cell (i, j)'s first triangle, or its second when first is false; null
    // outside the grid or where the triangle has a missing corner. Borrowed,
    // as getPolygon()'s.
    Polygon3D* getPolygonFromIndex(int i, int j, bool first);
    // Frees the cell triangles made so far, their blocks whole; a cell
    // asked for again is made again. Made at the first query and kept, they
    // would add up over hours of play to every cell the hero, the camera
    // and the missiles ever met.
    void releaseCellTriangles();
    // The cells whose triangles are held now.
    size_t cellsMade() const;
    // The terrain's geometry with no texture or material set up.
    void drawForShadow();
    void drawHeightMapShadow(Vector3D* light);

protected:
    WorldType worldType;
    // The cell triangles are the base list, two entries per cell once any
    // cell has been asked for (empty before), null where a triangle has a
    // missing corner or its cell has not been asked for yet; a cell's two
    // share the corners they have in common. cellMade says, per cell,
    // whether its triangles have been made. The triangles and corners live
    // in cellTriangles, not on the heap one by one: the base list is
    // emptied before Object's destructor would delete them.
    std::vector<bool> cellMade;
    CellTriangleBlocks cellTriangles;
    int size;
    // heights[i * size + j] for column i, row j.
    std::vector<float> heights;
    TexturesMeshes* texMesh;
    Texture* miniMapTexture;
    // Ground triangles; cliff triangles, then every skirt.
    VertexBuffer gentleBuffer;
    VertexBuffer steepBuffer;

    // Fills both buffers' arrays, once; drawing uploads them.
    void buildBuffers();

    // Each draw skips the blocks of BLOCK x BLOCK cells that lie wholly
    // outside the current view. The rest is drawn in runs that keep the
    // buffers' order, so the picture is the one the whole buffers give.
    static const int BLOCK = 16;
    // A cell adds at most six corners to the ground or the cliffs (its two
    // triangles') and sixteen to the skirts (four on each edge): the
    // buffers number a block's corners in 16 bits.
    static const int MOST_CORNERS_PER_CELL = 16;
    static_assert(BLOCK * BLOCK * MOST_CORNERS_PER_CELL <= 65536,
                  "a block's corners must be numbered in 16 bits: make the blocks smaller");
    int blocksPerSide;
    // The ground, the cliffs or the skirts. The buffers hold the cells
    // block by block, each block column by column, and each block's
    // distinct corners once, numbered from the block's first: neighbouring
    // cells share their corners (the ground's texture coordinates count
    // cells from the block's corner), and a block drawn by its range has
    // each lit once. Run r is column r % BLOCK of block r / BLOCK (column
    // block * blocksPerSide + row block).
    struct Section {
        VertexBuffer* buffer;
        // Each run's first triangle in the buffer; one entry more closes
        // the last.
        std::vector<int> starts;
        // Each block's first corner in the buffer; one entry more closes
        // the last.
        std::vector<int> cornerStarts;
    };
    Section ground, cliffs, skirts;
    // Per block (column block * blocksPerSide + row block): the least x, y,
    // z, then the greatest, of every corner it draws; empty blocks keep an
    // inverted box.
    std::vector<float> blockBounds;

    // The blocks the current model-view and projection can show; the
    // buffers are built first.
    void findVisibleBlocks(std::vector<char>& visible);
    // Appends the section's runs in the given visible blocks (all when
    // null), in their order, joining neighbours.
    void collectRuns(const char* visible, const Section& section, std::vector<VertexBuffer::Range>& ranges);
    void drawGentleInView(const std::vector<char>& visible);
    void drawSteepInView(const std::vector<char>& visible);

private:
    struct Corner {
        bool present;
        Vector3D position;
        Vector3D normal;
        Vector3D texCoord;
    };
    // A cell's corners, with the normals its cliffs give them, and how it
    // is split into its two triangles.
    struct Cell {
        Corner corners[4];
        const int (*triangles)[3];
        bool complete[2];
        bool steep[2];
        bool anyMissing;
    };

    struct SectionBuilder;

    float sample(int i, int j);
    void describeCell(int i, int j, Cell& cell);
    void makeCellTriangles(int i, int j);
    void addSkirts(const Corner* corners, SectionBuilder& builder);
    void widenBlockBounds(int i, int j, const Vector3D& corner);
    // Calls startRun(run) before each run's cells, empty runs included,
    // then visit(i, j) for every cell of the run.
    template <typename StartRun, typename Visit>
    void forEachCellInRuns(StartRun startRun, Visit visit);
    Texture* groundTexture();
    Texture* cliffTexture();

    HeightMap(const HeightMap&) = delete;
    HeightMap& operator=(const HeightMap&) = delete;
};

#endif
