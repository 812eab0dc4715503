// Presents frames into an X11 window: each frame scaled to the window's current
// size, through a shared-memory image when the server offers one, else with a
// plain image put. The window's size is followed from its configure events, and
// the last frame is drawn again when the window is resized or exposed (mapped,
// uncovered), so a guest that draws nothing new still fills its window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace rdr {

class X11Presenter {
public:
    // Null after an error line when the display or the window cannot be used.
    static std::unique_ptr<X11Presenter> open(unsigned long window, int width, int height);
    ~X11Presenter();
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    // Draws the frame (the core's pixel order) scaled to the whole window.
    void present(const uint32_t* pixels, int width, int height);
    bool sharedMemory() const { return shm_; }

    struct State;  // the unit's own

private:
    X11Presenter() = default;
    std::unique_ptr<State> s_;
    bool shm_ = false;
};

// Scales a frame to w x h (bilinear; a copy at the same size). For the tests too.
void scaleFrame(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh);
// The same for the destination rows that sample source rows `first` to `last`
// only; [*top, *bottom) are the rows written (empty: both 0).
void scaleFrameRows(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh, int first, int last, int* top,
                    int* bottom);

// The frame buffer as the guest's display shows it in an orientation (0-3):
// turned back by that many quarter turns anticlockwise, so a guest drawing
// turned clockwise reads upright. The result's sides are swapped in 1 and 3.
void turnFrame(const uint32_t* src, int sw, int sh, int orientation, std::vector<uint32_t>* dst, int* dw, int* dh);

}  // namespace rdr
