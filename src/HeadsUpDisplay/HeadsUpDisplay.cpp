/*
 * Draws the heads-up display over the finished 3D frame. draw is the per-frame entry: it switches
 * to a screen projection, draws exactly one of the paused picture, the shop signal, the world map
 * or the usual frame with bars and mini map, adds the item frame and any land banner, then
 * restores the matrices and draws the compass and the nearby item in the camera's own space. Flags
 * set between frames (hit, under water, shop signal, new land) are read at the next draw, and each
 * draw clears the hit. setMeshesAndHero must come before the first draw. Full-screen pictures are
 * read once into per-texture covers, and the banners and paused picture are released once they are
 * no longer shown.
 */
#include "HeadsUpDisplay/HeadsUpDisplay.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Camera/Camera.h"
#include "HeadsUpDisplay/ScreenPictureCover.h"
#include "Island/Island.h"
#include "Mesh/Mesh.h"
#include "Object/Character/ForestSpirit/EnemyForestSpirit/EnemyForestSpirit.h"
#include "Object/Character/ForestSpirit/Hero/Hero.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/Portal/IslandPortal/IslandPortal.h"
#include "Object/StaticObject/StaticObject.h"
#include "OpenGL/OpenGL.h"
#include "QuestPoint/QuestPoint.h"
#include "ScreenProjection/ScreenProjection.h"

// Used for the half turn in the mini map's angle, for the quarter turns of the camera basis and
// for the degree conversions of the compass.
const double PI = 3.14159265358979323846;

// The mini map: a whole island spans 400 pixels, the hero stands at
// (85, 496) and the map shows through a 130 x 130 box around it.
const float MINI_MAP_SCALE = 400.0f;
// These match the centre of the scissor box drawMiniMap sets: x is 20 + 130 / 2 = 85, and with y
// counted down a 600-pixel screen while glScissor counts up, y is 600 - (39 + 65) = 496.
const float MINI_MAP_HERO_X = 85.0f;
const float MINI_MAP_HERO_Y = 496.0f;

// A type cannot be static: an unnamed namespace keeps it to this file.
namespace {
// A screen pixel position of a marker's top-left corner; the icon is drawn 16 pixels right and
// down from it.
struct MarkerPoint {
    int x, y;
};
}  // namespace

// The world map's marker (top-left corner) for each island.
const MarkerPoint MAIN_MAP_MARKERS[] = {
    {71, 434},  {186, 409}, {273, 348}, {131, 295}, {272, 543}, {433, 283}, {526, 402},
    {483, 492}, {638, 487}, {638, 155}, {471, 187}, {652, 373}, {733, 246},
};

// An angle that rounding made undefined (or a zero direction made NaN)
// counts as no turn at all: otherwise the map and needle spin for a frame.
static float definedAngle(float angle) {
    // Both cases fall to zero, so every caller gets a number it can turn by.
    if (angle == ANGLE_UNDEFINED || std::isnan(angle)) {
        return 0.0f;
    }
    return angle;
}

// Maps the whole texture with t running from top to bottom, and leaves texturing off again
// afterwards.
static void texturedQuad(Texture& texture, float left, float top, float right, float bottom) {
    glEnable(GL_TEXTURE_2D);
    texture.bindGLTexture();
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(left, top);
    glTexCoord2f(0, 1);
    glVertex2f(left, bottom);
    glTexCoord2f(1, 1);
    glVertex2f(right, bottom);
    glTexCoord2f(1, 0);
    glVertex2f(right, top);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}


// A bar f of its full 171 pixels long, its texture cut rather than
// stretched.
static void barQuad(Texture& texture, float f, float top, float bottom) {
    glEnable(GL_TEXTURE_2D);
    texture.bindGLTexture();
    // The bar starts at x = 1; with f = 0.5, right is 86.5 and s runs only to 0.5, so half the
    // picture shows at its own scale.
    float right = 1.0f + 171.0f * f;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(1, top);
    glTexCoord2f(0, 1);
    glVertex2f(1, bottom);
    glTexCoord2f(f, 1);
    glVertex2f(right, bottom);
    glTexCoord2f(f, 0);
    glVertex2f(right, top);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

// A 20 x 20 icon centred on (x, y), in its kind's colour; texturing stays
// on for the next icon.
static void icon(Texture& texture, float x, float y, float r, float g, float b, float a) {
    // Expects texturing already on (drawMiniMap turns it on once), so each call only switches the
    // bound texture and the tint.
    texture.bindGLTexture();
    glColor4f(r, g, b, a);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(x - 10, y - 10);
    glTexCoord2f(0, 1);
    glVertex2f(x - 10, y + 10);
    glTexCoord2f(1, 1);
    glVertex2f(x + 10, y + 10);
    glTexCoord2f(1, 0);
    glVertex2f(x + 10, y - 10);
    glEnd();
}

// The camera's unit view direction, unit up and unit side vectors.
static void cameraBasis(Camera* camera, Vector3D& eye, Vector3D& dir, Vector3D& up, Vector3D& side) {
    // Side is a quarter turn of up around the view direction; all three are scaled to length 1, so
    // the offsets used with them are in world units.
    eye = camera->getEye();
    Vector3D centre = camera->getCenter();
    dir = centre.subtract(&eye);
    dir.setLength(1.0);
    up = camera->getUp();
    up.setLength(1.0);
    side = up.rotateAroundVector(PI / 2.0, &dir);
    side.setLength(1.0);
}

namespace {
// Turns and places map points: s(p) = 400 R(m(p)) + O.
class MiniMapProjection {
public:
    // The origin is chosen so that the hero's own point lands on (85, 496), and every other point
    // keeps its offset from it: a hero whose turned point is (20, -40) gives the origin (65, 536).
    MiniMapProjection(HeightMap* heightMap, float angle, Vector3D heroPosition) : heightMap(heightMap), angle(angle) {
        Vector3D hero = turned(mapPoint(heroPosition));
        originX = MINI_MAP_HERO_X - hero.x;
        originY = MINI_MAP_HERO_Y - hero.y;
    }

    Vector3D mapPoint(Vector3D p) const {
        // Grid index over grid size, less one half, puts the island between -0.5 and 0.5 around
        // zero; map x follows world x and map y follows world z. Scaled by 400, the island spans
        // 400 pixels.
        float size = heightMap->getSize();
        return Vector3D(heightMap->getIndexFromCoordinate(p.x) / size - 0.5f,
                        heightMap->getIndexFromCoordinate(p.z) / size - 0.5f, 0.0f);
    }

    // Turns about the z axis first, then scales, so the turn happens about the island's centre.
    Vector3D turned(Vector3D m) const { return m.rotateAroundZAxis(angle).multiply(MINI_MAP_SCALE); }

    void screenOfMapPoint(Vector3D m, float& x, float& y) const {
        Vector3D s = turned(m);
        x = s.x + originX;
        y = s.y + originY;
    }

    void screen(Vector3D p, float& x, float& y) const { screenOfMapPoint(mapPoint(p), x, y); }

private:
    HeightMap* heightMap;
    float angle;
    float originX;
    float originY;
};
}  // namespace

// Only names the picture files; binding a texture is what loads it, as drawFullScreenPicture
// relies on.
HeadsUpDisplay::HeadsUpDisplay()
    : newLandTimer(0), landCode(0), newLand(false), showMainMap(false), underWater(false), paused(false),
      hero(nullptr), compassMain(nullptr), compassFace(nullptr), compassPointer(nullptr), hit(false),
      showCompass(true), showShopSignal(false) {
    hudFrame.setFile("Textures/HUD/hudFrame.bmp");
    minimapBack.setFile("Textures/HUD/minimapBack.bmp");
    shopDisplay.setFile("Textures/HUD/shopDisplay.bmp");
    minimapFront.setFile("Textures/HUD/minimapFront.bmp");
    locationIcon.setFile("Textures/HUD/locationIcon.bmp");
    ePointIcon.setFile("Textures/HUD/ePointIcon.bmp");
    fsIcon.setFile("Textures/HUD/fsIcon.bmp");
    allyIcon.setFile("Textures/HUD/allyIcon.bmp");
    houseIcon.setFile("Textures/HUD/houseIcon.bmp");
    enemyIcon.setFile("Textures/HUD/enemyIcon.bmp");
    portalIcon.setFile("Textures/HUD/portalIcon.bmp");
    mainMap.setFile("Textures/HUD/mainMap.bmp");
    redHealthBar.setFile("Textures/HUD/redHealthBar.bmp");
    greenHealthBar.setFile("Textures/HUD/greenHealthBar.bmp");
    itemProximityFrame.setFile("Textures/HUD/itemProximityFrame.bmp");
    itemProximityFrameFront.setFile("Textures/HUD/itemProximityFrameFront.bmp");
    pausedImage.setFile("Textures/pausedImage.bmp");
    bottomBar.setFile("Textures/HUD/bottomBar.bmp");
    msituTexture.setFile("Textures/HUD/msituTexture.bmp");
    njeveTexture.setFile("Textures/HUD/njeveTexture.bmp");
    narokTexture.setFile("Textures/HUD/narokTexture.bmp");
    endeleaTexture.setFile("Textures/HUD/endeleaTexture.bmp");
    uzuluTexture.setFile("Textures/HUD/uzuluTexture.bmp");
}

HeadsUpDisplay::~HeadsUpDisplay() {}

// Must be called before draw, which asserts the hero and needle. The destructor deletes none of
// these.
void HeadsUpDisplay::setMeshesAndHero(Mesh* main, Mesh* pointer, Mesh* face, Hero* hero) {
    compassMain = main;
    compassPointer = pointer;
    compassFace = face;
    this->hero = hero;
}

void HeadsUpDisplay::draw(Island* island, HeightMap* heightMap, HoldableItem* nearItem, Camera* camera) {
    // With depth test, lighting and depth writes off, the 2D layers simply cover one another in
    // the order they are drawn.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    // Undone at the end in reverse: the projection is popped first, in GL_PROJECTION mode, then
    // the model-view.
    glPushMatrix();
    glLoadIdentity();
    ViewOrtho();
    glEnable(GL_BLEND);

    drawTint();

    // Only one of these layers draws: paused wins over the shop signal, which wins over the world
    // map, which wins over the usual frame.
    if (paused) {
        drawPaused();
    } else if (showShopSignal) {
        drawShopSignal();
    } else if (showMainMap) {
        drawMainMap(island->getIndex());
    } else {
        drawFrame();
        drawMiniMapBackground();
        drawLifeBar();
        drawFameBar();
        drawMiniMap(island, heightMap);
        drawMiniMapForeground();
    }

    // The item frame is drawn over whichever layer was chosen.
    if (nearItem != nullptr) {
        drawItemProximityFrame();
        drawItemProximityFrameFront();
    }

    // The banner counts draws: it shows for draws 1 to NEW_LAND_DRAWS, and on the next draw
    // nothing is shown, the count goes back to zero and its texture is released.
    if (newLand) {
        newLandTimer++;
        if (newLandTimer <= NEW_LAND_DRAWS) {
            drawNewLandDisplay();
        } else {
            newLandTimer = 0;
            newLand = false;
            releaseBanner();
        }
    }

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glDepthMask(GL_TRUE);
    glPopMatrix();

    // Drawn after the pops, with the world's model-view and projection, so the item sits in front
    // of the camera in 3D.
    if (nearItem != nullptr) {
        drawItemProximitySignal(nearItem, camera);
    }

    assert(hero != nullptr && compassPointer != nullptr);
    if (showCompass) {
        drawCompass(camera);
    }

    // Assumes the world draws with depth test and lighting on, which is how they are left for it.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void HeadsUpDisplay::setUnderWater(bool underWater) { this->underWater = underWater; }

void HeadsUpDisplay::setHit(bool hit) { this->hit = hit; }

void HeadsUpDisplay::setDrawShopSignal(bool on) { showShopSignal = on; }

void HeadsUpDisplay::releaseBanner() {
    if (Texture* banner = getBannerTexture(landCode)) {
        banner->release();
    }
}

// A banner already running keeps its count: the new one shows for the rest,
// and the one it takes over is given back.
void HeadsUpDisplay::setEnteredNewLand(int landCode) {
    // Re-entering the same land keeps its texture; only a different land gives the old banner
    // back.
    if (newLand && landCode != this->landCode) {
        releaseBanner();
    }
    newLand = true;
    this->landCode = landCode;
}

// Given back on resuming: decoding it again falls on the next pause's first
// frame, when nothing moves.
void HeadsUpDisplay::togglePaused() {
    paused = !paused;
    if (!paused) {
        pausedImage.release();
    }
}

void HeadsUpDisplay::toggleDrawCompass() { showCompass = !showCompass; }

void HeadsUpDisplay::toggleDrawMainMap() { showMainMap = !showMainMap; }

void HeadsUpDisplay::ViewOrtho() { ScreenProjection::push(); }

void HeadsUpDisplay::ViewPerspective() { ScreenProjection::pop(); }

// Window y grows downward while OpenGL's viewport y grows upward, hence the flip; depth 0
// unprojects onto the near plane.
Vector3D HeadsUpDisplay::getOpenGLPos(int x, int y) {
    GLint viewport[4];
    GLdouble modelView[16];
    GLdouble projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble objX = 0, objY = 0, objZ = 0;
    gluUnProject((GLdouble)x, (GLdouble)(viewport[3] - y), 0.0, modelView, projection, viewport, &objX, &objY,
                 &objZ);
    return Vector3D((float)objX, (float)objY, (float)objZ);
}

// Angle from +z of the flattened direction, less a half turn, mirrored for positive x: facing -z
// gives pi - pi = 0, facing +z gives -pi, facing +x gives pi/2 - pi, negated to pi/2.
float HeadsUpDisplay::getMiniMapAngle(Vector3D d) {
    Vector3D flat(d.x, 0.0f, d.z);
    Vector3D zAxis(0.0f, 0.0f, 1.0f);
    float a = definedAngle(flat.getAngleBetween(&zAxis)) - (float)PI;
    if (d.x > 0) {
        a = -a;
    }
    return a;
}

// Signed angle of the flattened direction from +z, positive toward +x: facing +x gives pi/2 and
// facing -x gives -pi/2.
float HeadsUpDisplay::getHeading(Vector3D d) {
    Vector3D flat(d.x, 0.0f, d.z);
    Vector3D zAxis(0.0f, 0.0f, 1.0f);
    Vector3D xAxis(1.0f, 0.0f, 0.0f);
    float h = definedAngle(flat.getAngleBetween(&zAxis));
    if (Vector3D::getDotProduct(&xAxis, &flat) < 0) {
        h = -h;
    }
    return h;
}

bool HeadsUpDisplay::getMainMapMarker(int islandIndex, int& x, int& y) {
    // The table has 13 markers, so island indices 0 to 12 have one.
    const int count = (int)(sizeof(MAIN_MAP_MARKERS) / sizeof(MAIN_MAP_MARKERS[0]));
    if (islandIndex < 0 || islandIndex >= count) {
        return false;
    }
    x = MAIN_MAP_MARKERS[islandIndex].x;
    y = MAIN_MAP_MARKERS[islandIndex].y;
    return true;
}

// Lists all 23 textures named in the constructor; keptPictures leaves out the paused picture and
// the five banners, giving 17, since those are released after use.
std::vector<Texture*> HeadsUpDisplay::pictures() {
    return {&hudFrame,      &minimapBack,  &minimapFront, &greenHealthBar, &redHealthBar, &itemProximityFrame,
            &itemProximityFrameFront, &pausedImage, &bottomBar, &mainMap, &locationIcon, &fsIcon,
            &allyIcon,      &houseIcon,    &enemyIcon,    &portalIcon,     &ePointIcon,   &shopDisplay,
            &njeveTexture,  &uzuluTexture, &msituTexture, &narokTexture,   &endeleaTexture};
}

std::vector<Texture*> HeadsUpDisplay::keptPictures() {
    std::vector<Texture*> kept;
    for (Texture* picture : pictures()) {
        bool banner = picture == &njeveTexture || picture == &uzuluTexture || picture == &msituTexture ||
                      picture == &narokTexture || picture == &endeleaTexture;
        if (picture != &pausedImage && !banner) kept.push_back(picture);
    }
    return kept;
}

Texture* HeadsUpDisplay::getBannerTexture(int code) {
    switch (code) {
        case LAND_MSITU:
            return &msituTexture;
        case LAND_UZULU:
            return &uzuluTexture;
        case LAND_NJEVE:
            return &njeveTexture;
        case LAND_ENDELEA:
            return &endeleaTexture;
        case LAND_NAROK:
            return &narokTexture;
        default:
            return nullptr;
    }
}

// Red for the one draw after a hit, else blue under water. Untextured
// whatever texture the world left bound.
void HeadsUpDisplay::drawTint() {
    // The hit takes precedence over being under water.
    if (hit || underWater) {
        GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_2D);
        if (hit) {
            glColor4f(1, 0, 0, 0.5f);
        } else {
            glColor4f(0, 0, 1, 0.5f);
        }
        ScreenProjection::quad(false);
        if (textured) {
            glEnable(GL_TEXTURE_2D);
        }
    }
    // Cleared on every draw, so a hit tints one draw only unless setHit is called again.
    hit = false;
}

void HeadsUpDisplay::drawFullScreenPicture(Texture& texture) {
    glColor4f(1, 1, 1, 1);
    // Covers are keyed by the texture's address and built once; a texture that failed to load
    // still gets an entry, so loading is not tried again.
    auto found = pictureCovers.find(&texture);
    if (found == pictureCovers.end()) {
        found = pictureCovers.emplace(&texture, ScreenPictureCover()).first;
        // Loads it first: a picture that cannot be read is reported once,
        // by the texture.
        texture.bindGLTexture();
        if (!texture.textureFailed) {
            found->second.readPicture(texture);
        }
    }
    // Left out rather than drawn untextured, which would cover the whole
    // screen in white.
    if (texture.textureFailed) {
        return;
    }
    found->second.drawFullScreen(texture);
}

void HeadsUpDisplay::drawFrame() { drawFullScreenPicture(hudFrame); }

void HeadsUpDisplay::drawMiniMapBackground() { drawFullScreenPicture(minimapBack); }

void HeadsUpDisplay::drawMiniMapForeground() { drawFullScreenPicture(minimapFront); }

void HeadsUpDisplay::drawPaused() { drawFullScreenPicture(pausedImage); }

void HeadsUpDisplay::drawShopSignal() { drawFullScreenPicture(shopDisplay); }

void HeadsUpDisplay::drawItemProximityFrame() { drawFullScreenPicture(itemProximityFrame); }

void HeadsUpDisplay::drawItemProximityFrameFront() { drawFullScreenPicture(itemProximityFrameFront); }

// A code outside the table shows no banner.
void HeadsUpDisplay::drawNewLandDisplay() {
    Texture* banner = getBannerTexture(landCode);
    if (banner != nullptr) {
        drawFullScreenPicture(*banner);
    }
}

void HeadsUpDisplay::drawLifeBar() {
    // At a life fraction of 0.5 the bar is green, at 0.4 it is red.
    double f = hero->getLifeFraction();
    barQuad(f >= 0.45 ? greenHealthBar : redHealthBar, (float)f, 400, 438);
}

// Not clamped: more than six fame makes the bar longer than the frame.
void HeadsUpDisplay::drawFameBar() {
    // A fame of 3 gives f = 0.5 and a bar 85.5 pixels long.
    float f = (float)hero->getFame() / 6.0f;
    barQuad(bottomBar, f, 559, 597);
}

// An index no island has shows the map without a marker.
void HeadsUpDisplay::drawMainMap(int islandIndex) {
    drawFullScreenPicture(mainMap);
    int x = 0, y = 0;
    if (getMainMapMarker(islandIndex, x, y)) {
        glColor4f(1, 1, 1, 1);
        texturedQuad(locationIcon, (float)x, (float)y, (float)(x + 16), (float)(y + 16));
    }
}

void HeadsUpDisplay::drawMiniMap(Island* island, HeightMap* heightMap) {
    glPushMatrix();
    // The map turns with the hero's view direction, not with the camera's.
    MiniMapProjection map(heightMap, getMiniMapAngle(hero->getViewDirection()), hero->getPosition());

    // The island's picture, s following grid x and t grid z.
    const float corners[4][2] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    const float texCoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glEnable(GL_TEXTURE_2D);
    heightMap->getMiniMapTexture()->bindGLTexture();
    glColor4f(1, 1, 1, 0.5f);
    // The box also clips the icons below, so markers beyond the mini map's window are cut off.
    glEnable(GL_SCISSOR_TEST);
    glScissor(20, 39, 130, 130);
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; k++) {
        float x, y;
        map.screenOfMapPoint(Vector3D(corners[k][0], corners[k][1], 0.0f), x, y);
        glTexCoord2f(texCoords[k][0], texCoords[k][1]);
        glVertex2f(x, y);
    }
    glEnd();

    float x, y;
    // Aggressive spirits show as enemies and the others as allies.
    for (EnemyForestSpirit* spirit : *island->getAllEnemiesAndAllies()) {
        map.screen(spirit->getPosition(), x, y);
        icon(spirit->getAggressive() ? enemyIcon : allyIcon, x, y, 1, 1, 1, 0.5f);
    }
    for (IslandPortal* gate : *island->getIslandPortals()) {
        map.screen(gate->getPosition(), x, y);
        icon(portalIcon, x, y, 0, 1, 1, 0.8f);
    }
    for (StaticObject* building : *island->getBuildings()) {
        map.screen(building->getPosition(), x, y);
        icon(houseIcon, x, y, 0.71f, 0.54f, 0.28f, 0.8f);
    }
    for (QuestPoint* point : *island->getQuestPoints()) {
        map.screen(point->getPosition(), x, y);
        icon(ePointIcon, x, y, 0.71f, 0.54f, 0.28f, 0.8f);
    }
    // The hero's icon stays fixed at the centre while the map moves and turns beneath it.
    icon(fsIcon, MINI_MAP_HERO_X, MINI_MAP_HERO_Y, 0, 0, 1, 0.8f);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_SCISSOR_TEST);
    glPopMatrix();
}

void HeadsUpDisplay::drawCompass(Camera* camera) {
    Vector3D eye, dir, up, side;
    cameraBasis(camera, eye, dir, up, side);
    // Places the compass 6 units ahead of the eye, 1.8 above and 2.6 along the side vector.
    Vector3D ahead = dir.multiply(6.0);
    Vector3D above = up.multiply(1.8);
    Vector3D beside = side.multiply(2.6);
    Vector3D position = eye.add(&ahead);
    position = position.add(&above);
    position = position.add(&beside);

    Vector3D flat(dir.x, 0.0f, dir.z);
    Vector3D yAxis(0.0f, 1.0f, 0.0f);
    Vector3D xAxis(1.0f, 0.0f, 0.0f);
    Vector3D zAxis(0.0f, 0.0f, 1.0f);
    // Pitch is the angle between the view and its flat projection, made negative when looking
    // down; yaw is the flat view's angle from +z, negative toward -x.
    double pitch = definedAngle(flat.getAngleBetween(&dir)) * 180.0 / PI;
    if (Vector3D::getDotProduct(&yAxis, &dir) < 0) {
        pitch = -pitch;
    }
    double yaw = definedAngle(zAxis.getAngleBetween(&flat)) * 180.0 / PI;
    if (Vector3D::getDotProduct(&xAxis, &flat) < 0) {
        yaw = -yaw;
    }
    // A horizontal axis at right angles to the flat view, about which the pitch tilts the compass.
    Vector3D pitchAxis = flat.rotateAroundYAxis(PI / 2.0);
    float h = getHeading(hero->getViewDirection());
    float needleDegrees = (float)((h * 180.0f) / PI);

    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);

    glPushMatrix();
    glRotatef((float)pitch, pitchAxis.x, pitchAxis.y, pitchAxis.z);
    glRotatef((float)yaw, 0, 1, 0);
    compassMain->drawForInventory();
    // The face and the needle are drawn with their textures replacing the colour, since modulate
    // is only restored after the needle.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    compassFace->drawForInventory();
    glPopMatrix();

    glPushMatrix();
    glRotatef((float)pitch, pitchAxis.x, pitchAxis.y, pitchAxis.z);
    glRotatef((float)yaw, 0, 1, 0);
    // The needle also turns about its own z axis by the hero's heading in degrees.
    glRotatef(needleDegrees, 0, 0, 1);
    compassPointer->drawForInventory();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPopMatrix();

    glPopMatrix();
}

void HeadsUpDisplay::drawItemProximitySignal(HoldableItem* item, Camera* camera) {
    Vector3D eye, dir, up, side;
    cameraBasis(camera, eye, dir, up, side);
    Vector3D ahead = dir.multiply(4.0);
    Vector3D below = up.multiply(-1.2);
    Vector3D beside = side.multiply(-1.72);
    Vector3D position = eye.add(&ahead);
    position = position.add(&below);
    position = position.add(&beside);
    // Depth is on only for the item, so its own faces hide one another; it goes off again for
    // whatever the caller draws next.
    glEnable(GL_DEPTH_TEST);
    item->drawAtPosition(&position);
    glDisable(GL_DEPTH_TEST);
}
