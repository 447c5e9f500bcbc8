/*
 * Decides from the driver's version and extensions whether texture coordinates may go in half
 * precision: chooseForDriver reads the current context, and chooseFor stores the answer that
 * halfTexCoords returns.
 */
#include "VertexBuffer/VertexFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "glInfo/glInfo.h"

bool VertexFormat::halfTexCoordsTaken = false;

bool VertexFormat::chooseForDriver() {
    glInfo driver;
    int major = 0, minor = 0;
    // An unreadable report or version string returns false and keeps the earlier choice.
    if (!driver.getInfo() || std::sscanf(driver.version.c_str(), "%d.%d", &major, &minor) != 2) {
        return false;
    }
    return chooseFor(major, minor, driver.isExtensionSupported("GL_ARB_half_float_vertex"));
}

bool VertexFormat::chooseFor(int major, int minor, bool halfFloatExtension) {
    if (major < MINIMUM_MAJOR || (major == MINIMUM_MAJOR && minor < MINIMUM_MINOR)) {
        return false;
    }
    halfTexCoordsTaken = major >= 3 || halfFloatExtension;
    return true;
}

bool VertexFormat::halfTexCoords() { return halfTexCoordsTaken; }

std::int16_t VertexFormat::packNormal(float component) {
    // For example, 0.5 becomes 16384 (16383.5 rounded away from zero), and 2.0 clamps to 32767.
    return (std::int16_t)std::lround(std::max(-1.0f, std::min(1.0f, component)) * NORMAL_ONE);
}
