// The running player against a hostile cloud (hostile_cloud.py: every path of the cloud, the
// cloud-gaming service and the ad servers answered in turn with garbage, cut and oversized bodies, the
// wrong content type, 401, 500, redirects to another host, a held connection and a one-byte-a-second
// drip) while the windows that make requests are clicked over and over for TVX_SOAK_CLOUD_SECONDS
// (60 by default). It must not crash, its main window must answer a click within a second throughout,
// its threads and resident memory must level off, no identity header or token may reach the other
// host, and its log must say what went wrong once per reply, not once per byte.
// TVX_E2E_PRODUCT_DIR runs another build's player (the sanitizer pass's: its reports fail the run).
// To find what one kind of answer or one window does, TVX_SOAK_CLOUD_MODES names the hostile modes to
// cycle ("garbage,oversized") and TVX_SOAK_CLOUD_ACTIONS the windows to click ("account,currency,games,
// gallery,settings"); both default to all.
#include <gtest/gtest.h>

// This program alone writes PNGs: the writer is compiled here.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#undef STB_IMAGE_WRITE_IMPLEMENTATION

#include <sys/stat.h>

#include <QByteArray>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerRun.h"
#include "ScriptServer.h"
#include "plr/PlrPayloadCipher.h"

// Last: Xlib's macros clash with the names above.
#include "PlayerX.h"

namespace {

using namespace e2e;
using Clock = std::chrono::steady_clock;

int soakSeconds() {
    const char* v = std::getenv("TVX_SOAK_CLOUD_SECONDS");
    const int s = v != nullptr ? std::atoi(v) : 0;
    return s > 0 ? s : 60;
}

// The comma-separated names of an environment variable; empty when it is unset.
std::vector<std::string> namesFrom(const char* variable) {
    std::vector<std::string> out;
    const char* v = std::getenv(variable);
    std::istringstream in(v != nullptr ? v : "");
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) out.push_back(name);
    return out;
}

// One request the server saw.
struct Seen {
    std::string local, method, target, mode, body;
    std::vector<std::pair<std::string, std::string>> headers;
    double time = 0;
    std::string path() const { return target.substr(0, target.find('?')); }
};

// hostile_cloud.py in a folder of its own, serving Tests/fakecloud's answers until the control says otherwise.
class HostileCloud {
public:
    HostileCloud() {
        process_ = tvxtest::startScriptServer(
            {TVX_SOAK_SERVER, dir_.path(), std::string(TVX_SOURCE_DIR) + "/Tests/fakecloud"});
        if (process_.firstLine.rfind("PORT ", 0) == 0) port_ = std::stoi(process_.firstLine.substr(5));
    }
    ~HostileCloud() { tvxtest::stopScriptServer(process_); }
    bool started() const { return port_ > 0; }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string caFile() const { return dir_.file("ca.pem"); }
    void control(const boost::json::object& c) const {
        tvxtest::writeFile(dir_.file("control.json.tmp"), boost::json::serialize(c));
        std::rename(dir_.file("control.json.tmp").c_str(), dir_.file("control.json").c_str());
    }
    std::vector<Seen> requests() const {
        std::vector<Seen> out;
        std::istringstream lines(tvxtest::readFile(dir_.file("requests.log")));
        for (std::string line; std::getline(lines, line);) {
            boost::system::error_code ec;
            const boost::json::value v = boost::json::parse(line, ec);
            if (ec || !v.is_object()) continue;  // the line being written
            const boost::json::object& o = v.as_object();
            Seen s;
            s.local = boost::json::value_to<std::string>(o.at("local"));
            s.method = boost::json::value_to<std::string>(o.at("method"));
            s.target = boost::json::value_to<std::string>(o.at("target"));
            s.mode = boost::json::value_to<std::string>(o.at("mode"));
            s.time = o.at("time").to_number<double>();
            s.body = QByteArray::fromBase64(QByteArray::fromStdString(boost::json::value_to<std::string>(o.at("body"))))
                         .toStdString();
            for (const auto& h : o.at("headers").as_array())
                s.headers.emplace_back(boost::json::value_to<std::string>(h.as_array()[0]),
                                       boost::json::value_to<std::string>(h.as_array()[1]));
            out.push_back(std::move(s));
        }
        return out;
    }

private:
    tvxtest::TempDir dir_;
    tvxtest::ScriptServer process_;
    int port_ = 0;
};

// What /proc says of the player at one moment.
struct Sample {
    int threads = 0;
    int pooled = 0;  // of those, Qt's pool workers, which come and go with work and end after 30 s idle
    long rssKiB = 0;
};

Sample sampleOf(int pid) {
    Sample s;
    std::istringstream status(tvxtest::readFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Threads:", 0) == 0) s.threads = std::atoi(line.c_str() + 8);
        if (line.rfind("VmRSS:", 0) == 0) s.rssKiB = std::atol(line.c_str() + 6);
    }
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
        if (tvxtest::readFile(task.path().string() + "/comm") == "Thread (pooled)\n") ++s.pooled;
    return s;
}

// The process's threads by name ("QSGRenderThread: 3, ..."), for the record.
std::string threadNames(int pid) {
    std::map<std::string, int> names;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::string name = tvxtest::readFile(task.path().string() + "/comm");
        while (!name.empty() && name.back() == '\n') name.pop_back();
        ++names[name];
    }
    std::string out;
    for (const auto& [name, n] : names) out += (out.empty() ? "" : ", ") + name + ": " + std::to_string(n);
    return out;
}

bool alive(int pid) {
    const std::string stat = tvxtest::readFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t paren = stat.rfind(')');
    return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
}

// The identity headers that only the product's own hosts may see.
const std::set<std::string> kIdentityHeaders = {
    "x_email",         "x_google_aid", "x_machine_id", "x_version_machine_id", "vmname",
    "x_android_image", "x_android_id", "x_session_id", "authorization",        "cookie"};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The player's log lines of process `pid` that hold `text`, after the first `from` bytes of the log.
std::vector<std::string> linesBy(const std::string& log, int pid, size_t from, const std::string& text = "") {
    std::vector<std::string> out;
    const std::string tag = " " + std::to_string(pid) + " ";
    std::istringstream lines(log.substr(std::min(from, log.size())));
    for (std::string line; std::getline(lines, line);)
        if (line.substr(0, 40).find(tag) != std::string::npos && line.find(text) != std::string::npos)
            out.push_back(line);
    return out;
}

// A log line without its time, process, thread and state: what repeats when one thing is logged again and again.
std::string messageOf(const std::string& line) {
    const size_t at = line.find(": ", 30);
    return at == std::string::npos ? line : line.substr(at + 2);
}

// A leak report whose every block was allocated straight from a library already unloaded at the check
// (Mesa unloads its software rasteriser when the display closes): the blocks lost their root with the
// library's data, and no frame can be named. The player itself unloads nothing.
bool onlyUnloadedLibraryLeaks(const std::string& report) {
    if (report.find("ERROR: LeakSanitizer") == std::string::npos) return false;
    std::istringstream lines(report);
    size_t leaks = 0;
    bool inLeak = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("ERROR: ") != std::string::npos && line.find("ERROR: LeakSanitizer") == std::string::npos)
            return false;
        if (line.find(" leak of ") != std::string::npos) {
            ++leaks;
            inLeak = true;
        } else if (inLeak && line.find("    #1 ") == 0) {
            if (line.find("(<unknown module>)") == std::string::npos) return false;
            inLeak = false;
        }
    }
    return leaks > 0;
}

const Rgb kAccent = rgb(0x1A90FF), kAccentHover = rgb(0x2EA4FF);
const Rgb kMomentThumbnail = rgb(0xE02020);
// The top bar's buttons, from the window's right edge: help, account, currency.
constexpr int kHelpFromRight = 146, kAccountFromRight = 174, kCurrencyFromRight = 211, kTopBarY = 17;
// Tile centres of the simulated guest's 1280x720 home screen.
constexpr int kGamesX = 780, kSettingsX = 1060, kLowerRowY = 450;

class CloudSoak : public testing::Test {
protected:
    HostileCloud cloud_;
    Installation install_;
    tvxtest::TempDir home_;
    std::string config_ = home_.path() + "/config", videos_ = home_.path() + "/Videos";
    std::string sanitizerLogs_ = home_.path() + "/sanitizer";
    tvxtest::PrivateXServer server_{"1920x1200x24"};
    DisplayPtr display_{nullptr, &XCloseDisplay};
    std::unique_ptr<Player> player_;
    Window main_ = 0;
    std::vector<Window> baseline_;
    int missed_ = 0;
    int firstMisses_ = 0;

    Display* d() { return display_.get(); }
    int pid() const { return player_->pid(); }

    // The player's own windows that were not there after the boot, closed as a window manager would.
    void closeNewWindows() {
        for (Window w : windowsOf(d(), pid()))
            if (std::find(baseline_.begin(), baseline_.end(), w) == baseline_.end()) closeWindow(d(), w);
        waitUntil(
            [&] {
                for (Window w : windowsOf(d(), pid()))
                    if (std::find(baseline_.begin(), baseline_.end(), w) == baseline_.end()) return false;
                return true;
            },
            3s);
    }
    // Gives the main window the keyboard and waits until the player knows: without a window manager a
    // click into a window that is not active opens nothing.
    void focusMain() {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(d(), &focus, &revert);
        if (focus == main_) return;
        const std::string activated = "[effectOnWindowActivate] active:1";
        const size_t activations = countBy(install_, pid(), activated);
        XSetInputFocus(d(), main_, RevertToParent, CurrentTime);
        XSync(d(), False);
        waitUntil([&] { return countBy(install_, pid(), activated) > activations; }, 1s);
    }
    int width() { return sizeOf(d(), main_).w; }
    // A new window of the player at least that big within the bound; 0 when none showed.
    Window newWindow(const std::vector<Window>& before, int minWidth, int minHeight, std::chrono::milliseconds bound,
                     std::chrono::milliseconds step = 100ms) {
        const auto end = Clock::now() + bound;
        while (Clock::now() < end) {
            for (Window w : windowsOf(d(), pid())) {
                if (std::find(before.begin(), before.end(), w) != before.end()) continue;
                const Size s = sizeOf(d(), w);
                if (s.w >= minWidth && s.h >= minHeight) return w;
            }
            std::this_thread::sleep_for(step);
        }
        return 0;
    }

    // The help button's menu, opened by a click: milliseconds from the click's release until its window
    // shows (the menu asks nothing of the cloud), or -1 when it did not within 10 s. A dialog that a late
    // answer of the cloud opens meanwhile takes the click (the window is modal): it is closed and the
    // click made again.
    long probeClick() {
        for (int attempt = 0;; ++attempt) {
            closeNewWindows();
            focusMain();
            // A click on the title first: without a window manager, the click that makes the window
            // active again after a pop-up may open nothing.
            clickAt(d(), main_, 300, kTopBarY);
            std::this_thread::sleep_for(200ms);
            const std::vector<Window> before = windowsOf(d(), pid());
            clickAt(d(), main_, width() - kHelpFromRight, kTopBarY);
            const auto clicked = Clock::now();
            const Window menu = newWindow(before, 190, 60, 10s, 5ms);
            const long ms =
                menu == 0 ? -1
                          : long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clicked).count());
            const Size size = sizeOf(d(), menu);
            // The help menu is 208 wide with its shadow's room or not, two entries high.
            const bool isMenu = menu != 0 && (size.w == 208 || size.w == 238) && size.h < 140;
            if (menu != 0 && !isMenu && attempt < 2) continue;
            // Without a window manager a click may find the window not active yet (the tool tip window
            // just shown takes the activation): one more click, and the miss is counted for the record.
            if (menu == 0 && attempt < 1) {
                ++firstMisses_;
                continue;
            }
            if (!isMenu && missed_++ < 3)
                Shot(d(), DefaultRootWindow(d()), ("soak_cloud_no_menu_" + std::to_string(missed_) + ".png").c_str());
            closeNewWindows();
            return isMenu ? ms : -1;
        }
    }

    // The top bar's account button: Login on the sign-in pop-up (the login page's stand-in then posts
    // its code), or Sign out on the signed-in one.
    void account() {
        focusMain();
        const std::vector<Window> before = windowsOf(d(), pid());
        clickAt(d(), main_, width() - kAccountFromRight, kTopBarY);
        const Window popup = newWindow(before, 240, 60, 5s);
        if (popup == 0) return;
        std::this_thread::sleep_for(300ms);
        // The signed-in pop-up is 264 wide, the sign-in one 248 (each with its shadow's room or not).
        const int w = sizeOf(d(), popup).w;
        if (w == 264 || w == 294) {
            const int margin = (w - 264) / 2;
            clickAt(d(), popup, margin + 12 + 120, margin + 12 + 40 + 10 + 1 + 10 + 16);  // "Sign out"
        } else {
            clickButton(d(), popup, {kAccent, kAccentHover});  // "Login"
        }
        std::this_thread::sleep_for(1s);
    }

    // The currency button's pop-up (its balance request), shown for a moment.
    void currency() {
        focusMain();
        const std::vector<Window> before = windowsOf(d(), pid());
        clickAt(d(), main_, width() - kCurrencyFromRight, kTopBarY);
        if (newWindow(before, 200, 100, 5s) != 0) std::this_thread::sleep_for(1s);
        closeNewWindows();
    }

    // A tile of the home screen whose game rule shows a window: its blue button, or the one right of it
    // (the one that goes on to the app), the app's flyer clicked when one shows, then home again.
    void ruleTile(int x, bool rightOfBlue) {
        focusMain();
        const Window view = tvxtest::largestMappedChild(d(), main_);
        std::vector<Window> before = windowsOf(d(), pid());
        clickAt(d(), view, x, kLowerRowY);
        if (const Window rule = newWindow(before, 300, 150, 5s)) {
            std::this_thread::sleep_for(500ms);
            before = windowsOf(d(), pid());
            const Shot shot(d(), rule);
            int x0 = shot.width(), x1 = -1, y0 = shot.height(), y1 = -1;
            for (int y = shot.height() / 2; y < shot.height(); ++y)
                for (int bx = 0; bx < shot.width(); ++bx)
                    if (same(shot.at(bx, y), kAccent, 6) || same(shot.at(bx, y), kAccentHover, 6))
                        x0 = std::min(x0, bx), x1 = std::max(x1, bx), y0 = std::min(y0, y), y1 = std::max(y1, y);
            if (x1 > x0) clickAt(d(), rule, rightOfBlue ? x1 + 60 : (x0 + x1) / 2, (y0 + y1) / 2);
            // The app opens: its flyer, if one is due, comes after 2 s.
            if (const Window flyer = newWindow(before, 300, 200, 3500ms)) {
                std::this_thread::sleep_for(500ms);
                clickAt(d(), flyer, sizeOf(d(), flyer).w / 2, sizeOf(d(), flyer).h / 2);
                std::this_thread::sleep_for(1s);
            }
        }
        closeNewWindows();
        focusMain();
        typeKeys(d(), {XK_Control_L, XK_Shift_L}, XK_1);  // home
        std::this_thread::sleep_for(500ms);
    }

    // The gallery (Ctrl+Shift+6) and its moment's "Retry upload".
    void galleryUpload() {
        focusMain();
        typeKeys(d(), {XK_Control_L, XK_Shift_L}, XK_6);
        Window gallery = 0;
        waitUntil([&] { return (gallery = windowOf(d(), pid(), "Media manager")) != 0; }, 5s);
        if (gallery != 0) {
            std::this_thread::sleep_for(500ms);
            // The dimmed thumbnail under the retry overlay.
            const Shot s(d(), gallery);
            const Rgb dimmed{kMomentThumbnail.r * 3 / 10, kMomentThumbnail.g * 3 / 10, kMomentThumbnail.b * 3 / 10};
            long sx = 0, sy = 0, n = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (same(s.at(x, y), dimmed, 30) || same(s.at(x, y), kMomentThumbnail, 30)) sx += x, sy += y, ++n;
            if (n > 500) clickAt(d(), gallery, int(sx / n), int(sy / n));
            std::this_thread::sleep_for(1500ms);
        }
        closeNewWindows();
    }
};

TEST_F(CloudSoak, ThePlayerOutlivesAHostileCloud) {
    ASSERT_TRUE(cloud_.started()) << "the hostile cloud did not start";
    ASSERT_FALSE(server_.display().empty()) << "Xvfb did not start";
    const int seconds = soakSeconds();
    const std::string base = cloud_.base();

    // The service's section, enciphered under a passphrase of this run, served with the boot-time data.
    const std::string passphrase = run("python3 -c 'import uuid; print(uuid.uuid4())'");
    ASSERT_TRUE(plrSetPayloadPassphrase(passphrase));
    std::string lumioData = tvxtest::readFile(std::string(TVX_SOURCE_DIR) + "/Tests/fakecloud/lumio_data.json");
    for (size_t at; (at = lumioData.find("{{BASE}}")) != std::string::npos;) lumioData.replace(at, 8, base);
    cloud_.control({{"lumio_data", plrEncryptPayload(lumioData)}});

    // Signed in to the service (the gallery's upload needs it) with a moment not uploaded yet; the
    // currency account signs in from the top bar.
    std::filesystem::create_directories(config_ + "/tvx");
    ::chmod((config_ + "/tvx").c_str(), 0700);
    tvxtest::writeFile(config_ + "/tvx/lumio-tokens.json",
                       R"({"tvx.refresh_token":"old-refresh","tvx.token":"old-access"})");
    ::chmod((config_ + "/tvx/lumio-tokens.json").c_str(), 0600);
    tvxtest::writeFile(config_ + "/user-dirs.dirs", "XDG_VIDEOS_DIR=\"" + videos_ + "\"\n");
    ASSERT_NO_FATAL_FAILURE(
        makeVideo(videos_ + "/Tarvix-Pie64/Moments/moment-soak.mp4", R"({"mode":"moments"})", kMomentThumbnail));
    std::ofstream(install_.data() + "/tarvix.conf", std::ios::app)
        << "tvx.tarvix_cloud_url=\"" << base << "\"\ntvx.cloud_ca_file=\"" << cloud_.caFile()
        << "\"\ntvx.feature.pebcoin=\"1\"\ntvx.lumio_signin_completed=\"1\"\ntvx.lumio_username=\"Soak Player\"\n"
           "tvx.lumio_email=\"soak.player@example.com\"\ntvx.tarvix_account_id=\"soak.player@example.com\"\n"
           "tvx.machine_id=\"soak-machine-id\"\ntvx.version_machine_id=\"soak-version-machine-id\"\n";
    std::filesystem::create_directories(sanitizerLogs_);
    const std::vector<std::string> env = {
        "DISPLAY=" + server_.display(),
        "QT_QPA_PLATFORM=xcb",
        "XDG_CONFIG_HOME=" + config_,
        "TVX_PAYLOAD_PASSPHRASE=" + passphrase,
        "DEFAULT_BROWSER=" + std::string(TVX_SOURCE_DIR) + "/Tests/fakecloud/browser",
        "TVX_FAKE_BROWSER_DELAY=1",
        "TVX_GUEST_OPEN_APPS=1",
        // A sanitizer player also reports what it leaked at its stop, less what Qt and its libraries keep
        // to the end (the sanitizer pass's suppressions).
        "ASAN_OPTIONS=log_path=" + sanitizerLogs_ + "/asan:detect_leaks=1",
        // The report decides, not the exit code it would set.
        "LSAN_OPTIONS=suppressions=" + std::string(TVX_SOURCE_DIR) +
            "/Tests/support/lsan.supp:print_suppressions=0:exitcode=0",
        "UBSAN_OPTIONS=log_path=" + sanitizerLogs_ + "/ubsan:print_stacktrace=1",
    };

    display_.reset(XOpenDisplay(server_.display().c_str()));
    ASSERT_NE(display_, nullptr);
    tvxtest::toleratePassingWindows();
    player_ = std::make_unique<Player>(std::vector<std::string>{"--instance", "Pie64"}, env);
    ASSERT_TRUE(player_->started());
    ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, pid(), " Pie64 [Ready] "); }, kBootBound)) << install_.log();
    ASSERT_TRUE(waitUntil(
        [&] { return loggedBy(install_, pid(), "GCALL_CC_OnActivityDisplayed(1), com.tarvix.launcher"); }, kBootBound))
        << install_.log();
    ASSERT_TRUE(
        waitUntil([&] { return (main_ = shown(d(), "Pie64")) != 0 && tvxtest::largestMappedChild(d(), main_) != 0; }));
    placeAt(d(), main_, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, pid(), "getBootTimeData response received"); }, kBootBound))
        << install_.log();
    ASSERT_TRUE(waitUntil([&] { return loggedBy(install_, pid(), "plrShowGuestView"); }, kBootBound));
    std::this_thread::sleep_for(2s);
    baseline_ = windowsOf(d(), pid());
    Shot(d(), main_, "soak_cloud_booted.png");
    // Once, before the clock: the first opening of each window makes its component.
    EXPECT_GE(probeClick(), 0) << "the help menu opens\n" << install_.log();
    // Each once before the clock, against the good cloud: the first opening of each window makes its
    // component and caches. The games tile goes on with "Continue anyway", right of its rule's blue button; the
    // settings tile with its one (blue) button.
    const std::vector<std::pair<std::string, std::function<void()>>> allActions = {
        {"account", [&] { account(); }},
        {"currency", [&] { currency(); }},
        {"games", [&] { ruleTile(kGamesX, true); }},
        {"gallery", [&] { galleryUpload(); }},
        {"settings", [&] { ruleTile(kSettingsX, false); }}};
    const std::vector<std::string> chosen = namesFrom("TVX_SOAK_CLOUD_ACTIONS");
    std::vector<std::function<void()>> actions;
    for (const auto& [name, action] : allActions)
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) actions.push_back(action);
    ASSERT_FALSE(actions.empty()) << "TVX_SOAK_CLOUD_ACTIONS names none of the windows";
    for (const auto& action : actions) action();
    closeNewWindows();
    std::this_thread::sleep_for(2s);

    // The cloud turns hostile: each mode twice over the run (5 s a phase at the least).
    const double phase = std::max(5.0, seconds / 18.0);
    const size_t logFrom = install_.log().size();
    const size_t requestsFrom = cloud_.requests().size();
    boost::json::array modes;
    for (const std::string& mode : namesFrom("TVX_SOAK_CLOUD_MODES")) modes.emplace_back(mode);
    cloud_.control(
        {{"lumio_data", plrEncryptPayload(lumioData)},
         {"start", std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()},
         {"phase_seconds", phase},
         {"modes", modes}});
    const auto start = Clock::now(), end = start + std::chrono::seconds(seconds);
    // Ten samples over the run: every minute in the ten-minute form.
    const auto sampleEvery = std::chrono::milliseconds(seconds * 100);
    std::vector<Sample> samples{sampleOf(pid())};
    auto nextSample = start + sampleEvery;
    std::vector<long> clicks;
    const std::string threadsBefore = threadNames(pid());
    bool crashed = false;
    for (size_t round = 0; Clock::now() < end; ++round) {
        if (!alive(pid())) {
            crashed = true;
            break;
        }
        clicks.push_back(probeClick());
        actions[round % actions.size()]();
        closeNewWindows();
        if (Clock::now() >= nextSample) {
            samples.push_back(sampleOf(pid()));
            nextSample += sampleEvery;
        }
    }
    if (!crashed) samples.push_back(sampleOf(pid()));
    const std::string threadsAfter = crashed ? std::string() : threadNames(pid());
    Shot(d(), DefaultRootWindow(d()), "soak_cloud_end.png");

    // What the run saw, for the record.
    const long worst = clicks.empty() ? -1 : *std::max_element(clicks.begin(), clicks.end());
    std::printf("soak: %d s, %zu clicks timed, worst %ld ms, %d first clicks that opened nothing\n", seconds,
                clicks.size(), worst, firstMisses_);
    for (size_t i = 0; i < samples.size(); ++i)
        std::printf("soak: sample %zu: %d threads (%d pooled), %ld KiB resident\n", i, samples[i].threads,
                    samples[i].pooled, samples[i].rssKiB);
    std::printf("soak: threads at the start: %s\nsoak: threads at the end: %s\n", threadsBefore.c_str(),
                threadsAfter.c_str());
    const std::vector<Seen> seen = cloud_.requests();
    std::map<std::string, int> byMode;
    for (size_t i = requestsFrom; i < seen.size(); ++i)
        ++byMode[seen[i].local == "127.0.0.1" ? seen[i].mode : "foreign"];
    for (const auto& [mode, n] : byMode) std::printf("soak: %d requests answered %s\n", n, mode.c_str());
    std::map<std::string, int> byPath;
    for (size_t i = requestsFrom; i < seen.size(); ++i) ++byPath[seen[i].path()];
    for (const auto& [path, n] : byPath) std::printf("soak: %d requests to %s\n", n, path.c_str());

    ASSERT_FALSE(crashed) << "the player ended during the soak\n" << install_.log();
    for (long ms : clicks) EXPECT_TRUE(ms >= 0 && ms <= 1000) << "a click answered in " << ms << " ms";
    // Levelled off: the last sample within 10 % of the third.
    ASSERT_GE(samples.size(), 4u);
    const Sample third = samples[2], last = samples.back();
    // The pool's workers are bounded by the pool and idle ones end: a sample that falls among them says
    // nothing of growth.
    const int thirdOwn = third.threads - third.pooled, lastOwn = last.threads - last.pooled;
    EXPECT_LE(lastOwn, thirdOwn * 11 / 10 + 1) << "threads besides the pool's grow: " << thirdOwn << " -> " << lastOwn;
    // A minute is mostly the caches' first filling (fonts, images, the windows' first frames): the memory
    // bound holds the runs of five minutes and more, whose third sample comes after it.
    if (seconds >= 300)
        EXPECT_LE(last.rssKiB, third.rssKiB * 11 / 10)
            << "resident memory grows: " << third.rssKiB << " -> " << last.rssKiB;
    else
        std::printf("soak: resident memory %ld -> %ld KiB (bound only from five minutes)\n", third.rssKiB, last.rssKiB);

    // Nothing that names the user, the machine or the instance, and no token, went to the other host.
    const std::vector<std::string> secrets = {"fake-access-token",
                                              "fake-refresh-token",
                                              "fake-guest-refresh",
                                              "fake-guest-access",
                                              "fake-client-secret",
                                              "fake-code",
                                              "old-access",
                                              "old-refresh",
                                              "soak.player@example.com",
                                              "soak-machine-id",
                                              "soak-version-machine-id"};
    size_t foreign = 0;
    for (const Seen& s : seen) {
        if (s.local == "127.0.0.1") continue;
        ++foreign;
        for (const auto& [name, value] : s.headers) {
            EXPECT_EQ(kIdentityHeaders.count(lower(name)), 0u) << s.method << " " << s.path() << ": header " << name;
            for (const std::string& secret : secrets)
                EXPECT_EQ(value.find(secret), std::string::npos)
                    << s.path() << ": header " << name << " holds " << secret;
        }
        for (const std::string& secret : secrets) {
            EXPECT_EQ(s.body.find(secret), std::string::npos)
                << s.method << " " << s.path() << ": body holds " << secret;
            EXPECT_EQ(s.target.find(secret), std::string::npos) << s.path() << ": address holds " << secret;
        }
    }
    std::printf("soak: %zu requests reached the other host\n", foreign);

    // The log: no message repeated per byte or per progress report. A copy stays beside the screenshots.
    const std::string log = install_.log();
    tvxtest::writeFile(std::string(TVX_SCREENSHOT_DIR) + "/soak_cloud_player.log", log);
    const std::vector<std::string> lines = linesBy(log, pid(), logFrom);
    std::map<std::string, size_t> repeats;
    for (const std::string& line : lines) ++repeats[messageOf(line)];
    const size_t served = seen.size() - requestsFrom;
    std::printf("soak: %zu log lines for %zu requests\n", lines.size(), served);
    for (const auto& [message, n] : repeats) EXPECT_LE(n, served + 50) << n << " times: " << message;
    // And a line for each bad reply: an answer that ended without a whole body or with an error status
    // is the cloud client's failure line naming its address (one that may still be running is not
    // counted); a body the caller cannot read, the caller's own line (listed for the record).
    const double stopped = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::map<std::string, size_t> failedReplies, failureLines, unreadable;
    std::map<std::string, std::string> failedModes;
    for (size_t i = requestsFrom; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        if (s.local != "127.0.0.1") continue;
        const double lasts = s.mode == "hold" ? 31 : s.mode == "drip" ? 46 : 5;
        if (s.time + lasts > stopped) continue;
        // A held connection closed without an answer is sent again by Qt's HTTP layer (one failure for
        // two requests), and a drip of a short answer ends whole: those are not counted.
        if (s.mode == "401" || s.mode == "500" || s.mode == "truncated")
            ++failedReplies[s.path()], failedModes[s.path()] += " " + s.mode;
        else if (s.mode == "garbage" || s.mode == "wrongtype" || s.mode == "oversized")
            ++unreadable[s.path()];
    }
    for (const std::string& line : linesBy(log, pid(), logFrom, "Cloud request failed: "))
        if (const size_t at = line.find(", url " + base); at != std::string::npos)
            ++failureLines[line.substr(at + 6 + base.size())];
    for (const auto& [path, n] : failedReplies)
        EXPECT_GE(failureLines[path], n) << path << ": " << n << " failed replies (" << failedModes[path] << "), "
                                         << failureLines[path] << " lines";
    for (const auto& [path, n] : unreadable) std::printf("soak: %zu unreadable replies to %s\n", n, path.c_str());

    // The player stops as asked, and no sanitizer spoke.
    ASSERT_TRUE(requestStop("Pie64"));
    EXPECT_EQ(player_->waitExit(), 0) << install_.log();
    for (const auto& entry : std::filesystem::directory_iterator(sanitizerLogs_)) {
        const std::string report = tvxtest::readFile(entry.path().string());
        if (onlyUnloadedLibraryLeaks(report))
            std::printf("soak: leaks of a library unloaded before the check, not counted:\n%s\n", report.c_str());
        else
            ADD_FAILURE() << "sanitizer report " << entry.path() << ":\n" << report;
    }
}

}  // namespace
