// The host's layer: game controllers from udev ("input" devices marked
// ID_INPUT_JOYSTICK), read through libevdev, their hidraw nodes through hidapi.
#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <libevdev/libevdev.h>
#include <libudev.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "pad/PadDevices.h"

namespace {

// Turns the null that libudev and libevdev give for a missing string into an empty one, since
// building a std::string from null is undefined.
std::string text(const char* s) { return s != nullptr ? s : ""; }

// The driver of the nearest ancestor that has one: the HID device's
// ("playstation", "sony", "hid-generic") or the USB interface's ("xpad").
std::string driverOf(udev_device* dev) {
    // The input device directly above an event node has no driver of its own, so the walk climbs
    // on to the HID device or USB interface and stops at the first driver found. The parents are
    // borrowed from `dev` and must not be unreferenced.
    for (udev_device* p = udev_device_get_parent(dev); p != nullptr; p = udev_device_get_parent(p)) {
        const char* d = udev_device_get_driver(p);
        if (d != nullptr && *d != '\0') return d;
    }
    return {};
}

// The hidraw node beside the event node: a child of the same HID device.
std::string hidrawOf(udev* u, udev_device* dev) {
    // A pad of the xpad driver has no HID ancestor and ends here with an empty path. The ancestor
    // is owned by `dev`, so it gets no unref.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(dev, "hid", nullptr);
    if (hid == nullptr) return {};
    std::string out;
    udev_enumerate* e = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(e, "hidraw");
    udev_enumerate_add_match_parent(e, hid);
    udev_enumerate_scan_devices(e);
    udev_list_entry* entry = udev_enumerate_get_list_entry(e);
    if (entry != nullptr) {
        // The entry's name lives inside the enumeration, so `e` may be released no earlier than
        // after this call. The first match is taken.
        udev_device* raw = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
        if (raw != nullptr) {
            out = text(udev_device_get_devnode(raw));
            udev_device_unref(raw);
        }
    }
    udev_enumerate_unref(e);
    return out;
}

// Reads the node's identity and abilities through a short-lived open of its own. Axes and keys are
// appended, so `info` must come in with both lists empty. On false, `info` is unchanged.
bool describe(const std::string& node, PadDeviceInfo* info) {
    int fd = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    libevdev* ev = nullptr;
    if (libevdev_new_from_fd(fd, &ev) != 0) {
        close(fd);
        return false;
    }
    info->name = text(libevdev_get_name(ev));
    info->bus = static_cast<uint16_t>(libevdev_get_id_bustype(ev));
    info->vendor = static_cast<uint16_t>(libevdev_get_id_vendor(ev));
    info->product = static_cast<uint16_t>(libevdev_get_id_product(ev));
    info->uniq = text(libevdev_get_uniq(ev));
    // Counting upwards gives the code order that PadDeviceInfo promises. The ability check comes
    // first because libevdev has no range, and returns null, for an axis the device lacks.
    for (unsigned c = 0; c < PAD_ABS_COUNT; ++c)
        if (libevdev_has_event_code(ev, EV_ABS, c)) {
            const input_absinfo* a = libevdev_get_abs_info(ev, c);
            info->axes.push_back({static_cast<uint16_t>(c), a->minimum, a->maximum});
        }
    // Starting at BTN_MISC (0x100) leaves the ordinary keyboard keys out of the button list.
    for (unsigned c = BTN_MISC; c < PAD_KEY_COUNT; ++c)
        if (libevdev_has_event_code(ev, EV_KEY, c)) info->keys.push_back(static_cast<uint16_t>(c));
    info->rumble = libevdev_has_event_code(ev, EV_FF, FF_RUMBLE);
    // Freeing the libevdev context does not close the descriptor it was made from, so both steps
    // are needed.
    libevdev_free(ev);
    close(fd);
    return true;
}

// Owns the libevdev context and up to two descriptors: one for reading and, where the node may be
// written, one for rumble.
class HostEvdev : public PadEvdevHandle {
public:
    HostEvdev(int fd, libevdev* ev) : fd_(fd), ev_(ev) {}
    ~HostEvdev() override {
        libevdev_free(ev_);
        close(fd_);
        if (writeFd_ >= 0) close(writeFd_);
    }
    int next(PadEvent* event) override {
        input_event e;
        int r = libevdev_next_event(ev_, LIBEVDEV_READ_FLAG_NORMAL, &e);
        if (r == LIBEVDEV_READ_STATUS_SYNC) {
            // Events were dropped: libevdev has the state again, the reader takes it from `state`.
            while (libevdev_next_event(ev_, LIBEVDEV_READ_FLAG_SYNC, &e) == LIBEVDEV_READ_STATUS_SYNC) {}
            *event = {PAD_EV_SYN, PAD_SYN_DROPPED, 0};
            return 1;
        }
        if (r == LIBEVDEV_READ_STATUS_SUCCESS) {
            *event = {e.type, e.code, e.value};
            return 1;
        }
        // The node was opened non-blocking, so an empty queue shows up as -EAGAIN instead of a
        // wait.
        if (r == -EAGAIN) return 0;
        return -1;  // ENODEV once unplugged
    }
    // Reads libevdev's cached values, which advance as next() takes events; they match what the
    // reader has been handed so far. Codes the device lacks read as 0. The caller's arrays must
    // hold PAD_ABS_COUNT and PAD_KEY_COUNT entries.
    bool state(int32_t* axes, uint8_t* keys) override {
        for (unsigned c = 0; c < PAD_ABS_COUNT; ++c) axes[c] = libevdev_get_event_value(ev_, EV_ABS, c);
        for (unsigned c = 0; c < PAD_KEY_COUNT; ++c) keys[c] = libevdev_get_event_value(ev_, EV_KEY, c) != 0;
        return true;
    }
    bool rumble(uint16_t strong, uint16_t weak) override {
        if (!libevdev_has_event_code(ev_, EV_FF, FF_RUMBLE) || writeFd_ < 0) return false;
        ff_effect effect{};
        effect.type = FF_RUMBLE;
        // An id of -1 asks the kernel for a new effect slot. The id it returns is kept, so later
        // calls update that same effect instead of using up the device's limited slots.
        effect.id = static_cast<int16_t>(effectId_);
        effect.u.rumble.strong_magnitude = strong;
        effect.u.rumble.weak_magnitude = weak;
        effect.replay.length = 0x7FFF;  // until the next command
        if (ioctl(writeFd_, EVIOCSFF, &effect) < 0) return false;
        effectId_ = effect.id;
        input_event play{};
        play.type = EV_FF;
        play.code = static_cast<uint16_t>(effectId_);
        // An event value of 1 starts the effect and 0 stops it: (0, 0x4000) plays, (0, 0) stops.
        play.value = strong != 0 || weak != 0 ? 1 : 0;
        return ::write(writeFd_, &play, sizeof play) == static_cast<ssize_t>(sizeof play);
    }
    // Passes ownership of `fd` to the handle, which closes it in its destructor.
    void setWriteFd(int fd) { writeFd_ = fd; }

private:
    int fd_;
    libevdev* ev_;
    int writeFd_ = -1;
    int effectId_ = -1;
};

class HostHid : public PadHidHandle {
public:
    HostHid(hid_device* dev, int reportLength) : dev_(dev), reportLength_(reportLength) {}
    ~HostHid() override { hid_close(dev_); }
    int read(uint8_t* buffer, size_t size, int timeoutMs) override {
        return hid_read_timeout(dev_, buffer, size, timeoutMs);
    }
    int getFeature(uint8_t* buffer, size_t size) override { return hid_get_feature_report(dev_, buffer, size); }
    // hid_write returns the byte count or -1, so a count of 0 or more means it was written.
    bool write(const uint8_t* data, size_t size) override { return hid_write(dev_, data, size) >= 0; }
    bool writePending() override { return false; }  // hidraw writes complete in the call
    int inputReportLength() override { return reportLength_; }

private:
    hid_device* dev_;
    int reportLength_;
};

class HostLayer : public PadDeviceLayer {
public:
    // Scans udev afresh on each call; nothing is cached between calls.
    std::vector<PadDeviceInfo> devices() override {
        std::vector<PadDeviceInfo> out;
        udev* u = udev_new();
        if (u == nullptr) return out;
        udev_enumerate* e = udev_enumerate_new(u);
        udev_enumerate_add_match_subsystem(e, "input");
        udev_enumerate_add_match_property(e, "ID_INPUT_JOYSTICK", "1");
        udev_enumerate_scan_devices(e);
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e)) {
            udev_device* dev = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
            // The device may have gone between the scan and this lookup.
            if (dev == nullptr) continue;
            std::string node = text(udev_device_get_devnode(dev));
            PadDeviceInfo info;
            info.node = node;
            // A joystick also appears in udev as its parent input device, which has no node, and
            // perhaps as a "js" node. The prefix keeps just the event node, so one pad is not
            // listed several times. Nodes that this process may not read drop out in describe().
            if (node.rfind("/dev/input/event", 0) == 0 && describe(node, &info)) {
                info.driver = driverOf(dev);
                info.hidraw = hidrawOf(u, dev);
                out.push_back(std::move(info));
            }
            udev_device_unref(dev);
        }
        udev_enumerate_unref(e);
        udev_unref(u);
        return out;
    }

    std::unique_ptr<PadEvdevHandle> openEvdev(const std::string& node) override {
        int fd = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return nullptr;
        libevdev* ev = nullptr;
        if (libevdev_new_from_fd(fd, &ev) != 0) {
            close(fd);
            return nullptr;
        }
        auto handle = std::make_unique<HostEvdev>(fd, ev);
        // Rumble needs the node open for writing; without the right it is only read.
        int wfd = open(node.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // The handle works without this descriptor; its rumble() then returns false.
        if (wfd >= 0) handle->setWriteFd(wfd);
        return handle;
    }

    std::unique_ptr<PadHidHandle> openHid(const std::string& path) override {
        // The once flag lets several threads open HID files without racing on the library's setup.
        std::call_once(hidInit_, [] { hid_init(); });
        hid_device* dev = hid_open_path(path.c_str());
        if (dev == nullptr) return nullptr;
        // The input report length of the two links the Sony pads report on.
        int length = 0;
        // The info record belongs to `dev` and must not be freed here. On another bus, or without
        // a record, the length stays 0 for "not known".
        if (hid_device_info* info = hid_get_device_info(dev)) {
            if (info->bus_type == HID_API_BUS_USB) length = 64;
            if (info->bus_type == HID_API_BUS_BLUETOOTH) length = 78;
        }
        return std::make_unique<HostHid>(dev, length);
    }

    std::shared_ptr<void> watch(std::function<void()> changed) override {
        return std::make_shared<Watcher>(std::move(changed));
    }

private:
    // A udev monitor of input and hidraw devices, read on a thread of its own.
    class Watcher {
    public:
        // Each setup step depends on the one before. If one fails, no thread starts and the
        // watcher exists without reporting changes.
        explicit Watcher(std::function<void()> changed) : changed_(std::move(changed)) {
            stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
            udev_ = udev_new();
            // The "udev" source delivers events after udev's rules have run, so the node and its
            // ID_INPUT_JOYSTICK mark are in place when devices() is called from the callback.
            if (udev_ != nullptr) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
            if (monitor_ != nullptr) {
                // Filters are added before receiving is enabled, so that unrelated events do not
                // fill the socket first.
                udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr);
                udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr);
                if (udev_monitor_enable_receiving(monitor_) < 0) {
                    udev_monitor_unref(monitor_);
                    monitor_ = nullptr;
                }
            }
            if (monitor_ != nullptr && stop_ >= 0) thread_ = std::thread([this] { run(); });
        }
        // Wakes the thread through the eventfd and joins it before releasing the monitor it polls.
        // The join also waits for a callback in progress, so the callback must not destroy its own
        // watcher.
        ~Watcher() {
            if (thread_.joinable()) {
                uint64_t one = 1;
                (void)::write(stop_, &one, sizeof one);
                thread_.join();
            }
            if (monitor_ != nullptr) udev_monitor_unref(monitor_);
            if (udev_ != nullptr) udev_unref(udev_);
            if (stop_ >= 0) close(stop_);
        }

    private:
        void run() {
            pollfd fds[2] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {stop_, POLLIN, 0}};
            for (;;) {
                if (poll(fds, 2, -1) < 0) {
                    if (errno == EINTR) continue;
                    return;
                }
                // Checked before the monitor, so a stop request wins over device events still
                // waiting.
                if (fds[1].revents != 0) return;
                if (udev_device* dev = udev_monitor_receive_device(monitor_)) {
                    std::string action = text(udev_device_get_action(dev));
                    udev_device_unref(dev);
                    // One pad can cause several calls, as its input, event and hidraw devices are
                    // announced separately. Other input devices such as keyboards cause calls too,
                    // so the callback has to look at the device list itself.
                    if (action == "add" || action == "remove") changed_();
                }
            }
        }
        std::function<void()> changed_;
        int stop_ = -1;
        udev* udev_ = nullptr;
        udev_monitor* monitor_ = nullptr;
        std::thread thread_;
    };

    std::once_flag hidInit_;
};

// Not owned. A test must set it back to null before destroying its layer.
std::atomic<PadDeviceLayer*> g_layer{nullptr};

}  // namespace

PadDeviceLayer& padDeviceLayer() {
    // Built on first use, thread-safely, even while a test layer is set; building it opens no
    // device.
    static HostLayer host;
    PadDeviceLayer* layer = g_layer.load();
    return layer != nullptr ? *layer : host;
}

void padSetDeviceLayer(PadDeviceLayer* layer) { g_layer.store(layer); }
