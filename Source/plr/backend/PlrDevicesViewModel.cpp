// The speaker, microphone and camera lists of the devices settings page and
// the choice they make for the virtual audio and camera devices.
//
// Every rebuild runs on the GUI thread, where the views read the rows, so a
// view never reads a list that is being replaced. Device-change messages come
// in bursts (one device brings several); the requests that arrive before the
// GUI thread gets to them are gathered into one refresh.
#include "plr/PlrDevicesViewModel.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include "aud/Aud.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/XguiThread.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_PLR;
constexpr const char* kSpeakerKey = "tvx.speaker_device";
constexpr const char* kMicrophoneKey = "tvx.microphone_device";
constexpr const char* kCameraKey = "camera_device";

QString defaultName() { return QCoreApplication::translate("PlrDevicesViewModel", "System default"); }

bool onGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

class PlrQtDeviceSource final : public PlrDeviceSource {
public:
    PlrQtDeviceSource() {
        connect(&devices_, &QMediaDevices::audioInputsChanged, this, &PlrDeviceSource::changed);
        connect(&devices_, &QMediaDevices::audioOutputsChanged, this, &PlrDeviceSource::changed);
        connect(&devices_, &QMediaDevices::videoInputsChanged, this, &PlrDeviceSource::changed);
    }
    QList<PlrHostDevice> audioOutputs() override { return list(QMediaDevices::audioOutputs()); }
    QList<PlrHostDevice> audioInputs() override { return list(QMediaDevices::audioInputs()); }
    QList<PlrHostDevice> videoInputs() override { return list(QMediaDevices::videoInputs()); }
    PlrHostDevice defaultAudioOutput() override { return of(QMediaDevices::defaultAudioOutput()); }
    PlrHostDevice defaultAudioInput() override { return of(QMediaDevices::defaultAudioInput()); }
    PlrHostDevice defaultVideoInput() override { return of(QMediaDevices::defaultVideoInput()); }

private:
    template <typename D>
    static PlrHostDevice of(const D& d) {
        return d.isNull() ? PlrHostDevice{} : PlrHostDevice{d.id(), d.description()};
    }
    template <typename D>
    static QList<PlrHostDevice> list(const QList<D>& devices) {
        QList<PlrHostDevice> out;
        for (const D& d : devices) out.push_back(of(d));
        return out;
    }
    QMediaDevices devices_;
};

struct PlrDevicesGlobal {
    std::recursive_mutex mutex;
    std::unique_ptr<PlrDeviceSource> source;
    // The refresh requests not yet run on the GUI thread.
    std::mutex pendingMutex;
    bool posted = false;
    bool forced = false;
};

PlrDevicesGlobal& devices() {
    static PlrDevicesGlobal* g = new PlrDevicesGlobal;
    return *g;
}

PlrDeviceSource& source() {
    PlrDevicesGlobal& g = devices();
    if (!g.source) g.source = plrQtDeviceSource();
    return *g.source;
}

// Row 0's name is the translated text; its configured value is empty.
QString configuredText(const std::string& value) { return QString::fromStdString(value); }

void invokeSettings(const char* kind) {
    QObject* settings = g_plr ? g_plr->settingsWindow.data() : nullptr;
    if (settings == nullptr) return;
    QMetaObject::invokeMethod(settings, "fRefreshAudioSettingModels", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(QString::fromLatin1(kind))));
}

// A published audio list with the configured device selected and applied.
PlrDevicesViewModel* audioModel(bool output, const char* property, const char* key) {
    auto* model = new PlrDevicesViewModel();
    model->populateAudioDevices(output);
    uiSetContextProperty(QString::fromLatin1(property), model);
    model->selectAudioDevice(confGetString(key));
    plrSetAudioDevice(model->getDeviceLineId(model->selectedIndex()), output);
    return model;
}

}  // namespace

std::unique_ptr<PlrDeviceSource> plrQtDeviceSource() { return std::make_unique<PlrQtDeviceSource>(); }

void plrSetDeviceSource(std::unique_ptr<PlrDeviceSource> replacement) {
    PlrDevicesGlobal& g = devices();
    std::lock_guard lock(g.mutex);
    g.source = std::move(replacement);
}

std::recursive_mutex& plrDevicesMutex() { return devices().mutex; }

PlrDevicesViewModel::PlrDevicesViewModel(QObject* parent) : QAbstractListModel(parent) {}

PlrDevicesViewModel::~PlrDevicesViewModel() = default;

int PlrDevicesViewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    std::lock_guard lock(plrDevicesMutex());
    return static_cast<int>(audioRows_.size() + cameraRows_.size());
}

QVariant PlrDevicesViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0) return {};
    std::lock_guard lock(plrDevicesMutex());
    const size_t row = static_cast<size_t>(index.row());
    if (role == AudioRole) {
        if (row < audioRows_.size()) return audioRows_[row]->name;
        if (row < cameraRows_.size()) return cameraRows_[row]->name;
    } else if (role == CameraRole) {
        if (row < cameraRows_.size()) return cameraRows_[row]->name;
    }
    return {};
}

bool PlrDevicesViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() < 0) return false;
    {
        std::lock_guard lock(plrDevicesMutex());
        auto& rows = role == AudioRole ? audioRows_ : role == CameraRole ? cameraRows_ : audioRows_;
        if ((role != AudioRole && role != CameraRole) || static_cast<size_t>(index.row()) >= rows.size()) return false;
        rows[static_cast<size_t>(index.row())]->name = value.toString();
    }
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> PlrDevicesViewModel::roleNames() const {
    return {{AudioRole, QByteArrayLiteral("audio")}, {CameraRole, QByteArrayLiteral("camera")}};
}

void PlrDevicesViewModel::setSelectedIndex(int index) {
    selectedIndex_ = index;
    emit selectedIndexChanged();
}

void PlrDevicesViewModel::setSelectedCameraIndex(int index) {
    selectedCameraIndex_ = index;
    emit selectedCameraIndexChanged();
}

void PlrDevicesViewModel::addAudioDevice(const QString& name, const PlrHostDevice& device) {
    std::lock_guard lock(plrDevicesMutex());
    if (findAudioRow(name) >= 0) return;
    audioRows_.push_back(std::make_unique<Row>(Row{name, device}));
}

int PlrDevicesViewModel::findAudioRow(const QString& name) const {
    for (size_t i = 0; i < audioRows_.size(); ++i)
        if (audioRows_[i]->name == name) return static_cast<int>(i);
    return -1;
}

void PlrDevicesViewModel::populateAudioDevices(bool isOutput) {
    std::lock_guard lock(plrDevicesMutex());
    PlrDeviceSource& src = source();
    audioRows_.clear();
    isOutput_ = isOutput;
    addAudioDevice(defaultName(), isOutput ? src.defaultAudioOutput() : src.defaultAudioInput());
    for (const PlrHostDevice& d : isOutput ? src.audioOutputs() : src.audioInputs()) addAudioDevice(d.description, d);
}

void PlrDevicesViewModel::populateCameraDevices() {
    std::lock_guard lock(plrDevicesMutex());
    PlrDeviceSource& src = source();
    cameraRows_.clear();
    cameraRows_.push_back(std::make_unique<Row>(Row{defaultName(), src.defaultVideoInput()}));
    for (const PlrHostDevice& d : src.videoInputs()) {
        XLOGFI(kLogModule, "Camera Name: {}: Device name: {}", d.description.toStdString(),
               d.description.toStdString());
        cameraRows_.push_back(std::make_unique<Row>(Row{d.description, d}));
    }
}

void PlrDevicesViewModel::selectAudioDevice(const std::string& name) {
    std::lock_guard lock(plrDevicesMutex());
    selectedAudioName_ = configuredText(name);
    const int row = name.empty() ? 0 : findAudioRow(selectedAudioName_);
    setSelectedIndex(row < 0 ? 0 : row);
}

void PlrDevicesViewModel::selectCameraDevice(const std::string& name) {
    std::lock_guard lock(plrDevicesMutex());
    selectedCameraName_ = configuredText(name);
    int row = 0;
    if (!name.empty()) {
        // Row 0 stands for "whatever is the default": a camera chosen by name
        // is its own row even when it is the default camera today.
        const QString defaultRowName = cameraRows_.empty() ? QString() : cameraRows_[0]->name;
        for (size_t i = 0; i < cameraRows_.size(); ++i) {
            if (cameraRows_[i]->name == defaultRowName) continue;
            if (cameraRows_[i]->device.description == selectedCameraName_) {
                row = static_cast<int>(i);
                break;
            }
        }
    }
    setSelectedCameraIndex(row);
}

int PlrDevicesViewModel::getDeviceLineId(int row) const {
    std::lock_guard lock(plrDevicesMutex());
    if (row <= 0 || static_cast<size_t>(row) >= audioRows_.size()) return -1;
    // Every listed device, the first one too, is found by its name: the
    // system's numbering need not follow the list's order.
    const QString name = audioRows_[static_cast<size_t>(row)]->name;
    const uint32_t count = audWaveGetNumDevs(isOutput_);
    for (uint32_t id = 0; id < count; ++id) {
        std::string product;
        const uint32_t mmr = audWaveGetDevCaps(isOutput_, id, &product);
        if (mmr != 0) {
            XLOGE(kLogModule, isOutput_ ? "waveOutGetDevCaps failed: mmr = %d" : "waveInGetDevCaps failed: mmr = %d",
                  static_cast<int>(mmr));
            return -1;
        }
        const QString productName = QString::fromStdString(product);
        if (!productName.isEmpty() && name.startsWith(productName, Qt::CaseInsensitive)) return static_cast<int>(id);
    }
    return -1;
}

QString PlrDevicesViewModel::getCameraNameFromIndex(int row) const {
    std::lock_guard lock(plrDevicesMutex());
    QString name;
    if (row >= 0 && static_cast<size_t>(row) < cameraRows_.size())
        name = cameraRows_[static_cast<size_t>(row)]->device.description;
    XLOGFD(kLogModule, "GetCameraNameFromIndex: index: {}, name: {}", row, name.toStdString());
    return name;
}

PlrHostDevice PlrDevicesViewModel::getCameraInfoFromIndex(int row) const {
    std::lock_guard lock(plrDevicesMutex());
    if (row < 0 || static_cast<size_t>(row) >= cameraRows_.size()) return {};
    const Row& r = *cameraRows_[static_cast<size_t>(row)];
    XLOGFD(kLogModule, "GetCameraInfoFromIndex: index: {}, name: {}", row, r.name.toStdString());
    return r.device;
}

void PlrDevicesViewModel::refreshAudioDevices() {
    std::lock_guard lock(plrDevicesMutex());
    const QString before = static_cast<size_t>(selectedIndex_) < audioRows_.size()
                               ? audioRows_[static_cast<size_t>(selectedIndex_)]->name
                               : QString();
    populateAudioDevices(isOutput_);
    // While the page holds an unsaved choice, the device in use stays; otherwise
    // the configured name decides.
    const bool pending = confIsPropModified(isOutput_ ? kSpeakerKey : kMicrophoneKey);
    const int row = findAudioRow(pending ? before : selectedAudioName_);
    setSelectedIndex(row < 0 ? 0 : row);
    // The page re-reads the rows once the selection is final.
    invokeSettings(isOutput_ ? "speaker" : "microphone");
    plrSetAudioDevice(getDeviceLineId(selectedIndex_), isOutput_);
}

void PlrDevicesViewModel::refreshCameraDevices() {
    std::lock_guard lock(plrDevicesMutex());
    populateCameraDevices();
    int row = 0;
    for (size_t i = 0; i < cameraRows_.size(); ++i)
        if (cameraRows_[i]->device.description == selectedCameraName_) {
            row = static_cast<int>(i);
            break;
        }
    setSelectedCameraIndex(row);
    invokeSettings("camera");
    plrSetCameraDevice(getCameraNameFromIndex(selectedCameraIndex_));
}

void PlrDevicesViewModel::updateAudioDefaultName() {
    {
        std::lock_guard lock(plrDevicesMutex());
        if (audioRows_.empty()) return;
        audioRows_[0]->name = defaultName();
    }
    emit dataChanged(index(0), index(0), {AudioRole});
}

void PlrDevicesViewModel::updateCameraDefaultName() {
    {
        std::lock_guard lock(plrDevicesMutex());
        if (cameraRows_.empty()) return;
        cameraRows_[0]->name = defaultName();
    }
    emit dataChanged(index(0), index(0), {CameraRole});
}

void plrDevicesInit() {
    XPL_ASSERT_GUI_THREAD();
    std::lock_guard lock(plrDevicesMutex());
    g_plr->speakerModel = audioModel(true, "plrOutputDevicesModel", kSpeakerKey);
    g_plr->microphoneModel = audioModel(false, "plrInputDevicesModel", kMicrophoneKey);

    auto* cameras = new PlrDevicesViewModel();
    g_plr->cameraModel = cameras;
    uiSetContextProperty(QStringLiteral("plrCameraDevicesModel"), cameras);
    // The camera list loads the media back end's plugin (tens of ms): it is made
    // once the main window shows, well before the guest can ask for a camera.
    plrAfterFirstFrame([cameras] {
        if (!g_plr || g_plr->cameraModel != cameras) return;
        std::lock_guard rows(plrDevicesMutex());
        cameras->populateCameraDevices();
        cameras->selectCameraDevice(confGetInstanceString(kCameraKey));
        plrSetCameraDevice(cameras->getCameraNameFromIndex(cameras->selectedCameraIndex()));
    });

    // The source tells of every list and default-device change; each is taken
    // as a changed default, which rebuilds both audio lists.
    QObject::connect(&source(), &PlrDeviceSource::changed, QCoreApplication::instance(),
                     [] { plrDevicesRefreshAsync(true); });
}

void plrDevicesRefresh(bool forced) {
    if (!onGuiThread()) {
        plrPostToGui([forced] { plrDevicesRefresh(forced); });
        return;
    }
    if (!g_plr) return;
    std::lock_guard lock(plrDevicesMutex());
    PlrDeviceSource& src = source();
    if (PlrDevicesViewModel* m = g_plr->microphoneModel;
        m != nullptr && (forced || m->rowCount() != src.audioInputs().size() + 1))
        m->refreshAudioDevices();
    if (PlrDevicesViewModel* m = g_plr->speakerModel;
        m != nullptr && (forced || m->rowCount() != src.audioOutputs().size() + 1))
        m->refreshAudioDevices();
    if (PlrDevicesViewModel* m = g_plr->cameraModel; m != nullptr && m->rowCount() != src.videoInputs().size() + 1)
        m->refreshCameraDevices();
}

void plrDevicesRefreshAsync(bool forced) {
    PlrDevicesGlobal& g = devices();
    {
        std::lock_guard lock(g.pendingMutex);
        g.forced = g.forced || forced;
        if (g.posted) return;
        g.posted = true;
    }
    // Queued even on the GUI thread, so that the rest of a burst joins it.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        std::lock_guard lock(g.pendingMutex);
        g.posted = false;
        return;
    }
    plrPostToGui(
        [] {
            PlrDevicesGlobal& d = devices();
            bool run;
            {
                std::lock_guard lock(d.pendingMutex);
                d.posted = false;
                run = std::exchange(d.forced, false);
            }
            plrDevicesRefresh(run);
        },
        Qt::QueuedConnection);
}
