/*
 * Reads a grey picture into a square grid of heights, where a zero byte is a hole and any other
 * byte becomes a height. Collision queries build each cell's two triangles on demand in the cell
 * triangle blocks and keep pointers to them. Drawing builds, once, two vertex buffers: gentle
 * ground in one, and cliffs followed by hole-edge skirts in the other. Both buffers are split into
 * square blocks of cells, each with a bounding box. Every draw reads the view cull and draws only
 * the rows of cells in blocks whose box may show. describeCell serves both paths, so the triangles
 * collided with split each cell the same way as the triangles drawn.
 */
#include "Object/HeightMap/HeightMap.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Frustum/ViewCull.h"
#include "Object/HeightMap/GreyPicture.h"
#include "OpenGL/OpenGL.h"
#include "Texture/Texture.h"
#include "TexturesMeshes/TexturesMeshes.h"

// Skirts hang from a hole's edge down to this height, below every height the picture can give,
// since byte / 5 is at least 0.
const float SKIRT_BOTTOM = -10.0f;
// A triangle whose highest and lowest corners differ by more than this is a cliff: corners at 2, 4
// and 6 spread 4, so the triangle is steep.
const float MAX_GENTLE_SPREAD = 3.0f;

// Corners of cell (i, j), going round it: P (i, j), Q (i, j+1), R (i+1, j+1), S (i+1, j).
enum { P, Q, R, S };

// The two triangles of a cell, as corner indices.
const int SPLIT_ALONG_QS[2][3] = {{P, Q, S}, {S, Q, R}};
// The first pair of triangles shares the Q–S diagonal, this pair the P–R one; slot 0 of each is
// the cell's "first" triangle.
const int SPLIT_ALONG_PR[2][3] = {{S, P, R}, {P, Q, R}};

// The terrain is built during start-up, before the window opens; a broken
// file there is fatal, reported in one line.
[[noreturn]] static void failToLoad(const char* path, const char* problem) {
    std::fprintf(stderr, "Height map \"%s\": %s\n", path, problem);
    std::fflush(stderr);
    std::exit(1);
}

HeightMap::HeightMap(const char* path, int size, TexturesMeshes* texMesh, Texture* miniMapTexture)
    : worldType(GRASS_WORLD),
      size(size),
      texMesh(texMesh),
      miniMapTexture(miniMapTexture),
      blocksPerSide(0),
      ground{&gentleBuffer, {}, {}},
      cliffs{&steepBuffer, {}, {}},
      skirts{&steepBuffer, {}, {}} {
    assert(texMesh);
    assert(miniMapTexture);

    std::string problem;
    {
        GreyPicture image(path);
        if (!image.covers(size)) {
            problem = image.problem();
        } else {
            // std::max keeps a negative size from becoming a huge count.
            heights.assign((size_t)std::max(size, 0) * std::max(size, 0), UNDEFINED_HEIGHT);
            for (int i = 0; i < size; ++i) {
                for (int j = 0; j < size; ++j) {
                    unsigned char byte = image.at(i, j);
                    // Integer division gives heights 0 to 51: byte 7 gives 1, byte 255 gives 51.
                    heights[(size_t)i * size + j] = byte == 0 ? UNDEFINED_HEIGHT : (float)(byte / 5);
                }
            }
        }
    }
    // The picture is freed before a broken file ends the program.
    if (!problem.empty()) {
        failToLoad(path, problem.c_str());
    }

}

HeightMap::~HeightMap() { releaseCellTriangles(); }

// The blocks are cleared before the pointers into them are dropped. Swapping with empty vectors
// frees their capacity, and an empty polygons list makes the next makeCellTriangles allocate both
// tables again.
void HeightMap::releaseCellTriangles() {
    cellTriangles.clear();
    std::vector<Polygon3D*>().swap(polygons);
    std::vector<bool>().swap(cellMade);
}

size_t HeightMap::cellsMade() const { return (size_t)std::count(cellMade.begin(), cellMade.end(), true); }

// No bounds check: callers keep i and j within 0 to size - 1.
float HeightMap::sample(int i, int j) { return heights[(size_t)i * size + j]; }

// Fills the cell's corners, split, completeness and steepness. Positions are centred on the grid:
// with size 5, half is 2, so column 0 lies at x = -2.
void HeightMap::describeCell(int i, int j, Cell& cell) {
    const int column[4] = {i, i, i + 1, i + 1};
    const int row[4] = {j, j + 1, j + 1, j};
    const float texU[4] = {0, 0, 1, 1};
    const float texV[4] = {0, 1, 1, 0};
    const int half = size / 2;

    Corner* corners = cell.corners;
    float h[4];
    cell.anyMissing = false;
    for (int k = 0; k < 4; ++k) {
        h[k] = sample(column[k], row[k]);
        corners[k].present = h[k] != UNDEFINED_HEIGHT;
        corners[k].position = Vector3D((float)(column[k] - half), h[k], (float)(row[k] - half));
        corners[k].normal = Vector3D(0, 1, 0);
        corners[k].texCoord = Vector3D(texU[k], texV[k], 0);
        cell.anyMissing = cell.anyMissing || !corners[k].present;
    }

    // A cell with exactly three equal corners (holes counted as their
    // height) is split along the diagonal that keeps the three together.
    int largestGroup = 0;
    // largestGroup is 3 only when exactly three corners share a height. Example: P = R = S = 4 and
    // Q = 7 makes both tests below false, so the P–R split keeps S, P and R in one flat triangle.
    for (int a = 0; a < 4; ++a) {
        int same = 0;
        for (int b = 0; b < 4; ++b) {
            same += h[a] == h[b];
        }
        largestGroup = std::max(largestGroup, same);
    }
    cell.triangles = SPLIT_ALONG_QS;
    if (largestGroup == 3) {
        bool pqs = h[P] == h[Q] && h[Q] == h[S];
        bool qrs = h[Q] == h[R] && h[R] == h[S];
        if (!pqs && !qrs) {
            cell.triangles = SPLIT_ALONG_PR;  // R = S = P or P = Q = R
        }
    }

    for (int t = 0; t < 2; ++t) {
        const int* c = cell.triangles[t];
        // A triangle touching a hole is left out, and it is never steep.
        cell.complete[t] = corners[c[0]].present && corners[c[1]].present && corners[c[2]].present;
        cell.steep[t] = false;
        if (!cell.complete[t]) {
            continue;
        }
        float y0 = corners[c[0]].position.y, y1 = corners[c[1]].position.y, y2 = corners[c[2]].position.y;
        float spread = std::max(y0, std::max(y1, y2)) - std::min(y0, std::min(y1, y2));
        cell.steep[t] = spread > MAX_GENTLE_SPREAD;
        if (cell.steep[t]) {
            // Cliffs are lit by their face; the corners they share with the
            // cell's other triangle take the same normal.
            Vector3D u = corners[c[1]].position.subtract(&corners[c[0]].position);
            Vector3D v = corners[c[2]].position.subtract(&corners[c[0]].position);
            // When both triangles are steep, the second one's face normal is the one left on the
            // two corners they share.
            Vector3D face = Vector3D::getCrossProduct2(&u, &v).getUnitVector();
            for (int k = 0; k < 3; ++k) {
                corners[c[k]].normal = face;
            }
        }
    }
}

// Builds the triangles of cell (i, j) once; later calls return at once, so getPolygonFromIndex
// keeps handing out the same pointers. The tables are allocated on the first call, two triangle
// slots per cell, and a slot stays null when that triangle touches a hole.
void HeightMap::makeCellTriangles(int i, int j) {
    size_t cellIndex = (size_t)(size - 1) * i + j;
    if (polygons.empty()) {
        polygons.assign(2 * (size_t)(size - 1) * (size - 1), nullptr);
        cellMade.assign((size_t)(size - 1) * (size - 1), false);
    }
    if (cellMade[cellIndex]) {
        return;
    }
    cellMade[cellIndex] = true;
    Cell cell;
    describeCell(i, j, cell);
    // The cell's four corners are made once, after both triangles have set
    // their normals, and the two triangles share the two they have in
    // common. Triangles and corners live in the cell triangle blocks, which
    // end the triangles without their corners and free the blocks whole.
    Vertex* made[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int t = 0; t < 2; ++t) {
        if (!cell.complete[t]) {
            continue;
        }
        Polygon3D* triangle = cellTriangles.makeTriangle(this);
        triangle->getVertices()->reserve(3);
        for (int k = 0; k < 3; ++k) {
            int c = cell.triangles[t][k];
            if (made[c] == nullptr) {
                Corner& corner = cell.corners[c];
                made[c] = cellTriangles.makeCorner(corner.position, corner.normal, corner.texCoord);
            }
            triangle->addVertex(made[c]);
        }
        polygons[2 * cellIndex + t] = triangle;
    }
}

// One section's corners and triangles, gathered block by block. Corners are
// numbered from their block's first; a grid point's corner is kept once per
// normal it takes, so the block's cells share it.
struct HeightMap::SectionBuilder {
    // Flat arrays: three floats per corner for positions and normals, two for texture coordinates.
    std::vector<float> positions, coords, normals;
    std::vector<unsigned int> indices;
    // The first corner of each block, counted across the whole section; buildBuffers appends a
    // final entry.
    std::vector<int> cornerStarts;
    // Per grid point of the open block, its latest corner; earlier corners
    // of the same point are chained by `previous` (numbers in the block, or
    // -1).
    std::vector<int> latestAt;
    std::vector<int> previous;

    int corners() const { return (int)(positions.size() / 3); }

    // Numbering restarts at each block, so the grid-point table covers the block's BLOCK + 1
    // points a side and the chain is reset.
    void openBlock() {
        cornerStarts.push_back(corners());
        latestAt.assign((BLOCK + 1) * (BLOCK + 1), -1);
        previous.clear();
    }

    // A new corner of the open block; its number in the block.
    int add(const Vector3D& p, const Vector3D& n, float s, float t) {
        positions.insert(positions.end(), {p.x, p.y, p.z});
        coords.insert(coords.end(), {s, t});
        normals.insert(normals.end(), {n.x, n.y, n.z});
        previous.push_back(-1);
        // previous grows with the corners, so it stays indexed by number in the block.
        return corners() - 1 - cornerStarts.back();
    }

    // The block's corner at grid point `key` with that normal, made if new.
    int shared(int key, const Vector3D& p, const Vector3D& n, float s, float t) {
        // Normals are compared bit for bit: a gentle corner facing straight up and a cliff corner
        // with a face normal at the same grid point become two corners.
        const float want[3] = {n.x, n.y, n.z};
        for (int c = latestAt[key]; c >= 0; c = previous[c]) {
            if (std::memcmp(&normals[3 * (size_t)(cornerStarts.back() + c)], want, sizeof want) == 0) {
                return c;
            }
        }
        int c = add(p, n, s, t);
        previous[c] = latestAt[key];
        latestAt[key] = c;
        return c;
    }

    // Indices are copied unchanged, still counted from their block's first corner; collectRuns
    // passes that corner start with each range.
    void fill(VertexBuffer& buffer, int firstCorner, size_t firstIndex) const {
        for (int c = 0; c < corners(); ++c) {
            const float* p = &positions[3 * (size_t)c];
            const float* n = &normals[3 * (size_t)c];
            buffer.setVertex((size_t)(firstCorner + c), Vector3D(p[0], p[1], p[2]), Vector3D(n[0], n[1], n[2]),
                             coords[2 * (size_t)c], coords[2 * (size_t)c + 1]);
        }
        for (size_t k = 0; k < indices.size(); ++k) {
            buffer.setIndex(firstIndex + k, indices[k]);
        }
    }
};

// A skirt on each edge whose two ends have ground: its two triangles share
// their four corners.
void HeightMap::addSkirts(const Corner* corners, SectionBuilder& builder) {
    // Skirt corners are always new and never shared. The tops keep the cell corner's normal and
    // texture coordinates, and the bottoms face up.
    const int edges[4][2] = {{P, Q}, {Q, R}, {R, S}, {S, P}};
    const Vector3D up(0, 1, 0);
    for (const int* edge : edges) {
        const Corner& a = corners[edge[0]];
        const Corner& b = corners[edge[1]];
        if (!a.present || !b.present) {
            continue;
        }
        Vector3D aBottom(a.position.x, SKIRT_BOTTOM, a.position.z);
        Vector3D bBottom(b.position.x, SKIRT_BOTTOM, b.position.z);
        int top0 = builder.add(a.position, a.normal, a.texCoord.x, a.texCoord.y);
        int top1 = builder.add(b.position, b.normal, b.texCoord.x, b.texCoord.y);
        int bottom0 = builder.add(aBottom, up, 0, 1);
        int bottom1 = builder.add(bBottom, up, 1, 1);
        builder.indices.insert(builder.indices.end(), {(unsigned)top0, (unsigned)top1, (unsigned)bottom0,
                                                       (unsigned)bottom0, (unsigned)top1, (unsigned)bottom1});
    }
}

// A run is one row of cells (fixed i) within one block. Each block has BLOCK runs, even rows past
// the grid's edge, which start but visit nothing, so run / BLOCK is always the block number. If
// BLOCK were 4 with 10 cells a side, there would be 3 blocks a side and 36 runs, and the last
// block row's runs for i = 10 and 11 would visit no cell.
template <typename StartRun, typename Visit>
void HeightMap::forEachCellInRuns(StartRun startRun, Visit visit) {
    const int cells = std::max(size - 1, 0);
    size_t run = 0;
    for (int blockI = 0; blockI < blocksPerSide; ++blockI) {
        for (int blockJ = 0; blockJ < blocksPerSide; ++blockJ) {
            for (int k = 0; k < BLOCK; ++k, ++run) {
                startRun(run);
                const int i = blockI * BLOCK + k;
                for (int j = blockJ * BLOCK; i < cells && j < std::min(cells, (blockJ + 1) * BLOCK); ++j) {
                    visit(i, j);
                }
            }
        }
    }
}

// The buffers' arrays hold every triangle of the terrain, built in one visit
// of the cells; the upload frees them.
void HeightMap::buildBuffers() {
    if (gentleBuffer.arraysLoaded) {
        return;
    }
    // Ceiling division: 10 cells with BLOCK 4 give 3 blocks a side.
    const int cells = std::max(size - 1, 0);
    blocksPerSide = (cells + BLOCK - 1) / BLOCK;
    const size_t blocks = (size_t)blocksPerSide * blocksPerSide;
    const size_t runs = blocks * BLOCK;
    // Six floats per block, minimum x y z then maximum x y z. They start inverted so the first
    // corner sets both.
    blockBounds.assign(6 * blocks, 0.0f);
    for (size_t b = 0; b < blockBounds.size(); b += 6) {
        for (int k = 0; k < 3; ++k) {
            blockBounds[b + k] = HUGE_VALF;
            blockBounds[b + 3 + k] = -HUGE_VALF;
        }
    }

    SectionBuilder built[3];  // ground, cliffs, skirts
    Section* sections[3] = {&ground, &cliffs, &skirts};
    for (Section* section : sections) {
        // One more start than runs, set after the visit, so run r spans triangles starts[r] to
        // starts[r + 1].
        section->starts.assign(runs + 1, 0);
    }
    Cell cell;
    int blockI = 0, blockJ = 0;
    forEachCellInRuns(
        [&](size_t run) {
            for (int s = 0; s < 3; ++s) {
                // Each section opens a block at the block's first run, so corner numbering and
                // sharing restart there.
                if (run % BLOCK == 0) {
                    built[s].openBlock();
                }
                sections[s]->starts[run] = (int)(built[s].indices.size() / VERTICES_PER_POLYGON);
            }
            // The block's first grid indices, which make each corner's key and texture coordinates
            // local to the block.
            blockI = (int)(run / BLOCK / blocksPerSide) * BLOCK;
            blockJ = (int)(run / BLOCK % blocksPerSide) * BLOCK;
        },
        [&](int i, int j) {
            describeCell(i, j, cell);
            const int column[4] = {i, i, i + 1, i + 1};
            const int row[4] = {j, j + 1, j + 1, j};
            for (int t = 0; t < 2; ++t) {
                if (!cell.complete[t]) {
                    continue;
                }
                SectionBuilder& builder = built[cell.steep[t] ? 1 : 0];
                for (int k = 0; k < 3; ++k) {
                    const int c = cell.triangles[t][k];
                    const Corner& corner = cell.corners[c];
                    const int u = column[c] - blockI, v = row[c] - blockJ;
                    // The texture coordinate is the point's offset in the block, one unit per
                    // cell, in place of describeCell's 0 or 1. A corner shared by several cells
                    // then has one coordinate for all of them.
                    int number = builder.shared(u * (BLOCK + 1) + v, corner.position, corner.normal, (float)u,
                                                (float)v);
                    builder.indices.push_back((unsigned)number);
                    widenBlockBounds(i, j, corner.position);
                }
            }
            // Only cells with a hole get skirts, along each edge whose two ends both have ground.
            if (cell.anyMissing) {
                // An offset in floats, so the loop below steps three at a time over only the skirt
                // corners just added.
                size_t first = built[2].positions.size();
                addSkirts(cell.corners, built[2]);
                for (size_t p = first; p < built[2].positions.size(); p += 3) {
                    const float* at = &built[2].positions[p];
                    widenBlockBounds(i, j, Vector3D(at[0], at[1], at[2]));
                }
            }
        });

    // The cliffs' buffer holds every cliff, then every skirt.
    const int steepCorners = built[1].corners() + built[2].corners();
    const size_t steepIndices = built[1].indices.size() + built[2].indices.size();
    gentleBuffer.allocateRangedArrays(built[0].corners(), (int)built[0].indices.size());
    steepBuffer.allocateRangedArrays(steepCorners, (int)steepIndices);
    built[0].fill(gentleBuffer, 0, 0);
    built[1].fill(steepBuffer, 0, 0);
    // Skirts are written after the cliffs, both corners and indices.
    built[2].fill(steepBuffer, built[1].corners(), built[1].indices.size());
    // The skirts' triangle starts and corner starts are shifted by the cliffs' counts, so they
    // address the shared buffer.
    const int cornerOffset[3] = {0, 0, built[1].corners()};
    const int triangleOffset[3] = {0, 0, (int)(built[1].indices.size() / VERTICES_PER_POLYGON)};
    for (int s = 0; s < 3; ++s) {
        // A closing corner start, so block b's corners span cornerStarts[b] to cornerStarts[b +
        // 1].
        built[s].cornerStarts.push_back(built[s].corners());
        sections[s]->starts[runs] = (int)(built[s].indices.size() / VERTICES_PER_POLYGON);
        sections[s]->cornerStarts = built[s].cornerStarts;
        for (int& start : sections[s]->starts) {
            start += triangleOffset[s];
        }
        for (int& start : sections[s]->cornerStarts) {
            start += cornerOffset[s];
        }
    }
}

void HeightMap::upload() {
    buildBuffers();
    gentleBuffer.upload();
    steepBuffer.upload();
}

void HeightMap::widenBlockBounds(int i, int j, const Vector3D& corner) {
    // The box of the block holding cell (i, j); skirts widen it downward to SKIRT_BOTTOM.
    float* box = &blockBounds[6 * ((size_t)(i / BLOCK) * blocksPerSide + j / BLOCK)];
    const float c[3] = {corner.x, corner.y, corner.z};
    for (int k = 0; k < 3; ++k) {
        box[k] = std::min(box[k], c[k]);
        box[3 + k] = std::max(box[3 + k], c[k]);
    }
}

void HeightMap::findVisibleBlocks(std::vector<char>& visible) {
    // Building first guarantees blockBounds and blocksPerSide exist. The cull is read from GL's
    // current state, so the matrices must be set before a draw.
    buildBuffers();
    ViewCull cull;
    cull.readFromGL();
    const size_t blocks = (size_t)blocksPerSide * blocksPerSide;
    visible.assign(blocks, 0);
    for (size_t b = 0; b < blocks; ++b) {
        const float* box = &blockBounds[6 * b];
        visible[b] = cull.boxMayShow(box, box + 3);
    }
}

// Appends one range per non-empty visible run. A run is merged into the previous range when it
// uses the same block's corners and starts where that range ends. Because starts are cumulative,
// all rows of a visible block become one range, and the next block, with its own corner start,
// begins another. A null visible list draws every run.
void HeightMap::collectRuns(const char* visible, const Section& section, std::vector<VertexBuffer::Range>& ranges) {
    const size_t runs = section.starts.size() - 1;
    for (size_t run = 0; run < runs; ++run) {
        const size_t block = run / BLOCK;
        int begin = section.starts[run], end = section.starts[run + 1];
        if (begin == end || (visible != nullptr && !visible[block])) {
            continue;
        }
        int first = (int)VERTICES_PER_POLYGON * begin;
        int count = (int)VERTICES_PER_POLYGON * (end - begin);
        int firstCorner = section.cornerStarts[block];
        if (!ranges.empty() && ranges.back().firstCorner == firstCorner &&
            ranges.back().firstIndex + ranges.back().count == first) {
            ranges.back().count += count;
        } else {
            ranges.push_back({first, count, firstCorner, section.cornerStarts[block + 1] - firstCorner});
        }
    }
}

void HeightMap::drawGentleInView(const std::vector<char>& visible) {
    std::vector<VertexBuffer::Range> ranges;
    collectRuns(visible.data(), ground, ranges);
    gentleBuffer.drawRanges(ranges);
}

void HeightMap::drawSteepInView(const std::vector<char>& visible) {
    std::vector<VertexBuffer::Range> ranges;
    collectRuns(visible.data(), cliffs, ranges);
    // The skirts' corner starts are offset past the cliffs' corners, so they never merge with a
    // cliff range.
    collectRuns(visible.data(), skirts, ranges);
    steepBuffer.drawRanges(ranges);
}

// The gentle ground is drawn without specular light, then the steep sections with specular light
// and a warm emission. The emission is cleared afterwards so later drawing does not glow. When the
// world type has no texture, the texture already bound stays in use.
void HeightMap::draw() {
    std::vector<char> visible;
    findVisibleBlocks(visible);
    glEnable(GL_TEXTURE_2D);

    // With no specular colour the shininess cannot show; at zero the
    // renderer leaves the specular term out of every corner's lighting.
    const GLfloat noSpecular[] = {0, 0, 0, 0};
    glMaterialfv(GL_FRONT, GL_SPECULAR, noSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
    if (Texture* ground = groundTexture()) {
        ground->bindGLTexture();
    }
    drawGentleInView(visible);

    const GLfloat specular[] = {1, 1, 1, 1};
    const GLfloat glow[] = {0.4f, 0.3f, 0.2f, 0};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 3.0f);
    glMaterialfv(GL_FRONT, GL_EMISSION, glow);
    if (Texture* cliff = cliffTexture()) {
        cliff->bindGLTexture();
    }
    drawSteepInView(visible);

    const GLfloat noEmission[] = {0, 0, 0, 0};
    glMaterialfv(GL_FRONT, GL_EMISSION, noEmission);
    glDisable(GL_TEXTURE_2D);
}

// An unknown world type gives null, and draw binds nothing for it.
Texture* HeightMap::groundTexture() {
    switch (worldType) {
        case GRASS_WORLD: return texMesh->ground1Texture;
        case LAVA_WORLD: return texMesh->lavaRockGroundTexture;
        case SNOW_WORLD: return texMesh->snowTexture;
        case MYSTIC_WORLD: return texMesh->mysticTopTexture;
        case DIRT_WORLD: return texMesh->dirtGroundTexture;
    }
    return nullptr;
}

Texture* HeightMap::cliffTexture() {
    switch (worldType) {
        case GRASS_WORLD: return texMesh->cliffTexture;
        case LAVA_WORLD: return texMesh->hotLavaCliffTexture;
        case SNOW_WORLD: return texMesh->iceTextureSide;
        case MYSTIC_WORLD: return texMesh->mysticSideTexture;
        case DIRT_WORLD: return texMesh->dirtCliffTexture;
    }
    return nullptr;
}

// Off the grid or over a hole, a sphere never collides. Otherwise it collides when its lowest
// point is below the ground: centre y 5, radius 2 and ground 4 give 3 < 4, a collision.
bool HeightMap::doesSphereCollide(Vector3D* centre, float radius) {
    float ground = getHeight(centre->x, centre->z);
    if (ground == UNDEFINED_HEIGHT) {
        return false;
    }
    return centre->y - radius < ground;
}

// Blends the four surrounding grid heights bilinearly, not the cell's triangles, and gives
// undefined when any of them is a hole. With size 5 (h = 2), x = 0.5 and z = -1.25 give i0 = 2, i1
// = 3, j0 = 0 and j1 = 1, with fz = 0.75 and fx = 0.5. On a grid line floor equals ceil, so the
// fraction is zero.
float HeightMap::getHeight(float x, float z) {
    const int h = size / 2;
    // Off the grid, NaN included, before anything is converted to int.
    if (!(x >= -h && x <= size - 1 - h && z >= -h && z <= size - 1 - h)) {
        return UNDEFINED_HEIGHT;
    }
    int i0 = (int)std::floor(x) + h, j0 = (int)std::floor(z) + h;
    int i1 = (int)std::ceil(x) + h, j1 = (int)std::ceil(z) + h;
    float h00 = sample(i0, j0), h01 = sample(i0, j1), h10 = sample(i1, j0), h11 = sample(i1, j1);
    if (h00 == UNDEFINED_HEIGHT || h01 == UNDEFINED_HEIGHT || h10 == UNDEFINED_HEIGHT || h11 == UNDEFINED_HEIGHT) {
        return UNDEFINED_HEIGHT;
    }
    float fz = (z + h) - j0;
    float fx = (x + h) - i0;
    float a = h00 + fz * (h01 - h00);
    float b = h10 + fz * (h11 - h10);
    return a + fx * (b - a);
}

// The first triangle is chosen when the fractional offsets sum to less than 1: 0.3 and 0.5 give
// 0.7 > 0.5, so the first.
Polygon3D* HeightMap::getPolygon(float x, float z) {
    float fx = x + size / 2;
    float fz = z + size / 2;
    // Only points over a cell: a point past the last row must not find the
    // next column's first triangle.
    if (!(fx >= 0 && fx < size - 1 && fz >= 0 && fz < size - 1)) {
        return nullptr;
    }
    int i = (int)fx, j = (int)fz;
    return getPolygonFromIndex(i, j, !(1 - (fx - i) <= fz - j));
}

// The segment runs from end - offset to end. The search covers every cell under the segment's x
// and z extent, widened by one cell on the high side. Cells are scanned by increasing i then j,
// and the first triangle holding a crossing answers.
Polygon3D* HeightMap::getCollisionPolygon(Vector3D* offset, Vector3D* end) {
    Vector3D start = end->subtract(offset);
    const int h = size / 2;
    double lowX = std::min(start.x, end->x) + (double)h, highX = std::max(start.x, end->x) + (double)h + 1;
    double lowZ = std::min(start.z, end->z) + (double)h, highZ = std::max(start.z, end->z) + (double)h + 1;
    if (!std::isfinite(lowX) || !std::isfinite(highX) || !std::isfinite(lowZ) || !std::isfinite(highZ)) {
        return nullptr;
    }
    // Only cells of the grid can hold a triangle; clamping first keeps huge
    // coordinates from overflowing the conversion.
    const double lastCell = size - 2;
    if (highX < 0 || highZ < 0 || lowX > lastCell + 1 || lowZ > lastCell + 1) {
        return nullptr;
    }
    // A first index past lastCell leaves the loop empty.
    int firstI = (int)std::min(std::max(lowX, 0.0), lastCell + 1), lastI = (int)std::min(highX, lastCell);
    int firstJ = (int)std::min(std::max(lowZ, 0.0), lastCell + 1), lastJ = (int)std::min(highZ, lastCell);
    // A segment along a grid line or a cell's diagonal, or through a grid
    // corner, crosses the ground on an edge, which the strict test leaves
    // out of both triangles that share it. The first triangle whose edge it
    // crosses answers when no triangle holds the crossing inside.
    Polygon3D* onEdge = nullptr;
    for (int i = firstI; i <= lastI; ++i) {
        for (int j = firstJ; j <= lastJ; ++j) {
            for (int second = 0; second < 2; ++second) {
                Polygon3D* triangle = getPolygonFromIndex(i, j, second == 0);
                if (triangle == nullptr) {
                    continue;
                }
                bool found = false;
                Vector3D crossing = triangle->getIntersection(&start, end, found);
                if (!found) {
                    continue;
                }
                if (triangle->isPointWithinTriangle(&crossing)) {
                    return triangle;
                }
                // Rounding puts a crossing on an edge a hair to either side.
                if (onEdge == nullptr && triangle->isPointOnTriangle(&crossing, 1e-3)) {
                    onEdge = triangle;
                }
            }
        }
    }
    return onEdge;
}

float HeightMap::getSize() { return (float)size; }

Texture* HeightMap::getMiniMapTexture() { return miniMapTexture; }

void HeightMap::setWorldType(WorldType type) { worldType = type; }

WorldType HeightMap::getWorldType() { return worldType; }

// size / 2 is integer division: with size 5, index 0 maps to coordinate -2, and with size 6 to -3.
float HeightMap::getIndexFromCoordinate(float c) { return c + size / 2; }

float HeightMap::getCoordinateFromIndex(float i) { return i - size / 2; }

// Grid points off the grid count as holes.
bool HeightMap::allHeightsAreUndefined(int i, int j) {
    const int column[4] = {i, i, i + 1, i + 1};
    const int row[4] = {j, j + 1, j + 1, j};
    for (int k = 0; k < 4; ++k) {
        bool onGrid = column[k] >= 0 && column[k] < size && row[k] >= 0 && row[k] < size;
        if (onGrid && sample(column[k], row[k]) != UNDEFINED_HEIGHT) {
            return false;
        }
    }
    return true;
}

bool HeightMap::isHeightMap() { return true; }

// Out-of-range cells give null without building anything. A triangle that touches a hole is null
// too.
Polygon3D* HeightMap::getPolygonFromIndex(int i, int j, bool first) {
    if (i < 0 || j < 0 || i > size - 2 || j > size - 2) {
        return nullptr;
    }
    makeCellTriangles(i, j);
    return polygons[2 * ((size_t)(size - 1) * i + j) + (first ? 0 : 1)];
}

// Uses the same block culling as draw, but with no texture or material changes.
void HeightMap::drawForShadow() {
    std::vector<char> visible;
    findVisibleBlocks(visible);
    drawGentleInView(visible);
    drawSteepInView(visible);
}

// The vector argument is ignored.
void HeightMap::drawHeightMapShadow(Vector3D*) { drawForShadow(); }
