// The settings window's section list. QML may hand the list operations any index: out-of-range
// reads give null and out-of-range writes change nothing.
#include "ui/UiSettingElementModel.h"

#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_UI;
using ElementList = QQmlListProperty<UiSettingElementModel>;

// The data pointer is the address of elements_ set in settingElementsProperty; the cast must name
// exactly that list type.
QList<UiSettingElementModel*>* uiElements(ElementList* list) {
    return static_cast<QList<UiSettingElementModel*>*>(list->data);
}
}  // namespace

QQmlListProperty<UiSettingElementModel> UiSettingElementModelList::settingElementsProperty() {
    // Hands QML a pointer to the live list, not a copy, so edits land in elements_ directly and
    // this object must outlive the property.
    return ElementList(this, &elements_, &append, &count, &at, &clear, &replace, &removeLast);
}

void UiSettingElementModelList::append(ElementList* list, UiSettingElementModel* element) {
    uiElements(list)->append(element);
}

qsizetype UiSettingElementModelList::count(ElementList* list) { return uiElements(list)->size(); }

UiSettingElementModel* UiSettingElementModelList::at(ElementList* list, qsizetype index) {
    const QList<UiSettingElementModel*>* elements = uiElements(list);
    // The index is signed, so negatives need their own test. With 3 elements, 0 to 2 are valid and
    // 3 is refused.
    if (index < 0 || index >= elements->size()) {
        // The casts match %lld, as the width of qsizetype depends on the platform.
        XLOGW(kLogModule, "%s: no setting element %lld of %lld", __func__, static_cast<long long>(index),
              static_cast<long long>(elements->size()));
        return nullptr;
    }
    return elements->at(index);
}

// Drops the pointers only; the elements themselves are not deleted.
void UiSettingElementModelList::clear(ElementList* list) { uiElements(list)->clear(); }

void UiSettingElementModelList::replace(ElementList* list, qsizetype index, UiSettingElementModel* element) {
    QList<UiSettingElementModel*>* elements = uiElements(list);
    // An index equal to the size is refused too: replacing never appends.
    if (index < 0 || index >= elements->size()) {
        XLOGW(kLogModule, "%s: no setting element %lld of %lld", __func__, static_cast<long long>(index),
              static_cast<long long>(elements->size()));
        return;
    }
    // The element that was there is not deleted, since the list does not own it.
    elements->replace(index, element);
}

void UiSettingElementModelList::removeLast(ElementList* list) {
    QList<UiSettingElementModel*>* elements = uiElements(list);
    // QList::removeLast requires a non-empty list, so the call on an empty one is skipped.
    if (!elements->isEmpty()) elements->removeLast();
}
