/*
 * Gives the calling thread a current GL ES 2 context without a window, drawing to a pbuffer of the
 * requested size. The constructor goes from display to config to context and surface, and on
 * failure leaves a message in error_ instead of throwing. The destructor must run on the same
 * thread, because a current context belongs to one thread.
 */
#include "OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
    // The same software rasteriser everywhere, so tests and benchmarks measure alike.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Extension functions are looked up at run time; a null result leaves EGL_NO_DISPLAY, which
    // the check below reports.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                            : EGL_NO_DISPLAY;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error_ = "no EGL display";
        return;
    }
    // Set only after initialisation succeeds; the destructor takes a null display to mean there is
    // nothing to release.
    display_ = display;
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                       EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        error_ = "no EGL config for GL ES 2 on a pbuffer";
        return;
    }
    // Context creation uses the API bound to this thread, so this comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE ||
        !eglMakeCurrent(display, surface_, surface_, static_cast<EGLContext>(context_))) {
        error_ = "cannot make an EGL context current (error " + std::to_string(eglGetError()) + ")";
    }
}

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    // EGL puts off destroying a context or surface that is still current, so both are released
    // from the thread first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, static_cast<EGLContext>(context_));
    // The display stays initialised: Mesa shares it between contexts of the process.
}
