#include "ui/UiOutsidePress.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

#include "xpl/XguiThread.h"

namespace {

// One filter on the application for every watcher: a release is held back after
// its watcher is gone (a pop-up destroys itself at the press that closes it).
class PressFilter : public QObject {
public:
    void add(UiOutsidePress* w) {
        if (watchers_.empty() && QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->installEventFilter(this);
        watchers_.push_back(w);
    }
    void remove(UiOutsidePress* w) {
        watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), w), watchers_.end());
        unlessNeeded();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: return press(object, static_cast<QMouseEvent*>(event));
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (!object->isWindowType() || !(heldButtons_ & mouse->button())) return false;
                heldButtons_ &= ~mouse->button();
                unlessNeeded();
                return true;
            }
            default: return false;
        }
    }

private:
    // Off the application once nothing needs it; a watcher may outlive the
    // application (a window the QML engine frees at exit).
    void unlessNeeded() {
        if (watchers_.empty() && heldButtons_ == Qt::NoButton && QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeEventFilter(this);
    }

    bool press(QObject* object, QMouseEvent* mouse) {
        if (!object->isWindowType()) return false;
        auto* target = static_cast<QWindow*>(object);
        std::vector<QPointer<UiOutsidePress>> outside;
        for (UiOutsidePress* w : watchers_)
            if (w->window() != nullptr && w->window()->isVisible() && w->isOutside(target, mouse->globalPosition()))
                outside.emplace_back(w);
        if (outside.empty()) return false;
        heldButtons_ |= mouse->button();
        // A handler may close and destroy other pop-ups (and their watchers) as it goes.
        for (const QPointer<UiOutsidePress>& w : outside)
            if (w) emit w->pressed();
        return true;
    }

    std::vector<UiOutsidePress*> watchers_;
    Qt::MouseButtons heldButtons_ = Qt::NoButton;
};

PressFilter& filter() {
    static PressFilter* f = new PressFilter;  // lives as long as the application's event loop
    return *f;
}

}  // namespace

UiOutsidePress::UiOutsidePress(QObject* parent) : QObject(parent) {
    XPL_ASSERT_GUI_THREAD();
    filter().add(this);
}

UiOutsidePress::~UiOutsidePress() { filter().remove(this); }

void UiOutsidePress::setWindow(QWindow* window) {
    if (window_ == window) return;
    window_ = window;
    emit windowChanged();
}

bool UiOutsidePress::isOutside(QWindow* target, QPointF globalPos) const {
    if (window_ == nullptr) return false;
    for (QWindow* w = target; w != nullptr; w = w->parent() != nullptr ? w->parent() : w->transientParent()) {
        if (w != window_) continue;
        if (target != window_) return false;
        return !window_->geometry().contains(globalPos.toPoint());
    }
    return true;
}
