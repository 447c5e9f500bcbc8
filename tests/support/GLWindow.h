#ifndef TESTS_SUPPORT_GLWINDOW_H
#define TESTS_SUPPORT_GLWINDOW_H

// The game's 800x600 OpenGL window for in-process window tests (tests/gl)
// and the benchmarks: starts SDL, opens the window with an 8-bit stencil,
// initialises the extension entry points, chooses the vertex buffers'
// formats for the driver and marks the context alive; closes it again when
// destroyed. A failure names the step that failed and why.
//
//     GLWindow window;
//     ASSERT_TRUE(window.isOpen()) << window.getError();
//     ... draw ...
//     GLWindow::Rgb centre = window.pixel(400, 300);
//
// A benchmark that plays sound and wants the game's full screen:
//     GLWindow window(SDL_INIT_AUDIO | SDL_INIT_VIDEO, SDL_FULLSCREEN);

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "OpenGL/GLContext.h"
#include "OpenGL/OpenGL.h"
// bench/compare.sh builds the frame benchmark, and this with it, against
// older trees too, from before the vertex formats were chosen by the driver.
#if __has_include("VertexBuffer/VertexFormat.h")
#include "VertexBuffer/VertexFormat.h"
#define GLWINDOW_CHOOSES_VERTEX_FORMAT 1
#endif

class GLWindow {
public:
    struct Rgb {
        int r, g, b;
        bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
        bool operator!=(const Rgb& o) const { return !(*this == o); }
    };

    static const int width = 800;
    static const int height = 600;

    // sdlParts: SDL_Init's flags; videoFlags: SDL_SetVideoMode's beside
    // SDL_OPENGL.
    explicit GLWindow(Uint32 sdlParts = SDL_INIT_VIDEO, Uint32 videoFlags = 0) {
        SDL_ClearError();
        if (SDL_Init(sdlParts) < 0) {
            error = "Unable to start SDL: " + sdlError();
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        // Read before the attempt, which may replace what it points to.
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        std::string depth = info != nullptr ? std::to_string(info->vfmt->BitsPerPixel) + " bits" : "unknown";
        SDL_ClearError();
        if (SDL_SetVideoMode(width, height, 0, SDL_OPENGL | videoFlags) == nullptr) {
            error = "Unable to open the " + std::to_string(width) + "x" + std::to_string(height) +
                    " OpenGL video mode at the display's depth (" + depth + "): " + sdlError();
            SDL_Quit();
            return;
        }
        SDL_WM_SetCaption("Tavir", nullptr);
        GLenum glew = glewInit();
        if (glew != GLEW_OK) {
            error = std::string("Unable to load the OpenGL entry points: ") + (const char*)glewGetErrorString(glew);
            SDL_Quit();
            return;
        }
#ifdef GLWINDOW_CHOOSES_VERTEX_FORMAT
        // As the game does: buffers take the driver's formats. A run that
        // names the format it must get (TAVIR_EXPECT_VERTEX_FORMAT "half" or
        // "full") fails when the driver led elsewhere.
        if (!VertexFormat::chooseForDriver()) {
            error = "Unable to draw with OpenGL " + glVersion() + ": the game needs OpenGL " +
                    std::to_string(VertexFormat::MINIMUM_MAJOR) + "." + std::to_string(VertexFormat::MINIMUM_MINOR) +
                    " (vertex buffers)";
            SDL_Quit();
            return;
        }
        const char* expected = std::getenv("TAVIR_EXPECT_VERTEX_FORMAT");
        const char* chosen = VertexFormat::halfTexCoords() ? "half" : "full";
        if (expected != nullptr && *expected != '\0' && std::string(expected) != chosen) {
            error = std::string("texture coordinates in ") + chosen + " floats, not " + expected + ", on OpenGL " +
                    glVersion();
            SDL_Quit();
            return;
        }
#endif
        open = true;
        GLContext::setAlive(true);
        glViewport(0, 0, width, height);
    }

    ~GLWindow() { close(); }

    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;

    // Closes the window before the destructor would, as the game does
    // before it frees its world: nothing deletes OpenGL objects after.
    void close() {
        if (open) {
            open = false;
            GLContext::setAlive(false);
            SDL_Quit();
        }
    }

    bool isOpen() const { return open; }
    const std::string& getError() const { return error; }

    // RGB bytes of a rectangle of the back buffer, bottom row first (window
    // coordinates: the origin is the bottom-left corner).
    std::vector<unsigned char> readPixels(int x, int y, int w, int h) const {
        std::vector<unsigned char> pixels((size_t)w * h * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // One pixel of the back buffer, origin bottom-left.
    Rgb pixel(int x, int y) const {
        std::vector<unsigned char> p = readPixels(x, y, 1, 1);
        return Rgb{p[0], p[1], p[2]};
    }

private:
    // SDL's reason for the last failure; some failures leave none.
    static std::string sdlError() {
        const char* reason = SDL_GetError();
        return reason != nullptr && *reason != '\0' ? reason : "SDL gave no reason";
    }
    static std::string glVersion() {
        const char* version = (const char*)glGetString(GL_VERSION);
        return version != nullptr ? version : "(no version reported)";
    }

    bool open = false;
    std::string error;
};

inline std::ostream& operator<<(std::ostream& out, const GLWindow::Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

#endif
