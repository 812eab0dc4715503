/*
 * Plays an Android guest on one thread: it opens the messaging device, connects the input and call
 * channels, reports each start-up step to the host, streams a drawn launcher and then serves the
 * host's requests until it is stopped or asked to shut down. Callbacks for input and host calls
 * just queue data under mutex_ and wake that thread, which swaps the queues out and makes the
 * calls itself. The last frame has its own lock, frameMutex_. Pictures and touch tests take the
 * tile positions from one function, so they agree.
 */
#include "guest/GuestBoot.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "gmsg/GcallCalls.h"
#include "gmsg/HcallCalls.h"
#include "guest/GuestBus.h"
#include "guest/GuestCall.h"
#include "guest/GuestGfx.h"
#include "guest/GuestInp.h"
#include "guest/GuestRender.h"
#include "guest/GuestVmsg.h"

namespace {

// -1 until first read from TVX_GUEST_OPEN_APPS, then 0 or 1 (or what a test set).
std::atomic<int> g_opensApps{-1};

// The first look reads the environment and keeps the answer. Just the first character counts: an
// empty value, "0" and "01" mean no, while "1" and also "no" mean yes.
bool opensApps() {
    int v = g_opensApps.load();
    if (v < 0) {
        const char* e = std::getenv("TVX_GUEST_OPEN_APPS");
        v = e != nullptr && e[0] != '\0' && e[0] != '0' ? 1 : 0;
        g_opensApps.store(v);
    }
    return v == 1;
}

using namespace std::chrono_literals;

// The launcher's stream: a big slot, so one frame of 720p needs few chunks.
constexpr int kLauncherCid = 127;
// 4,194,304 bytes, more than the 3,686,400 of a 1280x720 RGBA frame.
constexpr size_t kLauncherChunk = 0x400000;
// A touch slot with this value in either coordinate holds no finger; the input listener in run()
// leaves it out.
constexpr uint32_t kTouchFree = 0x7FFFFFFF;
// With half of the 2-pixel pen outside it, the disc reaches 15 pixels from its centre and so fits
// the 32-pixel sprite.
constexpr int kDotRadius = 14;
constexpr size_t kMaxDots = 32;
constexpr const char* kLauncherPackage = "com.tarvix.launcher";
constexpr int kMaxVolume = 15;

// Entry i of this table and of the three after it describes one tile. A new tile needs an entry in
// all four and a higher kTileCount, and the special screens' numbers must then move up as well.
constexpr uint32_t kTileColors[] = {0x34A853, 0x4285F4, 0xEA4335, 0xFBBC05, 0x9C27B0, 0x00ACC1, 0xFF7043, 0x5C6BC0};
constexpr const char* kTileNames[] = {"Play Store", "Browser", "Camera", "Gallery",
                                      "Music",      "Files",   "Games",  "Settings"};
constexpr const char* kTilePackages[] = {"com.android.vending",   "com.tarvix.browser",  "com.android.camera2",
                                         "com.android.gallery3d", "com.tarvix.music",    "com.tarvix.filemanager",
                                         "com.arcade.rush",       "com.android.settings"};
// True keeps a tile from opening its app's screen and keeps syncApps() from announcing the app as
// newly installed; it is still part of the installed list.
constexpr bool kTileSystem[] = {true, false, true, true, false, false, false, true};
constexpr int kTileCount = 8;
// One integer names the screen that shows: negative is the home screen, 0 to 7 are the tiles'
// apps, and 8, 9 and 10 are location, recent apps and quests. The numbers must not overlap, or a
// special screen would pass for a tile's app.
static_assert(kGuestLocationScreen == kTileCount && kGuestRecentsScreen == kTileCount + 1 &&
              kGuestQuestScreen == kTileCount + 2);
// The guest's own service apps: each opens whenever the host asks, whether or not tiles open apps.
struct ServiceApp {
    const char* package;
    const char* activity;
    int screen;
    const char* name;
    // 0xRRGGBB, as rgb() takes it: the base colour of the app's card in the recent apps, and the
    // quest screen's background.
    uint32_t color;
};
constexpr ServiceApp kServiceApps[] = {
    {"com.location.provider", "com.location.provider.MapsActivity", kGuestLocationScreen, "Location", 0xE8EAD8},
    {"com.tarvix.quest", "com.tarvix.quest.QuestActivity", kGuestQuestScreen, "Quests", 0x2B1B4F},
};
// Null for the home screen, the recent apps and the tiles' apps; callers use that to fall back to
// the tile tables.
const ServiceApp* serviceApp(int screen) {
    for (const ServiceApp& app : kServiceApps)
        if (app.screen == screen) return &app;
    return nullptr;
}
const ServiceApp* serviceApp(const std::string& package) {
    for (const ServiceApp& app : kServiceApps)
        if (package == app.package) return &app;
    return nullptr;
}
// The guest's per-app configuration (macros, the feedback pop-up, the cursor style, native gamepads),
// sent after each app that comes to the front: the arcade game asks for the player's feedback.
void sendAppConfig(GuestHcall& hcall, const std::string& package) {
    const bool feedback = package == "com.arcade.rush";
    const std::vector<GmsgArg> args{gmsgStr(package), gmsgBool(false), gmsgBool(feedback), gmsgStr("default"),
                                    gmsgBool(false)};
    // The call needs a place for the status, but its value is not looked at: the guest goes on
    // whatever the host answers.
    uint32_t status = 0;
    hcall.call(HCALL_SetAppConfigDbParams, args, &status);
}
// An activity displayed, then its app's configuration.
void showActivity(GuestHcall& hcall, const std::string& package, const std::string& activity,
                  const std::string& previous) {
    const std::vector<GmsgArg> args{gmsgStr(package), gmsgStr(activity), gmsgStr(previous)};
    uint32_t status = 0;
    hcall.call(HCALL_OnActivityDisplayed, args, &status);
    sendAppConfig(hcall, package);
}
constexpr size_t kMaxRecents = 4;
constexpr const char* kAppListFile = ".installed_apps.json";
// A file in the guest's storage whose existence tells syncApps() that an earlier boot has already
// announced the preinstalled apps.
constexpr const char* kInstalledMarker = "installed_apps";

const char* const kKernelLines[] = {
    "Linux version 4.19.0-tvx (builder@tvx) #1 SMP PREEMPT\r\n",
    "Command line: console=ttyS0 androidboot.hardware=tvx\r\n",
    "tvxvmsg: messaging device found\r\n",
    "init: starting service 'zygote'...\r\n",
};

// Ties one stream number to GuestGfx, so that GuestRender can write without knowing either. It
// holds a reference, so the GuestGfx has to outlive it; run() declares the GuestGfx first for
// that.
class GfxSink : public GuestRenderSink {
public:
    GfxSink(GuestGfx& gfx, int cid) : gfx_(gfx), cid_(cid) {}
    int write(const void* data, size_t length) override {
        return gfx_.write(cid_, {static_cast<const uint8_t*>(data), length});
    }
    int flush() override { return gfx_.flush(cid_); }

private:
    GuestGfx& gfx_;
    int cid_;
};

// Splits 0xRRGGBB into its bytes: 0x34A853 gives red 52, green 168 and blue 83.
QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// 720 rows give 30; below 576 rows the minimum of 24 holds. The painting and guestHomeTileRect()
// both start from this height, so a change moves the tiles together with the areas that react to
// touches.
int statusBarHeight(int height) { return std::max(24, height / 24); }

// The status bar with the small clock.
void drawStatusBar(QPainter& p, int width, int height, const std::string& clock) {
    const int bar = statusBarHeight(height);
    p.fillRect(0, 0, width, bar, QColor(0, 0, 0, 90));
    QFont small;
    small.setPixelSize(bar * 2 / 3);
    p.setFont(small);
    // The white pen stays set on the caller's painter: drawAppBackground() and the big clock of
    // drawHomeBackground() draw their text with it and set no pen of their own.
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width - bar / 2, bar), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(clock));
}

// One touch dot, drawn once: a red disc with a white ring, centred on (16, 16).
const QImage& dotSprite() {
    // A local static is initialised once even when several guests' threads come here together;
    // afterwards the sprite is just read.
    static const QImage sprite = [] {
        QImage image(32, 32, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xFF, 0x30, 0x30));
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(QPoint(16, 16), kDotRadius, kDotRadius);
        return image;
    }();
    return sprite;
}

// The screen's RGBA bytes with the touch dots over it. A dot is a blit of its
// sprite: an antialiased ellipse per dot per frame cost the launcher more than
// the rest of its frame.
std::vector<uint8_t> withDots(const QImage& screen, const std::vector<GuestTouchDot>& dots) {
    const int width = screen.width(), height = screen.height();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * width * 4], screen.constScanLine(y), static_cast<size_t>(width) * 4);
    if (dots.empty()) return rgba;
    // The image wraps the vector's memory and copies nothing, so the painter writes straight into
    // `rgba`. The vector must not be resized while the image is in use.
    QImage target(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    QPainter p(&target);
    const QImage& sprite = dotSprite();
    // The sprite's centre is at (16, 16), so a dot at (100, 50) is blitted with its corner at (84,
    // 34).
    for (const GuestTouchDot& dot : dots) p.drawImage(dot.x - 16, dot.y - 16, sprite);
    return rgba;
}

// Needed by drawScreen() here and defined in the second unnamed namespace further down, which is
// the same namespace within one source file.
QImage drawHomeBackground(int width, int height, const std::string& clock);
QImage drawAppBackground(int width, int height, int tile, const std::string& clock);
QImage drawLocationBackground(int width, int height, const std::string& clock);
QImage drawQuestBackground(int width, int height, const std::string& clock);
QImage drawRecentsBackground(int width, int height, const std::vector<int>& recents, const std::string& clock);

// The name an app's screen shows, and its card in the recent apps.
const char* screenName(int screen) {
    // The service apps have to be looked up before the tile table: its index wraps, and 8 % 8 = 0
    // would call the location screen "Play Store".
    const ServiceApp* app = serviceApp(screen);
    return app ? app->name : kTileNames[screen % kTileCount];
}

// The special screens are tested before the general `>= 0` case, since their numbers are positive
// too and would wrap round to a tile's screen. Whatever is negative shows the home screen.
QImage drawScreen(int width, int height, int openApp, const std::vector<int>& recents, const std::string& clock) {
    if (openApp == kGuestRecentsScreen) return drawRecentsBackground(width, height, recents, clock);
    if (openApp == kGuestLocationScreen) return drawLocationBackground(width, height, clock);
    if (openApp == kGuestQuestScreen) return drawQuestBackground(width, height, clock);
    if (openApp >= 0) return drawAppBackground(width, height, openApp, clock);
    return drawHomeBackground(width, height, clock);
}

// The launcher's screen without its dots, kept while its size, clock and app
// stay: a touch redraws only the dots. Per thread (each guest boots on its own).
const QImage& screenBackground(int width, int height, int openApp, const std::string& clock,
                               const std::vector<int>& recents = {}) {
    struct Kept {
        // -2 is not the number of a screen, since home is -1, so a fresh entry matches no request.
        int width = 0, height = 0, openApp = -2;
        std::vector<int> recents;
        std::string clock;
        QImage image;
    };
    // One picture is kept per thread. The reference handed out shows the requested screen until
    // the same thread asks for a different one, which replaces the image behind it.
    thread_local Kept kept;
    // The recent apps' cards matter only to their own screen.
    const std::vector<int> shownRecents = openApp == kGuestRecentsScreen ? recents : std::vector<int>();
    if (kept.width != width || kept.height != height || kept.openApp != openApp || kept.clock != clock ||
        kept.recents != shownRecents) {
        // The new image brings a new cacheKey(), by which the draw step in run() notices that the
        // screen under the dots has changed.
        kept.image = drawScreen(width, height, openApp, shownRecents, clock);
        kept.width = width, kept.height = height, kept.openApp = openApp, kept.clock = clock;
        kept.recents = shownRecents;
    }
    return kept.image;
}

// Takes `frame` (`screen` with the dots `before` over it) to `screen` with the
// dots `after`, rewriting only the rows either set of dots covers; those rows
// are [*first, *first + *rows), none when both sets are empty.
void redrawDots(std::vector<uint8_t>& frame, const QImage& screen, const std::vector<GuestTouchDot>& before,
                const std::vector<GuestTouchDot>& after, int* first, int* rows) {
    const int width = screen.width(), height = screen.height();
    // Starts as an empty range, which stays empty without dots; the test below then returns before
    // a row is touched.
    int top = height, bottom = -1;
    for (const auto* set : {&before, &after})
        for (const GuestTouchDot& dot : *set) {
            // The sprite covers rows y - 16 to y + 15, cut to the screen: a dot at y = 100 takes
            // rows 84 to 115, and one at y = 5 takes rows 0 to 20.
            top = std::min(top, std::max(0, dot.y - 16));
            bottom = std::max(bottom, std::min(height - 1, dot.y + 15));
        }
    *first = 0;
    *rows = 0;
    if (bottom < top) return;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // The rows are first restored from the clean screen, which removes the old dots, and then all
    // of `after` is painted. Painting over a dot that is still there would blend its soft edges
    // twice and make them heavier.
    for (int y = top; y <= bottom; ++y) std::memcpy(&frame[y * rowBytes], screen.constScanLine(y), rowBytes);
    if (!after.empty()) {
        QImage target(frame.data(), width, height, static_cast<qsizetype>(rowBytes), QImage::Format_RGBA8888);
        QPainter p(&target);
        const QImage& sprite = dotSprite();
        for (const GuestTouchDot& dot : after) p.drawImage(dot.x - 16, dot.y - 16, sprite);
    }
    *first = top;
    *rows = bottom - top + 1;
}

}  // namespace

// The index wraps, so 9 gives the colour of tile 1. It must not be negative: in C++ -1 % 8 is -1,
// which lies outside the table. The same goes for the two functions below.
uint32_t guestHomeTileColor(int index) { return kTileColors[index % kTileCount]; }

const char* guestHomeTilePackage(int index) { return kTilePackages[index % kTileCount]; }
bool guestHomeTileIsSystemApp(int index) { return kTileSystem[index % kTileCount]; }

// Tests the same rectangles the home screen is painted with. The right and bottom edges are
// exclusive, and labels and gaps belong to no tile; -1 means no tile is there.
int guestHomeTileAt(int width, int height, int x, int y) {
    for (int i = 0; i < kTileCount; ++i) {
        int r[4];
        guestHomeTileRect(width, height, i, r);
        if (x >= r[0] && x < r[0] + r[2] && y >= r[1] && y < r[1] + r[3]) return i;
    }
    return -1;
}

// Lists the tiles' apps and then the launcher, the one entry marked as home app. syncApps() writes
// this text to the shared folder or, failing that, sends the list within its call.
std::string guestInstalledAppsJson() {
    QJsonArray apps;
    auto add = [&](const std::string& package, const std::string& label, bool system, bool home) {
        QJsonObject o;
        o.insert("package", QString::fromStdString(package));
        o.insert("activity", QString::fromStdString(package + ".MainActivity"));
        o.insert("appLabel", QString::fromStdString(label));
        o.insert("versionCode", 1);
        o.insert("versionName", "1.0");
        o.insert("isHomeApp", home);
        o.insert("isSystemApp", system);
        apps.append(o);
    };
    for (int i = 0; i < kTileCount; ++i) add(kTilePackages[i], kTileNames[i], kTileSystem[i], false);
    add(kLauncherPackage, "Launcher", true, true);
    QJsonObject root;
    root.insert("apps", apps);
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

// A rounded square in the tile's colour with the first letter of its name, so tile 0 shows "P".
// The result is tightly packed RGBA, size * size * 4 bytes, as guestWritePng() is given it.
std::vector<uint8_t> guestDrawTileIcon(int index, int size) {
    QImage image(size, size, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
    p.fillPath(path, rgb(guestHomeTileColor(index)));
    QFont font;
    font.setPixelSize(size / 2);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(kTileNames[index % kTileCount][0])));
    // Ends the painting before the pixels are read out below.
    p.end();
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * size * 4], image.constScanLine(y), static_cast<size_t>(size) * 4);
    return rgba;
}

// With a value stored, opensApps() no longer looks at the environment, so a call made before the
// boot decides the matter.
void guestSetOpensApps(bool open) { g_opensApps.store(open ? 1 : 0); }

// Gives x, y, width and height of a tile in a grid of four columns. On 1280x720 a tile is min(160,
// 120) = 120 wide, gapX is (1280 - 480) / 5 = 160, top is 30 + 24 + 120 + 36 = 210 and gapY is 60.
// Tile 5 is in column 1 of row 1, so it lies at x = 160 + 280 = 440 and y = 210 + 180 = 390.
void guestHomeTileRect(int width, int height, int index, int rect[4]) {
    const int cols = 4;
    const int tile = std::min(width / 8, height / 6);
    const int gapX = (width - cols * tile) / (cols + 1);
    // The terms follow the home screen from above: status bar, space, the clock's box of height /
    // 6, space. Moving or resizing the clock in drawHomeBackground() means changing this sum too.
    const int top = statusBarHeight(height) + height / 30 + height / 6 + height / 20;
    const int gapY = tile / 2;
    rect[0] = gapX + (index % cols) * (tile + gapX);
    rect[1] = top + (index / cols) * (tile + gapY);
    rect[2] = tile;
    rect[3] = tile;
}

// Draws the screen upright in the size the user sees and then turns it into the frame. For a
// 1280x720 frame at orientation 1 the screen is drawn 720x1280 and rotated 90 degrees clockwise,
// which makes it 1280x720 again. The returned buffer has the frame's size for each orientation.
std::vector<uint8_t> guestDrawDisplay(int fbWidth, int fbHeight, int orientation, const std::string& clock,
                                      const std::vector<GuestTouchDot>& dots, int openApp,
                                      const std::vector<int>& recents) {
    auto screen = [&](int w, int h) { return withDots(screenBackground(w, h, openApp, clock, recents), dots); };
    const int turns = orientation & 3;
    if (turns == 0) return screen(fbWidth, fbHeight);
    const bool side = turns % 2 == 1;
    const int w = side ? fbHeight : fbWidth, h = side ? fbWidth : fbHeight;
    std::vector<uint8_t> shown = screen(w, h);
    // Wraps the pixels of `shown` without a copy, so that vector has to live until the rotation
    // has been made.
    const QImage upright(shown.data(), w, h, w * 4, QImage::Format_RGBA8888);
    const QImage turned =
        upright.transformed(QTransform().rotate(90.0 * turns)).convertToFormat(QImage::Format_RGBA8888);
    std::vector<uint8_t> rgba(static_cast<size_t>(fbWidth) * fbHeight * 4);
    // The limits keep the copy inside both pictures should the turned one differ in size from the
    // frame; pixels it does not reach stay zero.
    for (int y = 0; y < fbHeight && y < turned.height(); ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * fbWidth * 4], turned.constScanLine(y),
                    static_cast<size_t>(std::min(fbWidth, turned.width())) * 4);
    return rgba;
}

// `x` and `y` run from 0 to 0x8000 across the frame, whatever its size. On a 1280x720 frame at
// orientation 1, x = 0x2000 (a quarter) and y = 0x4000 (half) give 0x4000 * 720 / 0x8000 = 360 and
// 0x6000 * 1280 / 0x8000 = 960 in the 720x1280 picture. guestDrawDisplay() turns the picture the
// other way, so the two must change together.
GuestTouchDot guestShownPoint(int fbWidth, int fbHeight, int orientation, int x, int y) {
    // The host maps a point of the shown picture into the frame by the turn;
    // this is its inverse, in the shown picture's pixels.
    const int turns = orientation & 3;
    const bool side = turns % 2 == 1;
    const int w = side ? fbHeight : fbWidth, h = side ? fbWidth : fbHeight;
    // 64-bit, so that the products below cannot overflow. A coordinate of 0x8000 itself gives the
    // full width or height, one past the last pixel.
    const int64_t m = 0x8000, fx = x, fy = y;
    switch (turns) {
        case 1: return {static_cast<int>(fy * w / m), static_cast<int>((m - fx) * h / m)};
        case 2: return {static_cast<int>((m - fx) * w / m), static_cast<int>((m - fy) * h / m)};
        case 3: return {static_cast<int>((m - fy) * w / m), static_cast<int>(fx * h / m)};
        default: return {static_cast<int>(fx * w / m), static_cast<int>(fy * h / m)};
    }
}

// Like guestDrawHomeScreen(), it paints afresh and does not go through screenBackground(), so a
// call with another size or clock leaves the picture kept for the launcher's loop in place.
std::vector<uint8_t> guestDrawAppScreen(int width, int height, int tile, const std::string& clock,
                                        const std::vector<GuestTouchDot>& dots) {
    return withDots(drawAppBackground(width, height, tile, clock), dots);
}

std::vector<uint8_t> guestDrawHomeScreen(int width, int height, const std::string& clock,
                                         const std::vector<GuestTouchDot>& dots) {
    return withDots(drawHomeBackground(width, height, clock), dots);
}

namespace {

QImage drawAppBackground(int width, int height, int tile, const std::string& clock) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = rgb(guestHomeTileColor(tile));
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, base.darker(250));
    sky.setColorAt(1, base.darker(130));
    // A new QImage has undefined pixels, so the fill of the whole picture has to come before the
    // rest.
    p.fillRect(image.rect(), sky);
    drawStatusBar(p, width, height, clock);
    // The app's name, and a track with a car-like block: a game, at a glance.
    QFont big;
    big.setPixelSize(height / 8);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRect(0, height / 6, width, height / 5), Qt::AlignCenter, kTileNames[tile % kTileCount]);
    p.fillRect(QRect(0, height * 3 / 5, width, height / 5), QColor(40, 40, 48));
    // The block sits in the middle of the track: on 1280x720 the track covers rows 432 to 575, and
    // the block is 160x72 at (560, 468), with 36 rows of track above and below it.
    p.fillRect(QRect(width / 2 - width / 16, height * 3 / 5 + height / 20, width / 8, height / 10), base.lighter(140));
    QFont hint;
    hint.setPixelSize(std::max(12, height / 30));
    p.setFont(hint);
    p.drawText(QRect(0, height - height / 8, width, height / 10), Qt::AlignCenter, "Back returns home");
    p.end();
    return image;
}

// The location provider: a map with a pin at the location the guest reports.
QImage drawLocationBackground(int width, int height, const std::string& clock) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(0xE8, 0xEA, 0xD8));
    // Blocks between streets, a river and a park.
    const int block = std::max(24, std::min(width, height) / 8);
    // On 1280x720 a block is 90 pixels, which makes the streets 15 and the river 30 wide. The
    // minimums keep the lines visible on small screens.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), std::max(4, block / 6)));
    for (int x = block / 2; x < width; x += block) p.drawLine(x, 0, x, height);
    for (int y = block / 2; y < height; y += block) p.drawLine(0, y, width, y);
    p.setPen(QPen(QColor(0x8A, 0xB4, 0xF8), std::max(8, block / 3)));
    p.drawLine(0, height * 4 / 5, width, height / 3);
    p.fillRect(QRect(width / 8, height / 2, block * 2, block), QColor(0xA8, 0xD5, 0x8E));
    drawStatusBar(p, width, height, clock);
    const int bar = statusBarHeight(height);
    // The search card at the top.
    const QRect card(width / 16, bar + height / 30, width - width / 8, height / 9);
    QPainterPath cardPath;
    // Radii of half the height turn the card's two ends into half circles.
    cardPath.addRoundedRect(card, card.height() / 2.0, card.height() / 2.0);
    p.fillPath(cardPath, Qt::white);
    QFont title;
    title.setPixelSize(std::max(12, card.height() * 2 / 5));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0x20, 0x21, 0x24));
    p.drawText(card.adjusted(card.height() / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "Location");
    QFont small;
    small.setPixelSize(std::max(10, card.height() / 3));
    p.setFont(small);
    p.setPen(QColor(0x5F, 0x63, 0x68));
    p.drawText(card.adjusted(0, 0, -card.height() / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
               "Tap the map to set the location");
    // The pin.
    const int pin = std::max(16, height / 14);
    const QPoint tip(width / 2, height / 2 + pin);
    QPainterPath pinPath;
    pinPath.moveTo(tip);
    // Qt counts angles counter-clockwise from three o'clock. The outline goes from the tip to the
    // circle's lower left at 210 degrees, clockwise over the top to 210 - 240 = -30 at the lower
    // right, and closing the path leads back to the tip. The circle's centre is 1.1 * pin above
    // the tip, where the white dot is drawn as well.
    pinPath.arcTo(QRectF(tip.x() - pin / 2.0, tip.y() - pin * 1.6, pin, pin), 210, -240);
    pinPath.closeSubpath();
    p.fillPath(pinPath, QColor(0xEA, 0x43, 0x35));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(tip.x(), tip.y() - pin * 1.1), pin / 6.0, pin / 6.0);
    // The dot was drawn with Qt::NoPen, with which QPainter draws no text, so a pen has to be set
    // before the captions.
    p.setPen(QColor(0x20, 0x21, 0x24));
    p.setFont(small);
    p.drawText(QRect(0, tip.y() + 4, width, height / 12), Qt::AlignHCenter | Qt::AlignTop, "37.4220, -122.0841");
    p.drawText(QRect(0, height - height / 8, width, height / 10), Qt::AlignCenter, "Back returns home");
    p.end();
    return image;
}

// A screen's title: its text, its font and box as fractions of the screen's height, its colour.
struct ScreenTitle {
    const char* text;
    // The height is divided by these, so a larger number means a smaller title: on 720 rows 14 and
    // 8 give a 51-pixel font in a 90-pixel box.
    int fontDivisor, boxDivisor;
    QColor color;
};

// Fills a plain screen with its status bar and bold title; the status bar's height.
int drawTitledScreen(QPainter& p, const QImage& image, const QColor& background, const std::string& clock,
                     const ScreenTitle& t) {
    // `p` must already be painting on `image`, which is used here just for its size. The bold font
    // and the title's colour stay set on the painter, so callers choose their own before they draw
    // more text.
    const int width = image.width(), height = image.height();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), background);
    drawStatusBar(p, width, height, clock);
    const int bar = statusBarHeight(height);
    QFont title;
    title.setPixelSize(std::max(12, height / t.fontDivisor));
    title.setBold(true);
    p.setFont(title);
    p.setPen(t.color);
    p.drawText(QRect(0, bar + height / 40, width, height / t.boxDivisor), Qt::AlignCenter, t.text);
    return bar;
}

// The quest app: today's quests, each with its reward and progress.
QImage drawQuestBackground(int width, int height, const std::string& clock) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter p(&image);
    // The lookup result is used without a null test, so kServiceApps has to keep an entry for the
    // quest screen.
    const int bar = drawTitledScreen(p, image, rgb(serviceApp(kGuestQuestScreen)->color), clock,
                                     {"Quests", 14, 8, QColor(0xFF, 0xC1, 0x4D)});
    const struct {
        const char* task;
        const char* reward;
        double done;
    } quests[] = {{"Play any game for 10 minutes", "+50", 0.6},
                  {"Open a new game", "+100", 0.0},
                  {"Win a race in Games", "+200", 0.3}};
    QFont label;
    label.setPixelSize(std::max(10, height / 28));
    const int cardW = width * 3 / 4, cardH = height / 7, gap = height / 30;
    // height / 8 repeats the title's box divisor from above; the two belong together. On 720 rows
    // the first card starts at 30 + 18 + 90 + 24 = 162, the others follow every 126 rows, and the
    // third ends at 516, clear of the footer at 630.
    int top = bar + height / 40 + height / 8 + gap;
    for (const auto& q : quests) {
        const QRect card((width - cardW) / 2, top, cardW, cardH);
        QPainterPath path;
        path.addRoundedRect(card, cardH / 6.0, cardH / 6.0);
        p.fillPath(path, QColor(0x44, 0x30, 0x75));
        p.setFont(label);
        p.setPen(Qt::white);
        // The upper half of the card, with a margin; the task is aligned to its left end and the
        // reward to its right. The progress bar takes its left edge and width from the same box.
        const QRect text = card.adjusted(cardH / 4, cardH / 8, -cardH / 4, -cardH / 2);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, q.task);
        p.setPen(QColor(0xFF, 0xC1, 0x4D));
        p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, q.reward);
        const QRect track(text.left(), card.bottom() - cardH / 3, text.width(), std::max(4, cardH / 10));
        p.fillRect(track, QColor(0x2B, 0x1B, 0x4F));
        // The filled part is the `done` share of the track, from 0 to 1: at 0.6 a 910-pixel track
        // is filled for about 546.
        p.fillRect(QRect(track.left(), track.top(), int(track.width() * q.done), track.height()),
                   QColor(0xFF, 0xC1, 0x4D));
        top += cardH + gap;
    }
    p.setFont(label);
    p.setPen(QColor(0xBD, 0xC1, 0xC6));
    p.drawText(QRect(0, height - height / 8, width, height / 10), Qt::AlignCenter, "Back returns home");
    p.end();
    return image;
}

// The recent apps: one card per app opened since the boot, the latest first.
QImage drawRecentsBackground(int width, int height, const std::vector<int>& recents, const std::string& clock) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter p(&image);
    const int bar = drawTitledScreen(p, image, QColor(0x20, 0x21, 0x24), clock, {"Recent apps", 18, 10, Qt::white});
    QFont label;
    label.setPixelSize(std::max(10, height / 26));
    if (recents.empty()) {
        p.setFont(label);
        p.setPen(QColor(0xBD, 0xC1, 0xC6));
        p.drawText(image.rect(), Qt::AlignCenter, "No recent items");
    }
    const int count = static_cast<int>(recents.size());
    const int gap = width / 40;
    // At most a quarter of the width, less when the cards would not fit. On 1280 with a gap of 32,
    // one card gets 320 and four get (1280 - 160) / 4 = 280 each. Without recent apps the division
    // by `count` has to be avoided.
    const int cardW = count > 0 ? std::min(width / 4, (width - gap * (count + 1)) / count) : 0;
    const int cardH = std::min(height * 3 / 5, cardW * 16 / 10);
    const int left = (width - count * cardW - (count - 1) * gap) / 2;
    // Centres the cards between the title's area and the footer's, each taken as an eighth of the
    // height. On 720 rows with cards 432 high that is 30 + 90 + 78 / 2 = 159.
    const int top = bar + height / 8 + (height - bar - height / 8 - height / 8 - cardH) / 2;
    for (int i = 0; i < count; ++i) {
        const int screen = recents[static_cast<size_t>(i)];
        const QRect card(left + i * (cardW + gap), top, cardW, cardH);
        QPainterPath path;
        path.addRoundedRect(card, cardW / 10.0, cardW / 10.0);
        const ServiceApp* app = serviceApp(screen);
        const QColor color = rgb(app ? app->color : guestHomeTileColor(screen));
        p.fillPath(path, color.darker(180));
        p.setFont(label);
        p.setPen(Qt::white);
        p.drawText(card, Qt::AlignCenter, screenName(screen));
    }
    p.setFont(label);
    p.setPen(QColor(0xBD, 0xC1, 0xC6));
    p.drawText(QRect(0, height - height / 8, width, height / 10), Qt::AlignCenter, "Back returns home");
    p.end();
    return image;
}

QImage drawHomeBackground(int width, int height, const std::string& clock) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wallpaper(0, 0, 0, height);
    wallpaper.setColorAt(0, QColor(0x1D, 0x3B, 0x6E));
    wallpaper.setColorAt(1, QColor(0x0E, 0x7C, 0x86));
    p.fillRect(image.rect(), wallpaper);

    drawStatusBar(p, width, height, clock);
    const int bar = statusBarHeight(height);

    // The clock widget.
    QFont big;
    big.setPixelSize(height / 7);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRect(0, bar + height / 30, width, height / 6), Qt::AlignCenter, QString::fromStdString(clock));

    // Two rows of four tiles, then the dock.
    int first[4];
    // The sizes are read back from the first tile's rectangle, so the labels follow the grid if it
    // changes. That tile's x is the left margin, which equals the gap between columns.
    guestHomeTileRect(width, height, 0, first);
    const int tile = first[2];
    const int gapX = first[0];
    const int gapY = tile / 2;
    QFont label;
    label.setPixelSize(std::max(10, tile / 7));
    p.setFont(label);
    for (int i = 0; i < kTileCount; ++i) {
        int r[4];
        guestHomeTileRect(width, height, i, r);
        const int x = r[0], y = r[1];
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, tile, tile), tile / 5.0, tile / 5.0);
        p.fillPath(path, rgb(guestHomeTileColor(i)));
        p.setPen(Qt::white);
        // The label's box reaches half a gap past the tile on both sides, so neighbouring labels
        // meet but do not overlap, and it ends where the next row of tiles begins.
        p.drawText(QRect(x - gapX / 2, y + tile + 2, tile + gapX, gapY - 2), Qt::AlignHCenter | Qt::AlignTop,
                   kTileNames[i]);
    }
    const int dock = height / 9;
    p.fillRect(0, height - dock, width, dock, QColor(255, 255, 255, 60));
    for (int i = 0; i < 4; ++i) {
        const int d = dock * 2 / 3;
        // Centres four discs with gaps of half a disc: on 1280x720 the dock is 80 high, d is 53
        // and the first disc starts at (1280 - 212 - 79) / 2 = 494. guestHomeTileAt() does not
        // know the discs, so they are no buttons.
        const int x = (width - 4 * d - 3 * d / 2) / 2 + i * (d + d / 2);
        p.setBrush(rgb(guestHomeTileColor(7 - i)).lighter(120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(x, height - dock + (dock - d) / 2, d, d));
    }
    p.end();
    return image;
}

}  // namespace

// Looks for a line "key=value" and returns the value of the first match without a trailing
// carriage return. A missing key gives an empty string, which std::atoi() in run() turns into 0.
// The last line needs no newline.
std::string guestPropValue(const std::string& props, const std::string& key) {
    size_t at = 0;
    while (at < props.size()) {
        size_t end = props.find('\n', at);
        if (end == std::string::npos) end = props.size();
        const std::string line = props.substr(at, end - at);
        // The character after the key must be '=', so "fb_width" does not match a line
        // "fb_width_max=1". The size test keeps that index inside the line.
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=') {
            std::string value = line.substr(key.size() + 1);
            if (!value.empty() && value.back() == '\r') value.pop_back();
            return value;
        }
        at = end + 1;
    }
    return {};
}

// Does nothing while a thread exists. A thread that has run to its end stays joinable, so stop()
// has to join it before start() can boot again.
void GuestBoot::start() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    stopping_ = false;
    thread_ = std::thread(&GuestBoot::run, this);
}

void GuestBoot::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // mutex_ is free here, since run() needs it to notice the stop and finish. A call made on the
    // boot thread itself, as could come out of powerOff_, skips the join, because a thread cannot
    // join itself.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

// Size and pixels are read under one lock, so they belong to the same frame, and the caller gets a
// copy. Either pointer may be null.
std::vector<uint8_t> GuestBoot::lastFrame(int* width, int* height) const {
    std::lock_guard lock(frameMutex_);
    if (width != nullptr) *width = frameWidth_;
    if (height != nullptr) *height = frameHeight_;
    return lastFrame_;
}

int GuestBoot::orientation() const {
    std::lock_guard lock(mutex_);
    return orientation_;
}

int GuestBoot::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

std::string GuestBoot::stage() const {
    std::lock_guard lock(mutex_);
    return stage_;
}

// Compares with the current stage, not with those already passed: waiting for "android" once
// "home" is set runs into the timeout, as does waiting for "home" after "failed".
bool GuestBoot::waitStage(const std::string& stage, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return stage_ == stage; });
}

void GuestBoot::setStage(const std::string& stage) {
    {
        std::lock_guard lock(mutex_);
        stage_ = stage;
    }
    changed_.notify_all();
}

// Returns early for input, a host call, a shutdown request or a stop, and false just for the stop.
// A shutdown gives true, and the loop in run() then ends by its own test. With nothing to do it
// returns after `wait`, which lets the launcher redraw its clock.
bool GuestBoot::sleepFor(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, wait, [this] { return stopping_ || redraw_ || shutdownAsked_ || !hostCalls_.empty(); });
    return !stopping_;
}

// The guest's whole life, on thread_. The stage goes to "android", then "home", and "shutdown"
// when the host has asked for one; "failed" means that the messaging device or one of the channels
// could not be opened. A stop leaves the stage as it was.
void GuestBoot::run() {
    // A stop of the machine, or the host's shutdown request, ends the boot wherever it is.
    auto stopping = [this] {
        std::lock_guard lock(mutex_);
        return stopping_ || shutdownAsked_;
    };
    // The kernel: the console first, then the devices appear.
    const int64_t serial = guestFindDevice("tvxserial");
    // The serial console may be missing: its lines are then skipped and the boot goes on, whereas
    // a missing messaging device ends it.
    if (serial >= 0 && guestSerialSetup() == 0)
        for (const char* line : kKernelLines) guestSerialWrite(line);
    const int64_t vmsgDevice = guestFindDevice("tvxvmsg");
    GuestVmsg vmsg;
    if (vmsgDevice < 0 || vmsg.open(static_cast<uint64_t>(vmsgDevice)) != 0) {
        setStage("failed");
        return;
    }

    GuestInp inp(vmsg);
    inp.keepAll(false);
    inp.setListener([this](const GuestInpEvent& e) {
        // On the vCPU: only note what came; the boot thread does the work.
        std::lock_guard lock(mutex_);
        // The listener reacts to three types: 4 asks for a shutdown, 0 brings one byte of a key
        // and 2 the state of all touch slots. Other types wake the waiting threads, whose
        // conditions then send them back to sleep.
        if (e.type == 4) shutdownAsked_ = true;
        if (e.type == 0) {
            keyBytes_.push_back(e.key);
            redraw_ = true;
        }
        if (e.type == 2) {
            std::vector<GuestTouchDot> frame;
            for (const auto& slot : e.touch)
                if (slot[0] != kTouchFree && slot[1] != kTouchFree)
                    frame.push_back({static_cast<int>(slot[0]), static_cast<int>(slot[1])});
            // The touches are kept twice: as a flat list for the dots, and frame by frame for
            // checkTilePresses(), which compares each frame with the one before. A frame without
            // fingers is queued too, as it tells that a tile was let go. The copy has to be made
            // before `frame` is moved away.
            pendingTouches_.insert(pendingTouches_.end(), frame.begin(), frame.end());
            touchFrames_.push_back(std::move(frame));
            redraw_ = true;
        }
        changed_.notify_all();
    });
    GuestHcall hcall;
    GuestGcall gcall;
    // The host's calls wait for the launcher's loop, which answers them with
    // its own calls on "hcal" (one request at a time, from this thread).
    auto queueHostCall = [this](const GuestGcallMessage& m) {
        if (!m.known) return;
        {
            std::lock_guard lock(mutex_);
            hostCalls_.push_back(m);
        }
        changed_.notify_all();
    };
    // The first failure ends the boot. hcall is connected before gcall is started, because the
    // answers to the host's calls go out through it.
    if (inp.connect() != 0 || hcall.connect(vmsg) != 0 || gcall.start(vmsg, queueHostCall) != 0) {
        setStage("failed");
        return;
    }
    auto call = [&](uint32_t id, std::initializer_list<GmsgArg> args) {
        // After a stop no further call is sent, so the remaining steps of the boot pass quickly.
        // The result is true when the call went through and the host's status is 0.
        if (stopping()) return false;
        uint32_t status = 0;
        const std::vector<GmsgArg> list(args);
        return hcall.call(id, list, &status) == 0 && status == 0;
    };

    // Android: properties first (the host then knows Android is starting),
    // then time, volume, input method, input debugging and orientation.
    setStage("android");
    // Asks for at most 65536 - 8 = 65528 bytes of text. The response buffer has to be larger than
    // 8 bytes, since the subtraction is unsigned.
    const uint32_t propsSize =
        static_cast<uint32_t>(std::min<size_t>(vmsg.responseBuffer(hcall.cid()).size(), 65536) - 8);
    std::string props;
    if (call(HCALL_GetProps, {gmsgOut(propsSize), gmsgInt(static_cast<int32_t>(propsSize)), gmsgOut(4)})) {
        const std::span<uint8_t> r = hcall.response();
        // The length is bounded because the text might fill the buffer without a terminating zero.
        // The copy keeps the properties independent of later responses.
        props.assign(reinterpret_cast<const char*>(r.data()),
                     ::strnlen(reinterpret_cast<const char*>(r.data()), propsSize));
    }
    int width = std::atoi(guestPropValue(props, "fb_width").c_str());
    int height = std::atoi(guestPropValue(props, "fb_height").c_str());
    // A missing or unreadable number has become 0 and fails here. Both values are replaced
    // together, so a good width with a bad height still gives 1280x720.
    if (width < 320 || height < 240 || width > 4096 || height > 4096) {
        width = 1280;
        height = 720;
    }
    call(HCALL_GetTimeInfo, {gmsgOut(8), gmsgOut(64), gmsgInt(64)});
    call(HCALL_InitVolume, {gmsgBool(false), gmsgInt(7), gmsgInt(kMaxVolume)});
    call(HCALL_InitImeStatus, {gmsgStr("com.android.inputmethod.latin/.LatinIME")});
    call(HCALL_InitInputDebuggingStatus, {gmsgBool(false), gmsgBool(false)});
    call(HCALL_OnOrientationChanged, {gmsgInt(0)});
    call(HCALL_OnActivityDisplayed,
         {gmsgStr("com.android.systemui"), gmsgStr("com.android.systemui.Keyguard"), gmsgStr("android")});
    // TVX_GUEST_BOOT_HOLD_MS holds Android's start that long, so that the boot screen can be watched.
    if (const char* hold = std::getenv("TVX_GUEST_BOOT_HOLD_MS")) {
        // Sleeps in short steps so that a stop is noticed within about 50 ms. sleepFor() would not
        // hold the boot: once a key or touch has set redraw_, it returns at once.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(hold));
        while (!stopping() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
    }

    // The launcher: its stream, the first frame, then the boot is complete.
    GuestGfx gfx;
    const int64_t gfxDevice = guestFindDevice("tvxpgaipc");
    // Stays false without the graphics device or when all 60 tries to connect fail. The boot goes
    // on even so: frames are drawn for lastFrame(), but not sent and not counted.
    bool streaming = false;
    if (gfxDevice >= 0 && gfx.open(static_cast<uint64_t>(gfxDevice)) == 0) {
        for (int attempt = 0; attempt < 60 && !stopping(); ++attempt) {
            if (gfx.connect(kLauncherCid, false, "gles", 2s) == 0) {
                streaming = true;
                break;
            }
        }
    }
    GfxSink sink(gfx, kLauncherCid);
    GuestRender render(sink, kLauncherChunk);
    std::vector<GuestTouchDot> dots;
    // What the last frame shows: a touch on the same upright screen changes only
    // the rows of its dots, which are redrawn in place and alone travel.
    std::vector<GuestTouchDot> shownDots;
    // The cache key of the screen under the last frame's dots, or 0 when the last frame was turned
    // or none has been drawn, so that the next one is drawn in full.
    qint64 shownScreen = 0;
    // Draws a frame in one of two ways. If the upright screen under the dots is the same as last
    // time, the rows around the old and new dots are patched in lastFrame_; otherwise the frame is
    // drawn anew. A dot moving from y = 100 to y = 110 on 1280x720 touches rows 84 to 125, which
    // is 42 * 5120 = 215,040 bytes instead of 3,686,400.
    auto draw = [&] {
        const std::string clock = QTime::currentTime().toString("HH:mm").toStdString();
        const int turned = orientation(), app = openApp();
        const std::vector<int> recents = recentApps();
        const size_t bytes = static_cast<size_t>(width) * height * 4;
        const QImage* screen = (turned & 3) == 0 ? &screenBackground(width, height, app, clock, recents) : nullptr;
        // A negative count stands for the whole frame; patching replaces it with the number of
        // rows redrawn, starting at `first`.
        int first = 0, rows = -1;
        {
            // The patch changes lastFrame_ in place, so lastFrame() on another thread has to be
            // kept out meanwhile.
            std::lock_guard lock(frameMutex_);
            if (screen != nullptr && screen->cacheKey() == shownScreen && lastFrame_.size() == bytes &&
                frameWidth_ == width && frameHeight_ == height) {
                redrawDots(lastFrame_, *screen, shownDots, dots, &first, &rows);
                if (rows == 0) rows = 1;  // nothing changed: a frame all the same
            }
        }
        if (rows < 0) {
            // Drawn before the lock is taken, so a reader waits just for the move and not for the
            // painting.
            std::vector<uint8_t> rgba = guestDrawDisplay(width, height, turned, clock, dots, app, recents);
            std::lock_guard lock(frameMutex_);
            lastFrame_ = std::move(rgba);
            frameWidth_ = width;
            frameHeight_ = height;
        }
        // Has to match the dots now in lastFrame_: the next patch clears the rows of these, and a
        // dot missing here would stay on the screen.
        shownDots = dots;
        shownScreen = screen != nullptr ? screen->cacheKey() : 0;
        // Only this thread writes the frame: it reads it without the lock.
        if (streaming && render.showImage(lastFrame_.data(), width, height, kLauncherPackage, first, rows) == 0)
            ++frames_;
    };
    if (!stopping()) draw();
    // Comes after the first frame, so that a picture exists when the host takes the loading screen
    // away.
    call(HCALL_RemoveBootLoadingScreen, {gmsgBool(true)});
    // showActivity() and syncApps() do not look for a stop themselves, unlike the `call` helper
    // above, hence the tests around them.
    if (!stopping()) showActivity(hcall, kLauncherPackage, "com.tarvix.launcher.Launcher", "android");
    // Once the home screen shows, as the package manager's boot-completed work: the
    // host's window, and with it its app cache, exists by then (its renderer took the stream).
    if (!stopping()) syncApps(hcall);
    if (!stopping()) setStage("home");

    // The launcher runs until the host stops the machine or asks for a shutdown.
    while (sleepFor(1s)) {
        std::vector<GuestTouchDot> touches;
        std::vector<GuestGcallMessage> hostCalls;
        bool shutdown = false;
        {
            // Everything is taken in one short lock, so the input listener is not held up while
            // the host is called and the frame is drawn. redraw_ is cleared in the same lock; an
            // event that comes later sets it again and the next sleepFor() returns at once.
            std::lock_guard lock(mutex_);
            touches.swap(pendingTouches_);
            hostCalls.swap(hostCalls_);
            redraw_ = false;
            shutdown = shutdownAsked_;
        }
        if (shutdown) break;
        const int appBefore = openApp();
        for (const GuestGcallMessage& m : hostCalls) {
            const int before = orientation();
            answer(m, hcall, width, height, dots);
            // The dots were placed on the picture of the earlier orientation.
            if (orientation() != before) dots.clear();
        }
        // Keys come before tiles: a Home in this round has already brought the launcher back when
        // the touches are tested against its tiles.
        checkNavigationKeys(hcall);
        checkTilePresses(hcall, width, height);
        // A screen change (a host's launch, Back, a tile) leaves the dots of the screen before it.
        if (openApp() != appBefore) {
            dots.clear();
            touches.clear();
        }
        const int turned = orientation();
        for (const GuestTouchDot& t : touches) dots.push_back(guestShownPoint(width, height, turned, t.x, t.y));
        // Dots stay on the screen as a trail until it turns or changes, and the oldest go first:
        // of 40 dots the first 8 are erased.
        if (dots.size() > kMaxDots) dots.erase(dots.begin(), dots.end() - kMaxDots);
        draw();
        // Raised after draw(), when the dots of these touches are already in the frame.
        touches_ += touches.size();
    }
    bool shutdownAsked = false;
    {
        std::lock_guard lock(mutex_);
        // A stop wins over a shutdown request: when both have come, the guest ends without the
        // "shutdown" stage and without calling powerOff_.
        shutdownAsked = shutdownAsked_ && !stopping_;
    }
    // Taken down in reverse: the stream, its device, the host's calls, and the messaging device
    // last, because the channels were connected through it.
    if (streaming) gfx.disconnect(kLauncherCid);
    gfx.close();
    gcall.stop();
    vmsg.close();
    if (shutdownAsked) {
        setStage("shutdown");
        // Called last, with the devices closed and no lock held, and on this thread. It may be
        // unset.
        if (powerOff_) powerOff_();
    }
}

// Tells the host about the installed apps in two steps: on the first boot each app that is no
// system app is announced with its icon, and then, on every boot that gets here, the full list
// follows.
void GuestBoot::syncApps(GuestHcall& hcall) {
    namespace fs = std::filesystem;
    auto call = [&](uint32_t id, std::initializer_list<GmsgArg> args) {
        uint32_t status = 0;
        const std::vector<GmsgArg> list(args);
        hcall.call(id, list, &status);
    };
    std::error_code ec;
    const fs::path marker = folders_.storage.empty() ? fs::path() : fs::path(folders_.storage) / kInstalledMarker;
    // Without a storage folder there is no marker, so each boot counts as the first. A failed look
    // for the marker, which the error code swallows, counts as a first boot too.
    const bool firstBoot = marker.empty() || !fs::exists(marker, ec);
    if (firstBoot && !folders_.shared.empty()) {
        for (int i = 0; i < kTileCount; ++i) {
            if (kTileSystem[i]) continue;
            const std::string icon = std::string(kTilePackages[i]) + ".png";
            const std::string package = kTilePackages[i];
            // The icon has to be in the shared folder before the call that names it. If it cannot
            // be written, that one app is not announced and the loop goes on with the next.
            if (!guestWritePng((fs::path(folders_.shared) / icon).string(), guestDrawTileIcon(i, 96), 96, 96)) continue;
            call(HCALL_OnAppInstalled, {gmsgStr(package), gmsgStr(package + ".MainActivity"), gmsgStr(kTileNames[i]),
                                        gmsgInt(1), gmsgStr("1.0"), gmsgStr(icon), gmsgStr("preinstalled"),
                                        gmsgBool(marker.empty()), gmsgBool(false), gmsgStr("")});
        }
        if (!marker.empty()) {
            // The marker is written after the announcements, so a boot that ends in between makes
            // them again. Its existence is what counts, not its content. Without a shared folder
            // it is not written, and a later boot that has one still announces the apps.
            fs::create_directories(marker.parent_path(), ec);
            QFile done(QString::fromStdString(marker.string()));
            if (done.open(QIODevice::WriteOnly)) done.write("1\n");
        }
    }
    // The list goes through the shared folder when there is one, else in the call.
    const std::string list = guestInstalledAppsJson();
    if (!folders_.shared.empty()) {
        QFile file(QString::fromStdString((fs::path(folders_.shared) / kAppListFile).string()));
        // A short write counts as a failure and falls through to the list inside the call. The
        // file is closed first, which flushes it, and then the host is told its name.
        if (file.open(QIODevice::WriteOnly) && file.write(list.data(), qint64(list.size())) == qint64(list.size())) {
            file.close();
            call(HCALL_SyncInstalledApps, {gmsgStr(std::string("{\"filename\":\"") + kAppListFile + "\"}")});
            return;
        }
    }
    // The text is parsed back into an object so that `filename` can be added beside `apps`.
    QJsonObject inline_ = QJsonDocument::fromJson(QByteArray::fromStdString(list)).object();
    inline_.insert("filename", "");
    call(HCALL_SyncInstalledApps, {gmsgStr(QJsonDocument(inline_).toJson(QJsonDocument::Compact).toStdString())});
}

// Takes mutex_ itself, as orientation(), recentApps() and openScreen() do, so the methods here
// call them outside their own locked blocks.
int GuestBoot::openApp() const {
    std::lock_guard lock(mutex_);
    return openApp_;
}

std::vector<int> GuestBoot::recentApps() const {
    std::lock_guard lock(mutex_);
    return recents_;
}

// Shows a screen and moves its app to the front of the recent apps: opening 1 with {6, 1} in the
// list gives {1, 6}, and a fifth app pushes the oldest out. Going home or to the recent apps' own
// screen leaves the list alone. The host is not told; callers do that with showActivity().
void GuestBoot::openScreen(int screen) {
    std::lock_guard lock(mutex_);
    openApp_ = screen;
    if (screen < 0 || screen == kGuestRecentsScreen) return;
    recents_.erase(std::remove(recents_.begin(), recents_.end(), screen), recents_.end());
    recents_.insert(recents_.begin(), screen);
    if (recents_.size() > kMaxRecents) recents_.resize(kMaxRecents);
}

void GuestBoot::checkNavigationKeys(GuestHcall& hcall) {
    std::vector<uint8_t> bytes;
    {
        std::lock_guard lock(mutex_);
        bytes.swap(keyBytes_);
    }
    // A key's bytes come one message each, so a look can fall between an extended key's E0 and
    // its code: the E0 waits for the next look.
    if (extendedPending_) bytes.insert(bytes.begin(), 0xE0);
    // Traced: a look that finds just E0 keeps it and sees no key; the next one finds 6A, puts the
    // E0 back in front of it and reads Back. Without the kept byte the 6A would match nothing.
    extendedPending_ = !bytes.empty() && bytes.back() == 0xE0;
    if (extendedPending_) bytes.pop_back();
    // Back (E0 6A) or Home (E0 10) pressed in an app: the launcher comes back. Recent apps
    // (E0 19) shows the recent apps' cards over whatever shows, until Back or Home.
    bool home = false, recents = false;
    // The last key of a batch decides, as each match cancels the other kind: E0 19 followed by E0
    // 6A ends on the home screen. The bound leaves room for the code after each E0.
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != 0xE0) continue;
        if (bytes[i + 1] == 0x6A || bytes[i + 1] == 0x10) home = true, recents = false;
        if (bytes[i + 1] == 0x19) recents = true, home = false;
    }
    if (recents) openScreen(kGuestRecentsScreen);
    // On the home screen already, Back and Home do nothing and the host gets no call. The recent
    // apps' screen has a positive number, so both keys leave it.
    if (!home || openApp() < 0) return;
    openScreen(-1);
    showActivity(hcall, kLauncherPackage, "com.tarvix.launcher.Launcher", "android");
}

// A press is a tile with a finger on it in this frame and none in the frame before. pressedTiles_
// carries the earlier state from one call to the next, so a finger that rests on a tile counts
// once: frames with tile 5, 5, none and 5 again make two presses.
void GuestBoot::checkTilePresses(GuestHcall& hcall, int width, int height) {
    std::vector<std::vector<GuestTouchDot>> frames;
    {
        std::lock_guard lock(mutex_);
        frames.swap(touchFrames_);
    }
    // An open app covers the tiles.
    if (openApp() >= 0) {
        // Touches made while another screen shows are dropped, and the earlier state with them, so
        // a finger on a tile after the return counts as a new press.
        pressedTiles_.clear();
        return;
    }
    // Already within 0 to 3, because answer() accepts no other value. The shown points are in the
    // turned picture's pixels, so the tiles have to be laid out in the same swapped size.
    const int turns = orientation();
    const int w = turns % 2 == 1 ? height : width, h = turns % 2 == 1 ? width : height;
    for (const std::vector<GuestTouchDot>& frame : frames) {
        std::vector<int> tiles;
        for (const GuestTouchDot& t : frame) {
            const GuestTouchDot shown = guestShownPoint(width, height, turns, t.x, t.y);
            if (int tile = guestHomeTileAt(w, h, shown.x, shown.y); tile >= 0) tiles.push_back(tile);
        }
        for (int tile : tiles) {
            if (std::find(pressedTiles_.begin(), pressedTiles_.end(), tile) != pressedTiles_.end()) continue;
            const std::string package = kTilePackages[tile];
            uint32_t status = 0;
            if (std::find(otherImagePackages_.begin(), otherImagePackages_.end(), package) !=
                otherImagePackages_.end()) {
                const std::vector<GmsgArg> args{gmsgStr(package)};
                // For these packages the tap is just reported: no launch check is made and no
                // screen opens.
                hcall.call(HCALL_OnDifferentImagePkgClicked, args, &status);
                continue;
            }
            {
                // Every other tile's launch is checked with the host first, as the launcher does.
                const std::vector<GmsgArg> args{gmsgStr(package), gmsgBool(false)};
                // Just a clear 0 from the host refuses the launch; if the call itself fails, the
                // app opens as if allowed. The result is read before another call is made on
                // hcall.
                const bool asked = hcall.call(HCALL_IsAppLaunchAllowed, args, &status) == 0 && status == 0;
                // Refused: the host shows why (a game rule's window) and launches it itself if asked to.
                if (asked && hcall.result(HCALL_IsAppLaunchAllowed, args) == 0) continue;
            }
            // With TVX_GUEST_OPEN_APPS set a user app's tile opens the app (it shows until Back or Home);
            // otherwise the home screen stays, as the input tests that tap several tiles expect.
            if (kTileSystem[tile] || !opensApps()) continue;
            openScreen(tile);
            showActivity(hcall, package, package + ".MainActivity", kLauncherPackage);
            // The app now covers the tiles, so the remaining frames of this round are dropped by
            // the return.
            pressedTiles_.clear();
            return;
        }
        // Replaced after all tiles of the frame have been compared with the earlier ones. A frame
        // without fingers empties it, which makes the next touch a new press.
        pressedTiles_ = std::move(tiles);
    }
}

// Handles one request of the host on the boot thread, called from the loop in run(). `width` and
// `height` are the frame's size, not that of the turned picture, and `dots` are those on the
// screen now, which the screenshot includes.
void GuestBoot::answer(const GuestGcallMessage& m, GuestHcall& hcall, int width, int height,
                       const std::vector<GuestTouchDot>& dots) {
    auto call = [&](uint32_t id, std::initializer_list<GmsgArg> args) {
        uint32_t status = 0;
        const std::vector<GmsgArg> list(args);
        hcall.call(id, list, &status);
    };
    // Arguments are read by position; a missing one gives an empty string, or 0 from number(), so
    // a short message cannot lead past the end of the lists.
    auto text = [&](size_t k) { return k < m.texts.size() ? m.texts[k] : std::string(); };
    auto number = [&](size_t k) { return k < m.args.size() ? m.args[k].i : 0; };
    namespace fs = std::filesystem;
    switch (m.opcode) {
        // A setting the host applies is answered with its completion call, status 0.
        case GCALL_SetDeviceProfile:
        // From here to GCALL_ClearAppData the answer is all that happens: no state of the guest
        // changes.
        case GCALL_SetCustomDeviceProfile: call(HCALL_OnSetDeviceProfileCompleted, {gmsgInt(0)}); break;
        case GCALL_SetLocale: call(HCALL_OnSetLocaleCompleted, {gmsgInt(0)}); break;
        case GCALL_RootDevice: call(HCALL_OnRootDeviceCompleted, {gmsgInt(0)}); break;
        case GCALL_EnableInputDebugging: call(HCALL_OnEnableInputDebuggingCompleted, {gmsgInt(0)}); break;
        case GCALL_EnableAdb: call(HCALL_OnEnableAdbCompleted, {gmsgInt(0)}); break;
        case GCALL_ClearAppData: call(HCALL_OnClearAppDataCompleted, {gmsgInt(0)}); break;
        case GCALL_SetVolume: {
            // The guest's steps are 0 to 15; it reports what it applied.
            const bool mute = number(0) != 0;
            // A request for 20 is applied and reported as 15, and one for -3 as 0.
            const int volume = std::clamp(number(1), 0, kMaxVolume);
            {
                // Released before the host is called: the input listener needs the same mutex and
                // would otherwise wait for the host's answer.
                std::lock_guard lock(mutex_);
                muted_ = mute;
                volume_ = volume;
            }
            call(HCALL_OnVolumeChanged, {gmsgBool(mute), gmsgInt(volume)});
            break;
        }
        case GCALL_SetPreferredOrientation: {
            const int orientation = number(0);
            // Other values are dropped without an answer. The drawing and the tile test rely on
            // orientation_ staying within 0 to 3.
            if (orientation < 0 || orientation > 3) break;
            {
                std::lock_guard lock(mutex_);
                orientation_ = orientation;
            }
            call(HCALL_OnOrientationChanged, {gmsgInt(orientation)});
            break;
        }
        case GCALL_TakeScreenshot: {
            // The display as the user sees it, into the shared folder; the host moves it on.
            if (folders_.shared.empty()) break;
            const int turns = orientation();
            const int w = turns % 2 == 1 ? height : width, h = turns % 2 == 1 ? width : height;
            const QDateTime now = QDateTime::currentDateTime();
            // The milliseconds keep two screenshots taken within the same second apart.
            const std::string name = "Screenshot_" + now.toString("yyyyMMdd-HHmmss-zzz").toStdString() + ".png";
            const std::vector<uint8_t> rgba = guestDrawHomeScreen(w, h, now.toString("HH:mm").toStdString(), dots);
            // The host is told once the file exists; if it cannot be written, no call follows.
            if (guestWritePng((fs::path(folders_.shared) / name).string(), rgba, w, h))
                call(HCALL_OnScreenshotSaved, {gmsgStr(guestSharedPath(name))});
            break;
        }
        case GCALL_LaunchActivity: {
            const std::string package = text(0);
            if (const ServiceApp* app = serviceApp(package)) {
                openScreen(app->screen);
                showActivity(hcall, package, app->activity, kLauncherPackage);
                break;
            }
            // The host launches an app itself after its own check (a game rule's "Continue anyway"):
            // a user app's screen opens as from its tile.
            const auto tile = std::find_if(std::begin(kTilePackages), std::end(kTilePackages),
                                           [&](const char* p) { return package == p; });
            // Unknown packages open nothing, nor does any tile's app while opening is switched
            // off. Unlike checkTilePresses(), this case does not ask HCALL_IsAppLaunchAllowed,
            // since the host has already decided.
            if (tile == std::end(kTilePackages) || !opensApps()) break;
            // The position in the table is also the screen's number.
            const int index = int(tile - std::begin(kTilePackages));
            if (kTileSystem[index]) break;
            openScreen(index);
            showActivity(hcall, package, text(1).empty() ? package + ".MainActivity" : text(1), kLauncherPackage);
            break;
        }
        case GCALL_StopApp: {
            // The app that shows closes: the launcher comes back (the game's orientation change
            // restarts it this way).
            const std::string package = text(0);
            // Numbers 0 to 7 are compared through the tile table and the others through the
            // service apps. The home screen and the recent apps belong to no package, so a request
            // to stop some app leaves them as they are.
            const int shown = openApp();
            const ServiceApp* app = serviceApp(shown);
            const bool isShown =
                shown >= 0 && shown < kTileCount ? package == kTilePackages[shown] : app && package == app->package;
            if (!isShown) break;
            openScreen(-1);
            showActivity(hcall, kLauncherPackage, "com.tarvix.launcher.Launcher", "android");
            break;
        }
        case GCALL_InstallApk: {
            const std::string file = text(0), attempt = text(1), source = text(2);
            GuestApkCheck apk;
            // A name with a separator could lead out of the shared folder once joined to its path,
            // so just a plain name is passed on to guestCheckApk().
            if (folders_.shared.empty() || !guestIsPlainName(file)) {
                apk.status = kGuestInstallFailedInvalidApk;
                apk.error = "INSTALL_FAILED_INVALID_URI";
            } else {
                apk = guestCheckApk((fs::path(folders_.shared) / file).string());
            }
            // On success the app is announced before the completion call, which follows in either
            // case and carries the status. `attempt` goes back unchanged in both, so the host can
            // match them with its request.
            if (apk.status == 0)
                call(HCALL_OnAppInstalled, {gmsgStr(apk.package), gmsgStr(apk.package + ".MainActivity"),
                                            gmsgStr(apk.label), gmsgInt(1), gmsgStr("1.0"), gmsgStr(""),
                                            gmsgStr(source), gmsgBool(false), gmsgBool(false), gmsgStr(attempt)});
            call(HCALL_OnInstallApkCompleted, {gmsgInt(apk.status), gmsgStr(guestSharedPath(file)), gmsgStr(apk.error),
                                               gmsgStr(attempt), gmsgStr(apk.package)});
            break;
        }
        case GCALL_InstallStudioApkZip: {
            // An unpacked app archive: installed when its folder holds an APK.
            const std::string file = text(0), attempt = text(1), package = text(3);
            std::error_code ec;
            // Searches the whole shared tree for an entry called `file` directly inside a folder
            // named "VododeRud". The first hit ends the walk, and so does an error, which is
            // reported through `ec` instead of being thrown.
            bool found = false;
            if (!folders_.shared.empty() && guestIsPlainName(file))
                for (fs::recursive_directory_iterator it(folders_.shared, ec), end; !ec && it != end && !found;
                     it.increment(ec))
                    found = it->path().filename() == file && it->path().parent_path().filename() == "VododeRud";
            call(HCALL_OnInstallApkCompleted,
                 {gmsgInt(found ? 0 : kGuestInstallFailedInvalidApk), gmsgStr(file),
                  gmsgStr(found ? "" : "INSTALL_FAILED_INVALID_APK"), gmsgStr(attempt), gmsgStr(package)});
            break;
        }
        case GCALL_SetDifferentImagesPkg: {
            // The packages whose tiles now report a tap instead of opening.
            const std::string file = text(0);
            // Cleared first, so each request replaces the earlier list; without a readable file
            // the list stays empty and the tiles are handled normally again.
            otherImagePackages_.clear();
            if (folders_.shared.empty() || !guestIsPlainName(file)) break;
            QFile in(QString::fromStdString((fs::path(folders_.shared) / file).string()));
            if (!in.open(QIODevice::ReadOnly)) break;
            // Text that is no JSON array gives an empty array, and entries that are no strings are
            // skipped.
            for (const QJsonValue& v : QJsonDocument::fromJson(in.readAll()).array())
                if (v.isString()) otherImagePackages_.push_back(v.toString().toStdString());
            break;
        }
        case GCALL_ImportFiles: {
            // "" is an import the user cancelled: nothing to take, nothing to say.
            const std::string folder = text(0);
            if (folder.empty()) break;
            // The answer for nothing copied, which stands when there is no shared folder or the
            // name is not plain. Each import with a folder name gets a completion call, whatever
            // its result.
            int status = 1;
            if (!folders_.shared.empty() && guestIsPlainName(folder))
                status = guestImportFolder(
                    (fs::path(folders_.shared) / folder).string(),
                    folders_.storage.empty() ? std::string() : (fs::path(folders_.storage) / "Media").string());
            call(HCALL_OnImportFilesCompleted, {gmsgInt(status), gmsgStr(folder)});
            break;
        }
        // Requests without a case here change nothing and get no answer.
        default: break;
    }
}
