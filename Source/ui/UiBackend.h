// The UI backend: the one object ("uiBackend") through which the program's QML reaches the
// configuration, help and support tools, custom resolutions and a few machine queries.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>

#include "ui/UiAndroidImageTrait.h"

class IpcClient;

// Process-wide state of the backend; made before main and never freed.
struct UiBackendGlobal {
    // The name last given to confSetInstance; empty until then.
    std::string currentInstance;
    // The launcher bridge's client, opened by the (last) backend constructed.
    IpcClient* bridgeClient = nullptr;
    // The list getCustomResolutionList read last.
    QStringList customResolutions;
};

UiBackendGlobal* uiBackendGlobal();

// QML sees it only as the context property "uiBackend"; it is not a registered type.
class UiBackend : public QObject {
    Q_OBJECT
    // The product's Android images, in table order; filled once by initImageTraitList.
    Q_PROPERTY(QQmlListProperty<UiAndroidImageTrait> imageTraitList READ imageTraitList CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString qloProductName READ qloProductName CONSTANT)
    Q_PROPERTY(QString oem READ oem CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    // Off while a window that must not see the player's shortcuts is open. Writes emit nothing.
    Q_PROPERTY(bool pIsShortcutsEnabled READ isShortcutsEnabled WRITE setShortcutsEnabled)
    // On while a QML text field holds the keyboard focus. Writes emit nothing.
    Q_PROPERTY(bool pIsEditingTextfield READ isEditingTextfield WRITE setEditingTextfield)
    // On while a scroll bar of a scrolling view is active; announced only when it changes.
    Q_PROPERTY(bool pFlickableMoving READ flickableMoving WRITE setFlickableMoving NOTIFY flickableMovingChanged)
public:
    // Opens the launcher bridge's client (a failure is logged; the backend works on).
    explicit UiBackend(QObject* parent = nullptr, const QString& name = QStringLiteral("Tarvix"));

    // Builds one trait per image of the table and appends them to the backend's list; the player's
    // start-up calls it once, before the main QML file loads.
    static void initImageTraitList(UiBackend* backend);
    QQmlListProperty<UiAndroidImageTrait> imageTraitList();
    QString name() const { return name_; }
    QString productName() const { return QStringLiteral("Tarvix"); }
    QString qloProductName() const { return QStringLiteral("Qelmora"); }
    QString oem() const { return QStringLiteral("vrd"); }
    QString osVersion() const;

    bool isShortcutsEnabled() const { return isShortcutsEnabled_; }
    void setShortcutsEnabled(bool enabled) { isShortcutsEnabled_ = enabled; }
    bool isEditingTextfield() const { return isEditingTextfield_; }
    void setEditingTextfield(bool editing) { isEditingTextfield_ = editing; }
    bool flickableMoving() const { return flickableMoving_; }
    void setFlickableMoving(bool moving);

signals:
    void flickableMovingChanged();
    // A link of the slots below (or of other code) could not be opened: `address` without its query.
    void linkNotOpened(const QString& address);

public slots:
    // Configuration. Global slots take whole keys ("tvx.locale"), the instance slots the bare
    // property name of the current instance ("fb_width"). Set slots only record a pending change;
    // confCommit writes the pending changes, confDiscard drops them.
    void confSetInstance(const QString& vmName);
    // A QString, which QML can read (a std::string reaches JavaScript as undefined).
    QString confGetInstance();
    void confCommit();
    void confDiscard();
    void confReload();
    bool confIsModified();
    bool confIsPropModified(const QString& key);
    bool confIsInstancePropModified(const QString& key);
    QString confGetString(const QString& key);
    QString confGetInstanceString(const QString& key);
    void confSetString(const QString& key, const QString& value);
    void confSetInstanceString(const QString& key, const QString& value);
    bool confGetBool(const QString& key);
    bool confGetBoolDefaultWhenEmpty(const QString& key, bool value);
    bool confGetInstanceBool(const QString& key);
    void confSetBool(const QString& key, bool value);
    void confSetInstanceBool(const QString& key, bool value);
    int confGetI32(const QString& key);
    int confGetInstanceI32(const QString& key);
    void confSetI32(const QString& key, int value);
    void confSetInstanceI32(const QString& key, int value);

    // Help, links and support tools.
    void runForceGpu(const QString& enable);
    void openUrl(const QString& urlKey);
    virtual void openHelpArticle(const QString& article);
    void openEmail(const QString& emailId);
    void runLogCollector(const QString& args);

    // Total physical memory in MiB (4096 when unknown) and the logical processor count.
    int getMachineRAM();
    int getMachineLogicalCpuCount();
    bool isEcoModeAvailable() { return true; }
    QString getAbiList();
    bool is64BitOs() { return true; }
    // Tells the launcher bridge that the instance last given to confSetInstance changed.
    void instanceConfigChanged();
    // The trait of the instance's image (its name up to the first "_"), or null.
    UiAndroidImageTrait* getImageTrait(const QString& instance);
    // Whether the point (x, y) of an item of parentWidth × parentHeight showing the resource image
    // `source` ("qrcAssets/Name.png") lands on a pixel with an alpha of at least 10.
    bool isTransparentClickAccepted(const QUrl& source, int parentWidth, int parentHeight, int x, int y);
    bool isDirect3D11Supported();
    virtual void openRawModeHelp();
    // The session is ending; never cleared.
    bool isOsShuttingDown();
    // Whether a window manager runs, which alone can minimise a window (X11: always elsewhere).
    bool hasWindowManager();
    // Replaces each "New folder" by its translation (context "QObject").
    QString translateFolderName(const QString& name);
    void launchDiskCleanup(const QString& instance, const QString& launchedFromMim);
    bool isGraphicsEngineSupported(const QString& vmName, const QString& graphicsEngine);

    // Custom resolutions.
    QStringList getCustomResolutionList();
    void setCustomResolutionList(const QString& resolution);
    int getRowsCount();
    void updateCustomResolutionList(const QString& data);
    bool checkIfResCanBeDeleted(const QString& resolution);
    bool checkIfResCanBeSaved(int width, int height);

    // One settings statistic through the cloud client.
    virtual void sendSettingStats(const QString& eventType, const QString& subEventType, const QString& arg1);

    QUrl fromUserInputInBrowser(const QString& userInput);
    void openQQSupportUrl();
    bool isUrlValid(const QString& url);
    QString getPreferredLocaleWeighted();
    QString getUrlWithoutParams(const QString& url);

private:
    // Not owned: the traits live for the process.
    QList<UiAndroidImageTrait*> imageTraits_;
    QString name_;
    bool isShortcutsEnabled_ = true;
    bool isEditingTextfield_ = false;
    bool flickableMoving_ = false;
};
