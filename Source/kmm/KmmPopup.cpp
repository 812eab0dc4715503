// The scheme list QML shows, the schemes' order, and the side bar's
// game-controls popup, which works on a copy of the active key map and hands
// it back when something changed.
#include <QStringList>

#include <algorithm>
#include <vector>

#include "kmm/Kmm.h"
#include "kmm/KmmOverlay.h"
#include "xpl/XguiThread.h"

namespace {

KmmPopupState g_popup;
// Its valid flag is cleared once the copy was handed back: a later commit then
// changes nothing.
KmmCfg g_popupCfg;

void readPopupCopy() {
    g_popupCfg = kmmCopyActiveCfg();
    g_popupCfg.valid = true;
    g_popup.popupModified = false;
    g_popup.hasPanControl = false;
    if (!g_popupCfg.hasSelectedScheme()) return;
    g_popupCfg.sortSchemes();
    if (!g_popupCfg.hasSelectedScheme()) return;
    for (KmmControl* control : g_popupCfg.selectedScheme().gameControls) {
        if (control->controlType() != ImapControlType::Pan) continue;
        const auto& pan = static_cast<const ImapControlPan&>(*control->imapControl());
        g_popup.hasPanControl = true;
        g_popup.mouseSensitivityX = pan.sensitivity;
        g_popup.mouseSensitivityY = pan.sensitivity * pan.sensitivityRatioY;
    }
}

}  // namespace

bool kmmSchemeNameLess(const QString& a, const QString& b) {
    const QString la = a.toLower().trimmed();
    const QString lb = b.toLower().trimmed();
    return !la.startsWith(lb) && (lb.startsWith(la) || la < lb);
}

void KmmCfg::sortSchemes() {
    std::stable_sort(schemes.begin(), schemes.end(),
                     [](const KmmScheme& a, const KmmScheme& b) { return kmmSchemeNameLess(a.name, b.name); });
    std::stable_partition(schemes.begin(), schemes.end(), [](const KmmScheme& s) { return s.builtIn; });
    for (KmmScheme& s : schemes) s.computeHasGamepadControls();
    const auto it = std::find_if(schemes.begin(), schemes.end(), [](const KmmScheme& s) { return s.selected; });
    if (it != schemes.end()) selectedIndex = static_cast<int>(it - schemes.begin());
}

QVariantList kmmSchemeListOf(KmmCfg& cfg) {
    QStringList names;
    int builtIn = 0;
    QString selectedName;
    bool anySelected = false;
    for (const KmmScheme& s : cfg.schemes) {
        if (!names.contains(s.name)) names.append(s.name);
        if (s.builtIn) ++builtIn;
        if (s.selected) {
            selectedName = s.name;
            anySelected = true;
        }
    }
    int index = -1;
    if (!cfg.schemes.empty()) {
        if (!anySelected) {
            cfg.schemes.front().selected = true;
            index = 0;
        } else {
            index = static_cast<int>(names.indexOf(selectedName));
        }
    }
    return {index, names, builtIn};
}

KmmPopupState& kmmPopupState() { return g_popup; }
KmmCfg& kmmPopupCfg() { return g_popupCfg; }

void kmmPopupStart() {
    XPL_ASSERT_GUI_THREAD();
    readPopupCopy();
}

QVariantList kmmPopupGetSchemes() { return kmmSchemeListOf(g_popupCfg); }

void kmmPopupSetActiveScheme(const QString& name) {
    XPL_ASSERT_GUI_THREAD();
    g_popupCfg.selectScheme(name);
    g_popup.popupModified = true;
    kmmSetActiveCfg(g_popupCfg, true);
    g_popupCfg.valid = false;
    readPopupCopy();
}

void kmmPopupSetMouseSensitivity(double x, double y) {
    XPL_ASSERT_GUI_THREAD();
    if (!g_popupCfg.hasSelectedScheme()) return;
    const double ratio = x > 0 ? y / x : 0;
    // The popup shows Y as Sensitivity x SensitivityRatioY and hands that back:
    // y / x seldom gives the stored ratio again, so a Pan is unchanged when the
    // values are the ones it shows.
    const auto changes = [&](const ImapControlPan& pan) {
        return pan.sensitivity != x || (pan.sensitivityRatioY != ratio && pan.sensitivity * pan.sensitivityRatioY != y);
    };
    const auto pans = [](KmmScheme& scheme) {
        std::vector<ImapControlPan*> out;
        for (KmmControl* control : scheme.gameControls)
            if (control->controlType() == ImapControlType::Pan)
                out.push_back(static_cast<ImapControlPan*>(control->imapControl()));
        return out;
    };
    const std::vector<ImapControlPan*> current = pans(g_popupCfg.selectedScheme());
    if (std::none_of(current.begin(), current.end(), [&](const ImapControlPan* pan) { return changes(*pan); })) return;
    if (g_popupCfg.selectedScheme().builtIn) {
        // Built-in schemes are never edited: the user's copy takes the values.
        KmmScheme copy(g_popupCfg.selectedScheme());
        copy.builtIn = false;
        copy.selected = true;
        g_popupCfg.selectedScheme().selected = false;
        g_popupCfg.schemes.push_back(std::move(copy));
        g_popupCfg.selectedIndex = static_cast<int>(g_popupCfg.schemes.size()) - 1;
    }
    for (ImapControlPan* pan : pans(g_popupCfg.selectedScheme())) {
        if (!changes(*pan)) continue;
        pan->sensitivity = x;
        pan->sensitivityRatioY = ratio;
        g_popup.popupModified = true;
    }
}

void kmmPopupCommit() {
    XPL_ASSERT_GUI_THREAD();
    if (g_popup.popupModified && g_popupCfg.valid) kmmSetActiveCfg(g_popupCfg, true);
    g_popupCfg.valid = false;
}
