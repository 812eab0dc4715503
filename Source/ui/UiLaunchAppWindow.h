// The app-install pop-up's native side: the app's name, category and pictures,
// fetched from the cloud's app info and cached on disk per instance.
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>

#include "ui/UiWindow.h"

class UiLaunchAppWindow : public UiQuickWindow {
    Q_OBJECT
    Q_PROPERTY(QString pAppName READ appName WRITE setAppName NOTIFY appNameChanged)
    Q_PROPERTY(QString pAppCategory READ appCategory WRITE setAppCategory NOTIFY appCategoryChanged)
    Q_PROPERTY(QString pCoverImage READ coverImage WRITE setCoverImage NOTIFY coverImageChanged)
    Q_PROPERTY(QString pAppIconImage READ appIconImage WRITE setAppIconImage NOTIFY appIconImageChanged)
    Q_PROPERTY(QString pAppPackage READ appPackage WRITE setAppPackage NOTIFY appPackageChanged)
public:
    explicit UiLaunchAppWindow(QWindow* parent = nullptr);
    ~UiLaunchAppWindow() override;
    QString appName() const { return appName_; }
    QString appCategory() const { return appCategory_; }
    QString coverImage() const { return coverImage_; }
    QString appIconImage() const { return appIconImage_; }
    QString appPackage() const { return appPackage_; }
    // Each writer stores and announces, also an unchanged value.
    void setAppName(const QString& v) {
        appName_ = v;
        emit appNameChanged();
    }
    void setAppCategory(const QString& v) {
        appCategory_ = v;
        emit appCategoryChanged();
    }
    void setCoverImage(const QString& v) {
        coverImage_ = v;
        emit coverImageChanged();
    }
    void setAppIconImage(const QString& v) {
        appIconImage_ = v;
        emit appIconImageChanged();
    }
    void setAppPackage(const QString& v) {
        appPackage_ = v;
        emit appPackageChanged();
    }

    // The picture cache of an instance: Engine/<instance>/Promotions/FleAppCache in the data folder.
    static std::filesystem::path cacheFolder(const std::string& instance);

public slots:
    // Sets the package (double quotes removed) and asks the cloud for its app info; returns at once.
    void loadWindow(QString package, QString instance);

signals:
    void appNameChanged();
    void appCategoryChanged();
    void coverImageChanged();
    void appIconImageChanged();
    void appPackageChanged();
    // The QML's install button.
    void installClicked();

private:
    // Shared with the pending cloud replies; false once the window is being destroyed (under the
    // launch-window lock), so that a late reply touches nothing.
    std::shared_ptr<bool> alive_;
    QString appName_;
    QString appCategory_;
    QString coverImage_ = QStringLiteral("qrcAssets/AppInstallCoverImage.png");
    QString appIconImage_;
    QString appPackage_;
};
