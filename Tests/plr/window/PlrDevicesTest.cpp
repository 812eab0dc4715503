// The speaker, microphone and camera lists against a scripted device source and
// a wave backend with scripted product names: rows, name matching, the wave
// device ids, refreshes and their coalescing, the backend's calls, and the
// settings page's choice reaching the audio and camera modules (whose entry
// points PlrForwardsTest records).
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>

#include "LogCapture.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "aud/Aud.h"
#include "aud/AudWave.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrDevicesViewModel.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"

// Stands in for the statistics sender and writes one line to the shared call record. The third and
// fourth parameters are left out, and arg2 to arg7 are joined without separators. With the event
// "camera_selected", an empty sub-event, arg1 "System default" and the rest empty, the line reads
// "cameraStats(camera_selected||System default|)".
void cldSendCameraStats(const std::string& eventType, const std::string& subEventType, const std::string&,
                        const std::string&, const std::string& arg1, const std::string& arg2, const std::string& arg3,
                        const std::string& arg4, const std::string& arg5, const std::string& arg6,
                        const std::string& arg7) {
    plrfake::record("cameraStats(" + eventType + "|" + subEventType + "|" + arg1 + "|" + arg2 + arg3 + arg4 + arg5 +
                    arg6 + arg7 + ")");
}

namespace {

using Calls = std::vector<std::string>;
// The default device's id as text, in the form the recorded audio calls show it. The models
// themselves report the default as line id -1.
const std::string kDefault = std::to_string(AUD_WAVE_MAPPER);

PlrHostDevice dev(const char* id, const char* description) { return {QByteArray(id), QString::fromUtf8(description)}; }

// Tests edit the public lists directly and then trigger a refresh. Only the three list getters
// count in reads, not the default getters, so an unchanged counter shows that no list was fetched.
// The counter is atomic because one test involves several threads.
class ScriptedDevices : public PlrDeviceSource {
public:
    QList<PlrHostDevice> outputs, inputs, cameras;
    PlrHostDevice defaultOutput, defaultInput, defaultCamera;
    std::atomic<int> reads{0};
    // The comma operator bumps the counter first and then returns the list.
    QList<PlrHostDevice> audioOutputs() override { return ++reads, outputs; }
    QList<PlrHostDevice> audioInputs() override { return ++reads, inputs; }
    QList<PlrHostDevice> videoInputs() override { return ++reads, cameras; }
    PlrHostDevice defaultAudioOutput() override { return defaultOutput; }
    PlrHostDevice defaultAudioInput() override { return defaultInput; }
    PlrHostDevice defaultVideoInput() override { return defaultCamera; }
};

// The system's wave devices: product names in id order, cut to 31 characters.
class NamedWaveDevices : public AudWaveBackend {
public:
    std::vector<std::string> out, in;
    // With -1 each listed device answers its query. Setting an id makes that query fail for
    // outputs and inputs alike, as both go through caps().
    int failingId = -1;
    uint32_t outDeviceCount() override { return static_cast<uint32_t>(out.size()); }
    uint32_t inDeviceCount() override { return static_cast<uint32_t>(in.size()); }
    uint32_t outGetDevCaps(uint32_t id, std::string* name) override { return caps(out, id, name); }
    uint32_t inGetDevCaps(uint32_t id, std::string* name) override { return caps(in, id, name); }
    // Opening a stream is refused, as these tests need only the device counts and names.
    uint32_t outOpen(AudWaveHandle*, uint32_t, const AudWaveFormat&, AudWaveCallback, uintptr_t) override {
        return AUD_MM_NODRIVER;
    }
    uint32_t outWrite(AudWaveHandle, AudWaveHeader*) override { return AUD_MM_ERROR; }
    uint32_t outReset(AudWaveHandle) override { return AUD_MM_NOERROR; }
    uint32_t outClose(AudWaveHandle) override { return AUD_MM_NOERROR; }
    uint32_t inOpen(AudWaveHandle*, uint32_t, const AudWaveFormat&, AudWaveCallback, uintptr_t) override {
        return AUD_MM_NODRIVER;
    }
    uint32_t inAddBuffer(AudWaveHandle, AudWaveHeader*) override { return AUD_MM_ERROR; }
    uint32_t inStart(AudWaveHandle) override { return AUD_MM_ERROR; }
    uint32_t inReset(AudWaveHandle) override { return AUD_MM_NOERROR; }
    uint32_t inClose(AudWaveHandle) override { return AUD_MM_NOERROR; }

private:
    // The scripted failure is checked before the range, so it wins for a listed id too. A name is
    // cut as it is copied out: "Speakers (Realtek High Definition Audio)" has 40 characters and
    // comes back as "Speakers (Realtek High Definiti", which is why the models have to match by
    // prefix.
    uint32_t caps(const std::vector<std::string>& names, uint32_t id, std::string* name) const {
        if (static_cast<int>(id) == failingId) return AUD_MM_NODRIVER;
        // Must stand before the indexing below; an id equal to the list's size is already out of
        // range.
        if (id >= names.size()) return AUD_MM_BADDEVICEID;
        *name = names[id].substr(0, 31);
        return AUD_MM_NOERROR;
    }
};

// Each test gets its own three models and wave backend, put into the global state by SetUp and
// taken out again by TearDown. The device source is shared by the whole suite, so SetUp rewrites
// all of its lists and defaults.
class PlrDevicesTest : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() {
        plrtest::startWindow();
        // One source for the process: plrDevicesInit follows the one it finds.
        auto scripted = std::make_unique<ScriptedDevices>();
        // The raw pointer is taken before ownership moves to the module, so that tests can still
        // script the source and emit its signal.
        source_ = scripted.get();
        plrSetDeviceSource(std::move(scripted));
    }
    void SetUp() override {
        RecordingTest::SetUp();
        // Drops settings left unsaved by an earlier test. Committed values survive this, so tests
        // that commit put back the empty strings themselves.
        confDiscard();
        ScriptedDevices& s = *source_;
        s.defaultOutput = dev("sink-a", "Speakers (Realtek High Definition Audio)");
        // Two outputs share a name on purpose. The audio list shows that name once, giving three
        // rows with the default, while the camera list keeps both cameras called "USB Camera" and
        // has four.
        s.outputs = {dev("sink-a", "Speakers (Realtek High Definition Audio)"), dev("sink-b", "Headset Earphone"),
                     dev("sink-c", "Headset Earphone")};
        s.defaultInput = dev("src-a", "Microphone Array");
        s.inputs = {dev("src-a", "Microphone Array"), dev("src-b", "Headset Microphone")};
        s.defaultCamera = dev("cam-1", "Integrated Camera");
        s.cameras = {dev("cam-1", "Integrated Camera"), dev("cam-2", "USB Camera"), dev("cam-3", "USB Camera")};
        // The system numbers its devices in another order than the lists.
        wave_.out = {"Headset Earphone", "SPEAKERS (REALTEK HIGH DEFINITION AUDIO)"};
        wave_.in = {"Headset Microphone", "Microphone Array"};
        wave_.failingId = -1;
        // The backend is a member of the fixture, so TearDown must unset it before the fixture is
        // destroyed.
        audWaveSetBackend(&wave_);
        // The previous model pointers are kept because the ones installed below point into this
        // fixture and would dangle after the test.
        savedModels_ = {g_plr->speakerModel, g_plr->microphoneModel, g_plr->cameraModel};
        // The flag picks the direction: true fills the list from the outputs, false from the
        // inputs.
        speakers_.populateAudioDevices(true);
        microphones_.populateAudioDevices(false);
        cameras_.populateCameraDevices();
        g_plr->speakerModel = &speakers_;
        g_plr->microphoneModel = &microphones_;
        g_plr->cameraModel = &cameras_;
    }
    void TearDown() override {
        // Refreshes still queued must run now, while the global pointers refer to live models and
        // the scripted wave backend is still in place.
        drainRefreshes();
        g_plr->speakerModel = savedModels_[0];
        g_plr->microphoneModel = savedModels_[1];
        g_plr->cameraModel = savedModels_[2];
        audWaveSetBackend(nullptr);
        confDiscard();
        RecordingTest::TearDown();
    }
    // Several passes are made so that events posted while handling earlier ones are delivered too.
    static void drainRefreshes() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    static std::vector<QString> names(const PlrDevicesViewModel& model, int role) {
        std::vector<QString> out;
        for (int i = 0; i < model.rowCount(); ++i) out.push_back(model.data(model.index(i), role).toString());
        return out;
    }
    // Keeps the recorded calls that start with "aud" or "cam", in order. The camera statistic also
    // starts with "cam" and would pass the filter.
    static Calls deviceCalls() {
        Calls out;
        for (const std::string& c : plrfake::calls())
            if (c.rfind("aud", 0) == 0 || c.rfind("cam", 0) == 0) out.push_back(c);
        return out;
    }

    static inline ScriptedDevices* source_ = nullptr;
    NamedWaveDevices wave_;
    PlrDevicesViewModel speakers_, microphones_, cameras_;
    std::array<PlrDevicesViewModel*, 3> savedModels_{};
};

TEST_F(PlrDevicesTest, RowsStartWithTheDefaultAndListEachAudioNameOnceAndEveryCamera) {
    const QString def = QStringLiteral("System default");
    // Three outputs give two rows after the default, because sink-b and sink-c have the same
    // description.
    EXPECT_EQ(names(speakers_, 0),
              (std::vector<QString>{def, "Speakers (Realtek High Definition Audio)", "Headset Earphone"}));
    EXPECT_EQ(names(microphones_, 0), (std::vector<QString>{def, "Microphone Array", "Headset Microphone"}));
    // Cameras are listed under role 1, and the two of the same name keep a row each so that either
    // can be picked.
    EXPECT_EQ(names(cameras_, 1), (std::vector<QString>{def, "Integrated Camera", "USB Camera", "USB Camera"}));
    // Role 0 falls back to the camera rows; role 1 of an audio model, other roles and rows beyond: nothing.
    EXPECT_EQ(cameras_.data(cameras_.index(2), 0).toString(), QStringLiteral("USB Camera"));
    EXPECT_FALSE(speakers_.data(speakers_.index(1), 1).isValid());
    EXPECT_FALSE(speakers_.data(speakers_.index(1), Qt::UserRole).isValid());
    EXPECT_FALSE(speakers_.data(speakers_.index(7), 0).isValid());
    EXPECT_FALSE(speakers_.data(QModelIndex(), 0).isValid());
    EXPECT_EQ(speakers_.rowCount(speakers_.index(0)), 0) << "a list has no children";
    EXPECT_EQ(speakers_.roleNames(), (QHash<int, QByteArray>{{0, "audio"}, {1, "camera"}}));
    EXPECT_TRUE(speakers_.isOutput());
    EXPECT_FALSE(microphones_.isOutput());
}

TEST_F(PlrDevicesTest, SetDataRenamesAnExistingRowAndRefusesAMissingOneSilently) {
    QSignalSpy changed(&speakers_, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(speakers_.setData(speakers_.index(1), QStringLiteral("Front"), 0));
    EXPECT_EQ(speakers_.data(speakers_.index(1), 0).toString(), QStringLiteral("Front"));
    ASSERT_EQ(changed.size(), 1);
    // The signal's third argument is the list of changed roles; it must name just the role that
    // was written.
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{0});
    EXPECT_TRUE(cameras_.setData(cameras_.index(3), QStringLiteral("Back"), 1));
    EXPECT_EQ(cameras_.data(cameras_.index(3), 1).toString(), QStringLiteral("Back"));
    // A row beyond the list, a camera row of an audio model, an unknown role: false, nothing emitted.
    changed.clear();
    EXPECT_FALSE(speakers_.setData(speakers_.index(9), QStringLiteral("x"), 0));
    EXPECT_FALSE(speakers_.setData(speakers_.index(1), QStringLiteral("x"), 1));
    EXPECT_FALSE(speakers_.setData(speakers_.index(1), QStringLiteral("x"), Qt::UserRole));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(speakers_.data(speakers_.index(1), 0).toString(), QStringLiteral("Front"));
}

TEST_F(PlrDevicesTest, WaveDeviceIdsComeFromTheSystemsNamesNeverFromThePosition) {
    // Row 1 is the system's device 1, row 2 its device 0: matched by a case-insensitive prefix.
    EXPECT_EQ(speakers_.getDeviceLineId(0), -1);
    // Row 1 holds the full 40-character name. The system's device 1 reports it in capitals and cut
    // to 31, which is still a prefix when case is ignored. Using the row number less one would
    // give 0, the headset.
    EXPECT_EQ(speakers_.getDeviceLineId(1), 1);
    EXPECT_EQ(speakers_.getDeviceLineId(2), 0);
    EXPECT_EQ(microphones_.getDeviceLineId(1), 1);
    EXPECT_EQ(microphones_.getDeviceLineId(2), 0);
    EXPECT_EQ(speakers_.getDeviceLineId(-3), -1);
    EXPECT_EQ(speakers_.getDeviceLineId(9), -1);
    // A name the system does not list, and a failing capability query: the default device.
    wave_.out = {"Other"};
    EXPECT_EQ(speakers_.getDeviceLineId(1), -1);
    tvxtest::LogCapture log;
    // Device 1 is now called "Speakers", a prefix of row 1, so it would match if the search got
    // that far. The query for device 0 fails first and ends the search, hence -1.
    wave_.out = {"Headset Earphone", "Speakers"};
    wave_.failingId = 0;
    EXPECT_EQ(speakers_.getDeviceLineId(1), -1);
    // The number logged is the AUD_MM_NODRIVER code that the scripted backend returned.
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "waveOutGetDevCaps failed: mmr = 6"));
    EXPECT_EQ(microphones_.getDeviceLineId(1), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "waveInGetDevCaps failed: mmr = 6"));
}

TEST_F(PlrDevicesTest, SelectionsFollowTheConfiguredName) {
    QSignalSpy audio(&speakers_, &PlrDevicesViewModel::selectedIndexChanged);
    QSignalSpy camera(&cameras_, &PlrDevicesViewModel::selectedCameraIndexChanged);
    struct Case {
        const char* name;
        int row;
    };
    // Here the name must match exactly: "headset earphone" in lower case falls back to row 0,
    // unlike the search for wave device ids, which ignores case.
    for (const Case& c : {Case{"Headset Earphone", 2}, Case{"", 0}, Case{"headset earphone", 0}, Case{"Gone", 0}}) {
        speakers_.selectAudioDevice(c.name);
        EXPECT_EQ(speakers_.selectedIndex(), c.row) << c.name;
        // The requested name is kept even when no row has it, so a later refresh can select the
        // device once it appears.
        EXPECT_EQ(speakers_.selectedAudioName(), QString::fromUtf8(c.name));
    }
    // The rows chosen are 2, 0, 0 and 0, so the signal comes even when the index stays the same.
    EXPECT_EQ(audio.size(), 4) << "every selection emits";
    // The default camera chosen by name is its own row, not "System default".
    for (const Case& c : {Case{"Integrated Camera", 1}, Case{"USB Camera", 2}, Case{"", 0}, Case{"Gone", 0}}) {
        cameras_.selectCameraDevice(c.name);
        EXPECT_EQ(cameras_.selectedCameraIndex(), c.row) << c.name;
    }
    EXPECT_EQ(camera.size(), 4);
    // A refresh with the same name takes the first row whose camera bears it: row 0.
    cameras_.selectCameraDevice("Integrated Camera");
    cameras_.refreshCameraDevices();
    // Row 0 stands for the default camera, which is the integrated one, so its device has the name
    // being searched for and comes before row 1.
    EXPECT_EQ(cameras_.selectedCameraIndex(), 0);
    EXPECT_EQ(cameras_.getCameraNameFromIndex(0), QStringLiteral("Integrated Camera"));
    EXPECT_EQ(cameras_.getCameraInfoFromIndex(2), dev("cam-2", "USB Camera"));
    EXPECT_EQ(cameras_.getCameraNameFromIndex(8), QString());
    // An index outside the list gives an empty device, and an empty name above, instead of reading
    // out of range.
    EXPECT_EQ(cameras_.getCameraInfoFromIndex(-1), PlrHostDevice{});
}

TEST_F(PlrDevicesTest, ARefreshChangesOnlyWhatChangedAndAForcedOneReappliesTheAudioDevices) {
    speakers_.selectAudioDevice("Headset Earphone");
    microphones_.selectAudioDevice("Headset Microphone");
    cameras_.selectCameraDevice("USB Camera");
    // Not forced: the speaker list's count differs (a duplicate name), the others are unchanged.
    plrfake::clear();
    plrDevicesRefresh(false);
    // Three outputs against two named rows count as a change, so the speaker is applied again with
    // the headset's wave id 0. The microphone list has as many rows as devices and causes no call.
    EXPECT_EQ(deviceCalls(), Calls{"audPlaybackSetDeviceId(0)"});
    // Forced: both audio lists again, the cameras only when their number changed.
    plrfake::clear();
    plrDevicesRefresh(true);
    // A forced refresh sets the capture device before the playback device. The camera is left out
    // because there are still three of them.
    EXPECT_EQ(deviceCalls(), (Calls{"audCaptureSetDeviceId(0)", "audPlaybackSetDeviceId(0)"}));
    source_->cameras.push_back(dev("cam-4", "Capture Card"));
    plrfake::clear();
    plrDevicesRefresh(true);
    // The fourth camera changes the count, so the list is rebuilt and the selected camera is set
    // again by its description. The selection stays on row 2, as the new one is added at the end.
    EXPECT_EQ(deviceCalls(),
              (Calls{"audCaptureSetDeviceId(0)", "audPlaybackSetDeviceId(0)", "camSetDeviceId(USB Camera)"}));
    EXPECT_EQ(cameras_.rowCount(), 5);
    EXPECT_EQ(cameras_.selectedCameraIndex(), 2);
}

TEST_F(PlrDevicesTest, ADeviceThatGoesLeavesTheDefaultAndComesBackSelected) {
    microphones_.selectAudioDevice("Headset Microphone");
    ASSERT_EQ(microphones_.selectedIndex(), 2);
    source_->inputs.removeLast();
    // (The speaker list, with a name twice, has fewer rows than devices: it is rebuilt each time.)
    plrfake::clear();
    plrDevicesRefresh(false);
    // With its device gone the model falls back to row 0, and capture is switched to the default
    // device.
    EXPECT_EQ(microphones_.selectedIndex(), 0);
    EXPECT_EQ(deviceCalls(),
              (Calls{"audCaptureSetDeviceId(" + kDefault + ")", "audPlaybackSetDeviceId(" + kDefault + ")"}));
    source_->inputs.push_back(dev("src-b", "Headset Microphone"));
    plrfake::clear();
    plrDevicesRefresh(false);
    // The name was remembered while the device was away, so the refresh finds it again without a
    // new selection.
    EXPECT_EQ(microphones_.selectedIndex(), 2);
    EXPECT_EQ(deviceCalls(), (Calls{"audCaptureSetDeviceId(0)", "audPlaybackSetDeviceId(" + kDefault + ")"}));
}

TEST_F(PlrDevicesTest, AnUnsavedChoiceKeepsTheDeviceInUseAcrossARefresh) {
    speakers_.selectAudioDevice("Headset Earphone");
    // The user picked another row without saving; the list changes meanwhile.
    ASSERT_EQ(confSetString("tvx.speaker_device", "Speakers (Realtek High Definition Audio)"), 0);
    source_->outputs.prepend(dev("sink-d", "HDMI Output"));
    plrfake::clear();
    plrDevicesRefresh(true);
    // The new first output moves the rows to default, HDMI Output, speakers and headset, so the
    // same device goes from row 2 to row 3.
    EXPECT_EQ(speakers_.selectedIndex(), 3) << "Headset Earphone, now after HDMI Output";
    EXPECT_EQ(speakers_.data(speakers_.index(3), 0).toString(), QStringLiteral("Headset Earphone"));
    EXPECT_EQ(deviceCalls(), (Calls{"audCaptureSetDeviceId(" + kDefault + ")", "audPlaybackSetDeviceId(0)"}));
}

TEST_F(PlrDevicesTest, ABurstOfDeviceChangesFromManyThreadsRunsOneRefreshOnTheGuiThread) {
    speakers_.selectAudioDevice("Headset Earphone");
    drainRefreshes();
    plrfake::clear();
    // Taken after the queue has been drained, so refreshes from before the burst cannot disturb
    // the count.
    const int readsBefore = source_->reads;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // Four threads make 25 calls each, 100 in all, and only the call with i equal to 12 in
            // each thread asks for a forced refresh.
            for (int i = 0; i < 25; ++i) plrDevicesRefreshAsync(i == 12);
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(source_->reads, readsBefore) << "nothing runs before the GUI thread gets to it";
    drainRefreshes();
    // One forced refresh: each audio device applied once.
    EXPECT_EQ(deviceCalls(), (Calls{"audCaptureSetDeviceId(" + kDefault + ")", "audPlaybackSetDeviceId(0)"}));
    plrfake::clear();
    // A second drain shows that the other calls of the burst left nothing in the queue.
    drainRefreshes();
    EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(PlrDevicesTest, TheBackendAppliesTheSavedChoiceAndReportsTheCamera) {
    ASSERT_EQ(confSetString("tvx.speaker_device", "Headset Earphone"), 0);
    ASSERT_EQ(confSetString("tvx.microphone_device", "Headset Microphone"), 0);
    ASSERT_EQ(confSetInstanceString("camera_device", "USB Camera"), 0);
    plrfake::clear();
    backend_.setSpeakerDevice(2);
    backend_.setMicrophoneDevice(2);
    // The row passed in and the configured name differ here on purpose. The row decides which
    // camera is used, and row 0 stands for the integrated one, while the configured "USB Camera"
    // decides the model's selection, row 2.
    backend_.setCameraDevice(0, QStringLiteral("System default"));
    EXPECT_EQ(speakers_.selectedIndex(), 2);
    EXPECT_EQ(microphones_.selectedIndex(), 2);
    EXPECT_EQ(cameras_.selectedCameraIndex(), 2);
    // The camera module gets the description; the statistic the name the user saw.
    EXPECT_EQ(plrfake::calls(),
              (Calls{"audPlaybackSetDeviceId(0)", "audCaptureSetDeviceId(0)", "camSetDeviceId(Integrated Camera)",
                     "cameraStats(camera_selected||System default|)"}));
    EXPECT_EQ(backend_.getCameraDeviceInfo(3), QStringLiteral("USB Camera"));
    EXPECT_TRUE(backend_.isCameraSupported(1, QStringLiteral("Integrated Camera")));
    // A discard puts the configured names back without switching anything.
    confDiscard();
    plrfake::clear();
    backend_.setDeviceModelIndices();
    EXPECT_EQ(speakers_.selectedIndex(), 0);
    EXPECT_EQ(microphones_.selectedIndex(), 0);
    EXPECT_EQ(cameras_.selectedCameraIndex(), 0);
    EXPECT_TRUE(plrfake::calls().empty());
}

TEST_F(PlrDevicesTest, ANewLanguageRenamesTheDefaultRowsInPlace) {
    QSignalSpy audio(&speakers_, &QAbstractItemModel::dataChanged);
    QSignalSpy camera(&cameras_, &QAbstractItemModel::dataChanged);
    speakers_.setData(speakers_.index(0), QStringLiteral("old"), 0);
    cameras_.setData(cameras_.index(0), QStringLiteral("old"), 1);
    speakers_.updateAudioDefaultName();
    cameras_.updateCameraDefaultName();
    EXPECT_EQ(speakers_.data(speakers_.index(0), 0).toString(), QStringLiteral("System default"));
    EXPECT_EQ(cameras_.data(cameras_.index(0), 1).toString(), QStringLiteral("System default"));
    // The first signal comes from setData and the second from the renaming, so the roles are
    // checked on entry 1.
    ASSERT_EQ(audio.size(), 2);
    EXPECT_EQ(audio[1][2].value<QList<int>>(), QList<int>{0});
    ASSERT_EQ(camera.size(), 2);
    EXPECT_EQ(camera[1][2].value<QList<int>>(), QList<int>{1});
}

// Start-up restores the configured devices and follows the source; then the
// settings page lists the models and its saved choice reaches the devices.
TEST_F(PlrDevicesTest, StartUpAppliesTheConfigurationAndThePageChoiceReachesTheDevices) {
    ASSERT_EQ(confSetString("tvx.speaker_device", "Headset Earphone"), 0);
    ASSERT_EQ(confSetInstanceString("camera_device", "USB Camera"), 0);
    // Committed before the models are created, so that start-up finds the names in the saved
    // configuration.
    ASSERT_EQ(confCommit(), 0);
    plrfake::clear();
    // Cleared so that the checks below prove plrDevicesInit filled them. TearDown restores the
    // earlier pointers.
    g_plr->speakerModel = g_plr->microphoneModel = g_plr->cameraModel = nullptr;
    plrDevicesInit();
    PlrDevicesViewModel* speakers = g_plr->speakerModel;
    ASSERT_NE(speakers, nullptr);
    ASSERT_NE(g_plr->microphoneModel, nullptr);
    ASSERT_NE(g_plr->cameraModel, nullptr);
    EXPECT_EQ(speakers->selectedIndex(), 2);
    // The camera list comes once the main window has drawn (or at once without a shown one).
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->cameraModel->selectedCameraIndex() == 2; }));
    // At start-up playback is set before capture, the reverse of a refresh. No microphone is
    // configured, so capture gets the default id.
    EXPECT_EQ(deviceCalls(), (Calls{"audPlaybackSetDeviceId(0)", "audCaptureSetDeviceId(" + kDefault + ")",
                                    "camSetDeviceId(USB Camera)"}));
    // The source's change signal is a forced refresh.
    plrfake::clear();
    emit source_->changed();
    drainRefreshes();
    // The camera is not set again, since the number of cameras is the same.
    EXPECT_EQ(deviceCalls(), (Calls{"audCaptureSetDeviceId(" + kDefault + ")", "audPlaybackSetDeviceId(0)"}));

    // The settings page: the speaker row lists the model, shows its selection; saving a pick applies it.
    tvxtest::LogCapture log;
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenSettingsWindow");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow != nullptr; }));
    auto* settings = qobject_cast<QQuickWindow*>(g_plr->settingsWindow);
    ASSERT_NE(settings, nullptr);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(tvxtest::pumpUntil([&] {
        return (page = qobject_cast<QQuickItem*>(plrFindSettingsItem(QStringLiteral("audioSetting")))) != nullptr;
    }));
    auto* row = page->findChild<QQuickItem*>(QStringLiteral("speaker_device"));
    ASSERT_NE(row, nullptr);
    const QVariantList entries = row->property("pEntries").toList();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[1].toMap().value("text").toString(), QStringLiteral("Speakers (Realtek High Definition Audio)"));
    // The default entry is stored as an empty string, not as its displayed text, so a change of
    // language does not affect the saved setting.
    EXPECT_EQ(entries[0].toMap().value("value").toString(), QString());
    EXPECT_EQ(row->property("currentIndex").toInt(), 2);
    auto* cameraRow = page->findChild<QQuickItem*>(QStringLiteral("camera_device"));
    ASSERT_NE(cameraRow, nullptr);
    EXPECT_EQ(cameraRow->property("pEntries").toList().size(), 4);
    EXPECT_EQ(cameraRow->property("currentIndex").toInt(), 2);
    QQuickItem* combo = uitest::items(row, "QQuickComboBox").at(0);
    combo->setProperty("currentIndex", 1);
    // Setting currentIndex from code does not emit activated, which Qt Quick sends for a user's
    // pick, so the signal is raised by hand.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
    // The pick only marks the setting as modified; the device is switched when Save is clicked.
    EXPECT_TRUE(confIsPropModified("tvx.speaker_device"));
    plrfake::clear();
    QQuickItem* save = uitest::find(settings, QStringLiteral("settingsSaveButton"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return save->isEnabled(); }));
    QMetaObject::invokeMethod(save, "clicked");
    tvxtest::pumpUntil([] { return !plrfake::calls().empty(); });
    // Row 1 maps to wave device 1. The microphone and camera settings were not touched, so neither
    // device is applied again.
    EXPECT_EQ(deviceCalls(), Calls{"audPlaybackSetDeviceId(1)"});
    EXPECT_EQ(confGetString("tvx.speaker_device"), "Speakers (Realtek High Definition Audio)");
    EXPECT_FALSE(confIsPropModified("tvx.speaker_device")) << "committed";
    EXPECT_EQ(speakers->selectedIndex(), 1);
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(uitest::problems(log).empty()) << uitest::problems(log).front();
    settings->close();
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow == nullptr; }));
    // These values were committed and would outlive the discard in TearDown, so they are emptied
    // and committed again for the tests that follow.
    ASSERT_EQ(confSetString("tvx.speaker_device", ""), 0);
    ASSERT_EQ(confSetInstanceString("camera_device", ""), 0);
    ASSERT_EQ(confCommit(), 0);
}

// The devices page as the user sees it with host devices listed and a camera chosen.
TEST_F(PlrDevicesTest, ScreenshotDevicesPage) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs a display";
    ASSERT_EQ(confSetInstanceString("camera_device", "USB Camera"), 0);
    ASSERT_EQ(confCommit(), 0);
    // Points the page at this fixture's models, and does so before the window is opened so that
    // the page is built with them.
    uiSetContextProperty(QStringLiteral("plrOutputDevicesModel"), &speakers_);
    uiSetContextProperty(QStringLiteral("plrInputDevicesModel"), &microphones_);
    uiSetContextProperty(QStringLiteral("plrCameraDevicesModel"), &cameras_);
    QMetaObject::invokeMethod(g_plr->qmlRoot, "fOpenSettingsWindow");
    ASSERT_TRUE(tvxtest::pumpUntil([] { return plrFindSettingsItem(QStringLiteral("audioSetting")) != nullptr; }));
    auto* settings = qobject_cast<QQuickWindow*>(g_plr->settingsWindow);
    ASSERT_NE(settings, nullptr);
    QQuickItem* section = uitest::find(settings, QStringLiteral("settingsButton_4"));
    ASSERT_NE(section, nullptr);
    QTest::mouseClick(settings, Qt::LeftButton, {},
                      section->mapToScene(QPointF(section->width() / 2, section->height() / 2)).toPoint());
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return settings->property("pCurrentIndex").toInt() == 4; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    // The speaker list open, as a click on it opens it.
    QQuickItem* speaker = uitest::find(settings, QStringLiteral("speaker_device"));
    ASSERT_NE(speaker, nullptr);
    auto* popup = uitest::items(speaker, "QQuickComboBox").at(0)->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    popup->setProperty("visible", true);
    // Gives the popup at least 300 ms, 30 rounds of 10 ms, with events being handled, so that it
    // is drawn before the screenshot.
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    plrtest::expectScreenshot(settings, QStringLiteral("plr_devices_page_%1x").arg(plrGetQtScaleFactor()));
    settings->close();
    // The window must be gone before the models are withdrawn from the QML context below, and that
    // has to happen before the fixture destroys them.
    EXPECT_TRUE(tvxtest::pumpUntil([] { return g_plr->settingsWindow == nullptr; }));
    for (const char* name : {"plrOutputDevicesModel", "plrInputDevicesModel", "plrCameraDevicesModel"})
        uiSetContextProperty(QString::fromLatin1(name), nullptr);
    ASSERT_EQ(confSetInstanceString("camera_device", ""), 0);
    ASSERT_EQ(confCommit(), 0);
}

}  // namespace
