#include <gtest/gtest.h>

#include <cstdint>

#include "VertexBuffer/VertexFormat.h"

// Half-float texture coordinates only where the driver takes them; below
// vertex buffers no format at all, and the choice stays as it was.
TEST(VertexFormat, HalfFloatsOnlyWhereTheDriverTakesThem) {
    const struct {
        int major, minor;
        bool extension;
        bool drawable, half;
    } drivers[] = {
        {1, 4, true, false, false}, {1, 5, false, true, false}, {2, 1, false, true, false},
        {2, 1, true, true, true},   {3, 0, false, true, true},  {4, 5, false, true, true},
    };
    for (const auto& d : drivers) {
        SCOPED_TRACE(testing::Message() << d.major << "." << d.minor << (d.extension ? " with" : " without"));
        ASSERT_TRUE(VertexFormat::chooseFor(4, 5, true));
        EXPECT_EQ(VertexFormat::chooseFor(d.major, d.minor, d.extension), d.drawable);
        EXPECT_EQ(VertexFormat::halfTexCoords(), d.drawable ? d.half : true);
    }
    // Full floats, as before any driver was asked, for the other tests.
    ASSERT_TRUE(VertexFormat::chooseFor(1, 5, false));
}

TEST(VertexFormat, NormalsPackClampedToUnitFractions) {
    const struct {
        float component;
        std::int16_t packed;
    } cases[] = {
        {0.0f, 0}, {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384}, {1.0001f, 32767}, {-1.5f, -32767}, {3e9f, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VertexFormat::packNormal(c.component), c.packed) << c.component;
    }
}
