#ifndef TESTS_SUPPORT_GAMELIGHTS_H
#define TESTS_SUPPORT_GAMELIGHTS_H

// The game's fixed state and lights for window tests that compare with what
// play shows, and the light where the render pass puts it.

#include "OpenGL/OpenGL.h"

inline void gameLighting() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    const GLfloat material[] = {0.1f, 0.5f, 0.8f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    const GLfloat white[] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 3.0f);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    const GLfloat ambient[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    // With Mesa, the white that a texture bind sets reaches the tracked
    // material only when the current colour was another one; in play some
    // earlier draw always left one.
    glColor3f(0.3f, 0.3f, 0.3f);
}

inline void placeLight() {
    const GLfloat position[] = {-272.532f, 100.833f, -176.003f, 1.0f};
    const GLfloat down[] = {0, -1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, down);
}

#endif
