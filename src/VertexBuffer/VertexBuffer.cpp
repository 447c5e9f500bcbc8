/*
 * Turns triangle corners into two GPU buffers and draws them. Arrays are filled either from
 * polygons by loadArrays, or by a caller through allocateArrays, allocateIndexedArrays or
 * allocateRangedArrays followed by setVertex and setIndex; each fill asserts that no arrays are
 * loaded, so a second fill needs release first. loadVertexBuffer, run by upload or by the first
 * bind, shares identical corners when there is no index array. It packs coordinates and normals,
 * uploads one array buffer laid out as positions, then coordinates, then normals, plus an index
 * buffer, and frees the client arrays. Each draw method binds, sets the pointers, draws and
 * unbinds; ranged buffers are drawn only through drawRanges, since the other draw methods assert
 * against them.
 */
#include "VertexBuffer/VertexBuffer.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "OpenGL/GLContext.h"
#include "Geometry/Polygon3D.h"
#include "OpenGL/OpenGL.h"
#include "VertexBuffer/VertexFormat.h"

// An extent of -1 marks the radius as not yet computed; no arrays or GL names exist until a fill
// and an upload.
VertexBuffer::VertexBuffer()
    : numberOfVertices(0),
      vertexArray(nullptr),
      texCoordArray(nullptr),
      normalArray(nullptr),
      vboLoaded(false),
      arraysLoaded(false),
      useTexCoords(true),
      vbo(0),
      ibo(0),
      numberOfUniqueVertices(0),
      indexArray(nullptr),
      extent(-1.0f),
      rangedIndices(false),
      halfTexCoords(false) {}

// Only fills the client arrays; no GL call happens until upload or the first draw.
VertexBuffer::VertexBuffer(std::vector<Polygon3D*>* polygons) : VertexBuffer() { loadArrays(polygons); }

VertexBuffer::~VertexBuffer() {
    // GL names are deleted only while GLContext reports the context alive; the client arrays are
    // freed either way.
    if (vboLoaded && GLContext::isAlive()) {
        glDeleteBuffersARB(1, &vbo);
        glDeleteBuffersARB(1, &ibo);
    }
    freeArrays();
}

// Returns the buffer to its empty state so that loadArrays or an allocate method may run again;
// their assertion on arraysLoaded would otherwise fail.
void VertexBuffer::release() {
    if (vboLoaded && GLContext::isAlive()) {
        glDeleteBuffersARB(1, &vbo);
        glDeleteBuffersARB(1, &ibo);
    }
    vbo = 0;
    ibo = 0;
    vboLoaded = false;
    freeArrays();
    arraysLoaded = false;
    numberOfVertices = 0;
    numberOfUniqueVertices = 0;
    rangedIndices = false;
}

// Same path as the polygon constructor, so it asserts that no arrays are loaded yet.
void VertexBuffer::setPolygons(std::vector<Polygon3D*>* polygons) { loadArrays(polygons); }

void VertexBuffer::setUseTexCoords(bool use) { useTexCoords = use; }

void VertexBuffer::freeArrays() {
    delete[] vertexArray;
    delete[] normalArray;
    delete[] texCoordArray;
    delete[] indexArray;
    // Nulling after delete[] lets freeArrays run again, from the destructor after an upload,
    // without a double free.
    indexArray = nullptr;
    vertexArray = nullptr;
    normalArray = nullptr;
    texCoordArray = nullptr;
}

// Null entries are skipped. Polygon t's corner k lands at i = VERTICES_PER_POLYGON*t + k; its
// position fills floats 3i to 3i+2, its coordinate 2i and 2i+1, and its normal 3i to 3i+2.
void VertexBuffer::loadArrays(std::vector<Polygon3D*>* polygons) {
    assert(!arraysLoaded);
    std::vector<Polygon3D*> triangles;
    for (Polygon3D* polygon : *polygons) {
        if (polygon != nullptr) {
            triangles.push_back(polygon);
        }
    }
    numberOfVertices = (int)(VERTICES_PER_POLYGON * triangles.size());
    // With no polygons nothing is allocated and the arrays stay null, yet arraysLoaded becomes
    // true; bindForDrawing then returns false.
    if (numberOfVertices > 0) {
        vertexArray = new float[3 * numberOfVertices];
        texCoordArray = new float[2 * numberOfVertices];
        normalArray = new float[3 * numberOfVertices];
    }
    for (size_t t = 0; t < triangles.size(); ++t) {
        std::vector<Vertex*>* currentPolygonVertices = triangles[t]->getVertices();
        assert(currentPolygonVertices->size() == VERTICES_PER_POLYGON);
        for (size_t k = 0; k < VERTICES_PER_POLYGON; ++k) {
            Vertex* vertex = currentPolygonVertices->at(k);
            size_t i = VERTICES_PER_POLYGON * t + k;
            Vector3D position = vertex->getPosition();
            Vector3D normal = vertex->getNormal();
            vertexArray[3 * i] = position.x;
            vertexArray[3 * i + 1] = position.y;
            vertexArray[3 * i + 2] = position.z;
            if (vertex->hasTextureCoord()) {
                Vector3D textureCoord = vertex->getTextureCoord();
                texCoordArray[2 * i] = textureCoord.x;
                texCoordArray[2 * i + 1] = textureCoord.y;
            } else {
                texCoordArray[2 * i] = 0;
                texCoordArray[2 * i + 1] = 0;
            }
            normalArray[3 * i] = normal.x;
            normalArray[3 * i + 1] = normal.y;
            normalArray[3 * i + 2] = normal.z;
        }
    }
    arraysLoaded = true;
}

// Unindexed layout with one entry per triangle corner, to be filled with setVertex; the upload
// later shares identical corners itself.
void VertexBuffer::allocateArrays(int vertices) {
    assert(!arraysLoaded);
    assert(vertices >= 0);
    numberOfVertices = vertices;
    if (numberOfVertices > 0) {
        vertexArray = new float[3 * (size_t)numberOfVertices];
        texCoordArray = new float[2 * (size_t)numberOfVertices];
        normalArray = new float[3 * (size_t)numberOfVertices];
    }
    arraysLoaded = true;
}

// Unindexed corners are not shared here: the caller writes corners 0 to corners-1 with setVertex
// and every triangle corner's number with setIndex, and the upload takes both as given.
void VertexBuffer::allocateIndexedArrays(int corners, int triangleCorners) {
    assert(!arraysLoaded);
    assert(corners >= 0 && triangleCorners >= 0);
    numberOfVertices = triangleCorners;
    numberOfUniqueVertices = corners;
    if (numberOfVertices > 0) {
        vertexArray = new float[3 * (size_t)corners];
        texCoordArray = new float[2 * (size_t)corners];
        normalArray = new float[3 * (size_t)corners];
        indexArray = new unsigned int[(size_t)triangleCorners];
    }
    arraysLoaded = true;
}

// Each range's indices count from that range's first corner, so they stay small and
// usesShortIndices holds whatever the total corner count is.
void VertexBuffer::allocateRangedArrays(int corners, int triangleCorners) {
    allocateIndexedArrays(corners, triangleCorners);
    rangedIndices = true;
}

void VertexBuffer::setIndex(size_t i, unsigned int corner) {
    assert(indexArray != nullptr && i < (size_t)numberOfVertices && corner < (unsigned int)numberOfUniqueVertices);
    indexArray[i] = corner;
}

// How many corners the float arrays hold: the unique count when indexed, else one per triangle
// corner.
size_t VertexBuffer::arrayCorners() const {
    return (size_t)(indexArray != nullptr ? numberOfUniqueVertices : numberOfVertices);
}

void VertexBuffer::setVertex(size_t i, const Vector3D& position, const Vector3D& normal, float s, float t) {
    assert(i < arrayCorners());
    vertexArray[3 * i] = position.x;
    vertexArray[3 * i + 1] = position.y;
    vertexArray[3 * i + 2] = position.z;
    texCoordArray[2 * i] = s;
    texCoordArray[2 * i + 1] = t;
    normalArray[3 * i] = normal.x;
    normalArray[3 * i + 1] = normal.y;
    normalArray[3 * i + 2] = normal.z;
}

// A type cannot be static: an unnamed namespace keeps it to this file.
namespace {

// A corner's position, texture coordinate and normal, compared bit for bit
// so that only truly identical corners are shared.
struct Corner {
    // Eight words: the bits of three position floats, two coordinate floats and three normal
    // floats, so +0 and -0 differ and equal NaN bits match.
    std::uint32_t bits[8];
    bool operator==(const Corner& other) const { return std::memcmp(bits, other.bits, sizeof bits) == 0; }
};

}  // namespace

static std::uint32_t hashOf(const Corner& corner) {
    // FNV-1a over the eight 32-bit words rather than bytes, then the high half is folded into the
    // low half.
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t b : corner.bits) {
        h = (h ^ b) * 1099511628211ull;
    }
    return (std::uint32_t)(h ^ (h >> 32));
}

// IEEE half precision, rounded to nearest even.
static std::uint16_t toHalf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const std::uint32_t sign = (bits >> 16) & 0x8000u;
    const std::uint32_t exponentBits = (bits >> 23) & 0xffu;
    std::uint32_t mantissa = bits & 0x7fffffu;
    // Infinity stays infinity; a NaN becomes a half NaN with the 0x200 mantissa bit set.
    if (exponentBits == 0xffu) {
        return (std::uint16_t)(sign | 0x7c00u | (mantissa != 0 ? 0x200u : 0));
    }
    // Rebias from float to half: 1.0f has exponent bits 127, giving 15.
    const int exponent = (int)exponentBits - 127 + 15;
    // Too large for a half, for example 65536.0f gives exponent 31: signed infinity.
    if (exponent >= 0x1f) {
        return (std::uint16_t)(sign | 0x7c00u);
    }
    if (exponent <= 0) {
        // Below exponent -10 the value is under half the smallest subnormal, 2^-25, and rounds to
        // signed zero.
        if (exponent < -10) {
            return (std::uint16_t)sign;
        }
        // Subnormal: the implicit bit is restored and shifted by 14 - exponent. For 2^-24 the
        // exponent is -9, the shift is 23, and the half is 1, the smallest subnormal.
        mantissa |= 0x800000u;
        const std::uint32_t shift = (std::uint32_t)(14 - exponent);
        std::uint32_t half = mantissa >> shift;
        const std::uint32_t rest = mantissa & ((1u << shift) - 1), halfway = 1u << (shift - 1);
        half += rest > halfway || (rest == halfway && (half & 1u));
        return (std::uint16_t)(sign | half);
    }
    // Normal case: the exponent goes to bits 10 to 14 with the top ten mantissa bits; the dropped
    // 13 bits round against 0x1000. For 1.0f this gives 0x3C00.
    std::uint32_t half = ((std::uint32_t)exponent << 10) | (mantissa >> 13);
    const std::uint32_t rest = mantissa & 0x1fffu;
    half += rest > 0x1000u || (rest == 0x1000u && (half & 1u));  // a carry steps the exponent, as it should
    return (std::uint16_t)(sign | half);
}

static float fromHalf(std::uint16_t half) {
    const int exponent = (half >> 10) & 0x1f;
    const int mantissa = half & 0x3ff;
    // Subnormals are mantissa * 2^-24 and normals are (1024 + mantissa) * 2^(exponent - 25);
    // 0x3C00 gives 1024 * 2^-10 = 1.
    float magnitude = exponent == 0    ? std::ldexp((float)mantissa, -24)
                      : exponent == 31 ? (mantissa != 0 ? NAN : INFINITY)
                                       : std::ldexp((float)(1024 + mantissa), exponent - 25);
    return (half & 0x8000) ? -magnitude : magnitude;
}

// Radius of the origin-centred sphere holding every corner, computed once and cached; with no
// arrays it is 0.
float VertexBuffer::getExtent() {
    if (extent < 0.0f) {
        double farthest = 0.0;
        for (size_t i = 0; vertexArray != nullptr && i < arrayCorners(); ++i) {
            const float* v = vertexArray + 3 * i;
            farthest = std::max(farthest, std::sqrt((double)v[0] * v[0] + (double)v[1] * v[1] + (double)v[2] * v[2]));
        }
        extent = (float)farthest;
    }
    return extent;
}

void VertexBuffer::loadVertexBuffer() {
    assert(arraysLoaded);
    assert(!vboLoaded);
    // The radius must be computed here because freeArrays at the end leaves no positions to
    // measure later.
    getExtent();
    size_t n = (size_t)numberOfVertices;
    std::vector<float> positions, coords, normals;
    std::vector<std::uint32_t> indices;
    const float *uniquePositions, *uniqueCoords, *uniqueNormals;
    const std::uint32_t* cornerNumbers;
    // Indexed and ranged buffers upload the caller's arrays and indices unchanged.
    if (indexArray != nullptr) {
        uniquePositions = vertexArray;
        uniqueCoords = texCoordArray;
        uniqueNormals = normalArray;
        cornerNumbers = indexArray;
    } else {
        // A corner is shared with the last identical one whose hash took
        // its slot: neighbouring triangles' corners come close together, so
        // nearly every repeat is found without a growing map, and a repeat
        // missed only costs one more corner, never a different picture.
        indices.resize(n);
        // A power of two, so the hash can be masked: at least 2n, from 1024 up to 131072. For n =
        // 3000 the count doubles to 8192.
        size_t slots = 1024;
        while (slots < 2 * n && slots < ((size_t)1 << 17)) {
            slots *= 2;
        }
        std::vector<std::uint32_t> lastInSlot(slots, UINT32_MAX);
        std::vector<Corner> kept;
        kept.reserve(n);
        positions.reserve(3 * n);
        coords.reserve(2 * n);
        normals.reserve(3 * n);
        for (size_t i = 0; i < n; ++i) {
            Corner corner;
            std::memcpy(corner.bits, vertexArray + 3 * i, 12);
            std::memcpy(corner.bits + 3, texCoordArray + 2 * i, 8);
            std::memcpy(corner.bits + 5, normalArray + 3 * i, 12);
            std::uint32_t& slot = lastInSlot[hashOf(corner) & (slots - 1)];
            // An empty slot, or one holding a different corner, makes a new unique corner, and the
            // slot now points to it.
            if (slot == UINT32_MAX || !(kept[slot] == corner)) {
                slot = (std::uint32_t)kept.size();
                kept.push_back(corner);
                positions.insert(positions.end(), vertexArray + 3 * i, vertexArray + 3 * i + 3);
                coords.insert(coords.end(), texCoordArray + 2 * i, texCoordArray + 2 * i + 2);
                normals.insert(normals.end(), normalArray + 3 * i, normalArray + 3 * i + 3);
            }
            indices[i] = slot;
        }
        // The unique count sets both the buffer sizes and the short or 32-bit index choice.
        numberOfUniqueVertices = (int)(positions.size() / 3);
        uniquePositions = positions.data();
        uniqueCoords = coords.data();
        uniqueNormals = normals.data();
        cornerNumbers = indices.data();
    }
    // Normals as 16-bit fractions; texture coordinates in half precision
    // where the driver takes them and that keeps every one exactly (the
    // terrain's count cells): even a 4096th of a picture shows on the
    // pack's textured meshes.
    const size_t u = (size_t)numberOfUniqueVertices;
    std::vector<std::uint16_t> halfCoords;
    halfTexCoords = VertexFormat::halfTexCoords();
    // Half precision starts from what VertexFormat reports and is dropped for the whole buffer at
    // the first coordinate that does not survive a round trip; 0.25 survives, 0.1 does not.
    if (halfTexCoords) {
        halfCoords.resize(2 * u);
    }
    for (size_t k = 0; k < 2 * u && halfTexCoords; ++k) {
        halfCoords[k] = toHalf(uniqueCoords[k]);
        halfTexCoords = fromHalf(halfCoords[k]) == uniqueCoords[k];
    }
    // Each normal component is packed into an int16, so a normal takes 6 bytes.
    std::vector<std::int16_t> shortNormals(3 * u);
    for (size_t k = 0; k < 3 * u; ++k) {
        shortNormals[k] = VertexFormat::packNormal(uniqueNormals[k]);
    }
    // Layout: positions in 12u bytes, coordinates in 4u or 8u, normals in 6u. For u = 100 with
    // halves, coordinates start at 1200, normals at 1600, and the total is 2200.
    const size_t coordBytes = (halfTexCoords ? 4 : 8) * u;
    vbo = 0;
    glGenBuffersARB(1, &vbo);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, vbo);
    assert(glIsBufferARB(vbo));
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, (GLsizeiptrARB)(12 * u + coordBytes + 6 * u), nullptr, GL_STATIC_DRAW_ARB);
    glBufferSubDataARB(GL_ARRAY_BUFFER_ARB, 0, (GLsizeiptrARB)(12 * u), uniquePositions);
    glBufferSubDataARB(GL_ARRAY_BUFFER_ARB, (GLintptrARB)(12 * u), (GLsizeiptrARB)coordBytes,
                       halfTexCoords ? (const void*)halfCoords.data() : (const void*)uniqueCoords);
    glBufferSubDataARB(GL_ARRAY_BUFFER_ARB, (GLintptrARB)(12 * u + coordBytes), (GLsizeiptrARB)(6 * u),
                       shortNormals.data());
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    ibo = 0;
    glGenBuffersARB(1, &ibo);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, ibo);
    // With u at most 65536 every corner number fits in 16 bits; the assertion also checks ranged
    // buffers, whose numbers are relative to each range.
    if (usesShortIndices()) {
        assert(std::all_of(cornerNumbers, cornerNumbers + n, [](std::uint32_t c) { return c <= UINT16_MAX; }));
        std::vector<std::uint16_t> shortIndices(cornerNumbers, cornerNumbers + n);
        glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 2 * n, shortIndices.data(), GL_STATIC_DRAW_ARB);
    } else {
        glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 4 * n, cornerNumbers, GL_STATIC_DRAW_ARB);
    }
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    // The client copies are gone after this, so uploading again needs release and a new fill.
    freeArrays();
    vboLoaded = true;
}

// Lets a caller upload ahead of drawing; it does nothing when the arrays are empty or missing or
// the buffer is already uploaded.
void VertexBuffer::upload() {
    if (arraysLoaded && !vboLoaded && numberOfVertices > 0) {
        loadVertexBuffer();
    }
}

bool VertexBuffer::usesShortIndices() const { return rangedIndices || numberOfUniqueVertices <= 65536; }

bool VertexBuffer::bindForDrawing() {
    // A mesh from a missing or face-less file: nothing to draw, no buffer.
    if (numberOfVertices == 0) {
        return false;
    }
    // The upload happens lazily at the first draw when upload was not called; this needs a current
    // GL context.
    if (!vboLoaded) {
        loadVertexBuffer();
    }
    assert(glIsBufferARB(vbo));
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, vbo);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, ibo);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Pointers start at corner 0; drawRanges may move them per range.
    setPointers(0);
    return true;
}

// firstCorner shifts each stream within its own block. With halves and firstCorner 10, positions
// start at byte 120, coordinates at 12u + 40 and normals at 16u + 60.
void VertexBuffer::setPointers(size_t firstCorner) {
    const size_t u = (size_t)numberOfUniqueVertices;
    const size_t coordSize = halfTexCoords ? 4 : 8;
    glVertexPointer(3, GL_FLOAT, 0, (const GLvoid*)(12 * firstCorner));
    glTexCoordPointer(2, halfTexCoords ? GL_HALF_FLOAT : GL_FLOAT, 0, (const GLvoid*)(12 * u + coordSize * firstCorner));
    glNormalPointer(GL_SHORT, 0, (const GLvoid*)((12 + coordSize) * u + 6 * firstCorner));
}

// Undoes bindForDrawing so that later client-side drawing reads no buffer objects.
void VertexBuffer::unbindAfterDrawing() {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

void VertexBuffer::drawVertexBuffer() {
    assert(!rangedIndices);
    if (!bindForDrawing()) {
        return;
    }
    glDrawElements(GL_TRIANGLES, numberOfVertices, usesShortIndices() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   (const GLvoid*)0);
    unbindAfterDrawing();
}

// Binds and sets the pointers once; place(k) sets instance k's transform between a push and a pop
// of the matrix, so no instance moves the next.
void VertexBuffer::drawRepeated(size_t times, const std::function<void(size_t)>& place) {
    assert(!rangedIndices);
    if (times == 0 || !bindForDrawing()) {
        return;
    }
    const GLenum type = usesShortIndices() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (size_t k = 0; k < times; ++k) {
        glPushMatrix();
        place(k);
        glDrawElements(GL_TRIANGLES, numberOfVertices, type, (const GLvoid*)0);
        glPopMatrix();
    }
    unbindAfterDrawing();
}

void VertexBuffer::drawIndices(const std::vector<unsigned int>& indices) {
    assert(!rangedIndices);
    if (indices.empty() || !bindForDrawing()) {
        return;
    }
    // The element buffer is unbound so that glDrawElements reads the caller's 32-bit corner
    // numbers from client memory; the corners still come from the array buffer.
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    glDrawElements(GL_TRIANGLES, (GLsizei)indices.size(), GL_UNSIGNED_INT, indices.data());
    unbindAfterDrawing();
}

// firsts and counts are in indices, not bytes: with short indices a first of 30 becomes byte
// offset 60 in the index buffer.
void VertexBuffer::drawVertexRuns(const std::vector<int>& firsts, const std::vector<int>& counts) {
    assert(firsts.size() == counts.size() && !rangedIndices);
    if (firsts.empty() || !bindForDrawing()) {
        return;
    }
    const size_t indexSize = usesShortIndices() ? 2 : 4;
    std::vector<GLsizei> sizes(counts.begin(), counts.end());
    std::vector<const GLvoid*> offsets(firsts.size());
    for (size_t k = 0; k < firsts.size(); ++k) {
        assert(firsts[k] >= 0 && counts[k] >= 0 && firsts[k] + counts[k] <= numberOfVertices);
        offsets[k] = (const GLvoid*)(indexSize * (size_t)firsts[k]);
    }
    glMultiDrawElements(GL_TRIANGLES, sizes.data(), indexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        offsets.data(), (GLsizei)sizes.size());
    unbindAfterDrawing();
}

// Each range's indices run from 0 to corners-1. The base vertex adds firstCorner, and 0 to last
// bounds the corners read.
void VertexBuffer::drawRanges(const std::vector<Range>& ranges) {
    if (ranges.empty() || !bindForDrawing()) {
        return;
    }
    const GLenum type = usesShortIndices() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const size_t indexSize = type == GL_UNSIGNED_SHORT ? 2 : 4;
    for (const Range& range : ranges) {
        assert(range.firstIndex >= 0 && range.count >= 0 && range.firstIndex + range.count <= numberOfVertices);
        assert(range.firstCorner >= 0 && range.corners > 0 &&
               range.firstCorner + range.corners <= numberOfUniqueVertices);
        const GLvoid* indices = (const GLvoid*)(indexSize * (size_t)range.firstIndex);
        const GLuint last = (GLuint)(range.corners - 1);
        if (glDrawRangeElementsBaseVertex != nullptr) {
            glDrawRangeElementsBaseVertex(GL_TRIANGLES, 0, last, range.count, type, indices, range.firstCorner);
        } else {
            // Older drivers: the arrays start at the range's first corner.
            setPointers((size_t)range.firstCorner);
            glDrawRangeElements(GL_TRIANGLES, 0, last, range.count, type, indices);
        }
    }
    unbindAfterDrawing();
}
