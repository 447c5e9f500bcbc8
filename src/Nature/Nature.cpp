/*
 * Plants an island's flowers, grass and procedural trees from three grey overlay pictures named
 * from a prefix, with one pixel for each height-map cell. A nonzero pixel over defined ground
 * plants one thing, and Nature owns and deletes everything it plants. There are two draw paths:
 * one uses the octree's visible set with a view cull, and the other uses a frustum with an
 * optional cull. Small things are drawn in batches, one batch per shared mesh. Collision queries
 * scan the trees. The portal query also deletes small things in the portal's way, taking them out
 * of the octree first when one is set.
 */
#include "Nature/Nature.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

#include "Frustum/Frustum.h"
#include "Frustum/ViewCull.h"
#include "GeneralMath/GeneralMath.h"
#include "Mesh/Mesh.h"
#include "Object/HeightMap/GreyPicture.h"
#include "Object/HeightMap/HeightMap.h"
#include "Object/ProceduralTree/ProceduralTree.h"
#include "Object/StaticObject/StaticObject.h"
#include "TexturesMeshes/TexturesMeshes.h"
#include "WorldType/WorldType.h"

Nature::Nature(HeightMap* heightMap, TexturesMeshes* texMesh, const char* prefix, int type)
    : worldType(type), texMeshPtr(nullptr), heightMap(nullptr), octree(nullptr) {
    assert(heightMap);
    this->heightMap = heightMap;
    texMeshPtr = texMesh;

    std::string trees = std::string(prefix) + "Trees.bmp";
    std::string flowers = std::string(prefix) + "Flowers.bmp";
    std::string grass = std::string(prefix) + "Grass.bmp";
    // Flowers load before trees and grass, so every flower comes before any grass in smallObjects.
    loadOverlay(flowers, &Nature::placeFlower);
    loadOverlay(trees, &Nature::placeTree);
    loadOverlay(grass, &Nature::placeGrass);
}

Nature::~Nature() {
    for (StaticObject* object : smallObjects) {
        delete object;
    }
    for (ProceduralTree* tree : trees) {
        delete tree;
    }
}

// A broken overlay costs the island its plants, not the game.
static void reportOverlay(const std::string& path, const char* problem) {
    std::fprintf(stderr, "Nature overlay \"%s\": %s\n", path.c_str(), problem);
    std::fflush(stderr);
}

// `place` is a member function pointer, called once for every cell.
void Nature::loadOverlay(const std::string& path, Placement place) {
    GreyPicture picture(path.c_str());
    const SDL_Surface* bmpFile = picture.surface();
    if (bmpFile == nullptr) {
        reportOverlay(path, (picture.problem() + "; nothing is planted from it").c_str());
        return;
    }
    // The picture must be at least as wide as the map.
    assert(bmpFile->w >= heightMap->getSize());

    int size = (int)heightMap->getSize();
    // Visits size by size cells; a map of size 256 makes 65,536 calls.
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // Rows past a short image count as empty.
            (this->*place)((float)i, (float)j, (float)picture.at(i, j));
        }
    }
}

bool Nature::groundPoint(float i, float j, float byte, Vector3D& ground) {
    // A zero pixel plants nothing. Any other brightness plants exactly one thing.
    if (byte == 0.0f) {
        return false;
    }
    // Cell indices are centred on the map. With size 256, index 0 becomes -128 and index 128
    // becomes 0.
    float x = getCoordinateFromIndex(i);
    float z = getCoordinateFromIndex(j);
    float h = heightMap->getHeight(x, z);
    // Ground with no height plants nothing.
    if (h == UNDEFINED_HEIGHT) {
        return false;
    }
    ground = Vector3D(x, h, z);
    return true;
}

StaticObject* Nature::makeSmallObject(Vector3D ground) {
    // A random yaw, and a sink below the ground of the random 0 to 100 divided by 200. A draw of
    // 37, for example, sinks the thing 0.185.
    int yaw = GeneralMath::getRandomNumber(0, 360);
    float sink = GeneralMath::getRandomNumber(0, 100) / 200.0f;
    StaticObject* object = new StaticObject();
    object->setRotationAngleDegrees((float)yaw);
    object->setPosition(Vector3D(ground.x, ground.y - sink, ground.z));
    return object;
}

void Nature::placeFlower(float i, float j, float byte) {
    Vector3D ground;
    if (!groundPoint(i, j, byte, ground)) {
        return;
    }
    StaticObject* flower = makeSmallObject(ground);
    assert(texMeshPtr->flowerCenter);
    assert(texMeshPtr->flowerPetals);
    assert(texMeshPtr->flowerStem);
    flower->addMesh(texMeshPtr->flowerCenter);
    flower->addMesh(texMeshPtr->flowerPetals);
    flower->addMesh(texMeshPtr->flowerStem);
    // Drawn and culled within 1 but collides only within 0.1.
    flower->setBoundingRadius(1.0f);
    flower->setCollisionRadius(0.1f);
    smallObjects.push_back(flower);
}

void Nature::placeGrass(float i, float j, float byte) {
    Vector3D ground;
    if (!groundPoint(i, j, byte, ground)) {
        return;
    }
    StaticObject* grass = makeSmallObject(ground);
    assert(texMeshPtr->grass);
    switch (worldType) {
        // Lava and snow worlds use their rock and snow meshes with a radius of 3 in place of
        // grass. The mystic world and every other type use radius 1.
        case LAVA_WORLD:
            grass->addMesh(texMeshPtr->snowLavaRockMesh);
            grass->setBoundingRadius(3.0f);
            break;
        case SNOW_WORLD:
            grass->addMesh(texMeshPtr->snowMesh);
            grass->setBoundingRadius(3.0f);
            break;
        case MYSTIC_WORLD:
            grass->addMesh(texMeshPtr->mysticGrassMesh);
            grass->setBoundingRadius(1.0f);
            break;
        default:
            grass->addMesh(texMeshPtr->grass);
            grass->setBoundingRadius(1.0f);
            break;
    }
    grass->setCollisionRadius(0.01f);
    smallObjects.push_back(grass);
}

// Trees of any world type without trees of its own grow as on grass.
void Nature::placeTree(float i, float j, float byte) {
    Vector3D ground;
    if (!groundPoint(i, j, byte, ground)) {
        return;
    }
    TexturesMeshes* t = texMeshPtr;
    ProceduralTree* tree;
    switch (worldType) {
        case LAVA_WORLD:
            tree = new ProceduralTree(t->charcoalLeaf1Mesh, t->trunkMesh, t->branch1Mesh, t->branch2Mesh,
                                      t->branch3Mesh, t->branch4Mesh, t->branch5Mesh);
            break;
        case SNOW_WORLD:
            tree = new ProceduralTree(t->icyLeaf1Mesh, t->icyTrunkMesh, t->icyBranch1Mesh, t->icyBranch2Mesh,
                                      t->icyBranch3Mesh, t->icyBranch4Mesh, t->icyBranch5Mesh);
            break;
        default:
            tree = new ProceduralTree(t->leaf1Mesh, t->trunkMesh, t->branch1Mesh, t->branch2Mesh, t->branch3Mesh,
                                      t->branch4Mesh, t->branch5Mesh);
            break;
    }
    tree->seed(ground);
    tree->setCollisionRadius(2.0f);
    // Collides within 2 but is culled as a sphere of 33.
    tree->setBoundingRadius(33.0f);
    trees.push_back(tree);
}

std::vector<StaticObject*>* Nature::getFlowers() { return &smallObjects; }

std::vector<ProceduralTree*>* Nature::getProceduralTrees() { return &trees; }

void Nature::setOctree(Octree* octree) { this->octree = octree; }

ProceduralTree* Nature::doesSphereCollide(Vector3D* centre, float radius) {
    for (ProceduralTree* tree : trees) {
        // The first tree hit, in planting order, is returned.
        if (tree->doesSphereCollide(centre, radius)) {
            return tree;
        }
    }
    return nullptr;
}

ProceduralTree* Nature::doesLineCollideWithObjects(Vector3D* from, Vector3D* to) {
    for (ProceduralTree* tree : trees) {
        if (tree->doesLineCollide(from, to)) {
            return tree;
        }
    }
    return nullptr;
}

// Only a tree blocks a portal, and a hit returns before any small thing is touched. Small things
// inside the sphere are removed instead, and the result is then false.
bool Nature::doesPortalIntersectObjects(Vector3D* centre, float radius) {
    for (ProceduralTree* tree : trees) {
        if (tree->doesSphereCollide(centre, radius)) {
            return true;
        }
    }
    for (size_t i = 0; i < smallObjects.size();) {
        StaticObject* object = smallObjects[i];
        if (object != nullptr && object->doesSphereCollide(centre, radius)) {
            if (octree != nullptr) {
                // It leaves the octree before it is deleted, so the octree holds no pointer to
                // freed memory.
                octree->removeObject(object);
            }
            delete object;
            // i is not advanced after an erase, because the next thing has shifted into slot i.
            smallObjects.erase(smallObjects.begin() + i);
        } else {
            ++i;
        }
    }
    return false;
}

// Grass and flowers share a few meshes: each mesh is set up once and drawn
// at every place that shows it, instead of once a thing. The things are
// opaque and depth-tested, so the order does not show.
void Nature::drawSmallObjects(const std::vector<StaticObject*>& shown) {
    std::vector<Mesh*> meshes;
    for (StaticObject* object : shown) {
        for (Mesh* mesh : object->meshes) {
            // Collects each distinct mesh once, in first-seen order, with a linear search.
            if (std::find(meshes.begin(), meshes.end(), mesh) == meshes.end()) {
                meshes.push_back(mesh);
            }
        }
    }
    std::vector<Vector3D> positions;
    std::vector<float> turns;
    for (Mesh* mesh : meshes) {
        positions.clear();
        turns.clear();
        // Every shown thing is scanned for each mesh. A thing that lists a mesh twice gets two
        // places for it.
        for (StaticObject* object : shown) {
            for (Mesh* own : object->meshes) {
                if (own == mesh) {
                    positions.push_back(object->getPosition());
                    turns.push_back(object->getRotationAngleDegrees());
                }
            }
        }
        // drawAt does nothing for a mesh with no places.
        mesh->drawAt(positions, turns);
    }
}

// The octree's cells are coarse: of the things in a visible cell, those
// wholly outside the view are not sent to the renderer.
void Nature::draw(VisibleObjectSet* visible, const ViewCull& cull) {
    std::vector<StaticObject*> shown;
    for (StaticObject* currentObject : smallObjects) {
        assert(currentObject);
        // Keys are object addresses, the same as in the visible set the octree returns.
        if (visible->count(reinterpret_cast<std::uintptr_t>(currentObject)) &&
            cull.sphereMayShow(currentObject->getPosition(), currentObject->getDrawnRadius())) {
            shown.push_back(currentObject);
        }
    }
    drawSmallObjects(shown);
    for (ProceduralTree* tree : trees) {
        if (visible->count(reinterpret_cast<std::uintptr_t>(tree)) &&
            cull.sphereMayShow(tree->getPosition(), tree->getDrawnRadius())) {
            // The tree is given the cull as well.
            tree->draw(&cull);
        }
    }
}

void Nature::drawInFrustum(Frustum* frustum, const ViewCull* cull) {
    std::vector<StaticObject*> shown;
    for (StaticObject* currentObject : smallObjects) {
        assert(currentObject);
        if (frustum->objectInFrustum(currentObject) &&
            (!cull || cull->sphereMayShow(currentObject->getPosition(), currentObject->getDrawnRadius()))) {
            shown.push_back(currentObject);
        }
    }
    drawSmallObjects(shown);
    for (ProceduralTree* tree : trees) {
        // A null cull leaves only the frustum to decide.
        if (frustum->objectInFrustum(tree) && (!cull || cull->sphereMayShow(tree->getPosition(), tree->getDrawnRadius()))) {
            tree->draw(cull);
        }
    }
}

void Nature::uploadTrees() {
    for (ProceduralTree* tree : trees) {
        tree->upload();
    }
}

// Draws every small thing and every tree one by one, with no culling and no batching.
void Nature::drawAll() {
    for (StaticObject* currentObject : smallObjects) {
        assert(currentObject);
        currentObject->draw();
    }
    for (ProceduralTree* tree : trees) {
        tree->draw();
    }
}

float Nature::getCoordinateFromIndex(float i) { return i - 0.5f * heightMap->getSize(); }

// Inverse of getCoordinateFromIndex: coordinate -128 on a map of size 256 becomes index 0.
float Nature::getIndexFromCoordinate(float c) { return c + 0.5f * heightMap->getSize(); }

void Nature::loadObjects() { assert(false); }
