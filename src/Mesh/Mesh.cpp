/*
 * Polygons are collected with addPolygon. compile gives the vertex buffer the polygon list, and
 * every draw goes through that buffer. Each draw either sets up the mesh's own look (lit, with its
 * texture or flat colour), binds a given texture, or uses the caller's state. releasePolygons
 * uploads the buffer and then frees the triangles.
 */
#include "Mesh/Mesh.h"

#include <cassert>

#include "Geometry/Polygon3D.h"

#include "OpenGL/OpenGL.h"
#include "Texture/Texture.h"

Mesh::Mesh() : enabledToDraw(true), texture(nullptr), polygonsReleased(false) {}

Mesh::~Mesh() {}

void Mesh::addPolygon(Polygon3D* polygon) { polygons.push_back(polygon); }

// The buffer gets the list itself, by address, not a copy of it.
void Mesh::compile() { vertexBuffer.setPolygons(&polygons); }

void Mesh::releasePolygons() {
    // The upload comes first, so the buffer has its data before the triangles are deleted.
    vertexBuffer.upload();
    for (Polygon3D* polygon : polygons) {
        delete polygon;
    }
    // Swapping with an empty vector frees the list's capacity as well as its contents.
    std::vector<Polygon3D*>().swap(polygons);
    polygonsReleased = true;
}

bool Mesh::hasReleasedPolygons() const { return polygonsReleased; }

void Mesh::setTexture(Texture* texture) { this->texture = texture; }

Texture* Mesh::getTexture() { return texture; }

void Mesh::setColor(PolygonColor color) { this->color = color; }

void Mesh::enableDrawing(bool enabled) { enabledToDraw = enabled; }

bool Mesh::isEnabledToDraw() { return enabledToDraw; }

// Returns a copy of the pointer list; the polygons themselves are still shared.
std::vector<Polygon3D*> Mesh::getPolygons() { return polygons; }

// at() throws std::out_of_range on a bad index, which includes any index after releasePolygons.
Polygon3D* Mesh::getPolygon(int i) { return polygons.at(i); }

bool Mesh::isHeightMap() { return false; }

void Mesh::draw() {
    if (!enabledToDraw) {
        return;
    }
    drawForInventory();
}

// Lit, and with the mesh's own texture or its flat colour.
void Mesh::setUpOwnLook() {
    glEnable(GL_LIGHTING);
    if (texture) {
        glEnable(GL_TEXTURE_2D);
        texture->bindGLTexture();
    } else {
        glColor3f(color.red, color.green, color.blue);
    }
}

void Mesh::drawForInventory() {
    setUpOwnLook();
    vertexBuffer.drawVertexBuffer();
    glDisable(GL_TEXTURE_2D);
}

void Mesh::drawAt(const std::vector<Vector3D>& positions, const std::vector<float>& turns) {
    // One turn for each position. No places means nothing is drawn and no state is touched.
    assert(positions.size() == turns.size());
    if (!enabledToDraw || positions.empty()) {
        return;
    }
    setUpOwnLook();
    // The buffer calls the lambda once for each place, k from 0 to n-1. It moves to the place and
    // then turns about y.
    vertexBuffer.drawRepeated(positions.size(), [&](size_t k) {
        glTranslatef(positions[k].x, positions[k].y, positions[k].z);
        glRotatef(turns[k], 0.0f, 1.0f, 0.0f);
    });
    glDisable(GL_TEXTURE_2D);
}

void Mesh::drawWithTexture(Texture* texture) {
    if (!enabledToDraw) {
        return;
    }
    assert(texture);
    glEnable(GL_LIGHTING);
    // Unlike setUpOwnLook, this does not enable GL_TEXTURE_2D.
    texture->bindGLTexture();
    vertexBuffer.drawVertexBuffer();
    glDisable(GL_TEXTURE_2D);
}

void Mesh::drawWithNothing() { vertexBuffer.drawVertexBuffer(); }
