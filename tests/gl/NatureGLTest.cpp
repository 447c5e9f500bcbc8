/*
 * Checks in a GL window how trees, flowers and grass are drawn. Small trees built from a flat
 * square are drawn from straight above under plain ambient light, which lets a pixel be matched to
 * a place and a colour. With the asset pack, the home island's plants are checked against the
 * positions marked in its overlays, projected to the screen through the captured matrices. A pack
 * tree drawn with and without view culling must give the same pixels, and so must nature drawn
 * whole and drawn through the frustum. Pack tests skip when TAVIR_DATA_DIR does not point to the
 * needed files.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Frustum/Frustum.h"
#include "Frustum/ViewCull.h"
#include "Mesh/Mesh.h"
#include "Nature/Nature.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/ProceduralTree/ProceduralTree.h"
#include "Object/StaticObject/StaticObject.h"
#include "OpenGL/OpenGL.h"
#include "Texture/Texture.h"
#include "TexturesMeshes/TexturesMeshes.h"
#include "support/Fixtures.h"
#include "support/GLWindow.h"
#include "support/GameLights.h"

namespace {

using Rgb = GLWindow::Rgb;

// A flat square of the given half size in the x-z plane at height y, facing
// up, in one mesh; the mesh does not own its triangles, this does.
class FlatSquare {
public:
    FlatSquare(float half, float y) {
        Vector3D corners[4] = {{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}};
        // Both triangles share corners 0 and 2, which gives the anticlockwise order 0-1-2, 0-2-3
        // when seen from above.
        const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& t : triangles) {
            Polygon3D* polygon = new Polygon3D();
            for (int k : t) {
                // Every vertex takes texture coordinate (0.5, 0.5), so a textured square shows the
                // colour found at the texture's centre.
                polygon->addVertex(new Vertex(corners[k], Vector3D(0, 1, 0), Vector3D(0.5f, 0.5f, 0)));
            }
            // The unique_ptr frees the polygon when the FlatSquare is destroyed; the mesh only
            // keeps the raw pointer.
            owned.emplace_back(polygon);
            mesh.addPolygon(polygon);
        }
    }
    Mesh mesh;

private:
    std::vector<std::unique_ptr<Polygon3D>> owned;
};

// Only ambient light, all of it: a surface shows its colour or texel as is.
void plainLight() {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    // With colour material on, the current glColor sets the ambient term, and the full white
    // ambient model then passes it through unchanged.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat all[] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, all);
    glDisable(GL_LIGHT0);
}

// Straight down, x to the right and -z up the screen, 20 pixels a unit.
void topView() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A 40 by 30 unit box over the 800 by 600 window gives the 20 pixels per unit that seenAt
    // relies on.
    glOrtho(-20, 20, -15, 15, 1, 300);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye is 200 units above the origin with -z as up, so z = 15 falls on the bottom window
    // row.
    gluLookAt(0, 200, 0, 0, 0, 0, 0, 0, -1);
}

Rgb seenAt(GLWindow& window, float x, float z) {
    glFinish();
    // The pixel is ((x + 20) * 20, (15 - z) * 20) counted from the bottom; for example (-10, 0)
    // reads pixel (200, 300).
    return window.pixel((int)((x + 20) * 20), (int)((15 - z) * 20));
}

// Each channel may be off by 2, to allow for rounding in the colour path.
bool near(Rgb got, Rgb want) {
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
}

const Rgb PURPLE{128, 0, 128};

class TreeInWindow : public ::testing::Test {
protected:
    GLWindow window;
    TempFolder folder;
    // Declared after folder, so it changes into a directory that already exists; relative file
    // names such as "bark.bmp" then resolve inside it.
    WorkingDirectory inFolder{folder.path()};
    // Members are built in declaration order, so the window and its context exist before the
    // square's mesh is built.
    FlatSquare square{1.5f, 0.0f};
    Mesh empty;

    void SetUp() override {
        ASSERT_TRUE(window.isOpen()) << window.getError();
        plainLight();
        topView();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

// The trunk's square lies at the foot, turned only about y; from above it
// shows at the foot whatever the turn.
TEST_F(TreeInWindow, PartsWithoutTextureArePurpleAndTexturedPartsShowTheirTexture) {
    // The 4 by 4 bitmap is all one colour, (40, 160, 40), so any texel the square samples shows
    // that colour.
    folder.writeBmp24("bark.bmp", 4, 4, 40, 160, 40);
    Texture bark("bark.bmp");
    FlatSquare texturedSquare(1.5f, 0.0f);
    texturedSquare.mesh.setTexture(&bark);

    // The square is passed in the trunk position; every other part gets the empty mesh.
    ProceduralTree plain(&empty, &square.mesh, &empty, &empty, &empty, &empty, &empty);
    plain.seed(Vector3D(-10, 0, 0));
    ProceduralTree textured(&empty, &texturedSquare.mesh, &empty, &empty, &empty, &empty, &empty);
    textured.seed(Vector3D(10, 0, 0));
    plain.draw();
    textured.draw();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    EXPECT_PRED2(near, seenAt(window, -10, 0), PURPLE);
    EXPECT_PRED2(near, seenAt(window, 10, 0), (Rgb{40, 160, 40}));
    // After drawing, the tree must leave texturing off and lighting on.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

    // The buffers are relative to the foot: moving the tree moves it all.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // After the move the square must appear at (0, 8), and its old place at (-10, 0) must go back
    // to the black clear colour.
    plain.setPosition(Vector3D(0, 0, 8));
    plain.draw();
    EXPECT_PRED2(near, seenAt(window, 0, 8), PURPLE);
    EXPECT_PRED2(near, seenAt(window, -10, 0), (Rgb{0, 0, 0}));
}

TEST_F(TreeInWindow, UntexturedLeavesArePurpleToo) {
    FlatSquare leaf(0.5f, 0.0f);
    ProceduralTree tree(&leaf.mesh, &empty, &empty, &empty, &empty, &empty, &empty);
    tree.seed(Vector3D(0, 0, 0));
    tree.draw();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    std::vector<unsigned char> picture = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    long purple = 0, other = 0;
    // readPixels returns three bytes per pixel, so each step of 3 is one pixel.
    for (size_t p = 0; p < picture.size(); p += 3) {
        Rgb c{picture[p], picture[p + 1], picture[p + 2]};
        // Black pixels are the cleared background and count for neither side.
        if (c == Rgb{0, 0, 0}) continue;
        (near(c, PURPLE) ? purple : other) += 1;
    }
    // A half-size-0.5 square covers about 20 by 20 pixels in this view, so over 1000 purple pixels
    // shows the leaf was drawn.
    EXPECT_GT(purple, 1000);
    EXPECT_EQ(other, 0);
}

// ---- one island of the asset pack

// The game's fixed state and lights, with the light where the render pass
// puts it.
void gameLightingInPlace() {
    gameLighting();
    placeLight();
}

// A box of world space as the window rectangle that covers it.
struct ScreenBox {
    // The box starts inverted, so the first projected corner sets all four edges; a box that no
    // point widens contains nothing.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

class Projection {
public:
    // The matrices and viewport are read once at construction, so the Projection must be built
    // after the view it will project through has been set.
    Projection() {
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    void point(Vector3D p, double& x, double& y) const {
        double z;
        gluProject(p.x, p.y, p.z, model, projection, viewport, &x, &y, &z);
    }
    ScreenBox box(Vector3D low, Vector3D high) const {
        ScreenBox b;
        for (int k = 0; k < 8; ++k) {
            double x, y;
            // Bits 0, 1 and 2 of k choose high or low for x, y and z; for example k = 5 gives
            // (high.x, low.y, high.z).
            point(Vector3D(k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z), x, y);
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.bottom = std::min(b.bottom, y);
            b.top = std::max(b.top, y);
        }
        return b;
    }

private:
    double model[16], projection[16];
    int viewport[4];
};

// The non-zero pixels of an overlay of the pack that stand over ground, as
// feet on the terrain: pixel (i, j) at (i - side / 2, j - side / 2).
std::vector<Vector3D> markedFeet(const std::string& path, HeightMap& map) {
    // A missing or unreadable overlay returns no feet.
    std::vector<Vector3D> feet;
    SDL_Surface* image = SDL_LoadBMP(path.c_str());
    if (image == nullptr) return feet;
    int side = (int)map.getSize();
    SDL_LockSurface(image);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side && j < image->h; ++j) {
            // The overlay is read one byte per pixel, row j at pitch times j; a zero byte marks no
            // plant.
            if (((const Uint8*)image->pixels)[i + image->pitch * j] == 0) continue;
            // With side 200, pixel (0, 0) maps to (-100, -100) and pixel (100, 100) to the terrain
            // centre.
            float x = i - 0.5f * side, z = j - 0.5f * side, h = map.getHeight(x, z);
            // Marks that fall where the height map has no ground are dropped, so they are not
            // expected as plants.
            if (h != UNDEFINED_HEIGHT) feet.push_back(Vector3D(x, h, z));
        }
    }
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
    return feet;
}

// The home island's plants over its terrain, seen from above at a slant:
// the picture changes where the overlays put trees, flowers and grass, and
// nowhere else.
TEST(NatureFromThePack, HomeIslandShowsItsPlantsWhereTheOverlaysPutThem) {
    const char* data = std::getenv("TAVIR_DATA_DIR");
    std::string pack = data ? data : "";
    if (pack.empty() || !std::filesystem::exists(pack + "/NatureOverlays/islandHomeTrees.bmp")) {
        GTEST_SKIP() << "no home island overlays in the asset pack (TAVIR_DATA_DIR)";
    }
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    WorkingDirectory inPack(pack);
    std::unique_ptr<TexturesMeshes> registry(new TexturesMeshes());
    HeightMap map("HeightMap/islandHomeHeightMap.bmp", 200, registry.get(), registry->islandHomeMiniMapTexture);
    map.setWorldType(GRASS_WORLD);
    // Nature is built with stderr captured, so any warning printed while the overlays load fails
    // the expectation below.
    testing::internal::CaptureStderr();
    Nature nature(&map, registry.get(), "NatureOverlays/islandHome", GRASS_WORLD);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the pack's overlays load cleanly";

    std::vector<Vector3D> trees = markedFeet("NatureOverlays/islandHomeTrees.bmp", map);
    std::vector<Vector3D> small = markedFeet("NatureOverlays/islandHomeFlowers.bmp", map);
    std::vector<Vector3D> grass = markedFeet("NatureOverlays/islandHomeGrass.bmp", map);
    // Flowers come first in small, so an index below flowers is a flower and any later index is a
    // tuft of grass.
    size_t flowers = small.size();
    small.insert(small.end(), grass.begin(), grass.end());
    // Nature must have made exactly one tree per marked foot, and one flower or tuft per mark in
    // the two small-plant overlays.
    ASSERT_EQ(nature.getProceduralTrees()->size(), trees.size());
    ASSERT_EQ(nature.getFlowers()->size(), small.size());
    ASSERT_GT(trees.size(), 5u);
    ASSERT_GT(grass.size(), 20u);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-50, 50, -37.5, 37.5, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    float ground = map.getHeight(0, 0);
    // The eye is 300 above and 170 behind the centre's ground, so the island is seen from above at
    // a slant.
    gluLookAt(0, ground + 300, 170, 0, ground, 0, 0, 1, 0);
    gameLightingInPlace();
    // Built after the view and lighting are set, so later projections match the frames that render
    // draws.
    Projection projection;

    // Each frame is drawn on a cleared buffer with terrain first, so the bare and planted pictures
    // differ only by the plants.
    auto render = [&](bool withNature) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        map.draw();
        if (withNature) nature.drawAll();
        glFinish();
        return window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    };
    std::vector<unsigned char> bare = render(false);
    std::vector<unsigned char> planted = render(true);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    auto changed = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= GLWindow::width || y >= GLWindow::height) return false;
        size_t p = 3 * ((size_t)y * GLWindow::width + x);
        // A pixel counts as changed when the three channel differences add up to more than 24.
        int d = std::abs(bare[p] - planted[p]) + std::abs(bare[p + 1] - planted[p + 1]) +
                std::abs(bare[p + 2] - planted[p + 2]);
        return d > 24;
    };
    auto inView = [&](Vector3D at) {
        double x, y;
        projection.point(at, x, y);
        return x >= 5 && y >= 5 && x < GLWindow::width - 5 && y < GLWindow::height - 5;
    };
    // Searches a square of side 2 * reach + 1 pixels around the projected point, so a reach of 2
    // covers 25 pixels.
    auto changedAround = [&](Vector3D at, int reach) {
        double x, y;
        projection.point(at, x, y);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (changed((int)x + dx, (int)y + dy)) return true;
            }
        }
        return false;
    };

    // Every tree shows over its foot's column: its trunk, or its crown.
    std::vector<ScreenBox> treeBoxes;
    int treesInView = 0;
    for (Vector3D foot : trees) {
        // Each tree is checked 5 units above its foot, where the trunk or the crown is expected to
        // stand.
        Vector3D above(foot.x, foot.y + 5, foot.z);
        if (inView(above)) {
            ++treesInView;
            EXPECT_TRUE(changedAround(above, 2)) << "no tree at " << foot.x << ", " << foot.z;
        }
    }
    // Each tree's own reach, from what it grew.
    for (ProceduralTree* tree : *nature.getProceduralTrees()) {
        // The box starts at the foot and widens by 1 around each internode end and by 2 around
        // each leaf, so it covers everything the tree grew.
        Vector3D low = tree->getPosition(), high = low;
        auto reach = [&](Vector3D p, float margin) {
            low = Vector3D(std::min(low.x, p.x - margin), std::min(low.y, p.y - margin), std::min(low.z, p.z - margin));
            high = Vector3D(std::max(high.x, p.x + margin), std::max(high.y, p.y + margin), std::max(high.z, p.z + margin));
        };
        for (Internode& internode : *tree->getInternodes()) reach(internode.getEndPosition(), 1.0f);
        for (Leaf& leaf : *tree->getLeaves()) reach(leaf.getPosition(), 2.0f);
        treeBoxes.push_back(projection.box(low, high));
    }
    // Flowers and tufts clear of every tree show where they stand.
    std::vector<ScreenBox> smallBoxes;
    int clear[2] = {0, 0}, shown[2] = {0, 0};  // flowers, tufts
    for (size_t k = 0; k < small.size(); ++k) {
        Vector3D foot = small[k];
        // Indices below flowers are flowers (kind 0) and the rest are tufts (kind 1).
        int kind = k < flowers ? 0 : 1;
        // Each small plant's box spans 3 by 2 by 3 units around its foot and masks those pixels
        // out of the away-from-plants count.
        smallBoxes.push_back(projection.box(Vector3D(foot.x - 1.5f, foot.y - 0.5f, foot.z - 1.5f),
                                            Vector3D(foot.x + 1.5f, foot.y + 1.5f, foot.z + 1.5f)));
        double x, y;
        projection.point(foot, x, y);
        bool underATree = false;
        // A plant whose foot projects inside any tree's box may be hidden by the tree, so only
        // plants in view and outside every tree box are counted.
        for (const ScreenBox& box : treeBoxes) underATree = underATree || box.contains((int)x, (int)y);
        if (underATree || !inView(foot)) continue;
        ++clear[kind];
        // The check point sits 0.3 above the foot, with a reach of 3 pixels.
        shown[kind] += changedAround(Vector3D(foot.x, foot.y + 0.3f, foot.z), 3);
    }
    EXPECT_GE(treesInView, 4);
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "flowers" : "tufts of grass");
        ASSERT_GE(clear[kind], 8);
        // At least nine tenths, in integer division, must show; for example 25 clear plants need
        // 22.
        EXPECT_GE(shown[kind], clear[kind] * 9 / 10) << shown[kind] << " of " << clear[kind] << " clear of trees show";
    }

    // Away from every plant the picture stays as it was.
    long away = 0, changedAway = 0;
    for (int y = 0; y < GLWindow::height; ++y) {
        for (int x = 0; x < GLWindow::width; ++x) {
            bool nearPlant = false;
            for (const ScreenBox& box : treeBoxes) nearPlant = nearPlant || box.contains(x, y);
            for (const ScreenBox& box : smallBoxes) nearPlant = nearPlant || box.contains(x, y);
            if (nearPlant) continue;
            ++away;
            changedAway += changed(x, y);
        }
    }
    // Pixels outside every tree and small-plant box must number over 50000 for the test to mean
    // anything, and fewer than one in 500 of them may change.
    ASSERT_GT(away, 50000);
    EXPECT_LT(changedAway, away / 500) << changedAway << " pixels of " << away << " away from plants changed";
}

// A tree of the pack drawn with its runs of parts culled against the view,
// also within a portal's scissor box, and its leaves by the sheets that may
// face the eye, makes exactly the picture of the whole tree, while sending
// fewer triangles.
TEST(NatureFromThePack, CullingATreesPartsKeepsThePicture) {
    const char* data = std::getenv("TAVIR_DATA_DIR");
    std::string pack = data ? data : "";
    if (pack.empty() || !std::filesystem::exists(pack + "/ObjFiles/leaf1.obj")) {
        GTEST_SKIP() << "no tree meshes in the asset pack (TAVIR_DATA_DIR)";
    }
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    WorkingDirectory inPack(pack);
    std::unique_ptr<TexturesMeshes> registry(new TexturesMeshes());
    TexturesMeshes& t = *registry;
    srand(3);
    ProceduralTree tree(t.leaf1Mesh, t.trunkMesh, t.branch1Mesh, t.branch2Mesh, t.branch3Mesh, t.branch4Mesh,
                        t.branch5Mesh);
    const Vector3D foot(12, 3, -7);
    tree.seed(foot);
    gameLightingInPlace();
    // One query object is reused for every draw and counts the primitives that draw sends.
    GLuint query = 0;
    glGenQueries(1, &query);

    // The drawn radius scales each view to the tree's size.
    const double r = tree.getDrawnRadius(), x = foot.x, y = foot.y, z = foot.z;
    ASSERT_GT(r, 5);
    struct View {
        const char* name;
        double eye[3], centre[3];
        bool someOut;  // whether part of the tree lies out of the view
    } views[] = {
        {"from afar, all of it", {x, y + r / 2, z + 3 * r}, {x, y + r / 2, z}, false},
        {"half past the left edge", {x, y + r / 2, z + 2 * r}, {x + 1.2 * r, y + r / 2, z}, true},
        {"under the crown, looking up", {x + 2, y + 3, z}, {x + 3, y + 2 * r, z - 1}, true},
        {"beside the trunk, looking out", {x + 1.5, y + r / 2, z}, {x + 50, y + r / 2, z + 5}, true},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, 4.0 / 3.0, 0.1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(view.eye[0], view.eye[1], view.eye[2], view.centre[0], view.centre[1], view.centre[2], 0, 1, 0);
        const GLfloat sun[] = {1.0f, 200.0f, 1.0f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, sun);
        // Also through a scissor box, as inside a portal's opening, and
        // with the front faces wound the other way, where the leaves must
        // keep both sheets.
        for (int pass = 0; pass < 3; ++pass) {
            // Pass 0 fills the whole window, pass 1 draws within a 120 by 90 box around the
            // window's centre, and pass 2 counts clockwise faces as front.
            bool scissored = pass == 1, clockwise = pass == 2;
            SCOPED_TRACE(scissored ? "scissored" : clockwise ? "clockwise fronts" : "whole window");
            if (scissored) {
                glScissor(330, 240, 120, 90);
                glEnable(GL_SCISSOR_TEST);
            }
            glFrontFace(clockwise ? GL_CW : GL_CCW);
            // The cull is read after the scissor and face winding are set, so it sees the same
            // state the draw uses.
            ViewCull viewCull;
            viewCull.readFromGL();
            std::vector<unsigned char> pictures[2];
            GLuint sent[2];
            for (int way = 0; way < 2; ++way) {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                glBeginQuery(GL_PRIMITIVES_GENERATED, query);
                if (way == 0) tree.draw();
                if (way == 1) tree.draw(&viewCull);
                glEndQuery(GL_PRIMITIVES_GENERATED);
                // Asking for GL_QUERY_RESULT waits until the count is ready.
                glGetQueryObjectuiv(query, GL_QUERY_RESULT, &sent[way]);
                glFinish();
                pictures[way] = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
            }
            glDisable(GL_SCISSOR_TEST);
            glFrontFace(GL_CCW);
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
            // Pixels are compared byte by byte: any differing byte fails, and lit counts non-black
            // bytes of the full draw.
            size_t lit = 0, differing = 0;
            for (size_t p = 0; p < pictures[0].size(); ++p) {
                lit += pictures[0][p] != 0;
                differing += pictures[1][p] != pictures[0][p];
            }
            EXPECT_EQ(differing, 0u) << "culled against the view";
            EXPECT_GT(lit, 3000u) << "the tree is in the picture";
            // Clockwise fronts with the whole tree in view is the one case where culling may
            // remove nothing, so the counts must then be equal.
            if (clockwise && !view.someOut) {
                EXPECT_EQ(sent[1], sent[0]);
            } else {
                // Parts out of sight, and each leaf's sheet turned away.
                EXPECT_LT(sent[1], sent[0]);
            }
        }
    }
    glDeleteQueries(1, &query);

    // Uploaded, the tree gives back its grown parts and draws the same.
    glLoadIdentity();
    // Only the modelview is reset; the projection is still the last view's perspective, which
    // every view shares.
    gluLookAt(views[0].eye[0], views[0].eye[1], views[0].eye[2], views[0].centre[0], views[0].centre[1],
              views[0].centre[2], 0, 1, 0);
    std::vector<unsigned char> pictures[2];
    for (int uploaded = 0; uploaded < 2; ++uploaded) {
        // The first loop draws the tree as grown and the second draws it after upload, with the
        // same view and buffer clears.
        if (uploaded) tree.upload();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        tree.draw();
        glFinish();
        pictures[uploaded] = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
    // After upload the tree keeps no leaves or internodes, but its drawn radius is unchanged.
    EXPECT_TRUE(tree.getLeaves()->empty());
    EXPECT_TRUE(tree.getInternodes()->empty());
    EXPECT_EQ(tree.getDrawnRadius(), r);
}

// Grass and flowers go mesh by mesh, each mesh set up once for all its
// places: the home island's picture is exactly the one of drawing thing
// after thing.
TEST(NatureFromThePack, GrassAndFlowersMeshByMeshKeepThePicture) {
    const char* data = std::getenv("TAVIR_DATA_DIR");
    std::string pack = data ? data : "";
    if (pack.empty() || !std::filesystem::exists(pack + "/NatureOverlays/islandHomeTrees.bmp")) {
        GTEST_SKIP() << "no home island overlays in the asset pack (TAVIR_DATA_DIR)";
    }
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    WorkingDirectory inPack(pack);
    std::unique_ptr<TexturesMeshes> registry(new TexturesMeshes());
    HeightMap map("HeightMap/islandHomeHeightMap.bmp", 200, registry.get(), registry->islandHomeMiniMapTexture);
    Nature nature(&map, registry.get(), "NatureOverlays/islandHome", GRASS_WORLD);
    ASSERT_GT(nature.getFlowers()->size(), 50u);
    gameLightingInPlace();

    // Each view is placed relative to the terrain height at the island's centre.
    const float ground = map.getHeight(0, 0);
    const struct {
        const char* name;
        Vector3D eye, centre;
    } views[] = {
        {"over the village", Vector3D(0, ground + 60, 80), Vector3D(0, ground, 0)},
        {"among the grass", Vector3D(-10, ground + 2, 10), Vector3D(10, ground, -15)},
        {"across the island", Vector3D(60, ground + 20, 60), Vector3D(-20, ground, -20)},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, 4.0 / 3.0, 0.1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.centre.x, view.centre.y, view.centre.z, 0, 1, 0);
        // The frustum is given the same angle, aspect, clipping planes and look-at as the GL
        // matrices, so its culling agrees with what GL draws.
        Frustum frustum;
        frustum.setFrustum(45.0f, 4.0f / 3.0f, 0.1f, 1000.0f);
        frustum.setView(view.eye, view.centre, Vector3D(0, 1, 0));
        ViewCull cull;
        cull.readFromGL();
        std::vector<unsigned char> pictures[3];
        // Picture 0 draws all of nature, picture 1 draws it through the frustum and cull, and
        // picture 2 draws terrain alone.
        for (int grouped = 0; grouped < 3; ++grouped) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            map.draw();
            if (grouped == 1) {
                nature.drawInFrustum(&frustum, &cull);
            } else if (grouped == 0) {
                nature.drawAll();
            }
            glFinish();
            pictures[grouped] = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
        }
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        size_t differing = 0, planted = 0;
        for (size_t p = 0; p < pictures[0].size(); ++p) {
            differing += pictures[0][p] != pictures[1][p];
            planted += pictures[0][p] != pictures[2][p];
        }
        // The frustum-culled picture must match the full one exactly, and the full one must differ
        // from bare terrain in over 3000 bytes.
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(planted, 3000u) << "plants are in the picture";
    }
}

}  // namespace
