/*
 * Answers window, cursor and graphics requests by forwarding them to the win functions, with a
 * little logic around them. The Direct3D probe first looks for an adapter that is not the software
 * renderer and only then tries to make a device. The cursor switch remembers its last request
 * between calls.
 */
#include <QCursor>

#include <iterator>

#include "ui/UiNative.h"
#include "win/WinInput.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_UI;

constexpr uint32_t kFeatureLevels[] = {0xb100, 0xb000, 0xa100, 0xa000, 0x9300, 0x9200, 0x9100};
constexpr uint32_t kLevel11_1 = 0xb100;
constexpr uint32_t kSoftwareVendor = 0x1414, kSoftwareDevice = 0x8C;  // the Basic Render Driver

const char* featureLevelName(uint32_t level) {
    switch (level) {
        case 0xb100: return "D3D_FEATURE_LEVEL_11_1";
        case 0xb000: return "D3D_FEATURE_LEVEL_11_0";
        case 0xa100: return "D3D_FEATURE_LEVEL_10_1";
        case 0xa000: return "D3D_FEATURE_LEVEL_10_0";
        case 0x9300: return "D3D_FEATURE_LEVEL_9_3";
        case 0x9200: return "D3D_FEATURE_LEVEL_9_2";
        case 0x9100: return "D3D_FEATURE_LEVEL_9_1";
        default: return "Unknown";
    }
}

// Starts as true, so a first request to show the cursor makes no system call.
bool g_cursorShown = true;  // the last request

}  // namespace

bool uiCheckD3D11Support() {
    WinDxgiFactory* factory = nullptr;
    if (winCreateDxgiFactory1(&factory) != 0) {
        XLOGI(kLogModule, "No hardware display adapter available");
        return false;
    }
    int hardware = 0;
    WinDxgiAdapterDesc desc;
    // Walks the indexes until the factory reports the end; the software renderer is passed over,
    // so a host with nothing else counts 0.
    for (uint32_t i = 0; winDxgiEnumAdapter(factory, i, &desc) != WIN_DXGI_ERROR_NOT_FOUND; ++i)
        if (!(desc.vendorId == kSoftwareVendor && desc.deviceId == kSoftwareDevice)) ++hardware;
    winDxgiRelease(factory);
    if (hardware == 0) {
        XLOGI(kLogModule, "No hardware display adapter available");
        return false;
    }
    uint32_t obtained = 0;
    if (winD3D11CreateDevice(kFeatureLevels, static_cast<int>(std::size(kFeatureLevels)), &obtained) != 0) {
        XLOGI(kLogModule, "D3D11CreateDevice api failed");
        return false;
    }
    XLOGI(kLogModule, "DirectX feature level supported: %s", featureLevelName(obtained));
    // A device of a lower level, such as 0xb000, is logged by name but still gives false.
    return obtained == kLevel11_1;
}

UiWindowRect uiGetWindowRect(uintptr_t window) {
    WinRect r;
    // A failed read returns the zeroed rectangle instead of the unfilled r.
    if (!winGetWindowRect(window, &r)) return {};
    return UiWindowRect{r.left, r.top, r.right, r.bottom};
}

int uiShowCursor(bool show) {
    // Hide, hide, show makes two system calls, not three, so the system's count stays balanced.
    if (show != g_cursorShown) winShowCursor(show);
    g_cursorShown = show;
    return 0;
}

bool uiShowWindow(uintptr_t window, bool show) {
    XPL_ASSERT_GUI_THREAD();
    return winShowWindow(window, show ? WIN_SW_SHOW : WIN_SW_HIDE);
}

QPointF UiMousePosProvider::cursorPos() const { return QPointF(QCursor::pos()); }
