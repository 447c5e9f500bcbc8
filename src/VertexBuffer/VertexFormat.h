#ifndef VERTEXFORMAT_H
#define VERTEXFORMAT_H

#include <cstdint>

// How vertex buffers keep their corners on this driver, chosen once from
// what it reports at start-up, before the first upload. Normals go as
// 16-bit fractions everywhere (a core format); texture coordinates go in
// half precision only where the driver takes half-float arrays (OpenGL 3.0,
// or its extension for them): another driver refuses the type and draws
// whatever coordinates were bound before. Until a driver has been asked
// (no window yet, or none at all), full floats.
class VertexFormat {
public:
    // The least the game draws with: vertex buffers.
    static const int MINIMUM_MAJOR = 1;
    static const int MINIMUM_MINOR = 5;
    // The largest 16-bit fraction: 1.
    static constexpr float NORMAL_ONE = 32767.0f;

    // From the current context's report; false (and the choice left as it
    // was) when the driver is below the least the game draws with.
    static bool chooseForDriver();
    // From a driver of that version that does, or does not, name the
    // half-float vertex extension.
    static bool chooseFor(int major, int minor, bool halfFloatExtension);
    // Whether texture coordinates may go in half precision.
    static bool halfTexCoords();
    // A normal's component as a 16-bit fraction, clamped to [-1, 1] first.
    static std::int16_t packNormal(float component);

private:
    static bool halfTexCoordsTaken;
};

#endif
