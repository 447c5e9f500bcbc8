#include "Frustum/ViewCull.h"

#include <algorithm>
#include <cmath>

#include "OpenGL/OpenGL.h"

// Room for rounding in the matrices and in the things' extents.
const double VIEW_CULL_MARGIN = 0.05;

namespace {

// The eye of a perspective whose centre is the eye (w = -z, no w in x and y)
// that keeps the usual turn, seen through an affine model-view that mirrors
// nothing; false for any other view, where the turn of a triangle on screen
// need not tell which side of it the eye is on.
bool eyeOfView(const double m[16], const double p[16], Vector3D& eye) {
    if (p[3] != 0 || p[7] != 0 || p[11] != -1 || p[15] != 0 || p[12] != 0 || p[13] != 0 ||
        !(p[0] * p[5] - p[4] * p[1] > 0)) {
        return false;
    }
    if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) {
        return false;
    }
    // Column-major: row r, column c at m[4 * c + r]. The eye solves A e + t = 0.
    double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    double co[3][3] = {{e * i - f * h, c * h - b * i, b * f - c * e},
                       {f * g - d * i, a * i - c * g, c * d - a * f},
                       {d * h - e * g, b * g - a * h, a * e - b * d}};
    double det = a * co[0][0] + b * co[1][0] + c * co[2][0];
    if (!(det > 0)) {
        return false;
    }
    double t[3] = {-m[12], -m[13], -m[14]};
    double out[3];
    for (int r = 0; r < 3; ++r) {
        out[r] = (co[r][0] * t[0] + co[r][1] * t[1] + co[r][2] * t[2]) / det;
    }
    eye = Vector3D((float)out[0], (float)out[1], (float)out[2]);
    return std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]);
}

bool cullsBackFacesOfCounterClockwiseFronts() {
    if (!glIsEnabled(GL_CULL_FACE)) {
        return false;
    }
    GLint mode = 0, front = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &mode);
    glGetIntegerv(GL_FRONT_FACE, &front);
    return mode == GL_BACK && front == GL_CCW;
}

}  // namespace

ViewCull::ViewCull() : planes{}, eyeKnown(false) {
    // Until read, everything may show.
    for (double* plane : planes) {
        plane[3] = 1.0;
        plane[4] = 1.0;
    }
}

void ViewCull::readFromGL() {
    GLdouble modelView[16], projection[16];
    GLint viewport[4], box[4] = {0, 0, 0, 0};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    if (scissored) {
        glGetIntegerv(GL_SCISSOR_BOX, box);
    }
    setView(modelView, projection, viewport, scissored ? box : nullptr);
    eyeKnown = cullsBackFacesOfCounterClockwiseFronts() && eyeOfView(modelView, projection, eye);
}

void ViewCull::setView(const double modelView[16], const double projection[16], const int viewport[4],
                       const int scissorBox[4]) {
    double low[2] = {-1, -1}, high[2] = {1, 1};
    if (scissorBox && viewport[2] > 0 && viewport[3] > 0) {
        for (int k = 0; k < 2; k++) {
            low[k] = std::max(-1.0, 2.0 * (scissorBox[k] - 1 - viewport[k]) / viewport[2 + k] - 1.0);
            high[k] =
                std::min(1.0, 2.0 * (scissorBox[k] + scissorBox[2 + k] + 1 - viewport[k]) / viewport[2 + k] - 1.0);
        }
    }
    setMatrices(modelView, projection, low, high);
}

void ViewCull::setMatrices(const double modelView[16], const double projection[16], const double low[2],
                           const double high[2]) {
    eyeKnown = false;
    // Row r of projection x model-view, as applied to (x, y, z, 1).
    double rows[4][4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += projection[4 * k + r] * modelView[4 * c + k];
            }
            rows[r][c] = sum;
        }
    }
    // low w <= x <= high w, the same for y, and -w <= z <= w in clip space.
    for (int axis = 0; axis < 3; ++axis) {
        double from = axis < 2 && low ? low[axis] : -1.0;
        double to = axis < 2 && high ? high[axis] : 1.0;
        for (int side = 0; side < 2; ++side) {
            double* plane = planes[2 * axis + side];
            for (int c = 0; c < 4; ++c) {
                plane[c] = side == 0 ? rows[axis][c] - from * rows[3][c] : to * rows[3][c] - rows[axis][c];
            }
            plane[4] = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        }
    }
}

bool ViewCull::sphereMayShow(const Vector3D& centre, double radius) const {
    for (const double* plane : planes) {
        // A plane without a direction (a flattened view) culls nothing.
        if (!(plane[4] > 1e-12)) {
            continue;
        }
        double distance = (plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3]) / plane[4];
        if (distance < -(radius + VIEW_CULL_MARGIN)) {
            return false;
        }
    }
    return true;
}

bool ViewCull::boxMayShow(const float low[3], const float high[3]) const {
    if (low[0] > high[0] || low[1] > high[1] || low[2] > high[2]) {
        return false;
    }
    for (const double* plane : planes) {
        if (!(plane[4] > 1e-12)) {
            continue;
        }
        // The box corner farthest along the plane's inward normal.
        double value = plane[3];
        for (int k = 0; k < 3; ++k) {
            value += plane[k] * (plane[k] >= 0 ? high[k] : low[k]);
        }
        if (value / plane[4] < -VIEW_CULL_MARGIN) {
            return false;
        }
    }
    return true;
}

bool ViewCull::eyeForBackFaces(Vector3D& eyeOut) const {
    if (eyeKnown) {
        eyeOut = eye;
    }
    return eyeKnown;
}
