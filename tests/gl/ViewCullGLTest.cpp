// The eye a view read from GL gives for sending only front-facing sheets:
// found where the renderer's culling drops exactly the triangles turned
// away from it, and withheld for every view where it might not.
#include <gtest/gtest.h>

#include "Frustum/ViewCull.h"
#include "support/GLWindow.h"

namespace {

enum Projection { PERSPECTIVE, ORTHOGRAPHIC };

struct Case {
    const char* name;
    Projection projection;
    bool culling;
    GLenum cullFace, frontFace;
    float scale[3];      // after the look, before the move
    float moved[3];      // after the look, as a thing drawn at its position
    bool eyeKnown;
    float eye[3];        // in the moved coordinates
};

TEST(ViewCullInWindow, TheEyeIsGivenOnlyWhereCullingDropsTheSheetsTurnedAway) {
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    const Case cases[] = {
        {"the game's view", PERSPECTIVE, true, GL_BACK, GL_CCW, {1, 1, 1}, {0, 0, 0}, true, {3, 4, 5}},
        {"a thing moved to its place", PERSPECTIVE, true, GL_BACK, GL_CCW, {1, 1, 1}, {12, 3, -7}, true, {-9, 1, 12}},
        {"a uniform scale", PERSPECTIVE, true, GL_BACK, GL_CCW, {2, 2, 2}, {0, 0, 0}, true, {1.5f, 2, 2.5f}},
        {"no culling", PERSPECTIVE, false, GL_BACK, GL_CCW, {1, 1, 1}, {0, 0, 0}, false, {}},
        {"front faces culled", PERSPECTIVE, true, GL_FRONT, GL_CCW, {1, 1, 1}, {0, 0, 0}, false, {}},
        {"clockwise fronts", PERSPECTIVE, true, GL_BACK, GL_CW, {1, 1, 1}, {0, 0, 0}, false, {}},
        {"a mirroring model-view", PERSPECTIVE, true, GL_BACK, GL_CCW, {-1, 1, 1}, {0, 0, 0}, false, {}},
        {"an orthographic projection", ORTHOGRAPHIC, true, GL_BACK, GL_CCW, {1, 1, 1}, {0, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (c.projection == PERSPECTIVE) {
            gluPerspective(45, 4.0 / 3.0, 0.1, 1000);
        } else {
            glOrtho(-10, 10, -10, 10, 0.1, 1000);
        }
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(3, 4, 5, 0, 1, 0, 0, 1, 0);
        glScalef(c.scale[0], c.scale[1], c.scale[2]);
        glTranslatef(c.moved[0], c.moved[1], c.moved[2]);
        if (c.culling) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
        glCullFace(c.cullFace);
        glFrontFace(c.frontFace);

        ViewCull cull;
        cull.readFromGL();
        Vector3D eye(-100, -100, -100);
        ASSERT_EQ(cull.eyeForBackFaces(eye), c.eyeKnown);
        if (c.eyeKnown) {
            EXPECT_NEAR(eye.x, c.eye[0], 1e-4);
            EXPECT_NEAR(eye.y, c.eye[1], 1e-4);
            EXPECT_NEAR(eye.z, c.eye[2], 1e-4);
        }
        // A view set from given matrices has no culling state to go by.
        double modelView[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        cull.setMatrices(modelView, projection);
        EXPECT_FALSE(cull.eyeForBackFaces(eye));
    }
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
