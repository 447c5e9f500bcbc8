// How an island draws itself: in the normal view, culled by its octree, and
// seen through a local portal or through a gate from another island.
#include <cassert>

#include "Camera/Camera.h"
#include "Controller/Controller.h"
#include "Frustum/Frustum.h"
#include "Frustum/ViewCull.h"
#include "Island/Island.h"
#include "Island/IslandScenery.h"
#include "Object/Character/ForestSpirit/EnemyForestSpirit/EnemyForestSpirit.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/HoldableItem/HoldableItem.h"
#include "Object/Portal/IslandPortal/IslandPortal.h"
#include "Object/StaticObject/StaticObject.h"
#include "TexturePlane/TexturePlane.h"

// The visible set holds objects by address, so an object is looked up by its pointer cast to an
// integer.
static bool isVisible(const VisibleObjectSet& visible, Object* object) {
    return visible.count((std::uintptr_t)object) != 0;
}

// The controller is not used. The height map draws with whatever state is current.
void Island::drawHeightMap(Controller*) { heightMap->draw(); }

// Sends the height map and every tree's geometry to the renderer.
void Island::uploadDrawing() {
    heightMap->upload();
    nature->uploadTrees();
}

// Of the placed things the octree lets through, or that it does not hold,
// those wholly outside the view are not sent to the renderer.
static bool placedMayShow(const ViewCull& cull, Object* object) {
    // Anything that is not a StaticObject passes. Only placed things are tested as a sphere of
    // their drawn radius around their position.
    StaticObject* placed = dynamic_cast<StaticObject*>(object);
    return !placed || cull.sphereMayShow(placed->getPosition(), placed->getDrawnRadius());
}

void Island::draw(Controller* controller) {
    ViewCull cull;
    // The cull is taken before anything is drawn, so it matches the view of this draw.
    cull.readFromGL();
    Camera* camera = controller->getCamera();
    Vector3D eye = camera->getEye();
    Vector3D centre = camera->getCenter();
    Vector3D up = camera->getUp();
    // The octree query uses the camera's eye, centre and up. Its result decides volcanoes, nature,
    // the shop building, buildings and portals below.
    VisibleObjectSet visible = octree.getObjectsInFrustum(&eye, &centre, &up);
    nature->draw(&visible, cull);
    for (Volcano* volcano : volcanoes) {
        if (isVisible(visible, volcano)) {
            volcano->draw();
        }
    }
    if (shopBuilding && isVisible(visible, shopBuilding)) {
        // A shop building is only ever drawn with its shop present.
        assert(shop);
        shopBuilding->draw();
    }
    // Texture planes, water planes and quest icons are drawn on every call, with no culling.
    for (size_t i = 0; i < texturePlanes.size(); i++) {
        assert(texturePlanes.at(i));
        texturePlanes.at(i)->draw();
    }
    for (size_t i = 0; i < islandHoldableItems.size(); i++) {
        assert(islandHoldableItems.at(i));
        // Items and forest spirits ask the octree directly instead of using the visible set.
        if (octree.isObjectInFrustum(islandHoldableItems.at(i))) {
            islandHoldableItems.at(i)->draw();
        }
    }
    for (size_t i = 0; i < forestSpirits.size(); i++) {
        assert(forestSpirits.at(i));
        if (octree.isObjectInFrustum(forestSpirits.at(i))) {
            forestSpirits.at(i)->draw();
        }
    }
    // These objects are not looked up in the visible set; only the sphere test can skip them.
    for (size_t i = 0; i < otherStaticObjectsNoBuildings.size(); i++) {
        assert(otherStaticObjectsNoBuildings.at(i));
        if (placedMayShow(cull, otherStaticObjectsNoBuildings.at(i))) {
            otherStaticObjectsNoBuildings.at(i)->draw();
        }
    }
    for (size_t i = 0; i < buildings.size(); i++) {
        assert(buildings.at(i));
        // A building must be in a visible octree cell and also not wholly outside the cull.
        if (isVisible(visible, buildings.at(i)) && placedMayShow(cull, buildings.at(i))) {
            buildings.at(i)->draw();
        }
    }
    for (size_t i = 0; i < islandPortals.size(); i++) {
        assert(islandPortals.at(i));
        if (isVisible(visible, islandPortals.at(i))) {
            islandPortals.at(i)->drawMesh(controller);
        }
    }
    // Water is drawn after every mesh except the quest icons.
    for (size_t i = 0; i < waterPlanes.size(); i++) {
        assert(waterPlanes.at(i));
        waterPlanes.at(i)->draw();
    }
    for (size_t i = 0; i < questPoints.size(); i++) {
        assert(questPoints.at(i));
        questPoints.at(i)->drawIcon();
    }
}

void Island::drawIslandPortalOpenings(Controller* controller) {
    Camera* camera = controller->getCamera();
    Frustum frustum;
    // A fixed projection: a 45 degree field of view, a 4:3 aspect and depth from 0.1 to 1000. It
    // is combined with the camera's current view below.
    frustum.setFrustum(45.0f, 1.3333334f, 0.1f, 1000.0f);
    frustum.setView(camera->getEye(), camera->getCenter(), camera->getUp());
    for (size_t i = 0; i < islandPortals.size(); i++) {
        assert(islandPortals.at(i));
        // A portal only partly in view still has its opening drawn.
        if (frustum.objectInFrustum(islandPortals.at(i)) != FRUSTUM_OUTSIDE) {
            islandPortals.at(i)->drawOpening(controller);
        }
    }
}

void Island::drawForLocalPortal(Controller* controller, Frustum* frustum, const ViewCull* cull) {
    // With no gate to skip, every portal in view is drawn.
    drawObjectsInFrustum(controller, frustum, nullptr, cull);
}

void Island::drawForIslandPortal(Controller* controller, Frustum* frustum, IslandPortal* portal,
                                 const ViewCull* cull) {
    drawObjectsInFrustum(controller, frustum, portal, cull);
}

// Besides the frustum test, a thing wholly outside the cull is skipped.
// Only a plain placed thing's reach is known from its meshes.
static bool mayShow(Frustum* frustum, const ViewCull* cull, Object* object) {
    // The frustum test comes first. A null cull, or a thing that is not a StaticObject, is then
    // decided by the frustum alone.
    if (frustum->objectInFrustum(object) == FRUSTUM_OUTSIDE) {
        return false;
    }
    StaticObject* placed = dynamic_cast<StaticObject*>(object);
    return !cull || !placed || cull->sphereMayShow(placed->getPosition(), placed->getDrawnRadius());
}

// Items are never seen through a portal; `skipped` is the gate looked out of.
void Island::drawObjectsInFrustum(Controller* controller, Frustum* frustum, IslandPortal* skipped,
                                  const ViewCull* cull) {
    // The height map is drawn here, unlike draw(), where drawHeightMap handles it separately.
    heightMap->draw();
    nature->drawInFrustum(frustum, cull);
    for (Volcano* volcano : volcanoes) {
        // Volcanoes use only the frustum, never the cull.
        if (frustum->objectInFrustum(volcano) != FRUSTUM_OUTSIDE) {
            volcano->draw();
        }
    }
    if (shopBuilding && mayShow(frustum, cull, shopBuilding)) {
        assert(shop);
        shopBuilding->draw();
    }
    for (size_t i = 0; i < texturePlanes.size(); i++) {
        assert(texturePlanes.at(i));
        texturePlanes.at(i)->draw();
    }
    for (size_t i = 0; i < forestSpirits.size(); i++) {
        assert(forestSpirits.at(i));
        if (frustum->objectInFrustum(forestSpirits.at(i)) != FRUSTUM_OUTSIDE) {
            forestSpirits.at(i)->draw();
        }
    }
    for (size_t i = 0; i < otherStaticObjectsNoBuildings.size(); i++) {
        assert(otherStaticObjectsNoBuildings.at(i));
        if (mayShow(frustum, cull, otherStaticObjectsNoBuildings.at(i))) {
            otherStaticObjectsNoBuildings.at(i)->draw();
        }
    }
    for (size_t i = 0; i < buildings.size(); i++) {
        assert(buildings.at(i));
        if (mayShow(frustum, cull, buildings.at(i))) {
            buildings.at(i)->draw();
        }
    }
    for (size_t i = 0; i < islandPortals.size(); i++) {
        assert(islandPortals.at(i));
        // The gate being looked out of is left out, so its own mesh is not drawn into the view
        // seen through it.
        if (islandPortals.at(i) != skipped && frustum->objectInFrustum(islandPortals.at(i)) != FRUSTUM_OUTSIDE) {
            islandPortals.at(i)->drawMesh(controller);
        }
    }
    for (size_t i = 0; i < waterPlanes.size(); i++) {
        assert(waterPlanes.at(i));
        waterPlanes.at(i)->draw();
    }
    for (size_t i = 0; i < questPoints.size(); i++) {
        assert(questPoints.at(i));
        questPoints.at(i)->drawIcon();
    }
}
