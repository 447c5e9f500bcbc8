/*
 * The main menu is made of buttons built from texture path prefixes and rectangles, and one
 * full-screen picture per page. Start and resume share one rectangle. Mouse events go either to
 * the back button, while the controls or credits page is open, or to the main column. A release
 * becomes page flags, the caller's two flags, or the process ending. Drawing pushes a screen
 * projection with ScreenProjection, paints the page picture and then the buttons, and pops it.
 * pictures and keptPictures list the textures for release.
 */
#include "MainMenu/MainMenu.h"

#include <SDL.h>

#include <cstdlib>

#include "OpenGL/OpenGL.h"
#include "ScreenProjection/ScreenProjection.h"

// Every button is 220 by 60. The main column stands at x 290 with rows at y 200, 260, 320 and 380,
// so the rows touch. Start covers 200 to 260 and control begins at 260; those are the shared
// boundary rows the comments below mention.
static const int BUTTON_WIDTH = 220;
static const int BUTTON_HEIGHT = 60;

MainMenu::MainMenu()
    : gameStarted(false),
      startButton("Textures/MainMenu/startButton", 290, 200, BUTTON_WIDTH, BUTTON_HEIGHT),
      resumeButton("Textures/MainMenu/resumeButton", 290, 200, BUTTON_WIDTH, BUTTON_HEIGHT),
      controlButton("Textures/MainMenu/controlButton", 290, 260, BUTTON_WIDTH, BUTTON_HEIGHT),
      quitButton("Textures/MainMenu/quitButton", 290, 380, BUTTON_WIDTH, BUTTON_HEIGHT),
      backButton("Textures/MainMenu/backButton", 450, 500, BUTTON_WIDTH, BUTTON_HEIGHT),
      creditsButton("Textures/MainMenu/creditsButton", 290, 320, BUTTON_WIDTH, BUTTON_HEIGHT),
      mainMenuTexture("Textures/MainMenu/mainMenu.bmp"), controlsTexture("Textures/MainMenu/controls.bmp"),
      creditsTexture("Textures/MainMenu/credits.bmp"), introTexture("Story/IntroStory.bmp"),
      gameOverTexture("Story/GameOverStory.bmp"), showControls(false), showCredits(false) {}

MainMenu::~MainMenu() {}

std::vector<Texture*> MainMenu::keptPictures() {
    // The main page picture plus three states for each of the six buttons makes 19 pointers.
    // pictures adds 4 more, for 23.
    std::vector<Texture*> kept = {&mainMenuTexture};
    for (Button* b : {&startButton, &resumeButton, &controlButton, &quitButton, &backButton, &creditsButton}) {
        kept.insert(kept.end(), {&b->upTexture, &b->downTexture, &b->overTexture});
    }
    return kept;
}

std::vector<Texture*> MainMenu::pictures() {
    std::vector<Texture*> all = keptPictures();
    all.insert(all.end(), {&controlsTexture, &creditsTexture, &introTexture, &gameOverTexture});
    return all;
}

void MainMenu::setGameStarted(bool started) { gameStarted = started; }

void MainMenu::processMouseUp(int x, int y, bool& menuOpen, bool& introRequested) {
    bool startClicked = false;
    startButton.processMouseUp(x, y, startClicked);
    if (onPage()) {
        bool backClicked = false;
        backButton.processMouseUp(x, y, backClicked);
        if (backClicked) {
            showControls = false;
            showCredits = false;
            // Pages read now and then, each a full-screen picture.
            controlsTexture.release();
            creditsTexture.release();
        }
        return;
    }
    // Resume shares the start rectangle, so start answers first: once a game
    // has begun it closes the menu without the intro.
    if (startClicked) {
        menuOpen = false;
        // The cursor is hidden as play resumes; draw shows it again.
        SDL_ShowCursor(0);
        if (!gameStarted) {
            introRequested = true;
        }
        return;
    }
    // Resume takes input only after a game has begun, the same as in processMouseDown,
    // processMousePosition and draw.
    if (gameStarted) {
        bool resumeClicked = false;
        resumeButton.processMouseUp(x, y, resumeClicked);
        if (resumeClicked) {
            menuOpen = false;
            SDL_ShowCursor(0);
            return;
        }
    }
    // All three answer one release: on a shared boundary row two of them
    // can fire.
    bool controlClicked = false;
    controlButton.processMouseUp(x, y, controlClicked);
    if (controlClicked) {
        showControls = true;
    }
    bool creditsClicked = false;
    creditsButton.processMouseUp(x, y, creditsClicked);
    if (creditsClicked) {
        showCredits = true;
    }
    bool quitClicked = false;
    quitButton.processMouseUp(x, y, quitClicked);
    if (quitClicked) {
        // Ends the process at once; the caller never sees the return.
        exit(0);
    }
}

void MainMenu::processMouseDown(int x, int y) {
    if (onPage()) {
        backButton.processMouseDown(x, y);
        return;
    }
    startButton.processMouseDown(x, y);
    if (gameStarted) {
        resumeButton.processMouseDown(x, y);
    }
    controlButton.processMouseDown(x, y);
    creditsButton.processMouseDown(x, y);
    quitButton.processMouseDown(x, y);
}

void MainMenu::processMousePosition(int x, int y) {
    if (onPage()) {
        backButton.processMousePosition(x, y);
        return;
    }
    startButton.processMousePosition(x, y);
    if (gameStarted) {
        resumeButton.processMousePosition(x, y);
    }
    controlButton.processMousePosition(x, y);
    creditsButton.processMousePosition(x, y);
    quitButton.processMousePosition(x, y);
}

// Start and credits keep their state, and showCredits stays as it is, so an open credits page
// stays open.
void MainMenu::resetButtons() {
    resumeButton.reset();
    controlButton.reset();
    quitButton.reset();
    backButton.reset();
    showControls = false;
}

// viewOrtho and viewPerspective push and pop one ScreenProjection, so each draw must call them in
// pairs.
void MainMenu::viewOrtho() { ScreenProjection::push(); }

void MainMenu::viewPerspective() { ScreenProjection::pop(); }

void MainMenu::drawPicture(Texture& picture) {
    // Full white, so the picture's colours show unchanged.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    // A picture that could not be loaded leaves the world behind it in
    // sight.
    ScreenProjection::drawPicture(picture);
    glDisable(GL_TEXTURE_2D);
}

Texture& MainMenu::pagePicture() {
    // Controls wins when a shared boundary row set both page flags.
    if (showControls) {
        return controlsTexture;
    }
    return showCredits ? creditsTexture : mainMenuTexture;
}

void MainMenu::loadPagePicture() {
    Texture& picture = pagePicture();
    // A failed picture is skipped as well, so a missing file is not tried again on every frame.
    if (picture.textureLoaded || picture.textureFailed) {
        return;
    }
    GLint bound = 0;
    // The bound texture and the current colour are saved, because bindGLTexture loads the picture
    // by binding it. Both are restored afterwards, so the world drawn next is unaffected.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    picture.bindGLTexture();
    glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
    glColor4fv(colour);
}

void MainMenu::draw() {
    // Lighting and depth testing are off for the flat menu and come back on at the end. The
    // current matrix is reset without being saved.
    glDisable(GL_LIGHTING);
    SDL_ShowCursor(1);
    glLoadIdentity();
    viewOrtho();
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    // The page picture goes first so the buttons paint over it.
    drawPicture(pagePicture());

    if (onPage()) {
        backButton.draw();
    } else {
        startButton.draw();
        if (gameStarted) {
            resumeButton.draw();
        }
        controlButton.draw();
        quitButton.draw();
        creditsButton.draw();
    }

    viewPerspective();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void MainMenu::drawFullScreen(Texture& picture) {
    glDisable(GL_LIGHTING);
    // Unlike draw, this saves the current matrix around the identity load, so the caller keeps its
    // matrix.
    glPushMatrix();
    glLoadIdentity();
    viewOrtho();
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    drawPicture(picture);
    viewPerspective();
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void MainMenu::showIntroScreen() { drawFullScreen(introTexture); }

void MainMenu::showGameOverScreen() { drawFullScreen(gameOverTexture); }

void MainMenu::getMenuView(Vector3D& eye, Vector3D& center, Vector3D& up) {
    // A fixed eye and centre. Direction is the way from the eye to the centre.
    eye.setCoords(-83.3341f, 42.431f, 81.1295f);
    center.setCoords(5.789f, 6.3f, -0.786f);
    Vector3D direction = eye.getDirectionTo(&center);
    Vector3D yAxis(0.0f, 1.0f, 0.0f);
    // The cross product of y and the direction is horizontal and at right angles to the view. A
    // quarter turn of the direction about that axis gives an up vector at right angles to the
    // direction.
    Vector3D axis = Vector3D::getCrossProduct(&yAxis, &direction);
    up = direction.rotateAroundVector(1.5707963267948966, &axis);
}

void MainMenu::lookAt() {
    Vector3D eye, center, up;
    getMenuView(eye, center, up);
    // gluLookAt multiplies the current matrix, so the caller must have reset it first.
    gluLookAt(eye.x, eye.y, eye.z, center.x, center.y, center.z, up.x, up.y, up.z);
}
