// A scripted device layer for tests and benchmarks: devices added and removed
// by hand, evdev events and HID input reports queued to them, and every HID
// write and rumble kept. Install it with padSetDeviceLayer.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "pad/PadDevices.h"

class PadScript : public PadDeviceLayer {
public:
    PadScript();
    ~PadScript() override;

    // A device, listed after the ones already there; its id.
    int add(PadDeviceInfo info);
    // Gone: no longer listed, and its open handles report it gone.
    void remove(int id);
    // Events for every open handle of the device (a SYN_REPORT is not added).
    void events(int id, const std::vector<PadEvent>& events);
    // An input report for its HID handles.
    void hidReport(int id, const std::vector<uint8_t>& report);
    void setInputReportLength(int id, int length);
    void setFeatureFails(int id, bool fails);
    // Held, a write stays pending until `releaseWrites`.
    void holdWrites(int id, bool hold);
    void releaseWrites(int id);
    // Tells the watchers of a change (add and remove do not).
    void notifyChanged();

    std::vector<std::vector<uint8_t>> hidWrites(int id);
    std::vector<std::pair<uint16_t, uint16_t>> rumbles(int id);
    std::vector<int> readTimeouts(int id);
    int openHandles(int id);
    int featureReads(int id);

    std::vector<PadDeviceInfo> devices() override;
    std::unique_ptr<PadEvdevHandle> openEvdev(const std::string& node) override;
    std::unique_ptr<PadHidHandle> openHid(const std::string& path) override;
    std::shared_ptr<void> watch(std::function<void()> changed) override;

    struct Device;
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};
