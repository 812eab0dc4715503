// The host speakers, microphones and cameras that the devices settings page
// offers, each list headed by "System default", and the choice behind the
// virtual audio and camera devices: a configured device name selects its row,
// and the row's device is handed to the audio and camera modules. The lists
// follow devices that come and go and a changed default device.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One host device as the system lists it.
struct PlrHostDevice {
    QByteArray id;
    QString description;
    bool operator==(const PlrHostDevice&) const = default;
};

// Where the device lists come from: Qt Multimedia in the player, a scripted
// list in tests. `changed` fires on the source's own thread for any change of
// a list or of a default device.
class PlrDeviceSource : public QObject {
    Q_OBJECT
public:
    virtual QList<PlrHostDevice> audioOutputs() = 0;
    virtual QList<PlrHostDevice> audioInputs() = 0;
    virtual QList<PlrHostDevice> videoInputs() = 0;
    // A null device (empty id and description) when there is none.
    virtual PlrHostDevice defaultAudioOutput() = 0;
    virtual PlrHostDevice defaultAudioInput() = 0;
    virtual PlrHostDevice defaultVideoInput() = 0;

signals:
    void changed();
};

// The host's devices through QMediaDevices; its change signals are `changed`.
std::unique_ptr<PlrDeviceSource> plrQtDeviceSource();
// Replaces the source the models read (null: Qt Multimedia's again); before plrDevicesInit.
void plrSetDeviceSource(std::unique_ptr<PlrDeviceSource> source);

// The lock of the three models' rows and selections (recursive: a refresh
// holds it while the rebuild it calls takes it again).
std::recursive_mutex& plrDevicesMutex();

// One list model serves the three lists: a speaker or microphone model fills
// its audio rows, the camera model its camera rows. GUI thread only.
class PlrDevicesViewModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(
        int selectedCameraIndex READ selectedCameraIndex WRITE setSelectedCameraIndex NOTIFY selectedCameraIndexChanged)

public:
    enum Role { AudioRole = 0, CameraRole = 1 };

    explicit PlrDevicesViewModel(QObject* parent = nullptr);
    ~PlrDevicesViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A missing row or an unknown role changes nothing and returns false.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int selectedIndex() const { return selectedIndex_; }
    int selectedCameraIndex() const { return selectedCameraIndex_; }
    // Store the value and emit the notify signal every time.
    void setSelectedIndex(int index);
    void setSelectedCameraIndex(int index);
    bool isOutput() const { return isOutput_; }
    QString selectedAudioName() const { return selectedAudioName_; }
    QString selectedCameraName() const { return selectedCameraName_; }

    // Rebuild the rows from the device source: "System default" with the
    // default device, then the host's devices in the source's order (audio
    // names unique, every camera listed).
    void populateAudioDevices(bool isOutput);
    void populateCameraDevices();
    // Appends a row unless one has exactly that name.
    void addAudioDevice(const QString& name, const PlrHostDevice& device);

    // Select the first row bearing the configured name (empty: row 0); row 0 when none does.
    void selectAudioDevice(const std::string& name);
    void selectCameraDevice(const std::string& name);

    // The wave device id behind an audio row: -1 (the default device) for row 0,
    // for an unknown name and when the device list cannot be read.
    int getDeviceLineId(int row) const;
    // The camera's description (row 0: the default camera's); empty outside the list.
    QString getCameraNameFromIndex(int row) const;
    PlrHostDevice getCameraInfoFromIndex(int row) const;

    // Rebuild, re-select by name and apply the selected device.
    void refreshAudioDevices();
    void refreshCameraDevices();
    // Row 0's name in the current UI language.
    void updateAudioDefaultName();
    void updateCameraDefaultName();

signals:
    void selectedIndexChanged();
    void selectedCameraIndexChanged();

private:
    struct Row {
        QString name;
        PlrHostDevice device;
    };
    int findAudioRow(const QString& name) const;

    std::vector<std::unique_ptr<Row>> audioRows_;
    std::vector<std::unique_ptr<Row>> cameraRows_;
    int selectedIndex_ = 0;
    int selectedCameraIndex_ = 0;
    QString selectedAudioName_;
    QString selectedCameraName_;
    bool isOutput_ = true;
};

// Builds the three models, publishes them ("plrOutputDevicesModel",
// "plrInputDevicesModel", "plrCameraDevicesModel"), applies the configured
// devices and follows the source's changes; GUI thread, once.
void plrDevicesInit();
// Rebuilds what changed (with `forced` both audio lists) and applies the
// selections; on the GUI thread (from another thread it is posted there).
void plrDevicesRefresh(bool forced);
// plrDevicesRefreshAsync (PlrBackend.h) gathers the requests that arrive
// before the GUI thread runs one into a single refresh.
