// The native side of the program's secondary QML windows and message dialogs.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQuickWindow>
#include <QString>

// Writers store the value and emit the change signal even when the value is unchanged: QML relies
// on a write being seen (a rewrite of pButtonsList rebuilds the buttons).
#define UI_SETTER(Type, name, member, signal) \
    void name(Type value) {                   \
        member = value;                       \
        emit signal();                        \
    }

// The base of the program's secondary windows.
class UiQuickWindow : public QQuickWindow {
    Q_OBJECT
    // 0: owned by native code, 1: owned by the QML engine.
    Q_PROPERTY(int pOwnership READ ownership)
    // QWindow offers it only to newer QML revisions; the dialogs place themselves by it.
    Q_PROPERTY(QWindow* transientParent READ transientParent WRITE setTransientParent)
public:
    // `parent` is Qt's window parent, which embeds this window inside it. The window a dialog
    // opens over is given through transientParent instead, as uiCreateMessageDialog does.
    explicit UiQuickWindow(QWindow* parent = nullptr);
    // Computed at each read, and its property has no change signal, so a QML binding does not
    // follow a later change of owner.
    int ownership() const;
signals:
    // A close event arrived; emitted before Qt handles it.
    void closed();
    // The deferred delete arrived: the window is about to be deleted.
    void destroyed();
public slots:
    // Hides QWindow::show(), which is not virtual. A call through a QWindow pointer bypasses this
    // one, so behaviour added here would not reach such callers.
    void show() { QWindow::show(); }

protected:
    // A subclass that overrides this must pass the event on to it, or closed() and destroyed() are
    // no longer emitted for that window.
    bool event(QEvent* event) override;
};

// The data of one dialog button, shared by native code and QML. Values are exchanged through the
// p-properties, and clicked() carries the press back to whoever connected to it.
class UiDialogButtonModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* pSize READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QObject* pColor READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString pText READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString pImage READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QString pExtn READ extn WRITE setExtn NOTIFY extnChanged)
    Q_PROPERTY(QString pSubText READ subText WRITE setSubText NOTIFY subTextChanged)
    Q_PROPERTY(bool pImageAfterText READ imageAfterText WRITE setImageAfterText NOTIFY imageAfterTextChanged)
public:
    explicit UiDialogButtonModel(QObject* parent = nullptr) : QObject(parent) {}
    // Returned as set and possibly null; the model does not look into the object.
    QObject* size() const { return size_; }
    QObject* color() const { return color_; }
    QString text() const { return text_; }
    QString image() const { return image_; }
    QString extn() const { return extn_; }
    QString subText() const { return subText_; }
    bool imageAfterText() const { return imageAfterText_; }
    // With no equality check in these setters, a handler of a change signal must not write the
    // same property back: nothing would end the recursion.
    UI_SETTER(QObject*, setSize, size_, sizeChanged)
    UI_SETTER(QObject*, setColor, color_, colorChanged)
    UI_SETTER(const QString&, setText, text_, textChanged)
    UI_SETTER(const QString&, setImage, image_, imageChanged)
    UI_SETTER(const QString&, setExtn, extn_, extnChanged)
    UI_SETTER(const QString&, setSubText, subText_, subTextChanged)
    UI_SETTER(bool, setImageAfterText, imageAfterText_, imageAfterTextChanged)
signals:
    void sizeChanged();
    void colorChanged();
    void textChanged();
    void imageChanged();
    void extnChanged();
    // The QML button was pressed.
    void clicked();
    void subTextChanged();
    void imageAfterTextChanged();

private:
    // Neither object is owned or watched here. Whoever sets one must keep it alive as long as the
    // model can be read, or set null first.
    QObject* size_ = nullptr;
    QObject* color_ = nullptr;
    QString text_;
    QString image_;
    // A button that never sets pExtn reports this value and not an empty text.
    QString extn_ = QStringLiteral(".svg");
    QString subText_;
    bool imageAfterText_ = false;
};

// A dialog's buttons in order; holds the models without owning them.
class UiDialogButtonModelList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UiDialogButtonModel> pButtons READ buttons NOTIFY buttonsChanged)
public:
    // The parent decides how long the list lives. The default list of a UiDialogWindow belongs to
    // the window's parent, or to the window itself when it has none.
    explicit UiDialogButtonModelList(QObject* parent = nullptr) : QObject(parent) {}
    // Built from the address of buttons_ and not from a copy, so this object must live as long as
    // QML uses the returned property.
    QQmlListProperty<UiDialogButtonModel> buttons();
    // Emits nothing: append before handing the list to a dialog.
    void appendButton(UiDialogButtonModel* button) { buttons_.append(button); }
    // A reference to the live list: appending a button while iterating over it can invalidate the
    // iterators.
    const QList<UiDialogButtonModel*>& list() const { return buttons_; }
signals:
    void buttonsChanged();

private:
    // Deleting a model does not remove its entry, so a model must live at least as long as the
    // list is used.
    QList<UiDialogButtonModel*> buttons_;
};

// The native half of a message dialog. It holds the values that the QML file reads through the
// p-properties and passes the user's actions on as signals; it does no layout or drawing of its
// own.
class UiDialogWindow : public UiQuickWindow {
    Q_OBJECT
    Q_PROPERTY(int pDialogType READ dialogType WRITE setDialogType NOTIFY dialogTypeChanged)
    Q_PROPERTY(UiDialogButtonModelList* pButtonsList READ buttonsList WRITE setButtonsList NOTIFY buttonsListChanged)
    Q_PROPERTY(QString pSubtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QString pDescription READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString pNotice READ notice WRITE setNotice NOTIFY noticeChanged)
    Q_PROPERTY(
        QString pDialogImageSource READ dialogImageSource WRITE setDialogImageSource NOTIFY dialogImageSourceChanged)
    Q_PROPERTY(QString pDialogImageExtn READ dialogImageExtn WRITE setDialogImageExtn NOTIFY dialogImageExtnChanged)
    Q_PROPERTY(QString pDialogHeaderImageSource READ dialogHeaderImageSource WRITE setDialogHeaderImageSource NOTIFY
                   dialogHeaderImageSourceChanged)
    Q_PROPERTY(QString pCheckBoxText READ checkBoxText WRITE setCheckBoxText NOTIFY checkBoxTextChanged)
    Q_PROPERTY(bool pCheckBoxState READ checkBoxState WRITE setCheckBoxState NOTIFY checkBoxStateChanged)
    Q_PROPERTY(QString pHyperlink READ hyperlink WRITE setHyperlink NOTIFY hyperlinkChanged)
    Q_PROPERTY(bool pCloseBtnVisible READ closeBtnVisible WRITE setCloseBtnVisible NOTIFY closeBtnVisibleChanged)
    Q_PROPERTY(bool pCheckBoxInitialState READ checkBoxInitialState WRITE setCheckBoxInitialState NOTIFY
                   checkBoxInitialStateChanged)
public:
    // The type crosses to QML as a plain int, through pDialogType and uiCreateMessageDialog, so
    // the numbers are the contract: renumbering an entry changes the meaning of callers that pass
    // numbers.
    enum DialogTypes {
        SimpleNarrow = 0,
        Simple = 1,
        DescriptiveNarrow = 2,
        Descriptive = 3,
        Tall = 4,
        TallAlert = 5,
        Graphic = 6,
        GraphicSimple = 7,
    };
    // Registers the names with Qt's meta-object system, which lets QML use them once the class is
    // registered there.
    Q_ENUM(DialogTypes)

    explicit UiDialogWindow(QWindow* parent = nullptr);

    // An int and not a DialogTypes, because setDialogType() stores whatever number it gets without
    // a range check.
    int dialogType() const { return dialogType_; }
    // Non-null after construction, since the constructor makes a list; it is null only after a
    // writer has passed null.
    UiDialogButtonModelList* buttonsList() const { return buttonsList_; }
    QString subtitle() const { return subtitle_; }
    QString description() const { return description_; }
    QString notice() const { return notice_; }
    QString dialogImageSource() const { return dialogImageSource_; }
    QString dialogImageExtn() const { return dialogImageExtn_; }
    QString dialogHeaderImageSource() const { return dialogHeaderImageSource_; }
    QString checkBoxText() const { return checkBoxText_; }
    bool checkBoxState() const { return checkBoxState_; }
    QString hyperlink() const { return hyperlink_; }
    bool closeBtnVisible() const { return closeBtnVisible_; }
    bool checkBoxInitialState() const { return checkBoxInitialState_; }
    // Setting a new button list does not delete the old one, which stays with its QObject parent
    // until that parent goes.
    UI_SETTER(int, setDialogType, dialogType_, dialogTypeChanged)
    UI_SETTER(UiDialogButtonModelList*, setButtonsList, buttonsList_, buttonsListChanged)
    UI_SETTER(const QString&, setSubtitle, subtitle_, subtitleChanged)
    UI_SETTER(const QString&, setDescription, description_, descriptionChanged)
    UI_SETTER(const QString&, setNotice, notice_, noticeChanged)
    UI_SETTER(const QString&, setDialogImageSource, dialogImageSource_, dialogImageSourceChanged)
    UI_SETTER(const QString&, setDialogImageExtn, dialogImageExtn_, dialogImageExtnChanged)
    UI_SETTER(const QString&, setDialogHeaderImageSource, dialogHeaderImageSource_, dialogHeaderImageSourceChanged)
    UI_SETTER(const QString&, setCheckBoxText, checkBoxText_, checkBoxTextChanged)
    UI_SETTER(bool, setCheckBoxState, checkBoxState_, checkBoxStateChanged)
    UI_SETTER(const QString&, setHyperlink, hyperlink_, hyperlinkChanged)
    UI_SETTER(bool, setCloseBtnVisible, closeBtnVisible_, closeBtnVisibleChanged)
    UI_SETTER(bool, setCheckBoxInitialState, checkBoxInitialState_, checkBoxInitialStateChanged)
signals:
    void dialogTypeChanged();
    void buttonsListChanged();
    void subtitleChanged();
    void descriptionChanged();
    void noticeChanged();
    void dialogImageSourceChanged();
    void dialogImageExtnChanged();
    void dialogHeaderImageSourceChanged();
    void checkBoxTextChanged();
    void checkBoxStateChanged();
    void hyperlinkChanged();
    void closeBtnVisibleChanged();
    // Emitted by the QML side only.
    void closeClicked();
    // Carries no argument; a receiver that needs the link reads hyperlink().
    void hyperlinkClicked();
    void checkBoxInitialStateChanged();

private:
    // The start value is 1 and not the enum's zero. uiCreateMessageDialog overwrites it in each
    // dialog it makes.
    int dialogType_ = Simple;
    // The constructor replaces this null. The pointer does not own the list; the list's QObject
    // parent does.
    UiDialogButtonModelList* buttonsList_ = nullptr;
    QString subtitle_;
    QString description_;
    QString notice_;
    QString dialogImageSource_;
    QString dialogImageExtn_ = QStringLiteral(".svg");
    QString dialogHeaderImageSource_;
    QString checkBoxText_;
    // Separate from checkBoxInitialState_: no setter here copies one to the other.
    // uiCreateMessageDialog fills only the initial state, so this one stays false until something
    // writes pCheckBoxState.
    bool checkBoxState_ = false;
    QString hyperlink_;
    // Not among the arguments of uiCreateMessageDialog, so a dialog without the button needs its
    // own write of pCloseBtnVisible.
    bool closeBtnVisible_ = true;
    bool checkBoxInitialState_ = false;
};

#undef UI_SETTER
