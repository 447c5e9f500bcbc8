/*
 * Draws terrain height maps in a real GL window and reads the pixels back to check the textures,
 * the material state left behind and the lighting. Each map comes from an 8-bit picture written
 * into a temporary folder, or from the asset pack when TAVIR_DATA_DIR points at one. The window is
 * then set to a fixed camera and the map is drawn. WholeHeightMap opens up the map's buffers so
 * the same triangles can be drawn whole, in row order, or from each cell's own polygons, and the
 * usual draw is compared byte for byte with those pictures. Every test writes its pictures before
 * building the registry, and one test rebuilds both registry and map after replacing the pictures.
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

#include "Object/HeightMap/HeightMap.h"
#include "OpenGL/OpenGL.h"
#include "Texture/Texture.h"
#include "TexturesMeshes/TexturesMeshes.h"
#include "VertexBuffer/VertexFormat.h"
#include "support/Bmp8.h"
#include "support/Fixtures.h"
#include "support/GLWindow.h"
#include "support/GameLights.h"

namespace {

using Rgb = GLWindow::Rgb;

std::unique_ptr<TexturesMeshes> buildRegistry() {
    // Every CaptureStderr needs its GetCapturedStderr before the next capture starts, so the text
    // is read and dropped right after construction.
    testing::internal::CaptureStderr();  // complaints about mesh files a fixture folder lacks
    std::unique_ptr<TexturesMeshes> registry(new TexturesMeshes());
    testing::internal::GetCapturedStderr();
    return registry;
}

// Straight down on the map, x to the right and -z up the screen, 50 pixels
// a unit, the origin at the middle of the window.
void topView() {
    // Sixteen units across and twelve down on an 800 by 600 window gives the 50 pixels a unit. The
    // eye at height 100 with up along -z puts -z at the top of the screen, and near 1 and far 200
    // take in the map at any height it has here.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-8, 8, -6, 6, 1, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 100, 0, 0, 0, 0, 0, 0, -1);
}

Rgb seenAt(GLWindow& window, float x, float z) {
    // glFinish makes the read wait for the draw. Rows count from the bottom, so z = 6 is row 0;
    // for example (-6.5, 0.5) reads pixel (75, 275).
    glFinish();
    return window.pixel((int)((x + 8) * 50), (int)((6 - z) * 50));
}

bool near(Rgb got, Rgb want) {
    // Lighting is off when this is used, so the texture colour should come through almost exactly.
    const int tolerance = 2;
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

class HeightMapInWindow : public ::testing::Test {
protected:
    GLWindow window;
    TempFolder folder;
    WorkingDirectory inFolder{folder.path()};

    void SetUp() override { ASSERT_TRUE(window.isOpen()) << window.getError(); }
};

// Side 16 (x and z from -8 to 7): a plateau at height 10 over samples 5 to
// 10 on flat ground at 0. The cells climbing it are cliffs.
std::vector<uint8_t> plateau() {
    // Row-major by sample (j, i), and sample i stands at x = i - 8. Samples 5 to 10 therefore
    // cover x from -3 to 2, so the cell from x -4 to -3 climbs the plateau on the left and the one
    // from 2 to 3 climbs it on the right.
    std::vector<uint8_t> bytes(16 * 16, 2);
    for (int j = 5; j <= 10; ++j) {
        for (int i = 5; i <= 10; ++i) bytes[j * 16 + i] = 50;
    }
    return bytes;
}

TEST_F(HeightMapInWindow, EachWorldTypeDrawsItsGroundAndCliffTextures) {
    // Each picture has its own colour so any pixel names the texture that drew it. The dirt world
    // uses its one picture for both ground and cliffs.
    struct File {
        const char* path;
        Rgb colour;
    } files[] = {
        {"Textures/ground1.bmp", {40, 160, 40}},     {"Textures/cliffTexture.bmp", {150, 100, 60}},
        {"Textures/lavaRock.bmp", {70, 60, 60}},     {"Textures/hotLava.bmp", {230, 90, 10}},
        {"Textures/snowTexture.bmp", {240, 240, 250}}, {"Textures/iceTextureSide.bmp", {120, 180, 220}},
        {"Textures/mysticTop.bmp", {110, 60, 140}},  {"Textures/mysticSide.bmp", {60, 40, 90}},
        {"Textures/dirt.bmp", {120, 90, 50}},
    };
    for (const File& f : files) folder.writeBmp24(f.path, 8, 8, f.colour.r, f.colour.g, f.colour.b);
    writeBmp8(folder, "HeightMap/plateau.bmp", 16, 16, plateau());
    std::unique_ptr<TexturesMeshes> registry = buildRegistry();
    // The registry must already hold the pictures written above.
    HeightMap map("HeightMap/plateau.bmp", 16, registry.get(), registry->islandHomeMiniMapTexture);

    struct Case {
        WorldType type;
        int ground, cliff;  // indices into files
    } cases[] = {
        {GRASS_WORLD, 0, 1}, {LAVA_WORLD, 2, 3}, {SNOW_WORLD, 4, 5}, {MYSTIC_WORLD, 6, 7}, {DIRT_WORLD, 8, 8},
    };
    topView();
    glEnable(GL_DEPTH_TEST);
    // The view looks straight down, so only faces turned upward survive the culling.
    glEnable(GL_CULL_FACE);  // the terrain faces up
    glDisable(GL_LIGHTING);  // plain texture colours
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The world type chosen before the draw selects which pair of textures it binds.
        map.setWorldType(c.type);
        map.draw();
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        Rgb ground = files[c.ground].colour, cliff = files[c.cliff].colour;
        // Points inside single cells: (-6.5, 0.5) lies on the flat ground, (-0.5, -0.5) on the
        // plateau, and the other three in the cells whose corners reach both heights.
        EXPECT_PRED2(near, seenAt(window, -6.5f, 0.5f), ground) << "the flat ground";
        EXPECT_PRED2(near, seenAt(window, -0.5f, -0.5f), ground) << "the plateau top";
        EXPECT_PRED2(near, seenAt(window, -3.5f, -0.5f), cliff) << "the climb on the left";
        EXPECT_PRED2(near, seenAt(window, 2.5f, 1.5f), cliff) << "the climb on the right";
        EXPECT_PRED2(near, seenAt(window, 0.5f, 2.5f), cliff) << "the climb at the back";
    }

    // What the terrain leaves behind for the next draw.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // The next thing drawn inherits the material: no emission, white specular at shininess 3, and
    // texturing off.
    GLfloat emission[4], specular[4], shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_EMISSION, emission);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(emission[k], 0.0f);
        EXPECT_EQ(specular[k], 1.0f);
    }
    EXPECT_EQ(shininess, 3.0f);
}

TEST_F(HeightMapInWindow, CliffsGlowWarmUnderTheGameLights) {
    // One grey for both pictures, so any difference in hue comes from the material and not from
    // the texture.
    folder.writeBmp24("Textures/ground1.bmp", 8, 8, 128, 128, 128);
    folder.writeBmp24("Textures/cliffTexture.bmp", 8, 8, 128, 128, 128);
    writeBmp8(folder, "HeightMap/plateau.bmp", 16, 16, plateau());
    std::unique_ptr<TexturesMeshes> registry = buildRegistry();
    HeightMap map("HeightMap/plateau.bmp", 16, registry.get(), registry->islandHomeMiniMapTexture);

    // placeLight comes after the view is loaded because GL transforms light positions by the
    // modelview matrix current at that moment.
    gameLighting();
    topView();
    placeLight();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    map.draw();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    // One grey picture for both: the ground stays grey, the cliffs' own
    // glow makes them warmer (more red than blue).
    Rgb ground = seenAt(window, -0.5f, -0.5f);
    Rgb cliff = seenAt(window, 2.5f, 1.5f);
    // Red and blue within 2 of each other means the ground got no tint, and more than 40 red shows
    // it was lit at all.
    EXPECT_LE(std::abs(ground.r - ground.b), 2) << ground;
    EXPECT_GT(ground.r, 40) << ground;
    EXPECT_GT(cliff.r - cliff.b, 15) << cliff;
}

// Side 80: rolling ground with cliffs, a lake-shaped hole and a missing
// corner, so that both buffers and the skirts take part.
std::vector<uint8_t> hills() {
    // At i = 20, j = 0 the height is 30 + (int)(20 * sin 4) = 30 - 15 = 15 with no bump, because
    // (2 + 0) % 3 is 2. Samples within 8 of (50, 30), and the 10 by 10 corner at the origin, are
    // 0.
    std::vector<uint8_t> bytes(80 * 80);
    for (int j = 0; j < 80; ++j) {
        for (int i = 0; i < 80; ++i) {
            int height = 30 + (int)(20 * std::sin(i * 0.2) * std::cos(j * 0.15)) + ((i / 9 + j / 7) % 3 == 0 ? 25 : 0);
            bool hole = (i - 50) * (i - 50) + (j - 30) * (j - 30) < 64 || (i < 10 && j < 10);
            bytes[j * 80 + i] = hole ? 0 : (uint8_t)height;
        }
    }
    return bytes;
}

// Sees the whole buffers drawn, to compare with the usual draw.
class WholeHeightMap : public HeightMap {
public:
    using HeightMap::HeightMap;
    void drawWhole() {
        // Builds the buffers and draws every run of every section, with no selection of blocks, as
        // the reference for the other draws.
        buildBuffers();
        drawSection(ground);
        drawSection(cliffs, &skirts);
    }
    // The test compares this with drawWhole and counts the blocks it finds visible.
    void drawInView() { drawForShadow(); }
    bool groundInHalfFloats() const { return gentleBuffer.halfTexCoords; }
    // The same buffers' triangles in the order the cells are read in, row
    // after row across the whole map.
    void drawRowAfterRow() {
        // The block holding cell row i in block column blockJ is (i / BLOCK) * blocksPerSide +
        // blockJ, and each block keeps BLOCK runs, one per cell row inside it. For example, row
        // BLOCK + 2 in column 1 reads run (blocksPerSide + 1) * BLOCK + 2. starts counts
        // triangles, hence the factor 3 for vertices, and each range carries its block's span of
        // corners from cornerStarts.
        buildBuffers();
        std::vector<VertexBuffer::Range> gentle, steep;
        for (const Section* section : {&ground, &cliffs, &skirts}) {
            for (int i = 0; i < size - 1; ++i) {
                for (int blockJ = 0; blockJ < blocksPerSide; ++blockJ) {
                    size_t block = (size_t)(i / BLOCK) * blocksPerSide + blockJ;
                    size_t run = block * BLOCK + i % BLOCK;
                    int begin = section->starts[run], end = section->starts[run + 1];
                    if (end > begin) {
                        int firstCorner = section->cornerStarts[block];
                        (section == &ground ? gentle : steep)
                            .push_back({3 * begin, 3 * (end - begin), firstCorner,
                                        section->cornerStarts[block + 1] - firstCorner});
                    }
                }
            }
        }
        // Ground ranges go to the gentle buffer and the ranges of cliffs and skirts to the steep
        // one, the same split drawWhole makes.
        gentleBuffer.drawRanges(gentle);
        steepBuffer.drawRanges(steep);
    }
    // The usual draw's two passes, whole, with the ground's shininess
    // given: its specular colour is black, so the value must not show.
    void drawWithGroundShininess(float shininess, Texture* ground, Texture* cliff) {
        buildBuffers();
        // The ground gets black specular at the given shininess. The cliffs get white specular at
        // shininess 3 and a warm emission, which is turned off again afterwards, leaving the state
        // the first test expects.
        const GLfloat none[] = {0, 0, 0, 0}, white[] = {1, 1, 1, 1}, glow[] = {0.4f, 0.3f, 0.2f, 0};
        glEnable(GL_TEXTURE_2D);
        glMaterialfv(GL_FRONT, GL_SPECULAR, none);
        glMaterialf(GL_FRONT, GL_SHININESS, shininess);
        ground->bindGLTexture();
        drawSection(this->ground);
        glMaterialfv(GL_FRONT, GL_SPECULAR, white);
        glMaterialf(GL_FRONT, GL_SHININESS, 3.0f);
        glMaterialfv(GL_FRONT, GL_EMISSION, glow);
        cliff->bindGLTexture();
        drawSection(cliffs, &skirts);
        glMaterialfv(GL_FRONT, GL_EMISSION, none);
        glDisable(GL_TEXTURE_2D);
    }
    // The ground or the cliffs from the buffers, or from every cell's own
    // triangles (each cell its own corners, texture coordinates 0 to 1).
    void drawGroundOrCliffs(bool steep, bool fromCells) {
        // The buffers are built even for the per-cell drawing so both pictures start from the same
        // map state.
        buildBuffers();
        if (!fromCells) {
            drawSection(steep ? cliffs : ground);
            return;
        }
        std::vector<Polygon3D*> chosen;
        for (int i = 0; i + 1 < size; ++i) {
            for (int j = 0; j + 1 < size; ++j) {
                for (bool first : {true, false}) {
                    Polygon3D* t = getPolygonFromIndex(i, j, first);
                    // A null polygon is a cell triangle that does not exist, as in the holes, and
                    // is skipped.
                    if (t == nullptr) continue;
                    float y0 = t->getPoint(0).y, y1 = t->getPoint(1).y, y2 = t->getPoint(2).y;
                    // A triangle whose corner heights span more than 3 counts as a cliff. The
                    // buffers' own split has to agree with this for the two pictures to match.
                    if ((std::max({y0, y1, y2}) - std::min({y0, y1, y2}) > 3) == steep) chosen.push_back(t);
                }
            }
        }
        VertexBuffer cellsOwn;
        cellsOwn.loadArrays(&chosen);
        cellsOwn.drawVertexBuffer();
    }
    size_t blocksInView() {
        // findVisibleBlocks leaves one flag per block, and any non-zero flag counts.
        std::vector<char> visible;
        findVisibleBlocks(visible);
        size_t count = 0;
        for (char v : visible) count += v != 0;
        return count;
    }
    size_t blocks() { return (size_t)blocksPerSide * blocksPerSide; }

private:
    void drawSection(const Section& section, const Section* then = nullptr) {
        // Both sections' runs go into one list drawn from the first section's buffer, so the
        // second must live in that same buffer, as cliffs and skirts do.
        std::vector<VertexBuffer::Range> ranges;
        collectRuns(nullptr, section, ranges);
        if (then) collectRuns(nullptr, *then, ranges);
        section.buffer->drawRanges(ranges);
    }
};

// What one draw leaves on a cleared window.
template <typename Draw>
std::vector<unsigned char> pictureOf(GLWindow& window, Draw draw) {
    glClearColor(0, 0, 0, 1);
    // The depth buffer is cleared too, so hidden surfaces come out the same way in both pictures.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    glFinish();
    return window.readPixels(0, 0, GLWindow::width, GLWindow::height);
}

// Bytes lit in the reference picture, and bytes that differ from it.
struct Comparison {
    size_t bytes, lit, differing;
};

Comparison compare(const std::vector<unsigned char>& got, const std::vector<unsigned char>& reference) {
    // lit counts non-zero bytes of the reference. got must be at least as long as reference.
    Comparison seen{reference.size(), 0, 0};
    for (size_t p = 0; p < reference.size(); ++p) {
        seen.lit += reference[p] != 0;
        seen.differing += got[p] != reference[p];
    }
    return seen;
}

// Views of the hills, with whether some block lies outside each.
const struct View {
    // fov is in degrees for gluPerspective, and eye and centre go to gluLookAt with y up.
    const char* name;
    double fov, eye[3], centre[3];
    bool culls;
} HILL_VIEWS[] = {
    {"from above, all of it", 60, {0, 120, 1}, {0, 0, 0}, false},
    {"standing in the middle, looking along z", 45, {0, 12, 0}, {0, 8, -30}, true},
    {"standing at a corner, looking inwards", 45, {-35, 15, -35}, {0, 0, 0}, true},
    {"close to the hole's skirts", 45, {10, 6, -2}, {12, -5, -12}, true},
    {"narrow, far out", 10, {150, 40, 150}, {0, 0, 0}, true},
    {"from below", 45, {5, -30, 5}, {0, 0, 0}, true},
};

void lookFrom(const View& view) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 4:3 aspect matches the 800 by 600 window.
    gluPerspective(view.fov, 4.0 / 3.0, 0.1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(view.eye[0], view.eye[1], view.eye[2], view.centre[0], view.centre[1], view.centre[2], 0, 1, 0);
    placeLight();
}

// The hills in the game's lights, with plain ground and cliff pictures.
class HillsInWindow : public HeightMapInWindow {
protected:
    std::unique_ptr<TexturesMeshes> registry;
    std::unique_ptr<WholeHeightMap> map;

    void SetUp() override {
        HeightMapInWindow::SetUp();
        // Without a window there is nothing to draw into, so setup stops here.
        if (HasFatalFailure()) return;
        folder.writeBmp24("Textures/ground1.bmp", 8, 8, 150, 140, 120);
        folder.writeBmp24("Textures/cliffTexture.bmp", 8, 8, 128, 128, 128);
        writeBmp8(folder, "HeightMap/hills.bmp", 80, 80, hills());
        registry = buildRegistry();
        // The hills' side of 80 matches the picture written just above.
        map.reset(new WholeHeightMap("HeightMap/hills.bmp", 80, registry.get(), registry->islandHomeMiniMapTexture));
        gameLighting();
    }
};

// The buffers go block by block for the renderer's vertex cache; hills
// hide hills from these views, so a picture that hung on the order the
// triangles come in would show it.
TEST_F(HillsInWindow, BlockOrderDrawsThePictureOfRowOrder) {
    for (const View& view : HILL_VIEWS) {
        SCOPED_TRACE(view.name);
        lookFrom(view);
        Comparison seen = compare(pictureOf(window, [&] { map->drawWhole(); }),
                                  pictureOf(window, [&] { map->drawRowAfterRow(); }));
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        // At least a twentieth of the bytes must be lit, so two empty pictures cannot pass.
        EXPECT_GT(seen.lit, seen.bytes / 20) << "the terrain is in the picture";
        EXPECT_EQ(seen.differing, 0u);
    }
}

// The ground's lighting is the cheaper one without a specular term; the
// picture must be the one any other shininess gives it.
TEST_F(HillsInWindow, TheGroundsShininessDoesNotShow) {
    for (const View& view : HILL_VIEWS) {
        SCOPED_TRACE(view.name);
        lookFrom(view);
        // The usual draw is taken once and compared with both shininess values.
        std::vector<unsigned char> drawn = pictureOf(window, [&] { map->draw(); });
        for (float shininess : {0.1f, 3.0f}) {
            SCOPED_TRACE(shininess);
            Comparison seen = compare(drawn, pictureOf(window, [&] {
                                          map->drawWithGroundShininess(shininess, registry->ground1Texture,
                                                                      registry->cliffTexture);
                                      }));
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
            EXPECT_GT(seen.lit, seen.bytes / 20) << "the terrain is in the picture";
            EXPECT_EQ(seen.differing, 0u);
        }
    }
}

TEST_F(HillsInWindow, DrawingOnlyTheBlocksInViewKeepsThePicture) {
    placeLight();
    for (const View& view : HILL_VIEWS) {
        SCOPED_TRACE(view.name);
        lookFrom(view);
        size_t inWholeView = 0;
        // Also through a scissor box, as inside a portal's opening.
        for (bool scissored : {false, true}) {
            SCOPED_TRACE(scissored ? "scissored" : "whole window");
            if (scissored) {
                // glClear also obeys the scissor, so outside the box both pictures keep the same
                // earlier contents and only the box is compared anew.
                glScissor(330, 240, 120, 90);
                glEnable(GL_SCISSOR_TEST);
            }
            Comparison seen = compare(pictureOf(window, [&] { map->drawInView(); }),
                                      pictureOf(window, [&] { map->drawWhole(); }));
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
            EXPECT_EQ(seen.differing, 0u);
            // The flags are read while the scissor is still on, and the test expects fewer blocks
            // through the box.
            size_t inView = map->blocksInView();
            // Switched off before the next view, so its pictures cover the whole window again.
            glDisable(GL_SCISSOR_TEST);
            if (scissored) {
                EXPECT_LT(inView, inWholeView) << "the box sees less";
                continue;
            }
            // The unscissored pass runs first and leaves its count for the scissored one to stay
            // below.
            inWholeView = inView;
            EXPECT_GT(seen.lit, seen.bytes / 20) << "the terrain is in the picture";
            EXPECT_GT(inView, 0u);
            // A view that takes in the whole map must keep every block, and one that culls must
            // drop some.
            if (view.culls) {
                EXPECT_LT(inView, map->blocks());
            } else {
                EXPECT_EQ(inView, map->blocks());
            }
        }
    }
}

// Neighbouring cells share their corners, so the texture coordinates count
// cells instead of running 0 to 1 in each: the same texels, up to the
// rasteriser's rounding. A noisy picture shows any shift.
TEST_F(HillsInWindow, SharedCornersShowWhatEachCellsOwnCornersShow) {
    std::vector<uint8_t> pattern(256 * 256 * 3);
    // Neighbouring bytes differ a lot, so a texture shifted by even a texel changes the picture.
    for (size_t p = 0; p < pattern.size(); ++p) pattern[p] = (uint8_t)(p * 37 % 251);
    folder.writeBmp24("Textures/ground1.bmp", 256, 256, pattern);
    folder.writeBmp24("Textures/cliffTexture.bmp", 256, 256, pattern);
    // The registry and map are built again so the new noisy pictures replace the plain ones that
    // SetUp loaded.
    registry = buildRegistry();
    map.reset(new WholeHeightMap("HeightMap/hills.bmp", 80, registry.get(), registry->islandHomeMiniMapTexture));
    glEnable(GL_TEXTURE_2D);
    // Bound once for both passes, since drawGroundOrCliffs binds no texture.
    registry->ground1Texture->bindGLTexture();
    size_t lit[2] = {0, 0}, bytes = 0;
    for (const View& view : HILL_VIEWS) {
        for (bool steep : {false, true}) {
            SCOPED_TRACE(std::string(view.name) + (steep ? ", cliffs" : ", ground"));
            lookFrom(view);
            std::vector<unsigned char> shared = pictureOf(window, [&] { map->drawGroundOrCliffs(steep, false); });
            std::vector<unsigned char> own = pictureOf(window, [&] { map->drawGroundOrCliffs(steep, true); });
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
            Comparison seen = compare(shared, own);
            int largest = 0;
            // The largest difference in any one byte, beside the count of bytes that differ.
            for (size_t p = 0; p < own.size(); ++p) largest = std::max(largest, std::abs(shared[p] - own[p]));
            lit[steep] += seen.lit;
            bytes = seen.bytes;
            // Rounding may change at most a thousandth of the bytes, and each by no more than 16.
            EXPECT_LE(seen.differing, seen.bytes / 1000);
            EXPECT_LE(largest, 16);
        }
    }
    // Some views see no cliffs, and the one from below sees nothing.
    EXPECT_GT(lit[0], bytes) << "the ground is in the pictures";
    EXPECT_GT(lit[1], bytes / 10) << "the cliffs are in the pictures";
    glDisable(GL_TEXTURE_2D);
}

TEST(HeightMapFromThePack, SharedCornersShowWhatEachCellsOwnCornersShow) {
    const char* data = std::getenv("TAVIR_DATA_DIR");
    // An unset variable leaves the pack path empty, and the test is skipped.
    std::string pack = data ? data : "";
    if (pack.empty() || !std::filesystem::exists(pack + "/HeightMap/islandHomeHeightMap.bmp")) {
        GTEST_SKIP() << "no home island height map in the asset pack (TAVIR_DATA_DIR) yet";
    }
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    // Relative paths such as the height map and the textures now resolve inside the pack.
    WorkingDirectory inPack(pack);
    std::unique_ptr<TexturesMeshes> registry = buildRegistry();
    WholeHeightMap map("HeightMap/islandHomeHeightMap.bmp", 200, registry.get(), registry->islandHomeMiniMapTexture);
    gameLighting();
    glEnable(GL_TEXTURE_2D);
    size_t lit[2] = {0, 0};
    const View views[] = {
        {"over the island", 45, {0, 150, 190}, {0, 0, 0}, true},
        {"low over the village", 45, {-20, 30, 60}, {10, 10, 0}, true},
        {"along the coast", 45, {90, 25, 90}, {0, 5, 0}, true},
    };
    for (const View& view : views) {
        for (bool steep : {false, true}) {
            SCOPED_TRACE(std::string(view.name) + (steep ? ", cliffs" : ", ground"));
            lookFrom(view);
            (steep ? registry->cliffTexture : registry->ground1Texture)->bindGLTexture();
            std::vector<unsigned char> shared = pictureOf(window, [&] { map.drawGroundOrCliffs(steep, false); });
            std::vector<unsigned char> own = pictureOf(window, [&] { map.drawGroundOrCliffs(steep, true); });
            Comparison seen = compare(shared, own);
            int largest = 0;
            for (size_t p = 0; p < own.size(); ++p) largest = std::max(largest, std::abs(shared[p] - own[p]));
            lit[steep] += seen.lit;
            EXPECT_LE(seen.differing, seen.bytes / 1000);
            EXPECT_LE(largest, 16);
        }
    }
    // Counted in bytes over all views and passes, against one frame's pixel count.
    EXPECT_GT(lit[0], (size_t)GLWindow::width * GLWindow::height) << "the ground is in the pictures";
    EXPECT_GT(lit[1], (size_t)GLWindow::width * GLWindow::height / 100) << "the cliffs are in the pictures";
    // The ground's coordinates count cells, exact in half floats: it takes
    // them exactly where the driver does.
    EXPECT_EQ(map.groundInHalfFloats(), VertexFormat::halfTexCoords());
    glDisable(GL_TEXTURE_2D);
}

// Mean colour of a picture of the pack.
Rgb meanColour(const std::string& path) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    // A picture that fails to load gives -1 in every channel.
    if (loaded == nullptr) return Rgb{-1, -1, -1};
    // With red in the lowest byte, each pixel reads as r, g, b, unused in memory on a
    // little-endian machine, which the loop below relies on.
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xFF, 0xFF00, 0xFF0000, 0);
    SDL_BlitSurface(loaded, nullptr, rgb, nullptr);
    double sum[3] = {0, 0, 0};
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        const Uint8* row = (const Uint8*)rgb->pixels + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            for (int k = 0; k < 3; ++k) sum[k] += row[4 * x + k];
        }
    }
    SDL_UnlockSurface(rgb);
    double n = (double)rgb->w * rgb->h;
    // The sums are divided by the pixel count and truncated.
    Rgb mean{(int)(sum[0] / n), (int)(sum[1] / n), (int)(sum[2] / n)};
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
    return mean;
}

// The share of each channel in the colour: lighting scales it, the hue stays.
void chroma(int r, int g, int b, double out[3]) {
    // The tiny term keeps black from dividing by zero. For example, (100, 50, 50) gives 0.5, 0.25,
    // 0.25.
    double sum = r + g + b + 1e-9;
    out[0] = r / sum;
    out[1] = g / sum;
    out[2] = b / sum;
}

double chromaDistance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(HeightMapFromThePack, HomeIslandShowsGroundAndCliffs) {
    const char* data = std::getenv("TAVIR_DATA_DIR");
    std::string pack = data ? data : "";
    if (pack.empty() || !std::filesystem::exists(pack + "/HeightMap/islandHomeHeightMap.bmp") ||
        !std::filesystem::exists(pack + "/Textures/ground1.bmp")) {
        GTEST_SKIP() << "no home island height map and ground textures in the asset pack (TAVIR_DATA_DIR) yet";
    }
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    WorkingDirectory inPack(pack);
    std::unique_ptr<TexturesMeshes> registry = buildRegistry();
    HeightMap map("HeightMap/islandHomeHeightMap.bmp", 200, registry.get(), registry->islandHomeMiniMapTexture);
    map.setWorldType(GRASS_WORLD);

    gameLighting();
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 4.0 / 3.0, 0.1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 150, 190, 0, 0, 0, 0, 1, 0);
    placeLight();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    map.draw();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    glFinish();

    Rgb groundMean = meanColour("Textures/ground1.bmp"), cliffMean = meanColour("Textures/cliffTexture.bmp");
    double groundHue[3], cliffHue[3];
    chroma(groundMean.r, groundMean.g, groundMean.b, groundHue);
    chroma(cliffMean.r, cliffMean.g, cliffMean.b, cliffHue);
    // If the two pictures' hues lie too close, the per-pixel sorting below would mean nothing, so
    // the test stops.
    ASSERT_GT(chromaDistance(groundHue, cliffHue), 0.08) << "ground " << groundMean << " and cliff " << cliffMean
                                                         << " pictures are too alike to tell apart";

    std::vector<unsigned char> picture = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    long ground = 0, cliff = 0, terrain = 0;
    for (size_t p = 0; p < picture.size(); p += 3) {
        int r = picture[p], g = picture[p + 1], b = picture[p + 2];
        // Nearly black pixels are the cleared background and count as neither ground nor cliff.
        if (r + g + b < 24) continue;  // background
        ++terrain;
        double hue[3];
        chroma(r, g, b, hue);
        // Each lit pixel goes to whichever picture's mean hue it lies closer to, so lighting that
        // only scales brightness does not change its class.
        double toGround = chromaDistance(hue, groundHue), toCliff = chromaDistance(hue, cliffHue);
        (toGround < toCliff ? ground : cliff) += 1;
    }
    long frame = (long)GLWindow::width * GLWindow::height;
    // More than a quarter of the frame must be terrain, checked before the split between ground
    // and cliffs.
    EXPECT_GT(terrain, frame / 4) << "the island fills much of the view";
    // Mostly grass, with the coast's skirts and the slopes in cliff colours.
    EXPECT_GT(ground, terrain / 2) << ground << " ground pixels of " << terrain;
    EXPECT_GT(cliff, terrain / 20) << cliff << " cliff pixels of " << terrain;
}

}  // namespace
