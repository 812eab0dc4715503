// The media gallery beside its floors: the start-up scan of 50 tagged videos
// (the time the GUI thread spends on it against one bare ffmpeg probe, and its
// whole time against 50 bare probes in a row), and the paged tab filter's
// refresh over 1,000 items against a plain proxy's invalidate of the same list.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"

// The camera device's host (cam/CamHost.h), which the program brings: it links the window and with
// it the camera, but no guest-call handlers.
int plrGetOrientation() { return 0; }

namespace {

bool g_short = false;
int videoCount() { return g_short ? 5 : 50; }

PlrScreenRecord& recorder() {
    static PlrScreenRecord* r = new PlrScreenRecord();
    return *r;
}

// The recordings folder with the tagged clips, made once.
void makeVideos() {
    static bool made = false;
    if (made) return;
    made = true;
    g_plr->instanceName = "Bench";
    plrRecordSetMediaFolders("Bench");
    const QString folder = QString::fromStdString(plrMediaGlobal().recordingsFolder);
    QDir().mkpath(folder);
    const QString first = folder + "/clip-00.mp4";
    QProcess::execute("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                 "color=c=blue:s=64x36:r=1:d=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", first});
    recorder().setMetadatas(first, {{"comment", R"({"mode":"fullRecording"})"}});
    for (int i = 1; i < videoCount(); ++i)
        QFile::copy(first, folder + QStringLiteral("/clip-%1.mp4").arg(i, 2, 10, QChar('0')));
}

void BM_ProbeFloor(benchmark::State& state) {
    makeVideos();
    const std::string first = plrMediaGlobal().recordingsFolder + "/clip-00.mp4";
    for (auto _ : state) benchmark::DoNotOptimize(recorder().getMetadatas(first));
}

void BM_ProbesInARowFloor(benchmark::State& state) {
    makeVideos();
    for (auto _ : state)
        for (int i = 0; i < videoCount(); ++i)
            benchmark::DoNotOptimize(
                recorder().getMetadatas(plrMediaGlobal().recordingsFolder +
                                        QStringLiteral("/clip-%1.mp4").arg(i, 2, 10, QChar('0')).toStdString()));
}

// The GUI thread sleeps in its event loop until the scan's hand-overs or the
// tick wake it (the time-limited processEvents would spin instead, and a
// short tick would count its own wake-ups as the scan's work).
void waitScan(MediaGalleryBackend& backend) {
    QTimer tick;
    tick.start(50);
    while (!backend.scanDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The whole scan, start to the last item in the model.
void BM_Scan(benchmark::State& state) {
    makeVideos();
    for (auto _ : state) {
        MediaGalleryBackend backend;
        backend.startScan(&recorder());
        waitScan(backend);
        if (backend.model()->rowCount() != videoCount()) state.SkipWithError("the scan missed videos");
    }
}

// The GUI thread's part of the scan: starting it and every hand-over it runs
// (manual time). The thread's CPU clock counts only what it ran: waiting for
// the worker's next item sleeps in the event loop's poll.
double guiThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_ScanGuiBlock(benchmark::State& state) {
    makeVideos();
    for (auto _ : state) {
        MediaGalleryBackend backend;
        const double start = guiThreadSeconds();
        backend.startScan(&recorder());
        waitScan(backend);
        state.SetIterationTime(guiThreadSeconds() - start);
        if (backend.model()->rowCount() != videoCount()) state.SkipWithError("the scan missed videos");
    }
}

std::shared_ptr<PlrMediaGalleryItemInfo> item(int i) {
    auto it = std::make_shared<PlrMediaGalleryItemInfo>();
    it->name = QStringLiteral("v%1").arg(i);
    it->filePath = QStringLiteral("/m/v%1.mp4").arg(i);
    it->isMoment = i % 2 == 0;
    it->createdAt = QDateTime::fromSecsSinceEpoch(1700000000 + i);
    return it;
}

void BM_RefreshFilter(benchmark::State& state) {
    MediaGalleryBackend backend;
    g_plr->mediaGallery = &backend;
    backend.wireModels();
    for (int i = 0; i < 1000; ++i) backend.model()->addItem(item(i), -1);
    backend.handleTabSwitch(0);
    backend.maxVisibleMoments = 1000;
    // A proxy builds its mapping only when asked: the row count makes both filters do the work a view would.
    benchmark::DoNotOptimize(backend.filterModel()->rowCount());
    for (auto _ : state) {
        backend.filterModel()->refreshFilter();
        benchmark::DoNotOptimize(backend.filterModel()->rowCount());
    }
    g_plr->mediaGallery = nullptr;
}

class PlainFilter : public QSortFilterProxyModel {
public:
    void invalidateNow() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        return sourceModel()->index(row, 0, parent).data(PlrMediaGalleryViewModel::IsMomentRole).toBool();
    }
};

void BM_RefreshFilterFloor(benchmark::State& state) {
    MediaGalleryBackend backend;
    backend.wireModels();
    for (int i = 0; i < 1000; ++i) backend.model()->addItem(item(i), -1);
    PlainFilter plain;
    plain.setSourceModel(backend.sortModel());
    benchmark::DoNotOptimize(plain.rowCount());
    for (auto _ : state) {
        plain.invalidateNow();
        benchmark::DoNotOptimize(plain.rowCount());
    }
}

}  // namespace

BENCHMARK(BM_ProbeFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanGuiBlock)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProbesInARowFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshFilterFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshFilter)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--benchmark_min_time=", 0) == 0) g_short = std::stod(a.substr(21)) < 0.1;
    }
    tvxbench::BenchEnv env(&argc, argv);
    setenv("HOME", env.dir().c_str(), 1);
    // The data folder whose Client/Assets holds the fallback thumbnail.
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", env.dir());
    int qargc = 1;
    char name[] = "bench_gallery";
    char* qargv[] = {name, nullptr};
    QCoreApplication app(qargc, qargv);
    tvxbench::RatioReporter& r = env.run();
    r.printRatio("BM_ScanGuiBlock/iterations:3/manual_time", "BM_ProbeFloor/real_time", 1.0);
    r.printRatio("BM_Scan/iterations:3/real_time", "BM_ProbesInARowFloor/iterations:3/real_time", 1.1);
    r.printRatio("BM_RefreshFilter", "BM_RefreshFilterFloor", 2.0);
    return 0;
}
