// Key capture for the editor and the display texts of key names: the
// combination held while the editor waits for one, the gamepad buttons its key
// capture reports, short readable names, the pan toggle key's text, unique
// scheme names and the custom crosshair images.
#include <QCoreApplication>

#include <algorithm>
#include <system_error>

#include "conf/Conf.h"
#include "imap/ImapControlPan.h"
#include "kmm/Kmm.h"
#include "kmm/KmmControlBase.h"
#include "ui/UiKeyNames.h"
#include "utl/UtlDirs.h"
#include "win/WinInput.h"
#include "xpl/XfileName.h"

namespace {

using Lock = XplLock<XplRecursiveMutex>;

// A Windows key held: such combinations belong to the desktop.
constexpr int kWinKeyFlag = 0x10;

// One row of the gamepad table: `name` is the internal key name and `text` what the user sees.
// With `translated` false the text is shown as it stands; with it true, `text` is the source
// string looked up in the "KmmKeys" context.
struct DisplayName {
    const char* name;
    const char* text;
    bool translated;
};

// clang-format off
constexpr DisplayName kGamepadNames[] = {
    {"GamepadDpadUp", "Up", false},          {"GamepadDpadDown", "Down", false},
    {"GamepadDpadLeft", "Left", false},      {"GamepadDpadRight", "Right", false},
    {"GamepadLTrigger", "LT", false},        {"GamepadRTrigger", "RT", false},
    {"LeftStick", QT_TRANSLATE_NOOP("KmmKeys", "Left stick"), true},
    {"RightStick", QT_TRANSLATE_NOOP("KmmKeys", "Right stick"), true},
    {"GamepadX", "X", false},                {"GamepadY", "Y", false},
    {"GamepadA", "A", false},                {"GamepadB", "B", false},
    {"GamepadLeftShoulder", "LB", false},    {"GamepadRightShoulder", "RB", false},
    {"GamepadLeftThumb", "L3", false},       {"GamepadRightThumb", "R3", false},
    {"GamepadRStickUp", QT_TRANSLATE_NOOP("KmmKeys", "RS Up"), true},
    {"GamepadRStickDown", QT_TRANSLATE_NOOP("KmmKeys", "RS Down"), true},
    {"GamepadRStickLeft", QT_TRANSLATE_NOOP("KmmKeys", "RS Left"), true},
    {"GamepadRStickRight", QT_TRANSLATE_NOOP("KmmKeys", "RS Right"), true},
    {"GamepadLStickUp", QT_TRANSLATE_NOOP("KmmKeys", "LS Up"), true},
    {"GamepadLStickDown", QT_TRANSLATE_NOOP("KmmKeys", "LS Down"), true},
    {"GamepadLStickLeft", QT_TRANSLATE_NOOP("KmmKeys", "LS Left"), true},
    {"GamepadLStickRight", QT_TRANSLATE_NOOP("KmmKeys", "LS Right"), true},
};

struct OemKey {
    const char* name;
    uint32_t virtualKey;
};

// Maps the layout-dependent key names to their Windows virtual-key codes. They have no fixed text
// here because the character differs by keyboard layout, so oemText asks Windows for it.
constexpr OemKey kOemKeys[] = {
    {"Oem1", 186}, {"OemPlus", 187}, {"OemComma", 188}, {"OemMinus", 189}, {"OemPeriod", 190},
    {"Oem2", 191}, {"Oem3", 192},    {"Oem4", 219},     {"Oem5", 220},     {"Oem6", 221},
    {"Oem7", 222}, {"Oem8", 223},    {"Oem102", 226},
};
// clang-format on

// Not named tr, which lupdate would take for one without a context (and skip the text it marks).
std::string keyText(const char* text) { return QCoreApplication::translate("KmmKeys", text).toStdString(); }

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid; null means the name is no gamepad key of the table.
const DisplayName* gamepadName(const std::string& name) {
    for (const DisplayName& d : kGamepadNames)
        if (name == d.name) return &d;
    return nullptr;
}

// Translation happens at each call rather than once, so the text follows the translator installed
// at that moment.
std::string gamepadText(const DisplayName& d) { return d.translated ? keyText(d.text) : d.text; }

// What the key types in the calling thread's layout, with no modifier held.
std::string oemText(uint32_t virtualKey) {
    const uint32_t scanCode = winMapVirtualKey(virtualKey, WIN_MAPVK_VK_TO_VSC);
    // An all-zero key state means no Shift, Ctrl, Alt or Caps Lock, which gives the key's base
    // character.
    const uint8_t state[256] = {};
    char16_t buffer[4] = {};
    const int n = winToUnicodeEx(virtualKey, scanCode, state, buffer, 4, 0, winGetKeyboardLayout(0));
    // A dead key (-1) writes its spacing character.
    const int units = n < 0 ? 1 : std::min(n, 4);
    // A key that yields no character (n is 0) gives an empty string.
    return QString::fromUtf16(buffer, units).toStdString();
}

// The last two entries, the older first, joined by " + "; one alone as it is.
template <class List, class Text>
QString lastTwo(const List& list, Text text) {
    // With A, B and C held in that order the result is "B + C": the list may grow longer, but a
    // combination shows two keys at most.
    if (list.empty()) return {};
    if (list.size() == 1) return text(list.back());
    return text(list[list.size() - 2]) + QStringLiteral(" + ") + text(list.back());
}

// The error_code overload keeps a failing file system call from throwing; this tests existence and
// nothing more.
bool isFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !ec;  // an unreadable status counts as absent
}

}  // namespace

// Only flips the switch that kmmRecordComboKey checks; the keys already in capturedCombo are left
// as they are.
void kmmSetComboCaptureActive(bool on) {
    Lock lock(g_kmm->lock);
    g_kmm->comboCaptureActive = on;
}

// Keeps capturedCombo as the list of keys now held, in the order they were pressed. The result is
// false on every path, so a caller cannot learn from it whether the key was recorded.
bool kmmRecordComboKey(int type, int key, uint16_t flags) {
    Lock lock(g_kmm->lock);
    if (!g_kmm->comboCaptureActive) return false;
    std::vector<UiKeyCode>& combo = g_kmm->capturedCombo;
    const auto code = static_cast<UiKeyCode>(key);
    const auto held = std::find(combo.begin(), combo.end(), code);
    // A release is handled before the filters of the press branch, so a recorded key leaves the
    // list even if a Windows key is down by then. Auto-repeat presses find the key already held
    // and add nothing.
    if (type == UI_KEY_EVENT_RELEASE) {
        if (held != combo.end()) combo.erase(held);
    } else if (held == combo.end() && code != UI_KEY_UNDEFINED && code != UI_KEY_ESC && !(flags & kWinKeyFlag)) {
        combo.push_back(code);
    }
    return false;
}

QString kmmGetCurrentCombo() {
    Lock lock(g_kmm->lock);
    return lastTwo(g_kmm->capturedCombo,
                   [](UiKeyCode code) { return QString::fromStdString(uiKeyNameFromCode(code)); });
}

// Tracks the held gamepad buttons and hands the editor a new combination as they go down. Pressing
// GamepadA, then GamepadB, assigns "GamepadA" and then "GamepadA + GamepadB"; letting go of either
// assigns nothing.
void kmmCaptureKey(const std::string& name, bool down) {
    if (!confGetBool("tvx.enable_gamepad_detection") || name == "GamepadStart" || name == "GamepadBack") return;
    QString text;
    {
        Lock lock(g_kmm->lock);
        std::vector<QString>& keys = g_kmm->capturedGamepadKeys;
        const QString key = QString::fromStdString(name);
        const auto held = std::find(keys.begin(), keys.end(), key);
        // Releasing a held button shortens the list and stops here. Going on would overwrite the
        // finished combination with what is left of it as the fingers come off one by one.
        if (held != keys.end() && !down) {
            keys.erase(held);
            return;
        }
        if (down && held == keys.end()) keys.push_back(key);
        text = lastTwo(keys, [](const QString& k) { return k; });
    }
    // Called after the inner block has released the lock taken there; `text` is a copy, so it
    // needs no protection.
    if (!text.isEmpty()) kmmEditorAssignGamepadKey(text);
}

// Tries the sources from specific to general: gamepad table, gamepad table without a two-character
// suffix, layout-dependent keys, then plain translation.
std::string kmmKeyDisplayName(const std::string& name) {
    if (const DisplayName* d = gamepadName(name)) return gamepadText(*d);
    // "GamepadA.2": a key of a further gamepad shows its number.
    if (name.size() > 2) {
        // "GamepadA.2" is looked up as "GamepadA" and becomes "A.2". The suffix is exactly the
        // last two characters, and the size check above keeps the subtraction from wrapping on
        // short names.
        if (const DisplayName* d = gamepadName(name.substr(0, name.size() - 2)))
            return gamepadText(*d) + name.substr(name.size() - 2);
    }
    if (name.starts_with("Oem")) {
        for (const OemKey& k : kOemKeys)
            if (name == k.name) return oemText(k.virtualKey);
    }
    if (name == "Delete") return keyText(QT_TRANSLATE_NOOP("KmmKeys", "Delete key"));
    // Qt returns the source text when it has no translation, so an unknown name comes back
    // unchanged.
    return QCoreApplication::translate("KmmKeys", name.c_str()).toStdString();
}

// Turns "GamepadA + GamepadDpadUp" into "A + Up". Blanks around each name are trimmed before the
// lookup, since the name tables match exactly.
QString kmmComboToDisplayText(const QString& text) {
    QStringList parts;
    for (const QString& part : text.split(u'+', Qt::SkipEmptyParts))
        parts << QString::fromStdString(kmmKeyDisplayName(part.trimmed().toStdString()));
    return parts.join(QStringLiteral(" + "));
}

// True means the selected scheme has a pan control, not that `text` was written: with no key
// bound, `text` keeps the caller's value. The lock is held throughout because `scheme` and `pan`
// point into the shared state.
bool kmmGetPanToggleKeyText(std::string& text) {
    Lock lock(g_kmm->lock);
    if (!g_kmm->activeCfg.hasSelectedScheme()) return false;
    const KmmScheme& scheme = g_kmm->activeCfg.selectedScheme();
    if (!scheme.images.empty() || scheme.gameControls.empty()) return false;
    ImapControlPan* pan = nullptr;
    for (KmmControl* c : scheme.gameControls) {
        if (c != nullptr && c->controlType() == ImapControlType::Pan) {
            pan = static_cast<ImapControlPan*>(c->imapControl());
            break;
        }
    }
    if (pan == nullptr) return false;
    const auto state = g_kmm->gameControlsState.find(g_kmm->activePackage);
    const bool gamepad = scheme.hasGamepadControls && state != g_kmm->gameControlsState.end() && state->second == 1;
    const ImapKeyBinding& binding = pan->keyStartStop;
    // Entry 0 of a binding is the main combination, entry 1 the alternate one used for the
    // gamepad. A binding too short for the index counts as unbound.
    const size_t index = gamepad ? 1 : 0;
    const std::string combo = index < binding.size() ? imapKeyComboToString(binding[index]) : std::string();
    if (!combo.empty()) text = kmmComboToDisplayText(QString::fromStdString(combo)).toStdString();
    return true;
}

// Returns `name` itself if no existing name starts with it, ignoring case; otherwise appends one
// more than the largest number in use. With "Default" and "Default (3)" present, "Default" becomes
// "Default (4)". A longer name such as "Default2" also counts as taken.
QString kmmMakeUniqueSchemeName(const QStringList& names, const QString& name) {
    bool taken = false;
    qint64 largest = 0;
    for (const QString& existing : names) {
        if (!existing.startsWith(name, Qt::CaseInsensitive)) continue;
        taken = true;
        // name, " (", a decimal number, ")": the positions after the name are exact.
        if (existing.size() <= name.size() + 3 || existing[name.size()] != u' ' || existing[name.size() + 1] != u'(' ||
            !existing.endsWith(u')'))
            continue;
        bool ok = false;
        // For "Default (12)" and a name of 7 characters this takes 12 - 7 - 3 = 2 characters from
        // position 9, "12". Text that is no number leaves `ok` false and does not affect the
        // count.
        qint64 n = existing.mid(name.size() + 2, existing.size() - name.size() - 3).toLongLong(&ok);
        if (ok && n > largest) largest = n;
    }
    return taken ? QStringLiteral("%1 (%2)").arg(name).arg(largest + 1) : name;
}

std::string kmmGetCrosshairFolder(const std::string& fileName) {
    // One plain file-name component: a key map cannot point outside the folders.
    if (!xfileIsPlainName(fileName)) return {};
    // The order matters: a file in "Crosshair" wins over one of the same name in "Crosshair_temp".
    // An empty result means neither folder has it.
    for (const char* folder : {"Crosshair", "Crosshair_temp"}) {
        const std::filesystem::path path = kmmCfgDir() / folder / fileName;
        if (isFile(path)) return utlPathToUtf8(path);
    }
    return {};
}
