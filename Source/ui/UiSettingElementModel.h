// The section list of the settings window: one element per section button and its page. The window
// that opens the settings passes the list; native code reads it to reach a loaded page.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include <vector>

// Stores and emits, also when the value is unchanged.
#define UI_ELEMENT_SETTER(Type, name, member, signal) \
    void name(Type value) {                           \
        member = value;                               \
        emit signal();                                \
    }

// One section: its button and the page behind it. Every write emits, also when the value is unchanged.
class UiSettingElementModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pButtonId READ buttonId WRITE setButtonId NOTIFY buttonIdChanged)
    Q_PROPERTY(QString pButtonText READ buttonText WRITE setButtonText NOTIFY buttonTextChanged)
    Q_PROPERTY(QString pQmlSource READ qmlSource WRITE setQmlSource NOTIFY qmlSourceChanged)
    // Initial properties of the page; null loads it without any.
    Q_PROPERTY(QJsonValue pComponentArgs READ componentArgs WRITE setComponentArgs NOTIFY componentArgsChanged)
    // The loaded page, written by the settings window; not owned.
    Q_PROPERTY(QObject* pComponentObj READ componentObj WRITE setComponentObj NOTIFY componentObjChanged)
    Q_PROPERTY(bool pShowRedDot READ showRedDot WRITE setShowRedDot NOTIFY showRedDotChanged)
    Q_PROPERTY(bool pIsVisible READ isVisible WRITE setIsVisible NOTIFY visibilityChanged)
public:
    explicit UiSettingElementModel(QObject* parent = nullptr) : QObject(parent) {}
    QString buttonId() const { return buttonId_; }
    QString buttonText() const { return buttonText_; }
    QString qmlSource() const { return qmlSource_; }
    QJsonValue componentArgs() const { return componentArgs_; }
    QObject* componentObj() const { return componentObj_; }
    bool showRedDot() const { return showRedDot_; }
    bool isVisible() const { return isVisible_; }
    UI_ELEMENT_SETTER(const QString&, setButtonId, buttonId_, buttonIdChanged)
    UI_ELEMENT_SETTER(const QString&, setButtonText, buttonText_, buttonTextChanged)
    UI_ELEMENT_SETTER(const QString&, setQmlSource, qmlSource_, qmlSourceChanged)
    UI_ELEMENT_SETTER(const QJsonValue&, setComponentArgs, componentArgs_, componentArgsChanged)
    UI_ELEMENT_SETTER(QObject*, setComponentObj, componentObj_, componentObjChanged)
    UI_ELEMENT_SETTER(bool, setShowRedDot, showRedDot_, showRedDotChanged)
    UI_ELEMENT_SETTER(bool, setIsVisible, isVisible_, visibilityChanged)
signals:
    void buttonIdChanged();
    void buttonTextChanged();
    void qmlSourceChanged();
    void componentArgsChanged();
    void componentObjChanged();
    void showRedDotChanged();
    void visibilityChanged();

private:
    QString buttonId_;
    QString buttonText_;
    QString qmlSource_;
    QJsonValue componentArgs_{QString()};
    QObject* componentObj_ = nullptr;
    bool showRedDot_ = false;
    bool isVisible_ = true;
};

// The ordered sections; elements written inside it in QML are appended in order. The list does not
// own its elements (QML does).
class UiSettingElementModelList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UiSettingElementModel> pSettingElements READ settingElementsProperty NOTIFY
                   settingElementsChanged)
    Q_CLASSINFO("DefaultProperty", "pSettingElements")
public:
    explicit UiSettingElementModelList(QObject* parent = nullptr) : QObject(parent) {}
    QQmlListProperty<UiSettingElementModel> settingElementsProperty();
    // A copy, in order.
    std::vector<UiSettingElementModel*> settingElements() const { return {elements_.begin(), elements_.end()}; }
signals:
    void settingElementsChanged();

private:
    static void append(QQmlListProperty<UiSettingElementModel>* list, UiSettingElementModel* element);
    static qsizetype count(QQmlListProperty<UiSettingElementModel>* list);
    static UiSettingElementModel* at(QQmlListProperty<UiSettingElementModel>* list, qsizetype index);
    static void clear(QQmlListProperty<UiSettingElementModel>* list);
    static void replace(QQmlListProperty<UiSettingElementModel>* list, qsizetype index, UiSettingElementModel* element);
    static void removeLast(QQmlListProperty<UiSettingElementModel>* list);

    QList<UiSettingElementModel*> elements_;
};

#undef UI_ELEMENT_SETTER
