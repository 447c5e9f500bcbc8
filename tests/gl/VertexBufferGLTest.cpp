/*
 * Draws each of ten pack meshes, as loaded by the game's texture and mesh registry, two ways under
 * the same camera and lights, and compares the two frames byte by byte. The mesh's own draw uses
 * its uploaded, compacted corners; the reference rebuilds full-float client arrays from the
 * polygons held in memory. Each view is set by lookAt before both pictures are taken, so only the
 * corner encoding can differ. The frame must show enough of the mesh, and any differences must be
 * few and small.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Geometry/Polygon3D.h"
#include "Mesh/Mesh.h"
#include "OpenGL/OpenGL.h"
#include "Texture/Texture.h"
#include "TexturesMeshes/TexturesMeshes.h"
#include "VertexBuffer/VertexFormat.h"
#include "support/Fixtures.h"
#include "support/GLWindow.h"
#include "support/GameLights.h"

namespace {

// The mesh's triangles as plain float arrays from memory, the way they
// were before any upload: the reference picture.
void drawFromPolygons(Mesh& mesh) {
    // Each vertex adds three position floats, two texture floats and three normal floats; a vertex
    // without texture coordinates gets (0, 0) rather than being skipped, so the three arrays stay
    // in step.
    std::vector<float> positions, coords, normals;
    for (Polygon3D* polygon : mesh.getPolygons()) {
        for (Vertex* v : *polygon->getVertices()) {
            Vector3D p = v->getPosition(), n = v->getNormal();
            Vector3D t = v->hasTextureCoord() ? v->getTextureCoord() : Vector3D(0, 0, 0);
            positions.insert(positions.end(), {p.x, p.y, p.z});
            coords.insert(coords.end(), {t.x, t.y});
            normals.insert(normals.end(), {n.x, n.y, n.z});
        }
    }
    // The pointers point into vectors freed on return, so the client states are switched off again
    // below; a later draw that left them on would read freed memory.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, coords.data());
    glNormalPointer(GL_FLOAT, 0, normals.data());
    // The count is vertices, not floats: two triangles give 18 position floats, so 6.
    glDrawArrays(GL_TRIANGLES, 0, (GLsizei)(positions.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

// A look at the whole mesh from one side.
void lookAt(Mesh& mesh, double angle) {
    // The box starts inside out, so the first vertex sets both its low and high corners.
    double low[3] = {1e30, 1e30, 1e30}, high[3] = {-1e30, -1e30, -1e30};
    for (Polygon3D* polygon : mesh.getPolygons()) {
        for (Vertex* v : *polygon->getVertices()) {
            const double p[3] = {v->position.x, v->position.y, v->position.z};
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], p[k]);
                high[k] = std::max(high[k], p[k]);
            }
        }
    }
    // The radius is half of the box's largest side, so a mesh 2 wide and 1 tall gives radius 1,
    // distance 2.81, and a near plane at 0.0281 and far plane at 11.24; the added 0.01 keeps a
    // single-point mesh from a zero near plane.
    double centre[3], radius = 0;
    for (int k = 0; k < 3; ++k) {
        centre[k] = (low[k] + high[k]) / 2;
        radius = std::max(radius, (high[k] - low[k]) / 2);
    }
    double distance = radius * 2.8 + 0.01;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 4.0 / 3.0, distance / 100, distance * 4);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The camera circles the vertical axis at the given angle, raised by 0.4 of the distance, and
    // always faces the box's centre.
    gluLookAt(centre[0] + distance * std::sin(angle), centre[1] + distance * 0.4, centre[2] + distance * std::cos(angle),
              centre[0], centre[1], centre[2], 0, 1, 0);
    // Set after gluLookAt, so the light is placed in the same world coordinates as the mesh, up
    // and to one side of it.
    const GLfloat light[] = {(GLfloat)(centre[0] - 3 * distance), (GLfloat)(centre[1] + 2 * distance),
                             (GLfloat)(centre[2] + distance), 1};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
}

template <typename Draw>
std::vector<unsigned char> pictureOf(GLWindow& window, Draw draw) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    // The readback needs every queued draw finished first.
    glFinish();
    return window.readPixels(0, 0, GLWindow::width, GLWindow::height);
}

}  // namespace

// The upload keeps corners small (normals in 16 bits, texture coordinates
// in half precision where they and the driver allow it); the pack's meshes,
// textured and lit, must look as they do from full floats.
TEST(CompactCornersInWindow, PackMeshesLookAsFromFullFloats) {
    const char* data = std::getenv("TAVIR_DATA_DIR");
    std::string pack = data ? data : "";
    if (pack.empty() || !std::filesystem::exists(pack + "/ObjFiles")) {
        GTEST_SKIP() << "no asset pack (TAVIR_DATA_DIR) yet";
    }
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    WorkingDirectory inPack(pack);
    // Loading output is captured and thrown away to keep the test log quiet.
    testing::internal::CaptureStderr();
    std::unique_ptr<TexturesMeshes> registry(new TexturesMeshes());
    testing::internal::GetCapturedStderr();
    gameLighting();

    const struct {
        const char* name;
        Mesh* mesh;
    } meshes[] = {
        {"castle", registry->castleMesh},     {"statue", registry->statueMesh}, {"hero", registry->heroBodyMesh},
        {"leaf", registry->leaf1Mesh},        {"trunk", registry->trunkMesh},   {"pillar", registry->pillarMesh},
        {"coins", registry->coinsMesh},       {"cave", registry->caveMesh},     {"grass", registry->grass},
        {"portal vines", registry->portalVinesMesh},
    };
    for (const auto& m : meshes) {
        ASSERT_NE(m.mesh, nullptr) << m.name;
        ASSERT_FALSE(m.mesh->getPolygons().empty()) << m.name;
        Texture* texture = m.mesh->getTexture();
        for (double angle : {0.3, 2.4, 4.4}) {
            SCOPED_TRACE(std::string(m.name) + " from " + std::to_string(angle));
            lookAt(*m.mesh, angle);
            std::vector<unsigned char> compact = pictureOf(window, [&] { m.mesh->draw(); });
            std::vector<unsigned char> full = pictureOf(window, [&] {
                // Without glEnable the bound texture would not be applied to the reference.
                if (texture) {
                    glEnable(GL_TEXTURE_2D);
                    texture->bindGLTexture();
                }
                drawFromPolygons(*m.mesh);
                glDisable(GL_TEXTURE_2D);
            });
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
            size_t lit = 0, differing = 0;
            int largest = 0;
            for (size_t p = 0; p < full.size(); ++p) {
                lit += full[p] != 0;
                differing += compact[p] != full[p];
                largest = std::max(largest, std::abs(compact[p] - full[p]));
            }
            // A mesh may keep half-precision texture coordinates only where the driver reports it
            // can take them.
            EXPECT_TRUE(VertexFormat::halfTexCoords() || !m.mesh->vertexBuffer.halfTexCoords)
                << "half floats the driver does not take";
            // With a million bytes read, at least 20,000 must be lit, at most 1,000 may differ,
            // and none by more than 16.
            EXPECT_GT(lit, full.size() / 50) << "the mesh is in the picture";
            EXPECT_LE(differing, full.size() / 1000);
            EXPECT_LE(largest, 16);
        }
    }
}
