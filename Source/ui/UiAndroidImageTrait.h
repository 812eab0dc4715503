// One Android image of the product's table as QML reads it; built once at start-up, owned by the
// program (QML may keep and read one but never deletes it).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

struct UtlAndroidImageTrait;

class UiAndroidImageTrait : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString imageName MEMBER imageName_ CONSTANT)
    Q_PROPERTY(bool is64Bit MEMBER is64Bit_ CONSTANT)
    Q_PROPERTY(QString guestOs MEMBER guestOs_ CONSTANT)
    // Translated (context "QObject") when built.
    Q_PROPERTY(QString displayName MEMBER displayName_ CONSTANT)
    // Untranslated: QML translates it where it shows it.
    Q_PROPERTY(QString shortDisplayName MEMBER shortDisplayName_ CONSTANT)
    Q_PROPERTY(QStringList supportedHypervisors MEMBER supportedHypervisors_ CONSTANT)
    Q_PROPERTY(QStringList supportedGraphicsEngines MEMBER supportedGraphicsEngines_ CONSTANT)
public:
    // Empty texts and lists, as QML makes it.
    explicit UiAndroidImageTrait(QObject* parent = nullptr) : QObject(parent) {}
    explicit UiAndroidImageTrait(const UtlAndroidImageTrait& row);
    QString imageName() const { return imageName_; }

private:
    QString imageName_;
    bool is64Bit_ = false;
    QString guestOs_;
    QString displayName_;
    QString shortDisplayName_;
    QStringList supportedHypervisors_;
    QStringList supportedGraphicsEngines_;
};
