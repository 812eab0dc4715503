// Editing controls in the editor: new controls from the palette, deletion,
// the sub-items of MOBA and Pan controls, the MOBA skill origin, keyboard and
// gamepad capture, the script check and the script editor's pointer tooltip.
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmEditor.h"
#include "kmm/KmmOverlay.h"
#include "ui/UiInput.h"
#include "ui/UiKeyNames.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_KMM;

// Dereferences g_kmmEditor unchecked, so the editor's global state must exist before a function of
// this file that uses it is called.
KmmEditorGlobal& e() { return *g_kmmEditor; }

// The QML functions called through here take one QVariant, and the argument type must match for
// invokeMethod to find them. A null object makes the call do nothing, so callers can pass a window
// that is not open.
void callQml(QObject* object, const char* function, const QVariant& arg) {
    if (object != nullptr) QMetaObject::invokeMethod(object, function, Q_ARG(QVariant, arg));
}

struct PaletteType {
    const char* name;
    ImapControlType type;
};

// Names are compared whole and case-sensitively. Swipe is absent because kmmEditorMakeControl
// matches it by prefix before it looks here.
constexpr PaletteType kPalette[] = {
    {"Tap", ImapControlType::Tap},
    {"TapRepeat", ImapControlType::TapRepeat},
    {"Dpad", ImapControlType::Dpad},
    {"Pan", ImapControlType::Pan},
    {"Zoom", ImapControlType::Zoom},
    {"MOBADpad", ImapControlType::MOBADpad},
    {"MOBASkill", ImapControlType::MOBASkill},
    {"Rotate", ImapControlType::Rotate},
    {"Tilt", ImapControlType::Tilt},
    {"FreeLook", ImapControlType::FreeLook},
    {"Scroll", ImapControlType::Scroll},
    {"EdgeScroll", ImapControlType::EdgeScroll},
    {"Script", ImapControlType::Script},
    {"State", ImapControlType::State},
    {"MouseZoom", ImapControlType::MouseZoom},
    {"LockCursor", ImapControlType::LockCursor},
    {"NativeCursor", ImapControlType::NativeCursor},
    {"SendOriginalKeys", ImapControlType::SendOriginalKeys},
    {"DontForwardKeys", ImapControlType::DontForwardKeys},
    {"Callback", ImapControlType::Callback},
    {"SmartScroll", ImapControlType::SmartScroll},
};

struct SubItem {
    const char* name;
    KmmEditorItem kind;
};

// Sub-items get a visual item but no KmmControl of their own; kmmEditorCreateVisualItem ties them
// to a control that already exists.
constexpr SubItem kSubItems[] = {
    {"MOBAHero", KmmEditorItem::MobaHero},
    {"MOBACancel", KmmEditorItem::MobaDpadCancel},
    {"MOBASkillCancel", KmmEditorItem::MobaSkillCancel},
    {"PanLookAround", KmmEditorItem::PanLookAround},
    {"PanShoot", KmmEditorItem::PanShoot},
    {"Crosshair", KmmEditorItem::Crosshair},
};

}  // namespace

// Gives nullptr for a name that is neither a swipe nor in the palette table. The new control is in
// no scheme yet: the caller has to add it to one, as kmmGetNewControl does.
KmmControl* kmmEditorMakeControl(const QString& type) {
    // The prefix test turns SwipeUp, SwipeDown, SwipeLeft and SwipeRight into the same control
    // type. The direction is kept only in the item property that kmmGetNewControl sets.
    if (type.startsWith(QLatin1String("Swipe"))) return kmmNewControl(ImapControlType::Swipe);
    for (const PaletteType& p : kPalette) {
        if (type != QLatin1String(p.name)) continue;
        KmmControl* control = kmmNewControl(p.type);
        if (control == nullptr) return nullptr;
        if (p.type == ImapControlType::Pan) {
            static_cast<ImapControlPan*>(control->imapControl())->isCrosshairEnabled = true;
        } else if (p.type == ImapControlType::SmartScroll) {
            // A new SmartScroll starts with an empty swipe list, whatever kmmNewControl put there.
            static_cast<ImapControlSmartScroll*>(control->imapControl())->swipes.clear();
        }
        return control;
    }
    return nullptr;
}

// Makes the control, fills in what depends on the rest of the scheme, adds it to the selected
// scheme and then binds it to its QML item. An unknown type returns before anything is changed.
void kmmGetNewControl(QQuickItem* item, const QString& type) {
    XPL_ASSERT_GUI_THREAD();
    KmmControl* control = kmmEditorMakeControl(type);
    if (control == nullptr) {
        XLOGFW(kLogModule, "{}: no control of type {}", __func__, type.toStdString());
        return;
    }
    KmmCfg& cfg = e().cfg;
    if (control->controlType() == ImapControlType::Pan) {
        // The crosshair flag lives in g_kmm and is written under its lock. The lock ends with this
        // block, so it is not held during the scheme changes and QML calls below.
        XplLock lock(g_kmm->lock);
        g_kmm->crosshairEnabled = true;
        e().panAdded = true;
    }
    // A new skill takes the origin of the first MOBADpad in the selected scheme, so both work
    // around the same point. Without such a control it keeps the origin it was made with.
    if (control->controlType() == ImapControlType::MOBASkill && cfg.hasSelectedScheme()) {
        for (KmmControl* c : cfg.selectedScheme().gameControls) {
            if (c == nullptr || c->controlType() != ImapControlType::MOBADpad) continue;
            const auto& dpad = static_cast<const ImapControlMOBADpad&>(*c->imapControl());
            auto& skill = static_cast<ImapControlMOBASkill&>(*control->imapControl());
            skill.originX = dpad.originX;
            skill.originY = dpad.originY;
            XLOGFD(kLogModule, "Assigning coords from MOBADpad: originX: {}, originY: {}", skill.originX,
                   skill.originY);
            break;
        }
    }
    // selectedScheme() is used further down, so a scheme has to exist and be selected by then. The
    // selected flags and selectedIndex are two records of the same choice and must change
    // together: with two schemes present, the new one is the third and gets index 2.
    if (!cfg.hasSelectedScheme()) {
        for (KmmScheme& s : cfg.schemes) s.selected = false;
        KmmScheme scheme;
        scheme.name = QCoreApplication::translate("KmmEditor", "Custom");
        scheme.selected = true;
        cfg.schemes.push_back(std::move(scheme));
        cfg.selectedIndex = static_cast<int>(cfg.schemes.size()) - 1;
        // The window function takes the first two entries in swapped order: list[1], then list[0],
        // then list[2].
        const QVariantList list = kmmSchemeListOf(cfg);
        if (e().editorWindow != nullptr)
            QMetaObject::invokeMethod(e().editorWindow, "fSetModelAndIndex", Q_ARG(QVariant, list[1]),
                                      Q_ARG(QVariant, list[0]), Q_ARG(QVariant, list[2]));
    }
    // From here the scheme holds the control, and kmmEditorDeleteControl frees it when it is taken
    // out again.
    cfg.selectedScheme().gameControls.push_back(control);
    kmmEditorOnSchemeModified();
    // Without an item the control still belongs to the scheme; only the binding to the screen is
    // left out.
    if (item == nullptr) return;
    e().visualItems[control] = item;
    // One swipe item can carry up to four controls, each under its own property. Several keys of
    // visualItems can therefore lead to the same item, which kmmEditorDeleteControl has to allow
    // for.
    static const char* const kSwipes[][2] = {{"SwipeUp", "pKmmControlUp"},
                                             {"SwipeDown", "pKmmControlDown"},
                                             {"SwipeLeft", "pKmmControlLeft"},
                                             {"SwipeRight", "pKmmControlRight"}};
    bool swipe = false;
    for (const auto& s : kSwipes) {
        if (type != QLatin1String(s[0])) continue;
        item->setProperty(s[1], QVariant::fromValue<QObject*>(control));
        swipe = true;
    }
    if (!swipe) {
        item->setProperty("pKmmControl", QVariant::fromValue<QObject*>(control));
        callQml(item, "fLoadControlProp", e().gamepadTabSelected);
    }
    if (e().editorWindow != nullptr) kmmEditorAdoptItem(item);
}

// Detaches the visual item first and frees the control after it, so the map no longer holds the
// pointer as a key when the control goes. The focus is cleared and the scheme marked modified even
// if the control was not found.
void kmmEditorDeleteControl(KmmControl* control) {
    XPL_ASSERT_GUI_THREAD();
    const auto it = e().visualItems.find(control);
    if (it != e().visualItems.end()) {
        QQuickItem* item = it.value();
        // The item is read before the erase, which invalidates the iterator. The entry must be
        // gone before the search below, or the item would find itself and count as shared. With
        // SwipeUp and SwipeLeft on one item, deleting SwipeUp leaves the SwipeLeft entry, so the
        // item stays.
        e().visualItems.erase(it);
        // A swipe group's item stays while another of its swipes is left.
        bool shared = false;
        for (const QPointer<QQuickItem>& other : std::as_const(e().visualItems)) shared = shared || other == item;
        if (item != nullptr && !shared) {
            // deleteLater frees the item only once control is back in the event loop, so it is
            // hidden now to vanish at once.
            item->setVisible(false);
            item->deleteLater();
        }
    }
    KmmCfg& cfg = e().cfg;
    if (cfg.hasSelectedScheme()) {
        auto& controls = cfg.selectedScheme().gameControls;
        const auto found = std::find(controls.begin(), controls.end(), control);
        if (found != controls.end()) {
            controls.erase(found);
            // Only a control found in the selected scheme is freed, and it leaves the list first
            // so that the list keeps no dangling pointer.
            delete control;
        }
    }
    kmmEditorOnSchemeModified();
    e().focusedItem = nullptr;
    e().focusedWindow = nullptr;
}

// Creates the item for a sub-item name and hands it the control it belongs to. It is recorded in
// extraItems, not in visualItems, because it has no control to serve as a key. An unknown name
// gives nullptr.
QQuickItem* kmmEditorCreateVisualItem(const QString& kind, const QVariant& control) {
    XPL_ASSERT_GUI_THREAD();
    for (const SubItem& s : kSubItems) {
        if (kind != QLatin1String(s.name)) continue;
        QQuickItem* item = kmmEditorCreateItem(s.kind);
        if (item == nullptr) return nullptr;
        item->setProperty("pKmmControl", control);
        callQml(item, "fLoadControlProp", e().gamepadTabSelected);
        kmmEditorAdoptItem(item);
        e().extraItems.push_back(item);
        return item;
    }
    return nullptr;
}

// Removes only items recorded in extraItems. A control's main item is left alone here, since it
// must go together with its control through kmmEditorDeleteControl. The focus is dropped in both
// cases.
void kmmEditorDeleteVisualItem(QQuickItem* item) {
    auto& extra = e().extraItems;
    const auto found = std::find(extra.begin(), extra.end(), item);
    if (found != extra.end() && item != nullptr) {
        extra.erase(found);
        item->setVisible(false);
        item->deleteLater();
    }
    e().focusedItem = nullptr;
    e().focusedWindow = nullptr;
}

void kmmEditorSetFocusedVisualItem(QQuickItem* item) { e().focusedItem = item; }
void kmmEditorSetFocusedWindow(QQuickWindow* window) { e().focusedWindow = window; }

// Gives the same origin to the MOBASkill controls of the selected scheme, one after the other, and
// ends at a null entry.
void kmmAssignMOBASkillCoords(double originX, double originY) {
    if (!e().cfg.hasSelectedScheme()) return;
    for (KmmControl* c : e().cfg.selectedScheme().gameControls) {
        if (c == nullptr) {
            XLOGFE(kLogModule, "{}: failed in assigning coords, exc {}", __func__, "no control");
            return;
        }
        if (c->controlType() != ImapControlType::MOBASkill) continue;
        auto& skill = static_cast<ImapControlMOBASkill&>(*c->imapControl());
        skill.originX = originX;
        skill.originY = originY;
    }
}

// --- Key capture

bool kmmEditorOnKeyEvent(uintptr_t window, int type, int key, uint16_t) {
    // Keys are captured only while the gamepad tab is shown; otherwise false is returned and
    // nothing is recorded. With the tab shown, the key goes to the capture whichever window it
    // came from, and the result only tells whether that was the focused window.
    if (!e().gamepadTabSelected) return false;
    kmmCaptureKey(uiKeyDisplayName(static_cast<UiKeyCode>(key)), type == UI_KEY_EVENT_PRESS);
    QQuickWindow* focused = e().focusedWindow;
    // A window id of 0 is ruled out first, so an event without a window never counts as belonging
    // to the focused one.
    return focused != nullptr && window != 0 && static_cast<uintptr_t>(focused->winId()) == window;
}

// Only a focused item counts as capturing; a focused window alone does not.
bool kmmEditorIsCapturingGamepadKey() { return e().focusedItem != nullptr; }

// The focused item takes precedence over the focused window, so one key is assigned in one place.
// With neither set, the text is dropped.
void kmmEditorAssignGamepadKey(const QString& text) {
    if (e().focusedItem != nullptr)
        callQml(e().focusedItem, "fAssignGamepadKey", text);
    else if (e().focusedWindow != nullptr)
        callQml(e().focusedWindow, "fAssignGamepadKey", text);
}

// A key held while the focus leaves may be released in another window, and its release would not
// arrive here. Clearing the combination keeps such a key out of the next capture.
void kmmEditorOnFocusChanged(bool active) {
    if (active) return;
    XplLock lock(g_kmm->lock);
    g_kmm->capturedCombo.clear();
}

// --- Scripts

void kmmEditorValidateScriptCommands(const QString& commands) {
    std::vector<std::string> lines;
    // Splits at the line feed (code 10) and keeps empty lines, so positions in the list match the
    // lines of the text. Empty text gives one empty line.
    for (const QString& line : commands.split(QChar(10))) lines.push_back(line.toStdString());
    int failed = -1;
    // A result of 0 means valid. The index in failed goes to the log only; the script editor is
    // told just true or false.
    const bool valid = imapAreCommandsValid(lines, failed) == 0;
    if (!valid)
        XLOGE(kLogModule, "Failed to parse script command : %s. Error Index : %d", commands.toUtf8().constData(),
              failed);
    callQml(e().scriptEditorWindow, "fScriptValidated", valid);
}

// Ends the tracking, so moves no longer update the tooltip and a right click copies nothing until
// a press inside the rectangle starts it again.
void kmmEditorHideScriptTooltip() { e().pointerTracking = false; }

// rect holds left, top, right and bottom, and its width and height must not be zero. For {100, 50,
// 500, 250} the point (200, 100) gives 100 * 100 / 400 = 25 and 50 * 100 / 200 = 25. Numbers have
// up to six significant digits and no trailing zeros, so a third reads 33.3333.
std::pair<QString, QString> kmmEditorPointerPercent(double x, double y, const int rect[4]) {
    const float px = static_cast<float>((x - rect[0]) * 100.0 / (rect[2] - rect[0]));
    const float py = static_cast<float>((y - rect[1]) * 100.0 / (rect[3] - rect[1]));
    return {QString::number(px, 'g', 6), QString::number(py, 'g', 6)};
}

// Has two states, held in pointerTracking. While it is off, only a press inside the rectangle
// matters, and that press just turns it on. While it is on, moves update the tooltip and a right
// press sends the position to the script editor.
void kmmEditorOnMouseEvent(int type, const UiMouseEvent& event, double, const int rect[4], double ratio) {
    QObject* tip = e().pointerToolTip;
    if (tip == nullptr) return;
    const double x = event.screenX, y = event.screenY;
    // The edges count as inside, so the percentages below stay within 0 to 100. Leaving the
    // rectangle hides the tooltip but keeps the tracking on, and the next move inside shows it
    // again.
    if (x < rect[0] || x > rect[2] || y < rect[1] || y > rect[3]) {
        tip->setProperty("visible", false);
        return;
    }
    const auto [px, py] = kmmEditorPointerPercent(x, y, rect);
    const bool press = type == UI_MOUSE_LBUTTON_DOWN || type == UI_MOUSE_RBUTTON_DOWN;
    if (!e().pointerTracking) {
        if (!press) return;
        // The starting press is used up here: a right press that turns tracking on does not also
        // copy a position.
        e().pointerTracking = true;
        if (e().scriptEditorWindow != nullptr)
            QMetaObject::invokeMethod(e().scriptEditorWindow, "fDeactiveScripCommandArea");
        return;
    }
    // Guards the divisions below against a ratio of zero or less.
    if (ratio <= 0) ratio = 1;
    if (type == UI_MOUSE_MOVE) {
        // Event positions are divided by the ratio to get the tooltip's coordinates, and 10 is
        // added to keep it clear of the pointer. With x = 300 and ratio 1.5 the result is 200 + 10
        // = 210.
        tip->setProperty("x", static_cast<int>(x / ratio + 10));
        tip->setProperty("y", static_cast<int>(y / ratio + 10));
        tip->setProperty("toolTipText", QStringLiteral("X: ") + px + QStringLiteral(", Y: ") + py);
        tip->setProperty("visible", true);
    } else if (type == UI_MOUSE_RBUTTON_DOWN) {
        // The copied text is the two percentages with a space between, such as "25 25", without
        // the labels the tooltip shows.
        callQml(e().scriptEditorWindow, "fCopyPointerLocation", px + QLatin1Char(' ') + py);
    }
}
