// The key-controls overlay window and its items: made once when the guest has
// booted, filled by each rebuild from the active scheme, re-placed by every
// layout of the guest picture.
#include "kmm/KmmOverlay.h"

#include <QColor>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSmartScrollViewModel.h"
#include "ui/Ui.h"
#include "ui/UiKeyNames.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

// The state shared by the functions here. windowId stays 0 until kmmOverlayInit has made the
// window, and the functions that test it first then do nothing, so past that test the window
// pointer can be used without a null check.
KmmOverlayGlobal g_record;
// Outlives the rebuilds, so the first-shown callback runs at most once however often the scheme
// changes.
bool g_firstShownDone = false;

// The overlay is a native child of the player window, above the guest view: a
// top-level window would be framed by a window manager, whose frame takes the
// clicks meant for the guest, and would be stacked, moved and minimised apart
// from the player window.
QWindow* playerWindow() { return g_record.window != nullptr ? g_record.window->parent() : nullptr; }

// The screen's available width in device pixels and the player window's ratio,
// from which the items size themselves.
std::pair<double, double> screenMetrics() {
    QWindow* player = playerWindow();
    if (player == nullptr) return {1920.0, 1.0};
    // availableGeometry is in device-independent pixels, hence the multiplication: 1536 wide at a
    // ratio of 1.25 gives 1920. Without a player window the answer is a plain 1920 at ratio 1, so
    // the items still get a usable size.
    const double dpr = player->devicePixelRatio();
    QScreen* screen = player->screen();
    return {screen != nullptr ? screen->availableGeometry().width() * dpr : 1920.0, dpr};
}

// A component that failed to load is logged and still returned. Its create() then gives null,
// which createItem turns into a null item, so one broken QML file costs its own items and not the
// whole overlay.
QQmlComponent* makeComponent(const char* url) {
    auto* component = new QQmlComponent(uiGetQmlEngine(), QUrl(QString::fromLatin1(url)));
    if (component->isError())
        XLOGFE(kLogModule, "{}: {}: {}", "kmmOverlayInit", url, component->errorString().toStdString());
    return component;
}

// Accepts null so that callers can pass smartScrollItem as it is; that pointer is null whenever
// the last rebuild placed no smart scroll item.
void callQml(QObject* target, const char* function) {
    if (target != nullptr) QMetaObject::invokeMethod(target, function);
}

// Needs an existing window: callQml would pass over a null, but hide() would not. The callers have
// tested windowId before they get here.
void closePopupAndHide() {
    callQml(g_record.window, "fCloseSmartScrollPopup");
    g_record.window->hide();
}

// What an item draws, in window coordinates: its rectangles (round ones as
// ellipses, a bare border as a ring), texts and pictures.
QRegion paintedRegion(QQuickItem* item) {
    QRegion region;
    // A hidden or fully transparent item drops out with its whole subtree, because Quick applies
    // visibility and opacity to the children as well.
    if (!item->isVisible() || item->opacity() <= 0) return region;
    // Rounded outwards, so partly covered edge pixels stay in the mask: a left edge at 10.4 with a
    // width of 20.2 becomes 10 to 31.
    const QRect r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    const QList<QQuickItem*> children = item->childItems();
    // QML types derive from the Quick classes: asked by inheritance, not by name.
    if (item->inherits("QQuickRectangle")) {
        // Counts as round when the radius reaches half the shorter side, with one pixel of
        // tolerance: 40 by 40 with radius 20 gives 40 >= 39, an ellipse. With radius 8 it is 16,
        // and the full rectangle is taken, corners included.
        const double radius = item->property("radius").toDouble();
        const bool round = radius * 2 >= std::min(item->width(), item->height()) - 1;
        const QRegion::RegionType shape = round ? QRegion::Ellipse : QRegion::Rectangle;
        if (item->property("color").value<QColor>().alpha() > 0) {
            region += QRegion(r, shape);
        } else {
            // The border is a grouped property, an object with its own width, so it is read in two
            // steps. The width is rounded up to keep the ring from being too thin: 1.5 becomes 2,
            // and a 40 pixel square then gets a hole of 36.
            const int border = static_cast<int>(
                std::ceil(item->property("border").value<QObject*>() != nullptr
                              ? item->property("border").value<QObject*>()->property("width").toDouble()
                              : 0));
            if (border > 0)
                region += QRegion(r, shape).subtracted(QRegion(r.adjusted(border, border, -border, -border), shape));
        }
    } else if (children.isEmpty() || item->inherits("QQuickText") || item->inherits("QQuickImage")) {
        // Text, pictures and childless items count with their full rectangle. Another item that
        // has children is taken as a mere container and adds nothing itself, or its empty area
        // would show black.
        region += r;
    }
    // Children are visited for rectangles too: a label inside a transparent rectangle would
    // otherwise be cut away by the mask.
    for (QQuickItem* child : children) region += paintedRegion(child);
    return region;
}

// X11 draws a child window's transparent parts black, with or without a
// compositing manager (which composes top-level windows only): the window
// shows only what its items draw.
void updateMask() {
    if (g_record.window == nullptr) return;
    QRegion region;
    // Walks the placed items, not the window's whole item tree, so an item missing from placements
    // is masked out even while it is visible. Whatever changes an item's visibility, position or
    // placement has to be followed by a call of this function.
    for (auto it = g_record.placements.cbegin(); it != g_record.placements.cend(); ++it)
        if (it.key()->isVisible()) region += paintedRegion(it.key());
    // An empty mask would unmask the whole window: one pixel outside it shows nothing.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    g_record.window->setMask(region);
}

// Gives whether the item moved.
bool moveItem(QQuickItem* item, const KmmPlacement& p) {
    // p holds the position in percent of the window in [0] and [1], and a shift in pixels in [2]
    // and [3]. The item's current size goes in, so an item that has changed size since the last
    // layout also lands correctly.
    const double left = kmmOverlayPlace(g_record.window->width(), item->width(), p[0], p[2]);
    const double top = kmmOverlayPlace(g_record.window->height(), item->height(), p[1], p[3]);
    const QPointF at(left, top);
    if (item->position() == at) return false;
    item->setPosition(at);
    return true;
}

// Re-places every item for the window's size. The mask is in window coordinates: only a move of
// some item changes it, so a layout that only moves the window leaves it as it is.
void replaceItems() {
    bool moved = false;
    // moveItem stands to the left of the || on purpose: with the operands swapped, the first item
    // that moved would short-circuit the call and leave the items after it where they were.
    for (auto it = g_record.placements.cbegin(); it != g_record.placements.cend(); ++it)
        moved = moveItem(it.key(), it.value()) || moved;
    if (moved) updateMask();
}

// Shown when items are placed and the user's switch is on; hidden otherwise.
void showByItems() {
    // Passing true is a request: kmmOverlayShow also looks at the player window and at the key
    // mapping switch, and hides the overlay if either says no. The mask is renewed afterwards
    // because the hiding branch does not do it.
    if (!g_record.placements.isEmpty() && g_record.enabled)
        kmmOverlayShow(true);
    else
        closePopupAndHide();
    updateMask();
}

QString labelText(const std::string& binding) { return kmmComboToDisplayText(kmmTextOf(binding)); }

// The binding text of the chosen combination: gamepad's in gamepad mode.
std::string bindingText(const ImapKeyBinding& binding, bool gamepad) {
    return imapKeyBindingText(binding, gamepad ? 1 : 0);
}

// Gives null, after logging, when nothing could be created or the root is not a Quick item;
// deleting a null object is harmless. The new item has no visual parent yet, so it is not drawn
// until the caller sets one.
QQuickItem* createItem(QQmlComponent* component) {
    if (component == nullptr) return nullptr;
    QObject* object = component->create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        XLOGFE(kLogModule, "{}: {}: {}", "kmmOverlayRebuild", component->url().toString().toStdString(),
               component->errorString().toStdString());
    }
    return item;
}

// Decides what lies on the control's point when it has no overlay offset: the item's top left
// corner for Beside, its centre for Centred. In a window 1000 wide, an item of width 60 at 50
// percent starts at 500 or at 470.
enum class Style { Beside, Centred };

struct ItemLook {
    QQmlComponent* component = nullptr;
    QVariantMap properties;
    Style style = Style::Beside;
};

// The main placement of a control's item.
QQuickItem* placeItem(const ImapControl& control, double x, double y, const ItemLook& look) {
    // A negative coordinate means no place, and nothing is created. Zero is accepted here, unlike
    // in kmmOverlayAddKeyItem.
    if (x < 0 || y < 0) return nullptr;
    QQuickItem* item = createItem(look.component);
    if (item == nullptr) return nullptr;
    // Set before the size is read below, so that a size depending on these properties is already
    // the one for this control.
    for (auto it = look.properties.cbegin(); it != look.properties.cend(); ++it)
        item->setProperty(it.key().toUtf8().constData(), it.value());
    const double w0 = item->width();
    const double h0 = item->height();
    item->setParentItem(g_record.window->contentItem());
    const auto [screenWidth, dpr] = screenMetrics();
    item->setProperty("controlOpacity", g_record.opacity);
    item->setProperty("pScreenWidth", screenWidth);
    item->setProperty("pScalingFactor", dpr);
    // The offsets are texts in percent of the window, and atof reads an empty one as 0. With x at
    // 50 and an offset of "2.5" the item is centred on 52.5 percent; a non-zero offset in either
    // direction also turns off the half-size shift of Beside.
    const double xo = std::atof(control.xOverlayOffset.c_str());
    const double yo = std::atof(control.yOverlayOffset.c_str());
    KmmPlacement p{x + xo, y + yo, 0, 0};
    if (xo == 0 && yo == 0 && look.style == Style::Beside) {
        p[2] = w0 * 0.5;
        p[3] = h0 * 0.5;
    }
    moveItem(item, p);
    item->setVisible(true);
    // Being in placements is what makes the item take part in the mask, in later layouts and
    // opacity changes, and in the clean-up by the next rebuild.
    g_record.placements.insert(item, p);
    return item;
}

// Needs crosshairItem to exist; both callers see to that. The one item is reused, so all its
// properties are written again for the pan control at hand.
void refreshCrosshair(const ImapControlPan& pan) {
    QQuickItem* item = g_record.crosshairItem;
    item->setParentItem(g_record.window->contentItem());
    const QString path = kmmCrosshairImagePath(pan.crosshairType, pan.crosshairImage);
    const auto [screenWidth, dpr] = screenMetrics();
    item->setProperty("pCrosshairImagePath", path);
    item->setProperty("pCrosshairType", kmmTextOf(pan.crosshairType));
    item->setProperty("pCrosshairColor", kmmTextOf(pan.crosshairColor));
    item->setProperty("pCrosshairSize", pan.crosshairSize);
    item->setProperty("pScreenWidth", screenWidth);
    item->setProperty("pScalingFactor", dpr);
    // Arguments of a QML function without declared types travel as QVariant, so each is wrapped as
    // one. The opacity is the pan's own percentage, 80 giving 0.8, which is why
    // kmmOverlaySetOpacity leaves this item alone.
    QMetaObject::invokeMethod(item, "fLoadCrosshairControlImgProps", Q_ARG(QVariant, kmmTextOf(pan.crosshairType)),
                              Q_ARG(QVariant, path), Q_ARG(QVariant, pan.crosshairOpacity / 100.0));
    item->setPosition(QPointF(g_record.window->width() * pan.crosshairX / 100.0 - item->width() * 0.5,
                              g_record.window->height() * pan.crosshairY / 100.0 - item->height() * 0.5));
    item->setVisible(true);
    // Needed although the item may be an old one: a rebuild clears placements but keeps the
    // crosshair, and without this entry the mask would hide it. Inserting an existing key just
    // replaces its placement.
    g_record.placements.insert(item, KmmPlacement{pan.crosshairX, pan.crosshairY, 0, 0});
}

void handlePan(ImapControlPan& pan, bool gamepad) {
    // Refreshes an existing crosshair but never creates one; that is left to
    // kmmOverlayShowCrosshair.
    if (g_record.crosshairItem != nullptr && pan.isCrosshairEnabled && pan.crosshairShown) refreshCrosshair(pan);
    const bool shootSet = pan.lButtonX != -1 && pan.lButtonY != -1;
    const bool lookSet = pan.lookAroundX != -1 && pan.lookAroundY != -1;
    // A pan with a shoot or look-around point shows those keys in place of its start/stop key, and
    // shows neither in gamepad mode. If just one of the points is set, the other's -1 is turned
    // away by kmmOverlayAddKeyItem.
    if (shootSet || lookSet) {
        if (gamepad) return;
        if (pan.isLookAroundEnabled)
            kmmOverlayAddKeyItem(kmmTextOf(bindingText(pan.keyLookAround, false)), pan.lookAroundX, pan.lookAroundY,
                                 std::atof(pan.lookAroundXOverlayOffset.c_str()),
                                 std::atof(pan.lookAroundYOverlayOffset.c_str()));
        if (pan.isShootOnClickEnabled)
            kmmOverlayAddKeyItem(QStringLiteral("MouseLButton"), pan.lButtonX, pan.lButtonY,
                                 std::atof(pan.lButtonXOverlayOffset.c_str()),
                                 std::atof(pan.lButtonYOverlayOffset.c_str()));
        return;
    }
    const std::string text = bindingText(pan.keyStartStop, gamepad);
    if (text.empty()) return;
    placeItem(pan, pan.x, pan.y, {g_record.itemComponent, {{"pKeyText", labelText(text)}}, Style::Beside});
}

QVariantMap labelOf(const std::string& text) { return {{"pKeyText", labelText(text)}}; }

void handleControl(KmmControl* control, bool gamepad) {
    ImapControl* model = control->imapControl();
    if (model == nullptr || !model->enabled || !model->showOnOverlay) return;
    switch (control->controlType()) {
        case ImapControlType::Tap:
        case ImapControlType::TapRepeat:
        case ImapControlType::Script: {
            // The three classes hold their point and key in fields of their own, so the class is
            // found by cast. If none fits, key stays null and nothing is placed.
            double x = 0, y = 0;
            const ImapKeyBinding* key = nullptr;
            if (auto* tap = dynamic_cast<ImapControlTap*>(model)) {
                x = tap->x, y = tap->y, key = &tap->key;
            } else if (auto* repeat = dynamic_cast<ImapControlTapRepeat*>(model)) {
                x = repeat->x, y = repeat->y, key = &repeat->key;
            } else if (auto* script = dynamic_cast<ImapControlScript*>(model)) {
                x = script->x, y = script->y, key = &script->key;
            }
            if (key == nullptr) return;
            const std::string text = bindingText(*key, gamepad);
            if (text.empty()) return;
            placeItem(*model, x, y, {g_record.itemComponent, labelOf(text), Style::Beside});
            return;
        }
        case ImapControlType::Dpad: {
            auto& dpad = static_cast<ImapControlDpad&>(*model);
            // In gamepad mode a bound stick replaces the four direction labels with one key item.
            // Otherwise the four-way item is used, and it is left out when neither a direction nor
            // a stick is bound.
            if (gamepad && !dpad.gamepadStick.empty()) {
                placeItem(dpad, dpad.x, dpad.y, {g_record.itemComponent, labelOf(dpad.gamepadStick), Style::Centred});
                return;
            }
            const std::string up = bindingText(dpad.keyUp, gamepad), down = bindingText(dpad.keyDown, gamepad),
                              left = bindingText(dpad.keyLeft, gamepad), right = bindingText(dpad.keyRight, gamepad);
            if (up.empty() && down.empty() && left.empty() && right.empty() && dpad.gamepadStick.empty()) return;
            placeItem(dpad, dpad.x, dpad.y,
                      {g_record.dpadComponent,
                       {{"pKeyUpText", labelText(up)},
                        {"pKeyDownText", labelText(down)},
                        {"pKeyLeftText", labelText(left)},
                        {"pKeyRightText", labelText(right)},
                        {"pRadius", dpad.xRadius}},
                       Style::Centred});
            return;
        }
        case ImapControlType::Rotate: {
            auto& rotate = static_cast<ImapControlRotate&>(*model);
            const std::string clock = bindingText(rotate.keyClock, gamepad);
            const std::string anti = bindingText(rotate.keyAntiClock, gamepad);
            if (clock.empty() && anti.empty()) return;
            placeItem(rotate, rotate.x, rotate.y,
                      {g_record.rotateComponent,
                       {{"pKeyClockwiseText", labelText(clock)},
                        {"pKeyCounterClockwiseText", labelText(anti)},
                        {"pRadius", rotate.xRadius}},
                       Style::Centred});
            return;
        }
        case ImapControlType::FreeLook: {
            auto& look = static_cast<ImapControlFreeLook&>(*model);
            const std::string key = bindingText(look.key, gamepad);
            const std::string up = bindingText(look.keyUp, gamepad), down = bindingText(look.keyDown, gamepad),
                              left = bindingText(look.keyLeft, gamepad), right = bindingText(look.keyRight, gamepad);
            // Device type 1 is labelled by its single key and type 0 by its four directions, so
            // the test for an empty binding depends on the type. The placement differs as well:
            // type 1 sits beside its point, the rest centred on it.
            if (look.deviceType == 1 && key.empty()) return;
            if (look.deviceType == 0 && up.empty() && down.empty() && left.empty() && right.empty()) return;
            placeItem(look, look.x, look.y,
                      {g_record.freeLookComponent,
                       {{"pKeyText", look.deviceType == 0 ? QString() : labelText(key)},
                        {"pKeyUpText", labelText(up)},
                        {"pKeyDownText", labelText(down)},
                        {"pKeyLeftText", labelText(left)},
                        {"pKeyRightText", labelText(right)}},
                       look.deviceType == 1 ? Style::Beside : Style::Centred});
            return;
        }
        case ImapControlType::MOBADpad: {
            auto& pad = static_cast<ImapControlMOBADpad&>(*model);
            // The tiny offset is there to be non-zero: it keeps kmmOverlayAddKeyItem from adding
            // the half-size shift, so the cancel key is centred on its point. At a width of 1920
            // it moves the item by about 0.02 pixels.
            if (pad.isCancelSkillEnabled)
                kmmOverlayAddKeyItem(kmmTextOf(bindingText(pad.keyCancel, gamepad)), pad.cancelX, pad.cancelY, 0.001,
                                     0.001);
            placeItem(pad, pad.x, pad.y, {g_record.mobaDpadComponent, {}, Style::Centred});
            return;
        }
        case ImapControlType::MOBASkill: {
            auto& skill = static_cast<ImapControlMOBASkill&>(*model);
            const bool stick = gamepad && skill.tweaks == 1;
            const QString text =
                stick ? labelText(skill.gamepadStick) : labelText(bindingText(skill.keyActivate, gamepad));
            // Leaves before the cancel key is looked at: a skill without a label of its own shows
            // no cancel key either.
            if (text.isEmpty()) return;
            const std::string cancel = bindingText(skill.keyCancel, gamepad);
            if (!cancel.empty() && skill.isCancelSkillEnabled)
                kmmOverlayAddKeyItem(kmmTextOf(cancel), skill.cancelX, skill.cancelY,
                                     std::atof(skill.cancelXOverlayOffset.c_str()),
                                     std::atof(skill.cancelYOverlayOffset.c_str()));
            placeItem(skill, skill.x, skill.y, {g_record.itemComponent, {{"pKeyText", text}}, Style::Beside});
            return;
        }
        case ImapControlType::Pan: handlePan(static_cast<ImapControlPan&>(*model), gamepad); return;
        case ImapControlType::SmartScroll: {
            auto& scroll = static_cast<ImapControlSmartScroll&>(*model);
            QQuickItem* item =
                placeItem(scroll, scroll.x, scroll.y, {g_record.smartScrollComponent, {}, Style::Beside});
            if (item == nullptr) return;
            // Remembered so that the popup code can hide the item and the geometry code can tell
            // it that the window moved. placeItem has already parented and positioned it when its
            // coordinates are set on the next line.
            g_record.smartScrollItem = item;
            callQml(item, "fSetSmartScrollCoords");
            return;
        }
        default: return;
    }
}

// Reads the selected scheme without checking that there is one, so the caller has to do that
// first, as kmmOverlayRebuild does. A package with no recorded state counts as not in gamepad
// mode.
bool gamepadMode(const KmmCfg& cfg) XPL_REQUIRES(g_kmm->lock) {
    if (!confGetBool("tvx.enable_gamepad_detection") || !cfg.selectedScheme().hasGamepadControls) return false;
    const auto it = g_kmm->gameControlsState.find(g_kmm->activePackage);
    return it != g_kmm->gameControlsState.end() && it->second == 1;
}

}  // namespace

KmmOverlayGlobal* const g_kmmOverlay = &g_record;

// Turns a centre in percent into a left or top edge and keeps the item inside the window. With a
// window of 1000 and an item of 60, 50 percent gives 470; 99 percent gives 960, which would end at
// 1020 and is pulled back to 940; 1 percent gives -20 and becomes 0.
double kmmOverlayPlace(int windowExtent, double itemExtent, double percent, double shift) {
    const double pos = windowExtent * percent / 100.0 - itemExtent * 0.5 + shift;
    if (itemExtent + pos > windowExtent) return windowExtent - itemExtent;
    return std::max(0.0, pos);
}

QQuickWindow* kmmOverlayGetWindow() { return g_record.window; }

void kmmOverlayInit(QWindow* mainWindow, std::function<void()> firstShown) {
    XPL_ASSERT_GUI_THREAD();
    // Makes a second call harmless. If the window cannot be created, windowId stays 0, so the
    // functions that test it remain without effect.
    if (g_record.windowId != 0 || uiGetQmlEngine() == nullptr) return;
    g_record.opacity = confGetI32("tvx.key_controls_overlay_opacity") / 100.0;
    g_record.enabled = confGetBool("tvx.key_controls_overlay_enabled");
    g_record.firstShownCallback = std::move(firstShown);
    g_record.itemComponent = makeComponent("qrc:/KmmOverlayItem.qml");
    g_record.dpadComponent = makeComponent("qrc:/KmmOverlayDpad.qml");
    g_record.mobaDpadComponent = makeComponent("qrc:/KmmOverlayMOBADpad.qml");
    g_record.rotateComponent = makeComponent("qrc:/KmmOverlayRotate.qml");
    g_record.freeLookComponent = makeComponent("qrc:/KmmOverlayFreeLook.qml");
    g_record.crosshairComponent = makeComponent("qrc:/KmmOverlayCrosshair.qml");
    g_record.smartScrollComponent = makeComponent("qrc:/KmmOverlaySmartScroll.qml");
    {
        // A local component is enough here: the window it creates lives on after the component is
        // gone.
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/KmmOverlayWindow.qml")));
        QObject* object = component.create();
        g_record.window = qobject_cast<QQuickWindow*>(object);
        if (g_record.window == nullptr) {
            delete object;
            XLOGFE(kLogModule, "{}: no overlay window: {}", __func__, component.errorString().toStdString());
            return;
        }
    }
    // A child moves with the player window by itself.
    g_record.window->setParent(mainWindow);
    // winId() creates the native window if there is none yet, so it comes after setParent. It must
    // also come before the calls below, which return at once while windowId is 0.
    g_record.windowId = g_record.window->winId();
    // A window manager may give the window another size than asked: the items follow the size it has.
    QObject::connect(g_record.window, &QWindow::widthChanged, g_record.window, replaceItems);
    QObject::connect(g_record.window, &QWindow::heightChanged, g_record.window, replaceItems);
    updateMask();
    // No items are placed yet, so the mask lets nothing through and the shown window stays
    // invisible until a rebuild fills it.
    kmmOverlayShow(true);
    kmmOverlaySetPinToTop(mainWindow != nullptr && mainWindow->flags().testFlag(Qt::WindowStaysOnTopHint));
}

void kmmOverlayShow(bool show) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.windowId == 0) return;
    QWindow* player = playerWindow();
    // Showing needs all of these at once; if one fails, a call with true hides the overlay.
    // Callers can therefore repeat the call after any of these states has changed.
    if (show && player != nullptr && player->isVisible() && g_record.enabled && g_kmm->keyMappingEnabled) {
        // Masked before it maps: without a compositing manager its unmasked rectangle shows black.
        updateMask();
        g_record.window->show();
        g_record.window->raise();
        return;
    }
    closePopupAndHide();
}

void kmmOverlaySetEnabled(bool on, bool persist) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.windowId == 0) return;
    // Stored before kmmOverlayShow is called, since that reads it. With persist false the change
    // lasts for this run and the configuration keeps its old value.
    g_record.enabled = on;
    if (persist) {
        confSetBool("tvx.key_controls_overlay_enabled", on);
        confCommit();
    }
    kmmOverlayShow(on);
}

void kmmOverlaySetOpacity(int percent) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.windowId == 0) return;
    // Kept in the record as well as set on the present items, so items made by later rebuilds
    // start with the same opacity.
    g_record.opacity = percent / 100.0;
    for (auto it = g_record.placements.cbegin(); it != g_record.placements.cend(); ++it)
        if (it.key() != g_record.crosshairItem) it.key()->setProperty("controlOpacity", g_record.opacity);
}

void kmmOverlaySetGeometry(int x, int y, int width, int height) {
    if (g_record.windowId == 0) return;
    // Runs at once when called on the window's own thread and is queued to that thread otherwise,
    // which is why there is no GUI thread assertion here. The four values are captured by copy
    // because the caller may have returned by then.
    QMetaObject::invokeMethod(g_record.window, [x, y, width, height] {
        // One geometry change for the four values: the platform window moves once. The
        // values are on the screen; the window is placed in the player window's.
        QWindow* player = playerWindow();
        // A child window is positioned relative to its parent: with the player window at 200 on
        // the screen, an x of 500 becomes 300.
        const QPoint origin = player != nullptr ? player->position() : QPoint();
        g_record.window->setGeometry(x - origin.x(), y - origin.y(), width, height);
        replaceItems();
        // Its point on the screen moves with the window.
        callQml(g_record.smartScrollItem, "fSetSmartScrollCoords");
    });
}

void kmmOverlaySetContentOrigin(int x, int y) {
    if (g_record.windowId == 0) return;
    QMetaObject::invokeMethod(g_record.window, [x, y] {
        g_record.contentOriginX = x;
        g_record.contentOriginY = y;
    });
}

void kmmOverlaySetPinToTop(bool pin) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.windowId == 0) return;
    // Starts from the current flags, so that the window's other flags survive the change.
    g_record.window->setFlags(g_record.window->flags().setFlag(Qt::WindowStaysOnTopHint, pin));
}

void kmmOverlayFollowKeyMapping() {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.windowId == 0) return;
    // Goes through the full show decision again, as kmmOverlayShow reads the key mapping switch
    // itself.
    showByItems();
}

void kmmOverlaySetSmartScrollItemVisible(bool visible) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.smartScrollItem == nullptr) return;
    // Brings back the item that kmmOverlayShowSmartScrollPopup hides. The mask has to follow, or
    // the item would be visible yet cut away.
    g_record.smartScrollItem->setVisible(visible);
    updateMask();
}

void kmmOverlayAddKeyItem(const QString& text, double x, double y, double xOffset, double yOffset) {
    // Also filters unset points, whose coordinates are -1, and unbound keys, whose text is empty,
    // so callers need not test for either.
    if (text.isEmpty() || x <= 0 || y <= 0) return;
    QQuickItem* item = createItem(g_record.itemComponent);
    if (item == nullptr) return;
    item->setProperty("pKeyText", kmmComboToDisplayText(text));
    item->setParentItem(g_record.window->contentItem());
    item->setProperty("controlOpacity", g_record.opacity);
    KmmPlacement p{x + xOffset, y + yOffset, 0, 0};
    if (xOffset == 0 && yOffset == 0) {
        p[2] = item->width() * 0.5;
        p[3] = item->height() * 0.5;
    }
    // Not clamped: the next layout does that.
    item->setPosition(QPointF(g_record.window->width() * p[0] / 100.0 - item->width() * 0.5 + p[2],
                              g_record.window->height() * p[1] / 100.0 - item->height() * 0.5 + p[3]));
    item->setVisible(true);
    // The mask is not renewed here; during a rebuild the final updateMask takes the new item in.
    g_record.placements.insert(item, p);
}

void kmmOverlayRebuild(KmmCfg& activeCfg) {
    XPL_ASSERT_GUI_THREAD();
    g_kmm->lock.assertHeld();  // taken by the posted task that calls this
    if (g_record.windowId == 0) return;
    // deleteLater leaves the items alive until control is back in the event loop, so the second
    // loop may still use the pointers. The crosshair is spared because it is made and removed by
    // kmmOverlayShowCrosshair.
    for (auto it = g_record.placements.cbegin(); it != g_record.placements.cend(); ++it)
        if (it.key() != g_record.crosshairItem) it.key()->deleteLater();
    // Deleted later, so hidden now: the mask and a grab never see them.
    for (auto it = g_record.placements.cbegin(); it != g_record.placements.cend(); ++it)
        if (it.key() != g_record.crosshairItem) it.key()->setVisible(false);
    // Cleared before the controls are handled: the old item is about to be deleted, and the new
    // scheme may have no smart scroll to replace it.
    g_record.smartScrollItem = nullptr;
    g_record.placements.clear();
    if (!activeCfg.hasSelectedScheme()) {
        closePopupAndHide();
        updateMask();
        return;
    }
    const bool gamepad = gamepadMode(activeCfg);
    for (KmmControl* control : activeCfg.selectedScheme().gameControls) handleControl(control, gamepad);
    if (!g_record.placements.isEmpty() && g_record.enabled) {
        kmmOverlayShow(true);
        // The flag is set before the call, so a callback that leads to another rebuild is not run
        // a second time.
        if (!g_firstShownDone && g_record.firstShownCallback) {
            g_firstShownDone = true;
            g_record.firstShownCallback();
        }
    } else {
        kmmOverlayShow(false);
    }
    // Needed on the hiding path too, where kmmOverlayShow leaves the mask as it was for the old
    // items.
    updateMask();
}

void kmmOverlayShowCrosshair(bool show) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.windowId == 0) return;
    try {
        // Recursive: also taken by the posted task that calls this.
        XplLock<XplRecursiveMutex> lock(g_kmm->lock);
        if (show && g_kmm->activeCfg.hasSelectedScheme()) {
            for (KmmControl* control : g_kmm->activeCfg.selectedScheme().gameControls) {
                auto* pan = dynamic_cast<ImapControlPan*>(control->imapControl());
                if (pan == nullptr || control->controlType() != ImapControlType::Pan || !pan->enabled ||
                    !pan->showOnOverlay || !pan->isCrosshairEnabled)
                    continue;
                // Created when first needed and shared by all pan controls of the scheme; with
                // several that qualify, the last one determines how it looks.
                if (g_record.crosshairItem == nullptr) {
                    g_record.crosshairItem = createItem(g_record.crosshairComponent);
                    if (g_record.crosshairItem == nullptr) break;
                }
                refreshCrosshair(*pan);
                // refreshCrosshair always makes the item visible, so the pan's own state has to be
                // applied after it.
                g_record.crosshairItem->setVisible(pan->crosshairShown);
            }
        } else if (!show && g_record.crosshairItem != nullptr) {
            // Taken out of placements before it is deleted, so that no later mask or layout pass
            // meets a dangling pointer.
            g_record.placements.remove(g_record.crosshairItem);
            g_record.crosshairItem->setVisible(false);
            g_record.crosshairItem->deleteLater();
            g_record.crosshairItem = nullptr;
        }
        showByItems();
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "{}: Error in crosshair overlay, exc {}", "kmmOverlayShowCrosshair", e.what());
    }
}

QString kmmCrosshairImagePath(const std::string& type, const std::string& image) {
    // A built-in type gives a name, for example "Dot" gives "CrosshairDot"; a custom one gives the
    // path of its image, or an empty text when no image is chosen.
    if (type != "Custom") return QStringLiteral("Crosshair") + kmmTextOf(type);
    if (image.empty()) return {};
    return kmmTextOf(kmmGetCrosshairFolder(image));
}

void kmmOverlayShowSmartScrollPopup(const std::vector<int>& swipes, int selected) {
    XPL_ASSERT_GUI_THREAD();
    if (g_record.smartScrollItem == nullptr || !g_record.enabled) return;
    // Recursive: also taken by the posted task that calls this.
    XplLock<XplRecursiveMutex> lock(g_kmm->lock);
    if (!g_kmm->activeCfg.hasSelectedScheme()) return;
    ImapControlSmartScroll* scroll = nullptr;
    for (KmmControl* control : g_kmm->activeCfg.selectedScheme().gameControls)
        if (control->controlType() == ImapControlType::SmartScroll) {
            scroll = static_cast<ImapControlSmartScroll*>(control->imapControl());
            break;
        }
    if (scroll == nullptr || !scroll->showOnOverlay) return;
    std::vector<const ImapSmartScrollSwipe*> candidates;
    for (int position : swipes)
        if (position >= 0 && static_cast<size_t>(position) < scroll->swipes.size())
            candidates.push_back(&scroll->swipes[static_cast<size_t>(position)]);
        else
            XLOGFW(kLogModule, "{}: no swipe {}", __func__, position);
    // Positions outside the swipe list have been logged and dropped by now, so selected is checked
    // as an index into the remaining candidates.
    const int n = static_cast<int>(candidates.size());
    if (n == 0 || selected < 0 || selected >= n) return;
    // The number of neighbours shown on either side, at most two: 5 candidates give 2, 3 give 1,
    // and a single one gives 0.
    const int e = std::min(n / 2, 2);
    std::vector<std::pair<QString, QString>> rows;
    QString selectedName;
    // Walks around the selected swipe and wraps at both ends: with 5 candidates and 0 selected, i
    // runs from -2 to 2 and k is 3, 4, 0, 1, 2. The count stops a repeat in short lists: with 2
    // candidates and 0 selected, k is 1, 0, and the next step would give 1 again.
    for (int i = selected - e, count = 0; i <= selected + e && count < n; ++i, ++count) {
        const int k = (i >= 0 ? i : i + n) % n;
        const ImapSmartScrollSwipe& swipe = *candidates[static_cast<size_t>(k)];
        if (swipe.name.empty()) continue;
        rows.emplace_back(kmmTextOf(swipe.name),
                          kmmKeyComboDisplayText(swipe.key.empty() ? ImapKeyCombo{} : swipe.key[0]));
        if (k == selected) selectedName = kmmTextOf(swipe.name);
    }
    if (rows.empty()) return;
    auto* model = new KmmSmartScrollViewModel(std::move(rows), uiGetQmlEngine());
    g_record.smartScrollItem->setVisible(false);
    updateMask();
    // The old model is deleted after the context property points to the new one, so QML is not
    // left bound to a deleted object.
    KmmSmartScrollViewModel* previous = g_record.smartScrollModel;
    g_record.smartScrollModel = model;
    uiSetContextProperty(QStringLiteral("kmmSmartScrollModel"), model);
    if (previous != nullptr) previous->deleteLater();
    QPointF marker(g_kmm->smartScrollX, g_kmm->smartScrollY);
    const auto [screenWidth, dpr] = screenMetrics();
    QMetaObject::invokeMethod(g_record.window, "fShowSmartScrollPopup", Q_ARG(QVariant, marker.x()),
                              Q_ARG(QVariant, marker.y()), Q_ARG(QVariant, screenWidth), Q_ARG(QVariant, dpr),
                              Q_ARG(QVariant, selectedName), Q_ARG(QVariant, model->rowCount()));
}

QString kmmKeyComboDisplayText(const ImapKeyCombo& combo) {
    QString text;
    for (UiKeyCode key : combo) {
        // The separator goes in front of a key once there is text, giving "Ctrl + A" for two keys
        // and an empty text for an empty combination.
        if (!text.isEmpty()) text += QStringLiteral(" + ");
        text += QString::fromStdString(uiKeyDisplayName(static_cast<int>(key)));
    }
    return text;
}
