// The renderer stand-in's own surface for tests and the simulated guest, beside
// the entry "grApiInit" that the host knows. Resolve these from the loaded
// library (they are exported by every build of it).
//
// Knobs read at start: TVX_RENDER_START_RC (a nonzero number: start returns it
// and starts nothing).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#define RENDER_EXPORT extern "C" __attribute__((visibility("default")))

struct RenderSimState {
    bool started;
    int width, height;  // the frame buffer
    int requestedKind;  // what start was asked for
    int preferDedicatedGpu;
    std::string instanceTag;
    void* window;
    bool presenting;  // a window is drawn into
    bool vsync, fpsDisplay;
    std::string astcMode;
    float xScale, yScale;
    int orientation;
    uint64_t frames;  // frames ended since start
    int streams;      // streams being served
    int contexts;     // live guest contexts
};

// Ends every stream (their contexts with their hooks), closes the window
// connection and forgets the start; the filled table stays as it is.
RENDER_EXPORT void renderSimStop();
RENDER_EXPORT void renderSimGetState(RenderSimState* state);
// The frame buffer as it stands (RGBA, rows top first).
RENDER_EXPORT void renderSimGetFrame(std::vector<uint8_t>* rgba, int* width, int* height);
// Waits until at least `frames` frames ended since start; false after `timeoutMs`.
RENDER_EXPORT bool renderSimWaitFrames(uint64_t frames, int timeoutMs);
// Waits until no stream is served any more; false after `timeoutMs`.
RENDER_EXPORT bool renderSimWaitStreamsDone(int timeoutMs);
