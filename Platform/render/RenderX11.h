// Presents frames into an X11 window: through a shared-memory image when the
// server offers one, else with a plain image put.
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

    // Draws the frame (the core's pixel order) at the window's origin.
    void present(const uint32_t* pixels, int width, int height);
    bool sharedMemory() const { return shm_; }

private:
    X11Presenter() = default;
    struct State;
    std::unique_ptr<State> s_;
    bool shm_ = false;
};

}  // namespace rdr
