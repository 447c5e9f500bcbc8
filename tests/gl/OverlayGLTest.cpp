// The render pass's one 2D overlay in a real window: which picture wins,
// that it lands where the pack's pictures say, and that it hands the 3D
// state back as it found it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Island/Island.h"
#include "Object/Portal/IslandPortal/IslandPortal.h"
#include "MainMenu/MainMenu.h"
#include "OpenGL/OpenGL.h"
#include "QuestPoint/QuestPoint.h"
#include "Texture/Texture.h"
#include "support/Fixtures.h"
#include "support/GLWindow.h"
#include "support/GameFolder.h"
#include "support/HeapInUse.h"
#include "support/KeyTap.h"
#include "support/StartedGame.h"

namespace {

// A picture of the pack as RGB rows, top row first.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;

    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
        if (!loaded) return;
        SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0);
        SDL_Surface* plain = SDL_ConvertSurface(loaded, like->format, SDL_SWSURFACE);
        w = plain->w;
        h = plain->h;
        SDL_LockSurface(plain);
        for (int y = 0; y < h; y++) {
            const unsigned char* row = (const unsigned char*)plain->pixels + y * plain->pitch;
            for (int x = 0; x < w; x++) rgb.insert(rgb.end(), row + 4 * x, row + 4 * x + 3);
        }
        SDL_UnlockSurface(plain);
        SDL_FreeSurface(plain);
        SDL_FreeSurface(like);
        SDL_FreeSurface(loaded);
    }
};

// Mean difference per colour channel (0 to 255) between the screen region
// at (left, top) the size of the picture, `inset` pixels in from its edges,
// and the picture. Screen coordinates: origin top left.
double distance(const GLWindow& window, const Picture& picture, int left, int top, int inset) {
    std::vector<unsigned char> screen = window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    double sum = 0;
    long count = 0;
    for (int y = inset; y < picture.h - inset; y += 2) {
        int screenRow = GLWindow::height - 1 - (top + y);
        for (int x = inset; x < picture.w - inset; x += 2) {
            const unsigned char* s = &screen[((size_t)screenRow * GLWindow::width + left + x) * 3];
            const unsigned char* p = &picture.rgb[((size_t)y * picture.w + x) * 3];
            for (int c = 0; c < 3; c++) sum += std::abs((int)s[c] - (int)p[c]);
            count += 3;
        }
    }
    return count ? sum / count : 1e9;
}

// The pack's stories and menu pictures, in the game's folder.
void linkStoriesAndMenu(const std::string& data) {
    std::filesystem::create_directory_symlink(data + "/Story", "Story");
    std::filesystem::create_directories("Textures");
    std::filesystem::create_directory_symlink(data + "/Textures/MainMenu", "Textures/MainMenu");
}

GLint stackDepth(GLenum which) {
    GLint depth = 0;
    glGetIntegerv(which, &depth);
    return depth;
}

}  // namespace

TEST(OverlayInWindow, MenuThenIntroThenGameOverAndThe3DStateIsHandedBack) {
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    GameFolder folder;
    const char* data = std::getenv("TAVIR_DATA_DIR");
    ASSERT_TRUE(data);
    linkStoriesAndMenu(data);
    Picture intro("Story/IntroStory.bmp"), gameOver("Story/GameOverStory.bmp");
    Picture startUp("Textures/MainMenu/startButtonUp.bmp");
    Picture resumeUp("Textures/MainMenu/resumeButtonUp.bmp");
    ASSERT_TRUE(intro.w == 800 && gameOver.w == 800 && startUp.w == 220 && resumeUp.w == 220);

    testing::internal::CaptureStdout();
    Controller& c = *keepForTheProcess(new Controller());
    testing::internal::GetCapturedStdout();
    // The fixed state the game sets at start, without its audio.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    c.initLighting();

    struct Case {
        const char* name;
        bool menu, intro, gameOver;
    };
    const Case cases[] = {
        {"all three", true, true, true},
        {"intro and game over", false, true, true},
        {"game over", false, false, true},
        {"the heads-up display's turn", false, false, false},
    };
    // Close to the picture drawn, far from the others (mean channel
    // difference: a scaled texture stays within a few steps, the dark
    // game-over picture is some 25 from an empty screen).
    const double same = 10.0, different = 15.0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.inMainMenu = k.menu;
        c.introScreen = k.intro;
        c.isGameOver = k.gameOver;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        GLint projection = stackDepth(GL_PROJECTION_STACK_DEPTH);
        GLint modelView = stackDepth(GL_MODELVIEW_STACK_DEPTH);

        c.drawOverlay();

        EXPECT_EQ(stackDepth(GL_PROJECTION_STACK_DEPTH), projection);
        EXPECT_EQ(stackDepth(GL_MODELVIEW_STACK_DEPTH), modelView);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

        double toIntro = distance(window, intro, 0, 0, 0);
        double toGameOver = distance(window, gameOver, 0, 0, 0);
        double toStart = distance(window, startUp, 290, 200, 8);
        if (k.menu) {
            EXPECT_LT(toStart, same);
            EXPECT_LT(toStart, distance(window, resumeUp, 290, 200, 8)) << "no resume before a game";
        } else {
            EXPECT_GT(toStart, different);
        }
        if (!k.menu && k.intro) {
            EXPECT_LT(toIntro, same);
        } else {
            EXPECT_GT(toIntro, different);
        }
        if (!k.menu && !k.intro && k.gameOver) {
            EXPECT_LT(toGameOver, same);
        } else {
            EXPECT_GT(toGameOver, different);
        }
    }

    // Once a game has begun the menu offers resume over start.
    c.inMainMenu = true;
    c.mainMenu.setGameStarted(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    c.drawOverlay();
    double toResume = distance(window, resumeUp, 290, 200, 8);
    EXPECT_LT(toResume, same);
    EXPECT_LT(toResume, distance(window, startUp, 290, 200, 8));
}

// The menu's page picture may be loaded before the world is drawn beneath
// it: whatever the world's draws take from the current texture and colour,
// the frame comes out byte for byte the same.
TEST(OverlayInWindow, LoadingTheMenuPictureAheadLeavesTheFrameAsItWas) {
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    const char* data = std::getenv("TAVIR_DATA_DIR");
    ASSERT_TRUE(data);
    WorkingDirectory inData(data);
    Texture ground("Textures/MainMenu/quitButtonDown.bmp");

    auto frame = [&](bool ahead) {
        MainMenu menu;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        ground.bindGLTexture();
        glColor4f(0.3f, 0.6f, 0.9f, 1.0f);
        if (ahead) {
            menu.loadPagePicture();
            EXPECT_TRUE(menu.mainMenuTexture.textureLoaded);
        }
        // A world draw that binds nothing and sets no colour of its own.
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex3f(-0.9f, -0.9f, -0.5f);
        glTexCoord2f(1, 0);
        glVertex3f(0.9f, -0.9f, -0.5f);
        glTexCoord2f(1, 1);
        glVertex3f(0.9f, 0.9f, -0.5f);
        glTexCoord2f(0, 1);
        glVertex3f(-0.9f, 0.9f, -0.5f);
        glEnd();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        menu.draw();
        glDisable(GL_BLEND);
        return window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    };
    std::vector<unsigned char> asDrawn = frame(false);
    std::vector<unsigned char> loadedAhead = frame(true);
    ASSERT_TRUE(frame(false) == asDrawn) << "the frame does not repeat";
    ASSERT_EQ(asDrawn.size(), loadedAhead.size());
    size_t differing = 0;
    for (size_t i = 0; i < asDrawn.size(); i++) differing += asDrawn[i] != loadedAhead[i];
    EXPECT_EQ(0u, differing) << "bytes differ";
}

// A picture shown now and then is given back when it closes, as a player
// closes it: the heap in use comes back to where it stood before, and shown
// again it draws the very same frame, not a blank.
TEST(PicturesOfAGame, ClosedTheyGiveTheirMemoryBackAndShownAgainTheyDrawTheSame) {
    // Rasterized on this thread: the renderer's own threads hold their
    // working memory a frame or two longer, at random.
    setenv("LP_NUM_THREADS", "0", 1);
    GLWindow window;
    ASSERT_TRUE(window.isOpen()) << window.getError();
    GameFolder folder;
    const char* data = std::getenv("TAVIR_DATA_DIR");
    ASSERT_TRUE(data);
    linkStoriesAndMenu(data);
    std::filesystem::create_symlink(std::string(data) + "/Textures/pausedImage.bmp", "Textures/pausedImage.bmp");
    // The heads-up display's own pictures, drawn every frame as in the game.
    std::filesystem::create_directory_symlink(std::string(data) + "/Textures/HUD", "Textures/HUD");
    Picture elder("Story/VillageElderStory.bmp");
    ASSERT_EQ(800, elder.w);

    Controller* c = newStartedGame();
    setGameDrawingState(c);
    auto frame = [&] {
        c->renderWorld();
        return window.readPixels(0, 0, GLWindow::width, GLWindow::height);
    };
    auto click = [&](int x, int y) {
        SDL_Event event = {};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = (Uint16)x;
        event.button.y = (Uint16)y;
        c->eventMessage(event);
        event.type = SDL_MOUSEBUTTONUP;
        c->eventMessage(event);
    };
    auto meanDifference = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        double sum = 0;
        for (size_t i = 0; i < a.size(); i++) sum += std::abs((int)a[i] - (int)b[i]);
        return a.empty() ? 1e9 : sum / (double)a.size();
    };
    Island* home = c->islands[0];
    std::vector<QuestPoint*>& points = *home->getQuestPoints();
    auto elderPoint = std::find_if(points.begin(), points.end(),
                                   [](QuestPoint* point) { return point->getId() == VILLAGE_ELDER_QUEST; });
    ASSERT_TRUE(elderPoint != points.end());
    const Vector3D elderAt = (*elderPoint)->getPosition();

    struct Case {
        const char* name;
        std::function<void()> open, show, close;
        Texture* picture;  // null: the story on screen
    };
    const Case cases[] = {
        // The hero waits where the elder's point stands, the point taken
        // away, and the point comes: so the frames before and after show
        // the same. The story opens the home island's gate, whose view is
        // drawn from then on: opened first, the heap compares the picture
        // alone.
        {"the village elder's story",
         [&] {
             delete *elderPoint;
             points.erase(elderPoint);
             c->hero.setPosition(elderAt);
             c->islandPortals[0]->setEnabled(true);
         },
         // A new point of the same story, as the game adds the king's return.
         [&] { points.push_back(new QuestPoint(elderAt, c->texturesMeshes.ePointMesh, VILLAGE_ELDER_QUEST)); },
         [&] { tap(*c, SDLK_RETURN); }, nullptr},
        {"the pause picture", [] {}, [&] { tap(*c, SDLK_p); },
         [&] { tap(*c, SDLK_p); }, &c->headsUpDisplay.pausedImage},
        // Start leaves the intro up; Escape goes on to the flight, and again
        // skips it.
        {"the intro", [] {}, [&] { c->introScreen = true; },
         [&] {
             tap(*c, SDLK_ESCAPE);
             tap(*c, SDLK_ESCAPE);
         },
         &c->mainMenu.introTexture},
        // The back button stays loaded once shown, as every button does.
        {"the menu's controls page",
         [&] {
             tap(*c, SDLK_ESCAPE);
             c->mainMenu.backButton.upTexture.bindGLTexture();
         },
         [&] { click(400, 290); }, [&] { click(560, 530); }, &c->mainMenu.controlsTexture},
    };
    // The least heap in use over a few frames: the renderer hands a deleted
    // texture's memory back a frame or two later, and its own working
    // memory comes and goes from frame to frame.
    auto settledHeap = [&] {
        long least = -1;
        for (int n = 0; n < 6; n++) {
            frame();
            long now = (long)heapInUse();
            if (least < 0 || now < least) least = now;
        }
        return least;
    };
    // A full-screen picture holds some 5.3 MiB. What else moves (measured
    // from -128 to +320 KiB): the renderer's working memory, in blocks of
    // 64 KiB, a block or two more or fewer from frame to frame, and a
    // program of its own it keeps for each combination of drawing states met
    // for the first time (some 300 KiB at the first story).
    const long margin = 512 * 1024;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.open();
        // Made before the heap is read: a frame read is 1.4 MB.
        std::vector<unsigned char> shown[2] = {frame(), frame()};
        for (int showing = 0; showing < 2; showing++) {
            SCOPED_TRACE(showing == 0 ? "first showing" : "second showing");
            const long before = settledHeap();
            k.show();
            shown[showing] = frame();
            Texture* picture = k.picture ? k.picture : c->questPicture.get();
            ASSERT_TRUE(picture != nullptr && picture->textureLoaded) << "nothing shown";
            if (k.picture == nullptr) {
                EXPECT_LT(distance(window, elder, 0, 0, 0), 10.0) << "the story on screen";
            }
            const long whileShown = settledHeap();
            k.close();
            EXPECT_GT(meanDifference(frame(), shown[showing]), 10.0) << "closed, it is gone from the screen";
            EXPECT_TRUE(k.picture ? !k.picture->textureLoaded : c->questPicture == nullptr) << "kept";
            const long after = settledHeap();
            std::printf("%s, showing %d: heap in use %+ld bytes while shown, %+ld after it closed\n", k.name,
                        showing + 1, whileShown - before, after - before);
            // A measure that sees nothing (no figure, or a still one) would
            // pass the check after closing unseen.
            ASSERT_GT(whileShown - before, margin) << "the picture shown is not in the heap read";
            EXPECT_LT(std::labs(after - before), margin)
                << "heap in use " << before << " bytes before, " << after << " after";
        }
        EXPECT_LT(meanDifference(shown[1], shown[0]), 0.5) << "shown again, it draws what it drew first";
    }
}
