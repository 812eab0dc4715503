// A folder picker for QML through the platform's native dialog: QML sets `folder`, calls `open` and on
// `accepted` reads `currentFolder`. UiFolderDialogBase wraps one native dialog of any kind;
// UiFolderDialog adds the folder and file-dialog options. GUI thread only.
#pragma once

#include <qpa/qplatformdialoghelper.h>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWindow>

#include <functional>

// Makes the native dialog of a kind (QPlatformTheme::DialogType); the caller owns it. Null: none.
using UiNativeDialogFactory = std::function<QPlatformDialogHelper*(int dialogType)>;

// Replaces where native dialogs come from (tests script the picker); an empty factory restores the
// platform theme's dialog, or Qt's own file dialog where the theme has none.
void uiSetNativeDialogFactory(UiNativeDialogFactory factory);

class UiFolderDialogBase : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data)
    Q_PROPERTY(QWindow* parentWindow READ parentWindow WRITE setParentWindow NOTIFY parentWindowChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(Qt::WindowFlags flags READ flags WRITE setFlags NOTIFY flagsChanged)
    Q_PROPERTY(Qt::WindowModality modality READ modality WRITE setModality NOTIFY modalityChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int result READ result WRITE setResult NOTIFY resultChanged)
    Q_CLASSINFO("DefaultProperty", "data")
public:
    enum StandardCode { Rejected = 0, Accepted = 1 };
    Q_ENUM(StandardCode)

    explicit UiFolderDialogBase(int dialogType, QObject* parent = nullptr);
    ~UiFolderDialogBase() override;

    QQmlListProperty<QObject> data();
    QWindow* parentWindow() const { return parentWindow_; }
    void setParentWindow(QWindow* window);
    QString title() const { return title_; }
    void setTitle(const QString& title);
    Qt::WindowFlags flags() const { return flags_; }
    void setFlags(Qt::WindowFlags flags);
    Qt::WindowModality modality() const { return modality_; }
    void setModality(Qt::WindowModality modality);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible ? open() : close(); }
    int result() const { return result_; }
    void setResult(int result);
    bool isComplete() const { return complete_; }
    QPlatformDialogHelper* nativeDialog() const { return nativeDialog_; }

    void classBegin() override {}
    // Takes the nearest window above the dialog as its parent window unless one was given.
    void componentComplete() override;

signals:
    void parentWindowChanged();
    void titleChanged();
    void flagsChanged();
    void modalityChanged();
    void visibleChanged();
    void resultChanged();
    void accepted();
    void rejected();

public slots:
    void open();
    void close();
    virtual void accept() { done(Accepted); }
    virtual void reject() { done(Rejected); }
    // Hides the dialog and records `result`; 1 announces accepted, 0 rejected, others neither.
    virtual void done(int result);

protected:
    virtual bool canUseNativeDialog();
    virtual void onDialogCreated(QPlatformDialogHelper*) {}
    virtual void onDialogShow(QPlatformDialogHelper*) {}
    virtual void onDialogHide(QPlatformDialogHelper*) {}
    int dialogType() const { return dialogType_; }

private:
    void hideNative();

    bool visible_ = false;
    bool complete_ = false;
    int result_ = Rejected;
    QWindow* parentWindow_ = nullptr;
    QString title_;
    Qt::WindowFlags flags_ = Qt::Dialog;
    Qt::WindowModality modality_ = Qt::WindowModal;
    int dialogType_;
    QList<QObject*> data_;
    QPlatformDialogHelper* nativeDialog_ = nullptr;
};

class UiFolderDialog : public UiFolderDialogBase {
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    // The first selected URL, else the initial directory (the last folder or currentFolder written).
    Q_PROPERTY(QUrl currentFolder READ currentFolder WRITE setCurrentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QFileDialogOptions::FileDialogOptions options READ options WRITE setOptions RESET resetOptions NOTIFY
                   optionsChanged)
    Q_PROPERTY(
        QString acceptLabel READ acceptLabel WRITE setAcceptLabel RESET resetAcceptLabel NOTIFY acceptLabelChanged)
    Q_PROPERTY(
        QString rejectLabel READ rejectLabel WRITE setRejectLabel RESET resetRejectLabel NOTIFY rejectLabelChanged)
public:
    explicit UiFolderDialog(QObject* parent = nullptr);

    QUrl folder() const { return folder_; }
    void setFolder(const QUrl& folder);
    QUrl currentFolder() const;
    void setCurrentFolder(const QUrl& folder);
    QFileDialogOptions::FileDialogOptions options() const { return options_->options(); }
    void setOptions(QFileDialogOptions::FileDialogOptions options);
    void resetOptions() { setOptions({}); }
    QString acceptLabel() const { return options_->labelText(QFileDialogOptions::Accept); }
    void setAcceptLabel(const QString& label);
    void resetAcceptLabel() { setAcceptLabel({}); }
    QString rejectLabel() const { return options_->labelText(QFileDialogOptions::Reject); }
    void setRejectLabel(const QString& label);
    void resetRejectLabel() { setRejectLabel({}); }

signals:
    void folderChanged();
    void currentFolderChanged();
    void optionsChanged();
    void acceptLabelChanged();
    void rejectLabelChanged();

public slots:
    // Takes the chosen folder (the initial directory when nothing is selected), then done(1).
    void accept() override;

protected:
    bool canUseNativeDialog() override;
    void onDialogCreated(QPlatformDialogHelper* dialog) override;
    void onDialogShow(QPlatformDialogHelper* dialog) override;

private:
    QPlatformFileDialogHelper* fileDialog() const;
    // The native dialog's directory (when it is a file dialog) and the initial directory.
    void pointAt(const QUrl& folder);

    QUrl folder_;
    QSharedPointer<QFileDialogOptions> options_;
};

// A picker of one existing file on the same native dialog: QML sets `nameFilters`, calls `open` and on
// `accepted` reads `selectedFile`.
class UiFileDialog : public UiFolderDialogBase {
    Q_OBJECT
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QUrl currentFolder READ currentFolder WRITE setCurrentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QUrl selectedFile READ selectedFile NOTIFY selectedFileChanged)
    // A file to write (which may not exist yet) instead of one to open.
    Q_PROPERTY(bool saveMode READ saveMode WRITE setSaveMode NOTIFY saveModeChanged)
    // The file name a save proposes.
    Q_PROPERTY(QString proposedName READ proposedName WRITE setProposedName NOTIFY proposedNameChanged)
    // Several existing files may be picked; `selectedFiles` holds them all.
    Q_PROPERTY(bool multiple READ multiple WRITE setMultiple NOTIFY multipleChanged)
    Q_PROPERTY(QList<QUrl> selectedFiles READ selectedFiles NOTIFY selectedFileChanged)
public:
    explicit UiFileDialog(QObject* parent = nullptr);
    bool saveMode() const { return options_->acceptMode() == QFileDialogOptions::AcceptSave; }
    void setSaveMode(bool on);
    QString proposedName() const {
        return options_->initiallySelectedFiles().isEmpty() ? QString()
                                                            : options_->initiallySelectedFiles().first().fileName();
    }
    void setProposedName(const QString& name);

    QStringList nameFilters() const { return options_->nameFilters(); }
    void setNameFilters(const QStringList& filters);
    QUrl currentFolder() const { return options_->initialDirectory(); }
    void setCurrentFolder(const QUrl& folder);
    QUrl selectedFile() const { return selectedFile_; }
    QList<QUrl> selectedFiles() const { return selectedFiles_; }
    bool multiple() const { return options_->fileMode() == QFileDialogOptions::ExistingFiles; }
    void setMultiple(bool on);

signals:
    void multipleChanged();
    void nameFiltersChanged();
    void currentFolderChanged();
    void selectedFileChanged();
    void saveModeChanged();
    void proposedNameChanged();

public slots:
    // Takes the first selected file (empty when none), then done(1).
    void accept() override;

protected:
    void onDialogCreated(QPlatformDialogHelper* dialog) override;
    void onDialogShow(QPlatformDialogHelper* dialog) override;

private:
    QSharedPointer<QFileDialogOptions> options_;
    QUrl selectedFile_;
    QList<QUrl> selectedFiles_;
};
