// The module side of the macro manager window and the top bar: pause, stop
// (a stopped recording becomes a new macro), the folder button, the window's
// resize bands, shortcut capture and the macro shortcuts.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWindow>

#include <cmath>
#include <unordered_map>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "mns/Mns.h"
#include "mns/MnsControl.h"
#include "mns/MnsHost.h"
#include "mns/MnsImportExport.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsMetaData.h"
#include "ui/Ui.h"
#include "ui/UiInput.h"
#include "ui/UiKeyNames.h"
#include "ui/UiWindow.h"
#include "utl/UtlDirs.h"
#include "xpl/XguiThread.h"
#include "xpl/Xlog.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;
// Values of the Windows hit-test message and of its top and bottom edge answers. They reach the
// caller as plain numbers through mnsMacroWindowHitTest.
constexpr unsigned kNcHitTest = 0x0084;
constexpr int kHtTop = 12;
constexpr int kHtBottom = 15;

// Looks among the root's children first, then through the application's windows by object name,
// since findChild cannot see a window that is not a descendant of the root. Null while no such
// window exists.
QWindow* managerWindow() {
    QObject* root = g_mns->qmlRoot;
    if (root)
        if (auto* w = root->findChild<QWindow*>(QStringLiteral("iMacroManagerWindow"))) return w;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->objectName() == QLatin1String("iMacroManagerWindow")) return w;
    return nullptr;
}

// Falls back to 1.0 when the root is missing or is not itself a window.
double rootDevicePixelRatio() {
    auto* window = qobject_cast<QWindow*>(g_mns->qmlRoot);
    return window ? window->devicePixelRatio() : 1.0;
}

// An out-of-range row, such as the negative playingRow of no run, gives an empty name rather than
// a read outside the list.
std::string nameOfRow(int row) {
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model || row < 0 || row >= static_cast<int>(model->rows().size())) return {};
    return model->rows()[row]->name.toStdString();
}

// A stopped recording with events: named, listed, written and shown.
void saveRecording(std::shared_ptr<MnsMacro> recording) {
    XPL_ASSERT_GUI_THREAD();
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) {
        XLOGE(kLogModule, "%s: no macro list: the recording is dropped", __func__);
        return;
    }
    const std::string name = mnsGetNewName(g_mns->defaultMacroName);
    // The reference stays good after the settings are moved out below: only the owning pointer
    // changes, not the object.
    MnsMacroInfo& s = *recording->settings;
    s.name = QString::fromStdString(name);
    s.isNew = true;
    s.id = -1;
    s.isFolder = false;
    s.parentFolder = -1;
    s.nestingLevel = 0;
    std::shared_ptr<MnsMacroInfo> record(std::move(recording->settings));
    // The row is added before the metadata save because that save copies the row list when called.
    // The save skips a row with the new macro's name and writes the record passed to it, so the
    // macro appears once.
    model->addRow(record, -1);
    std::unique_ptr<MnsMacro> events = std::make_unique<MnsMacro>();
    events->events = std::move(recording->events);
    mnsSaveMacroToFile(events, name);
    mnsSaveToMacroMetaData(record);
    XLOGFI(kLogModule, "{}: saved {} with {} events", "mnsOnMacroStop", name, events->events.size());
    mnsInvokeRoot("fOpenMacroManagerWindow");
    emit model->scrollToViewEnd();
}

// With no key name in the text, key stays undefined, and matches refuses it: modifiers alone do
// not form a shortcut.
struct ParsedShortcut {
    int key = UI_KEY_UNDEFINED;
    bool ctrl = false, alt = false, shift = false, win = false;
    std::vector<std::string> unknown;  // names the key table does not know
};

// Splits at plus signs and trims blanks, so "Ctrl + Shift + A" gives ctrl, shift and the code of
// A. Empty parts are skipped, and of several ordinary keys the last one counts. The loop ends
// because start becomes size + 1 after the last part.
ParsedShortcut parse(const std::string& text) {
    ParsedShortcut p;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('+', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        const size_t a = part.find_first_not_of(" \t");
        const size_t b = part.find_last_not_of(" \t");
        part = a == std::string::npos ? std::string() : part.substr(a, b - a + 1);
        start = end + 1;
        if (part.empty()) continue;
        const int code = uiKeyCodeFromName(part);
        // An unknown name is noted here and also reaches the last branch below, where it sets key
        // to undefined. A text ending in such a name therefore matches no press.
        if (code == UI_KEY_UNDEFINED) p.unknown.push_back(part);
        if (code == UI_KEY_CTRL)
            p.ctrl = true;
        else if (code == UI_KEY_ALT)
            p.alt = true;
        else if (code == UI_KEY_SHIFT)
            p.shift = true;
        else if (code == UI_KEY_WINCMD)
            p.win = true;
        else
            p.key = code;
    }
    return p;
}

// The GUI thread's parses by text: a press compares every row, so each text is split once.
const ParsedShortcut& parsed(const std::string& text) {
    static std::unordered_map<std::string, ParsedShortcut> cache;
    auto it = cache.find(text);
    if (it == cache.end()) {
        // Bounds the memory used by texts that are no longer in use. Clearing ends references
        // returned earlier, so a caller must finish with one before asking for the next.
        if (cache.size() > 100000) cache.clear();
        it = cache.emplace(text, parse(text)).first;
    }
    return it->second;
}

// Modifiers must agree exactly: "Ctrl + A" does not match a press of Ctrl+Shift+A. Unknown names
// are logged at each comparison, not once per text.
bool matches(const ParsedShortcut& p, int key, bool ctrl, bool alt, bool shift, bool win) {
    for (const std::string& name : p.unknown)
        XLOGW(kLogModule, "%s: Unknown shortcut key name: %s", "mnsShortcutMatch", name.c_str());
    return key != UI_KEY_UNDEFINED && key == p.key && ctrl == p.ctrl && alt == p.alt && shift == p.shift &&
           win == p.win;
}

// The rows' shortcuts parsed, by row, kept while a row's text stays the same: a
// press compares every row of the list.
const ParsedShortcut& parsedRow(size_t row, const QString& text) {
    static std::vector<std::pair<QString, ParsedShortcut>> rows;
    // Growing the vector can move its entries, so a returned reference holds only until the next
    // call.
    if (rows.size() <= row) rows.resize(row + 1);
    std::pair<QString, ParsedShortcut>& entry = rows[row];
    if (entry.first != text) {  // a new entry is empty, and an empty text is never asked for
        entry.first = text;
        entry.second = parse(text.toStdString());
    }
    return entry.second;
}

void closeDialog() {
    // The shared pointer is cleared before close(), so a second call made while the window closes
    // finds null and does nothing. Deletion is deferred because this runs from signals of the
    // dialog and of a button it owns.
    QObject* dialog = g_mns->dialogWindow;
    g_mns->dialogWindow = nullptr;
    if (auto* w = qobject_cast<QWindow*>(dialog)) w->close();
    if (dialog) dialog->deleteLater();
}

// Walks theme, buttons, group and name by property; a missing link at one of these steps gives
// null instead of a crash.
QObject* themeMember(const char* group, const char* name) {
    QObject* theme = uiGetTheme();
    QObject* buttons = theme ? theme->property("buttons").value<QObject*>() : nullptr;
    QObject* set = buttons ? buttons->property(group).value<QObject*>() : nullptr;
    return set ? set->property(name).value<QObject*>() : nullptr;
}

void showMultipleMacrosDialog() {
    UiDialogWindow* dialog =
        uiCreateMessageDialog(0, QObject::tr("Cannot run multiple macros").toStdString(), "", "",
                              QObject::tr("Only a single macro can be played at a time").toStdString(), "",
                              qobject_cast<QQuickWindow*>(g_mns->qmlRoot), "", false);
    if (!dialog) {
        XLOGE(kLogModule, "%s: the dialog could not be made", __func__);
        return;
    }
    // Recording the dialog here is what stops a further shortcut press from opening a second one;
    // closeDialog clears it.
    g_mns->dialogWindow = dialog;
    // Ownership runs from dialog to list to button, so deleting the dialog frees all three.
    auto* list = new UiDialogButtonModelList(dialog);
    auto* okay = new UiDialogButtonModel(list);
    okay->setSize(themeMember("sizes", "medium"));
    okay->setColor(themeMember("colors", "accent"));
    okay->setText(QObject::tr("Okay"));
    list->appendButton(okay);
    QObject::connect(dialog, &UiDialogWindow::closeClicked, dialog, closeDialog);
    QObject::connect(okay, &UiDialogButtonModel::clicked, dialog, closeDialog);
    dialog->setButtonsList(list);
    dialog->show();
}

}  // namespace

// Refuses only while a recording is active or paused; a playing or stopped macro does not block
// the window.
bool mnsOnOpenMacroManagerWindow() {
    XplLock lock(g_mns->mutex);
    return g_mns->macroState != MNS_MACRO_RECORDING && g_mns->macroState != MNS_MACRO_RECORDING_PAUSED;
}

void mnsOnMacroWindowLoaded() {
    XPL_ASSERT_GUI_THREAD();
    if (QWindow* window = managerWindow()) {
        g_mns->macroWindowHandle = window->winId();
        // The band is kept in device pixels, as the hit test compares them: a ratio of 1.5 gives
        // 9.
        g_mns->resizeBorder = static_cast<int>(std::lround(6 * window->devicePixelRatio()));
    }
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    // Passing through tab 0 makes the second call a real change of tab, not a switch to the one
    // already current.
    if (model && model->pTabIndex() == 1) {
        model->switchTab(0, true);
        model->switchTab(1, true);
    }
}

// The folder is created if absent, so there is something to show. Errors go to ec and do not
// throw; the path is passed on even if creation failed.
void mnsOnOpenMacroFolderClick() {
    const std::filesystem::path folder = mnsMacroFolder();
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
    plrShowFolderMns(
        QDir::toNativeSeparators(QDir::cleanPath(QString::fromStdString(utlPathToUtf8(folder)))).toStdString());
}

// Toggles between the running and paused form of the current state. The recording cases return at
// once, with no wake-up and no statistics; playback goes on to both after the lock is released. In
// other states nothing happens.
void mnsOnMacroPaused(bool isShortcutUsed) {
    std::string event;
    int row;
    {
        XplLock lock(g_mns->mutex);
        // Read under the lock together with the state, so the statistics name the macro that was
        // playing when the state changed.
        row = g_mns->playingRow;
        switch (g_mns->macroState) {
            case MNS_MACRO_RECORDING:
                g_mns->pauseStartMs = mnsClockMs();
                g_mns->macroState = MNS_MACRO_RECORDING_PAUSED;
                return;
            case MNS_MACRO_RECORDING_PAUSED:
                // Adds up the pauses: paused at 5000 and resumed at 8000 adds 3000 to the total.
                g_mns->pausedTotalMs += mnsClockMs() - g_mns->pauseStartMs;
                g_mns->macroState = MNS_MACRO_RECORDING;
                return;
            case MNS_MACRO_PLAYING:
                g_mns->macroState = MNS_MACRO_PLAYING_PAUSED;
                event = "pause running macro";
                break;
            case MNS_MACRO_PLAYING_PAUSED:
                g_mns->macroState = MNS_MACRO_PLAYING;
                event = "resume running macro";
                break;
            default: return;
        }
    }
    // The run wakes needing the module lock: the statistics do not take it again.
    g_mns->cond.notify_all();
    cldSendMacroActionStats(nameOfRow(row), event, g_mns->instanceName, mnsCurrentPackage(), isShortcutUsed);
}

void mnsOnMacroStop() {
    XPL_ASSERT_GUI_THREAD();
    std::shared_ptr<MnsMacro> recording;
    bool reloadPending;
    {
        XplLock lock(g_mns->mutex);
        XLOGFI(kLogModule, "{}, macroStateBeforeStop: {}", "mnsOnMacroStop", mnsMacroStateName(g_mns->macroState));
        // Without a recording only the state changes. The lock is released before the notify so
        // that a woken waiter does not block on it at once. A repeated stop also ends here.
        if (g_mns->macroState != MNS_MACRO_RECORDING && g_mns->macroState != MNS_MACRO_RECORDING_PAUSED) {
            g_mns->macroState = MNS_MACRO_STOPPED;
            lock.unlock();
            g_mns->cond.notify_all();
            return;
        }
        // Taking the recording out under the lock leaves none behind for another stop to save
        // again.
        recording = std::move(g_mns->recording);
        g_mns->macroState = MNS_MACRO_STOPPED;
        reloadPending = g_mns->reloadPending;
    }
    // An empty recording makes no macro: no name is used up and no file is written.
    if (!recording || recording->events.empty()) {
        mnsInvokeRoot("fOpenMacroManagerWindow");
        mnsInvokeRoot("fShowMacroMessageToast", {5});
        return;
    }
    if (!reloadPending) {
        saveRecording(std::move(recording));
        return;
    }
    // Another instance's change is being applied: the new macro joins the list it makes.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [recording = std::move(recording)] { saveRecording(recording); },
        Qt::QueuedConnection);
}

// Both calls are queued, the stop first, so the top bar handles it before the window is destroyed.
// Nothing is done without a root.
void mnsCloseMacroManagerWindow() {
    const MnsMacroState state = g_mns->macroState;
    QObject* root = g_mns->qmlRoot;
    if (!root) return;
    if (state != MNS_MACRO_STOPPED)
        if (QObject* topbar = root->findChild<QObject*>(QStringLiteral("topbar")))
            QMetaObject::invokeMethod(topbar, "fStopMacro", Qt::QueuedConnection);
    QMetaObject::invokeMethod(root, "fDestroyMacroManagerWindow", Qt::QueuedConnection);
}

// All arguments but the ratio are device pixels, and the bands lie 15 scaled pixels inside the
// frame. With top 100, bottom 700, ratio 1 and border 6, y from 679 to 684 gives the bottom answer
// and 115 to 121 the top one. The bottom is tested first, so it wins if the bands overlap in a
// very low window.
int mnsResizeBandAt(int y, int top, int bottom, double devicePixelRatio, int resizeBorder) {
    const int inset = static_cast<int>(std::lround(15 * devicePixelRatio));
    const int bottomEdge = bottom - inset;
    if (bottomEdge - resizeBorder <= y && y < bottomEdge) return kHtBottom;
    const int topEdge = top + inset;
    if (topEdge <= y && y <= topEdge + resizeBorder) return kHtTop;
    return 0;
}

bool mnsMacroWindowHitTest(uint64_t window, unsigned message, uint64_t, int64_t lParam, int64_t* result) {
    // Window 0 is refused outright, so a stored handle of 0 cannot match.
    if (message != kNcHitTest || window == 0 || window != g_mns->macroWindowHandle) return false;
    // The high word of lParam is the screen y and must be read as signed: 0xFFF6 is -10, on a
    // monitor above the primary one.
    const int y = static_cast<int16_t>((static_cast<uint64_t>(lParam) >> 16) & 0xffff);
    QWindow* w = managerWindow();
    if (!w) return false;
    const double dpr = w->devicePixelRatio();
    const QRect r = w->frameGeometry();
    const int top = static_cast<int>(std::lround(r.top() * dpr));
    // QRect::bottom() is top + height - 1, so the edge is computed from the height: top 100 and
    // height 600 give 700, not 699.
    const int bottom = static_cast<int>(std::lround((r.top() + r.height()) * dpr));
    const int band = mnsResizeBandAt(y, top, bottom, rootDevicePixelRatio(), g_mns->resizeBorder);
    if (band == 0) return false;
    if (result) *result = band;
    return true;
}

// Entering and leaving the mode both drop the captured text, so it must be read before the mode is
// switched off.
void mnsSetEditingShortcutMode(bool value) {
    g_mns->editingShortcut = value;
    g_mns->capturedShortcut.clear();
}

std::string mnsGetShortcutKeyPressed() { return g_mns->capturedShortcut; }

bool mnsIsEditingShortcut() { return g_mns->editingShortcut; }

// The order and the " + " separators matter: mnsShortcutPressed compares the finished text with a
// row's stored shortcut.
void mnsAppendShortcutModifiers(bool ctrl, bool alt, bool shift, bool win) {
    std::string& text = g_mns->capturedShortcut;
    if (ctrl) text += "Ctrl + ";
    if (alt) text += "Alt + ";
    if (shift) text += "Shift + ";
    if (win) text += "WinCmd + ";
}

bool mnsShortcutMatch(const std::string& shortcut, int key, bool ctrl, bool alt, bool shift, bool win) {
    if (shortcut.empty()) return false;
    return matches(parsed(shortcut), key, ctrl, alt, shift, win);
}

// Has two modes: while a shortcut is edited the press is only captured, otherwise it may start or
// stop a macro. True means the press was used; captured presses return false.
bool mnsShortcutPressed(uintptr_t, UiKeyEventType type, int key, uint16_t flags) {
    XPL_ASSERT_GUI_THREAD();
    if (type == UI_KEY_EVENT_RELEASE) return false;
    const bool ctrl = flags & UI_KEY_FLAG_CTRL, alt = flags & UI_KEY_FLAG_ALT, shift = flags & UI_KEY_FLAG_SHIFT,
               win = flags & UI_KEY_FLAG_WIN;
    if (g_mns->editingShortcut) {
        // Each press replaces the last capture, and a modifier pressed alone leaves it empty.
        g_mns->capturedShortcut.clear();
        if (key == UI_KEY_SHIFT || key == UI_KEY_CTRL || key == UI_KEY_ALT || key == UI_KEY_WINCMD) return false;
        if (ctrl || alt || shift) {
            mnsAppendShortcutModifiers(ctrl, alt, shift, win);
        } else if (key == UI_KEY_0) {
            mnsInvokeRoot("fStopMacro");
            return false;
        }
        g_mns->capturedShortcut += uiKeyNameFromCode(key);
        return false;
    }
    if (plrIsEditingTextFieldMns() || !plrAreShortcutsEnabledMns() || imapIsTextEditMode()) return false;
    // Rebuilt for ordinary presses too, because the check for the playing macro below needs it.
    g_mns->capturedShortcut.clear();
    mnsAppendShortcutModifiers(ctrl, alt, shift, win);
    g_mns->capturedShortcut += uiKeyNameFromCode(key);
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return false;
    // Points into the model's row vector. The first matching row wins when two macros share a
    // shortcut.
    const std::shared_ptr<MnsMacroInfo>* match = nullptr;
    const auto& rows = model->rows();
    for (size_t i = 0; i < rows.size() && !match; ++i)
        if (!rows[i]->shortcut.isEmpty() && matches(parsedRow(i, rows[i]->shortcut), key, ctrl, alt, shift, win))
            match = &rows[i];
    if (!match) return false;
    int playing;
    {
        XplLock lock(g_mns->mutex);
        playing = g_mns->playingRow;
    }
    if (playing < 0) {
        mnsInvokeRoot("fCloseMacroManagerWindow");
        mnsOnMacroPlayClick((*match)->name.toStdString(), 0);
        return true;
    }
    // Pressing the playing macro's own shortcut stops it. This test compares texts, unlike the
    // parsed match above, and checks the row first because the list may have become shorter.
    if (playing < static_cast<int>(model->rows().size()) &&
        model->rows()[playing]->shortcut.toStdString() == g_mns->capturedShortcut) {
        mnsInvokeRoot("fStopMacro");
        return true;
    }
    if (!g_mns->dialogWindow) showMultipleMacrosDialog();
    return true;
}

// The save copies the row list and tree flags before it returns and queues only the file write, so
// the former tab can be restored straight away.
void mnsSwitchTabAndSaveMetaData() {
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    if (!model) return;
    const int tab = model->pTabIndex();
    model->switchTab(0, false);
    mnsSaveToMacroMetaData(nullptr);
    if (tab != 0) model->switchTab(tab, true);
}

std::string mnsGetNewName(const std::string& base) {
    const std::shared_ptr<MnsMacroViewModel> model = g_mns->macroViewModel;
    // rowOfName answers with a row past the end when the name is absent. Without a list no name
    // counts as taken.
    const auto taken = [&](const std::string& name) {
        return model && model->rowOfName(name) < static_cast<int>(model->rows().size());
    };
    const auto numbered = [&](int n) { return base + " (" + std::to_string(n) + ")"; };
    if (base == g_mns->defaultFolderName && !taken(base)) return base;
    if (base == g_mns->defaultMacroName) {
        // Counting starts at the stored number, at least 1, and the translated form is tested
        // because that is the name returned. With a counter of 3 and number 3 taken, the result
        // has number 4 and the counter becomes 4; the next call steps over 4 if it was used.
        int n = std::max(g_mns->nextMacroId, 1);
        std::string candidate = mnsTranslateMacroName(numbered(n));
        while (taken(candidate)) candidate = mnsTranslateMacroName(numbered(++n));
        ++g_mns->nextMacroId;
        return candidate;
    }
    return mnsNumberedFreeName(QString::fromStdString(base)).toStdString();
}
