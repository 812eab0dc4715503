// The media gallery: the list of this instance's moments and full recordings
// (scanned from the recordings folders, tagged by their "comment" JSON), its
// paged tab view for the gallery window, and the upload of videos to the
// user's cloud-gaming account. Everything here belongs to the GUI thread.
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class MediaGalleryBackend;
class PlrScreenRecord;

// One video of the gallery, shared between the list model and the operations in flight.
struct PlrMediaGalleryItemInfo {
    QString name;       // the file name without ".mp4"
    QString thumbnail;  // an image URL
    QString videoId;    // the cloud video's id; empty until uploaded
    QString filePath;   // the item's key
    QDateTime createdAt;
    bool isMoment = false;
    bool synced = false;
    bool isVisible = true;
    bool isPublishing = false;
    bool editMode = false;
};
using PlrMediaGalleryItem = std::shared_ptr<PlrMediaGalleryItemInfo>;

class PlrMediaGalleryViewModel : public QAbstractListModel {
    Q_OBJECT
public:
    // From 0, so that "name" is also the display role.
    enum Role {
        NameRole = 0,
        ThumbnailRole = 1,
        VideoIdRole = 2,
        CreatedAtRole = 3,
        IsMomentRole = 4,
        SyncedRole = 5,
        IsVisibleRole = 6,
        FilePathRole = 7,
        IsPublishingRole = 8,
        EditModeRole = 9,
    };

    explicit PlrMediaGalleryViewModel(QObject* parent = nullptr);
    ~PlrMediaGalleryViewModel() override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The backend whose paging state and cloud list the model uses (g_plr's when null).
    void setBackend(MediaGalleryBackend* backend) { backend_ = backend; }

    // Row -1 appends.
    void addItem(PlrMediaGalleryItem item, int row = -1);
    PlrMediaGalleryItem getItemByFilePath(const QString& path) const;
    PlrMediaGalleryItem itemAt(int row) const;
    PlrMediaGalleryItem itemByVideoId(const QString& videoId) const;
    bool isAnyItemPublishing(bool moments) const;
    // Marks the items of the tab visible and stores their number as the backend's visible item count.
    int updateVisibilityForTab(int tab);
    void removeItemByFilePath(const QString& path);
    void removeMomentItems();
    void setEditMode(const QString& path, bool on);
    void setPublishing(const QString& path, bool on);
    void setVideoId(const QString& path, const QString& videoId);
    void markSyncedByVideoId(const QString& videoId);
    void renameItem(const QString& newName, const QString& newThumbnail, const QString& oldPath);
    // Items whose video id the backend's cloud list lacks are neither synced nor publishing.
    void refreshSyncState();
    // Each item's path maps to its row (for tests of the index).
    bool indexIsConsistent() const;

private:
    int rowOf(const QString& path) const;
    void rebuildIndex();
    void changed(int row, int role);
    MediaGalleryBackend* backend() const;

    std::vector<PlrMediaGalleryItem> items_;
    std::unordered_map<std::string, int> index_;  // UTF-8 file path -> row
    MediaGalleryBackend* backend_ = nullptr;
};

// Newest first (the backend sorts ascending); equal times keep the list's order.
class PlrMediaItemsSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PlrMediaItemsSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The selected tab's items, one page at a time.
class PlrMediaItemsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PlrMediaItemsFilterModel(QObject* parent = nullptr);
    void setBackend(MediaGalleryBackend* backend) { backend_ = backend; }
    void refreshFilter();
    bool filterPassDone = false;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool decide(int sourceRow, const QModelIndex& sourceParent) const;
    MediaGalleryBackend* backend() const;
    MediaGalleryBackend* backend_ = nullptr;
    bool inPass_ = false;
    QSet<int> passAccepted_;
};

// What the gallery asks of the host: the main window's QML functions and the
// desktop's file opener. The player's goes to the window found through g_plr;
// tests record the calls.
class PlrMediaGalleryHost {
public:
    virtual ~PlrMediaGalleryHost() = default;
    // A function of the main window (child null) or of a child found by object name; nothing when missing.
    virtual void callQml(const char* child, const char* function, const QVariantList& args);
    // The main window's pMediaGalleryWindow is set.
    virtual bool galleryWindowOpen();
    virtual void openUrl(const QUrl& url);
    // The cloud-gaming backend's browser sign-in and link-account source; the player backend's reload.
    virtual void signinToLumio();
    virtual void setLinkAccountSource(const QString& source);
    virtual void reloadConfInAllInstances();
};

class MediaGalleryBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* pMediaGalleryViewModel READ pMediaGalleryViewModel CONSTANT)
    Q_PROPERTY(int pVisibleItemCount READ pVisibleItemCount WRITE setPVisibleItemCount NOTIFY visibleItemCountChanged)
    Q_PROPERTY(int pSelectedTabIndex READ pSelectedTabIndex WRITE setPSelectedTabIndex NOTIFY selectedTabIndexChanged)
    Q_PROPERTY(
        bool pLoadMoreBtnVisible READ pLoadMoreBtnVisible WRITE setPLoadMoreBtnVisible NOTIFY loadMoreBtnVisibleChanged)
    Q_PROPERTY(bool pCloudFolderBtnVisible READ pCloudFolderBtnVisible WRITE setPCloudFolderBtnVisible NOTIFY
                   cloudFolderBtnVisibleChanged)
    Q_PROPERTY(bool pIsLumioAccountSignIn READ pIsLumioAccountSignIn WRITE setPIsLumioAccountSignIn NOTIFY
                   lumioAccountSignInChanged)
public:
    MediaGalleryBackend();
    ~MediaGalleryBackend() override;

    QSet<QString> uploadedVideos;
    int maxVisibleMoments = 12;
    int maxVisibleRecordings = 12;
    int shownMoments = 0;
    int shownRecordings = 0;

    QObject* pMediaGalleryViewModel() const { return filterModel_.get(); }
    int pVisibleItemCount() const { return visibleItemCount_; }
    int pSelectedTabIndex() const { return selectedTab_; }
    bool pLoadMoreBtnVisible() const { return loadMoreBtnVisible_; }
    bool pCloudFolderBtnVisible() const { return cloudFolderBtnVisible_; }
    bool pIsLumioAccountSignIn() const { return signedIn_; }
    void setPVisibleItemCount(int count);
    void setPSelectedTabIndex(int tab);
    void setPLoadMoreBtnVisible(bool on);
    void setPCloudFolderBtnVisible(bool on);
    void setPIsLumioAccountSignIn(bool on);
    // The count always notifies (a tab pass reports it every time); the load-more flag only on a change.
    void setVisibleItemCount(int count);
    void setLoadMoreBtnVisible(bool on);

    PlrMediaGalleryViewModel* model() const { return model_.get(); }
    PlrMediaItemsSortModel* sortModel() const { return sortModel_.get(); }
    PlrMediaItemsFilterModel* filterModel() const { return filterModel_.get(); }

    // A video the recorder saved (GUI thread).
    void addMediaItem(const std::string& path, bool isMoment);
    // The side bar's media loader; from any thread.
    void toggleMediaLoaderState(bool on);

    // Cloud side.
    void uploadLumioMoment(const std::string& filePath, bool isMoment, bool signInOnFailure);
    void getLumioChannelHandle(bool openChannelAfter, bool sendGuestStats);
    void getLumioVideoList(const std::string& cursor);
    void getVideoInfo(const std::string& videoId, bool isMoment);
    void setLumioAccountSignIn(bool on);
    // The sign-out's effect on this gallery (here or seen from another instance).
    void clearAccountState();

    // The start-up scan on a worker: the probes run there and the items reach the model on the GUI
    // thread in short batches. `scanCompleted` follows the last batch.
    void startScan(PlrScreenRecord* recorder);
    PlrScreenRecord* recorderForScan() const;
    bool scanDone() const { return scanDone_; }
    // Wires the proxies over the list model (once, after the first scan).
    void wireModels();

    // Tests: the host (null restores the player's) and the publication poll's timing.
    void setHost(std::shared_ptr<PlrMediaGalleryHost> host);
    PlrMediaGalleryHost& host();
    void setPollTiming(int firstMs, int maxIntervalMs, int deadlineMs);
    // How long an upload waits for the service to create its video record before it fails.
    void setCreateAnswerBoundMs(int ms) { createAnswerBoundMs_ = ms; }

public slots:
    void handleTabSwitch(int tab);
    void playMoments(const QString& videoId, bool showLinkAccountPopup = true);
    void uploadMoments(const QString& filePath, bool isMoment);
    void openLumioChannel();
    void playVideoFile(const QString& filePath);
    void setVideoNameEditMode(const QString& filePath, bool on);
    bool onRenameVideo(const QString& newName, const QString& filePath);
    int isVideoNameValid(const QString& name, const QString& filePath);
    void deleteVideoFile(const QString& filePath, const QString& videoId);
    void setSelectedTabIndexOnInit();
    bool isAnyMediaInPublishingState(bool isMoment);
    void updateMaxVisibleItemCount();
    void signOutLumioAccount();

signals:
    void visibleItemCountChanged();
    void selectedTabIndexChanged();
    void loadMoreBtnVisibleChanged();
    void cloudFolderBtnVisibleChanged();
    void lumioAccountSignInChanged();
    void scanCompleted();

private:
    struct Poll;
    void setAccountFlags(bool signedIn, bool folderVisible);
    void statusText(const QString& text, const char* image, bool loader, bool imageShown);
    void uploadFailed(const QString& filePath, bool isMoment);
    void transferDone(const QString& filePath, bool isMoment, const std::string& videoId, int error);
    // A recording's upload once its duration is known (0: none found).
    void uploadMeasured(const QString& filePath, int seconds);
    void startPoll(const std::string& videoId, bool isMoment, const QString& filePath);
    void pollOnce(std::shared_ptr<Poll> poll);
    void pollAnswered(std::shared_ptr<Poll> poll, const std::string& state);
    void endPoll(std::shared_ptr<Poll> poll, bool published);
    void finishScan();
    // Runs on the GUI thread: at once there, else queued (dropped once this backend is gone).
    void onGui(std::function<void()> work);
    PlrScreenRecord* recorder() const;

    std::shared_ptr<PlrMediaGalleryViewModel> model_;
    std::shared_ptr<PlrMediaItemsFilterModel> filterModel_;
    std::shared_ptr<PlrMediaItemsSortModel> sortModel_;
    int visibleItemCount_ = 0;
    int selectedTab_ = 0;
    bool loadMoreBtnVisible_ = false;
    bool cloudFolderBtnVisible_ = false;
    bool signedIn_ = false;
    bool wired_ = false;
    bool scanDone_ = false;
    bool tabSelected_ = false;
    std::thread scanThread_;
    std::shared_ptr<std::atomic<bool>> scanStop_ = std::make_shared<std::atomic<bool>>(false);
    // A sign-out starts a new generation: replies of a walk of the video list begun before it are dropped.
    int listGeneration_ = 0;
    std::shared_ptr<PlrMediaGalleryHost> host_;
    int pollFirstMs_ = 2000;
    int pollMaxIntervalMs_ = 30000;
    int pollDeadlineMs_ = 15 * 60 * 1000;
    // The cloud client has no time-out of its own, and an unreadable reply answers neither handler.
    int createAnswerBoundMs_ = 60000;
};

// At UI start (GUI thread), before the main QML loads: the folders, the backend ("mediaBackend"), the scan.
void plrInitMediaGallery(const std::string& instanceName);
// The start-up scan of the backend's folders (plrMediaGlobal's), on a worker.
void populateModel(MediaGalleryBackend* backend);
// The gallery's verdict on a name for the video at filePath: 0, or the message number of the broken rule.
int plrMediaGalleryCheckName(const QString& name, const QString& filePath);
