/*
 * Shows a native file or folder dialog on behalf of QML objects and brings the user's choice back
 * into their properties. The first `open` creates a helper and keeps it for later openings; it
 * comes from the override factory, else the platform theme, else a QFileDialog wrapped as a
 * helper. The helper's accept and reject signals return to the QML object, which reads the
 * selection, hides the helper and then emits `accepted` or `rejected`. File settings live in a
 * shared QFileDialogOptions that the setters write and that is handed over again before each
 * showing.
 */
#include "ui/UiFolderDialog.h"

#include "ui/UiListProperty.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// A static inside the function exists before its first use, whatever the order of other statics.
// An empty function means no override.
UiNativeDialogFactory& factoryOverride() {
    static UiNativeDialogFactory factory;
    return factory;
}

// Qt's own file dialog as a native file dialog, for platform themes that offer none (the plain X11
// and offscreen themes); it needs the widgets application the player runs.
class UiWidgetFileDialog : public QPlatformFileDialogHelper {
public:
    UiWidgetFileDialog() = default;
    // The dialog has no parent widget, so it is freed here. The QPointer reads null if the dialog
    // has already gone.
    ~UiWidgetFileDialog() override { delete dialog_; }

    // Only show() applies the options; this runs the dialog as it was last set up.
    void exec() override { widget()->exec(); }
    // Copies the options into the widget at each showing, then places the window. It reports true,
    // which open() stores as the visible state.
    bool show(Qt::WindowFlags flags, Qt::WindowModality modality, QWindow* parent) override {
        QFileDialog* d = widget();
        const QSharedPointer<QFileDialogOptions> o = options();
        if (o) {
            d->setWindowTitle(o->windowTitle());
            // A save names a file that need not exist yet; an open picks one or several existing ones.
            const bool save = o->acceptMode() == QFileDialogOptions::AcceptSave;
            d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            d->setFileMode(fileModeOf(o->fileMode()));
            // Written both ways, since the same widget may be shown again with another file mode.
            d->setOption(QFileDialog::ShowDirsOnly, o->fileMode() == QFileDialogOptions::Directory);
            if (!o->nameFilters().isEmpty()) d->setNameFilters(o->nameFilters());
            if (o->isLabelExplicitlySet(QFileDialogOptions::Accept))
                d->setLabelText(QFileDialog::Accept, o->labelText(QFileDialogOptions::Accept));
            if (o->isLabelExplicitlySet(QFileDialogOptions::Reject))
                d->setLabelText(QFileDialog::Reject, o->labelText(QFileDialogOptions::Reject));
            if (o->initialDirectory().isValid()) d->setDirectoryUrl(o->initialDirectory());
            // The proposed name goes into the name field, in the folder shown.
            if (save && !o->initiallySelectedFiles().isEmpty())
                d->selectFile(o->initiallySelectedFiles().first().fileName());
        }
        // Changing a widget's window flags hides it and can recreate its window, so this comes
        // before the native window is asked for and before show().
        d->setWindowFlags(flags);
        d->setWindowModality(modality);
        // Asking for the id forces the native window to exist. Without it a dialog not yet shown
        // has no windowHandle(), and the transient parent could not be set before the window
        // appears.
        d->winId();
        if (parent != nullptr && d->windowHandle() != nullptr) d->windowHandle()->setTransientParent(parent);
        // A window of its own above the player, with the keyboard: typed paths
        // must not reach the window behind it (nor the guest shown there).
        d->show();
        d->raise();
        d->activateWindow();
        if (d->windowHandle() != nullptr) d->windowHandle()->requestActivate();
        return true;
    }
    // Tests dialog_ rather than calling widget(), so hiding does not build a dialog just to hide
    // it.
    void hide() override {
        if (dialog_) dialog_->hide();
        hideCompletions();
    }
    bool defaultNameFilterDisables() const override { return false; }
    // Goes through widget(), so it may build the dialog before it is first shown; the const
    // getters below answer with an empty value instead.
    void setDirectory(const QUrl& directory) override { widget()->setDirectoryUrl(directory); }
    QUrl directory() const override { return dialog_ ? dialog_->directoryUrl() : QUrl(); }
    void selectFile(const QUrl& file) override { widget()->selectUrl(file); }
    QList<QUrl> selectedFiles() const override { return dialog_ ? dialog_->selectedUrls() : QList<QUrl>(); }
    void setFilter() override {}
    void selectNameFilter(const QString&) override {}
    QString selectedNameFilter() const override { return {}; }

protected:
    // The name field's completion list is a pop-up window of its own: left open behind a closed
    // dialog (a path typed and entered before the folder's listing came), it would take the next
    // click meant for the window below. It shows only while the dialog does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The hide is queued because the pop-up is still in the middle of being shown; it runs
        // once control is back in the event loop. Returning false lets the event itself go on.
        if (event->type() == QEvent::Show && (!dialog_ || !dialog_->isVisible()))
            QMetaObject::invokeMethod(watched, "hide", Qt::QueuedConnection);
        return false;
    }

private:
    // The options and the widget use separate enums, so modes are mapped by name. A save's AnyFile
    // stays AnyFile; a mode not listed becomes ExistingFile.
    static QFileDialog::FileMode fileModeOf(QFileDialogOptions::FileMode mode) {
        switch (mode) {
            case QFileDialogOptions::AnyFile: return QFileDialog::AnyFile;
            case QFileDialogOptions::ExistingFiles: return QFileDialog::ExistingFiles;
            case QFileDialogOptions::Directory:
            case QFileDialogOptions::DirectoryOnly: return QFileDialog::Directory;
            default: return QFileDialog::ExistingFile;
        }
    }
    void hideCompletions() {
        if (!dialog_) return;
        for (QCompleter* completer : dialog_->findChildren<QCompleter*>())
            if (completer->popup() != nullptr) completer->popup()->hide();
    }
    // Builds the dialog on first need and wires it once. If the dialog was destroyed elsewhere,
    // the QPointer is null and the next call builds and wires a new one.
    QFileDialog* widget() {
        if (!dialog_) {
            dialog_ = new QFileDialog();
            // The dialog's outcome is passed on as the helper's own signals, which open() connects
            // to the QML object's accept() and reject().
            connect(dialog_, &QDialog::accepted, this, &QPlatformDialogHelper::accept);
            connect(dialog_, &QDialog::rejected, this, &QPlatformDialogHelper::reject);
            // `finished` follows both accepting and rejecting, so one connection closes the
            // completion list in either case.
            connect(dialog_, &QDialog::finished, this, [this] { hideCompletions(); });
            connect(dialog_, &QFileDialog::currentUrlChanged, this, &QPlatformFileDialogHelper::currentChanged);
            // popup() creates the list if there is none yet, so the filter is in place before the
            // list first shows.
            for (QCompleter* completer : dialog_->findChildren<QCompleter*>())
                if (completer->popup() != nullptr) completer->popup()->installEventFilter(this);
        }
        return dialog_;
    }
    QPointer<QFileDialog> dialog_;
};

// Answers whether createNativeDialog has a source for this kind, without creating anything. A file
// dialog needs either the theme or a QApplication, because widgets cannot run on a plain
// QGuiApplication; other kinds depend on the theme alone.
bool platformOffers(int dialogType) {
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const auto type = static_cast<QPlatformTheme::DialogType>(dialogType);
    if (theme != nullptr && theme->usePlatformNativeDialog(type)) return true;
    return type == QPlatformTheme::FileDialog && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// A set factory decides alone: if it returns null, the theme is not asked. A theme may claim
// support and still return null, in which case a file dialog falls through to the widget version.
QPlatformDialogHelper* createNativeDialog(int dialogType) {
    if (factoryOverride()) return factoryOverride()(dialogType);
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const auto type = static_cast<QPlatformTheme::DialogType>(dialogType);
    if (theme != nullptr && theme->usePlatformNativeDialog(type))
        if (QPlatformDialogHelper* helper = theme->createPlatformDialogHelper(type)) return helper;
    if (type == QPlatformTheme::FileDialog && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        return new UiWidgetFileDialog();
    return nullptr;
}

}  // namespace

// Affects helpers created from now on; an object that has already opened keeps the helper it has.
void uiSetNativeDialogFactory(UiNativeDialogFactory factory) { factoryOverride() = std::move(factory); }

UiFolderDialogBase::UiFolderDialogBase(int dialogType, QObject* parent) : QObject(parent), dialogType_(dialogType) {}

// Runs after the derived class's members are gone. The helper holds its own shared reference to
// the options, so they outlive the derived object's pointer.
UiFolderDialogBase::~UiFolderDialogBase() { delete nativeDialog_; }

QQmlListProperty<QObject> UiFolderDialogBase::data() { return uiListProperty(this, &data_); }

// The window is not owned. It is read at the next open(), so a change does not move a dialog
// already shown.
void UiFolderDialogBase::setParentWindow(QWindow* window) {
    if (window == parentWindow_) return;
    parentWindow_ = window;
    emit parentWindowChanged();
}

void UiFolderDialogBase::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    emit titleChanged();
}

void UiFolderDialogBase::setFlags(Qt::WindowFlags flags) {
    if (flags == flags_) return;
    flags_ = flags;
    emit flagsChanged();
}

void UiFolderDialogBase::setModality(Qt::WindowModality modality) {
    if (modality == modality_) return;
    modality_ = modality;
    emit modalityChanged();
}

// Only records the value; hiding and the accepted or rejected signal belong to done(). As the
// initial result is Rejected, a first rejection emits `rejected` but no resultChanged.
void UiFolderDialogBase::setResult(int result) {
    if (result == result_) return;
    result_ = result;
    emit resultChanged();
}

void UiFolderDialogBase::componentComplete() {
    complete_ = true;
    // QML calls this after the declared properties are set, so an explicit parent window wins over
    // the search.
    if (parentWindow_ != nullptr) return;
    // Walks up the QObject parents and stops at the first window, or the first item that sits in
    // one. For a dialog declared inside an item of a window, that is the item's window. An item
    // without a window is passed over; if the walk finds nothing, the dialog opens without a
    // parent window.
    for (QObject* p = parent(); p != nullptr; p = p->parent()) {
        if (auto* window = qobject_cast<QWindow*>(p)) {
            setParentWindow(window);
            return;
        }
        if (auto* item = qobject_cast<QQuickItem*>(p); item != nullptr && item->window() != nullptr) {
            setParentWindow(item->window());
            return;
        }
    }
}

bool UiFolderDialogBase::canUseNativeDialog() {
    // The application-wide attribute comes first, so it turns off even a factory's dialogs.
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs)) return false;
    return factoryOverride() ? true : platformOffers(dialogType_);
}

void UiFolderDialogBase::open() {
    if (visible_) return;
    // The helper is made once, and canUseNativeDialog() is asked only at that point. Without a
    // helper the call ends silently and visible_ stays false.
    if (nativeDialog_ == nullptr) {
        if (canUseNativeDialog()) nativeDialog_ = createNativeDialog(dialogType_);
        if (nativeDialog_ == nullptr) return;
        // Runs before the signals are connected and before the first show, so a derived class can
        // hand over its options in time.
        onDialogCreated(nativeDialog_);
        // accept and reject are virtual, so these connections reach the derived overrides that
        // read the selection first.
        connect(nativeDialog_, &QPlatformDialogHelper::accept, this, &UiFolderDialogBase::accept);
        connect(nativeDialog_, &QPlatformDialogHelper::reject, this, &UiFolderDialogBase::reject);
    }
    onDialogShow(nativeDialog_);
    // A helper may refuse to show; then visible_ stays false, no signal is sent and a later open()
    // tries again with the same helper.
    visible_ = nativeDialog_->show(flags_, modality_, parentWindow_);
    if (visible_) emit visibleChanged();
}

void UiFolderDialogBase::hideNative() {
    // Makes a second call harmless, so close() and done() may both run for one showing.
    if (nativeDialog_ == nullptr || !visible_) return;
    onDialogHide(nativeDialog_);
    nativeDialog_->hide();
    visible_ = false;
    emit visibleChanged();
}

// Leaves the result as it was and emits neither `accepted` nor `rejected`.
void UiFolderDialogBase::close() { hideNative(); }

void UiFolderDialogBase::done(int result) {
    // Hidden and recorded before the announcement, so a handler of `accepted` sees visible false
    // and the new result, and may open the dialog again.
    hideNative();
    setResult(result);
    if (result == Accepted) emit accepted();
    if (result == Rejected) emit rejected();
}

UiFolderDialog::UiFolderDialog(QObject* parent)
    : UiFolderDialogBase(QPlatformTheme::FileDialog, parent), options_(QFileDialogOptions::create()) {
    options_->setFileMode(QFileDialogOptions::Directory);
    options_->setAcceptMode(QFileDialogOptions::AcceptOpen);
}

// Null before the first successful open, or when a factory made a helper that is not a file
// dialog; callers must test it.
QPlatformFileDialogHelper* UiFolderDialog::fileDialog() const {
    return qobject_cast<QPlatformFileDialogHelper*>(nativeDialog());
}

// Moves a live dialog and also stores the folder in the options, which serve a helper created
// later and answer currentFolder() when nothing is selected.
void UiFolderDialog::pointAt(const QUrl& folder) {
    if (QPlatformFileDialogHelper* dialog = fileDialog()) dialog->setDirectory(folder);
    options_->setInitialDirectory(folder);
}

void UiFolderDialog::setFolder(const QUrl& folder) {
    if (folder == folder_) return;
    folder_ = folder;
    pointAt(folder);
    emit folderChanged();
}

QUrl UiFolderDialog::currentFolder() const {
    if (QPlatformFileDialogHelper* dialog = fileDialog()) {
        const QList<QUrl> selected = dialog->selectedFiles();
        if (!selected.isEmpty()) return selected.first();
    }
    return options_->initialDirectory();
}

// Leaves `folder` alone until the user accepts. With `folder` at /a and /b written here, `folder`
// stays /a; accepting with nothing selected then makes it /b.
void UiFolderDialog::setCurrentFolder(const QUrl& folder) { pointAt(folder); }

void UiFolderDialog::setOptions(QFileDialogOptions::FileDialogOptions options) {
    if (options == options_->options()) return;
    options_->setOptions(options);
    emit optionsChanged();
}

void UiFolderDialog::setAcceptLabel(const QString& label) {
    if (label == acceptLabel()) return;
    options_->setLabelText(QFileDialogOptions::Accept, label);
    emit acceptLabelChanged();
}

void UiFolderDialog::setRejectLabel(const QString& label) {
    if (label == rejectLabel()) return;
    options_->setLabelText(QFileDialogOptions::Reject, label);
    emit rejectLabelChanged();
}

void UiFolderDialog::accept() {
    // Read before done() hides the dialog. `folder` is updated before `accepted` is emitted, so
    // handlers see the new value.
    const QUrl chosen = currentFolder();
    if (chosen != folder_) {
        folder_ = chosen;
        pointAt(chosen);
        emit folderChanged();
    }
    done(Accepted);
}

// DontUseNativeDialog matters only until a helper exists, because open() does not ask again
// afterwards.
bool UiFolderDialog::canUseNativeDialog() {
    return UiFolderDialogBase::canUseNativeDialog() && !options_->testOption(QFileDialogOptions::DontUseNativeDialog);
}

void UiFolderDialog::onDialogCreated(QPlatformDialogHelper* dialog) {
    if (auto* file = qobject_cast<QPlatformFileDialogHelper*>(dialog)) {
        // Passes the helper's selection changes on, so QML bindings to currentFolder are evaluated
        // again while the user browses.
        connect(file, &QPlatformFileDialogHelper::currentChanged, this, &UiFolderDialog::currentFolderChanged);
        file->setOptions(options_);
    }
}

void UiFolderDialog::onDialogShow(QPlatformDialogHelper* dialog) {
    // The title lives in the base class and the rest in the options, so it is copied just before
    // each showing.
    options_->setWindowTitle(title());
    if (auto* file = qobject_cast<QPlatformFileDialogHelper*>(dialog)) file->setOptions(options_);
}

UiFileDialog::UiFileDialog(QObject* parent)
    : UiFolderDialogBase(QPlatformTheme::FileDialog, parent), options_(QFileDialogOptions::create()) {
    options_->setFileMode(QFileDialogOptions::ExistingFile);
    options_->setAcceptMode(QFileDialogOptions::AcceptOpen);
}

void UiFileDialog::setNameFilters(const QStringList& filters) {
    if (filters == options_->nameFilters()) return;
    options_->setNameFilters(filters);
    emit nameFiltersChanged();
}

void UiFileDialog::setSaveMode(bool on) {
    if (on == saveMode()) return;
    // Both modes move together: a save must accept a name that does not exist yet, while an open
    // needs an existing file.
    options_->setAcceptMode(on ? QFileDialogOptions::AcceptSave : QFileDialogOptions::AcceptOpen);
    options_->setFileMode(on ? QFileDialogOptions::AnyFile : QFileDialogOptions::ExistingFile);
    emit saveModeChanged();
}

void UiFileDialog::setMultiple(bool on) {
    // A save names a single file, so asking for several is ignored in save mode.
    if (on == multiple() || saveMode()) return;
    options_->setFileMode(on ? QFileDialogOptions::ExistingFiles : QFileDialogOptions::ExistingFile);
    emit multipleChanged();
}

void UiFileDialog::setProposedName(const QString& name) {
    if (name == proposedName()) return;
    // Stored as a URL because the options hold URLs. The widget dialog takes only its last part,
    // so "a.txt" is proposed in whichever folder is shown, and only when saving.
    options_->setInitiallySelectedFiles({QUrl::fromLocalFile(name)});
    emit proposedNameChanged();
}

void UiFileDialog::setCurrentFolder(const QUrl& folder) {
    if (folder == options_->initialDirectory()) return;
    options_->setInitialDirectory(folder);
    if (auto* file = qobject_cast<QPlatformFileDialogHelper*>(nativeDialog())) file->setDirectory(folder);
    emit currentFolderChanged();
}

void UiFileDialog::accept() {
    QList<QUrl> selected;
    if (auto* file = qobject_cast<QPlatformFileDialogHelper*>(nativeDialog())) selected = file->selectedFiles();
    const QUrl chosen = selected.isEmpty() ? QUrl() : selected.first();
    // Both are compared because the first file can stay the same while the rest change: going from
    // [a, b] to [a, c] must still notify. An empty selection clears the earlier choice.
    if (chosen != selectedFile_ || selected != selectedFiles_) {
        selectedFile_ = chosen;
        selectedFiles_ = selected;
        emit selectedFileChanged();
    }
    done(Accepted);
}

void UiFileDialog::onDialogCreated(QPlatformDialogHelper* dialog) {
    if (auto* file = qobject_cast<QPlatformFileDialogHelper*>(dialog)) file->setOptions(options_);
}

void UiFileDialog::onDialogShow(QPlatformDialogHelper* dialog) {
    // Picks up a title set since the last opening; setTitle itself does not touch the options.
    options_->setWindowTitle(title());
    if (auto* file = qobject_cast<QPlatformFileDialogHelper*>(dialog)) file->setOptions(options_);
}
