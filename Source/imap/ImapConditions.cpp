// Tags, conditions and positions: detection results and State controls change
// the active tags; conditions switch controls on and off and position
// expressions move their points to where an image was found.
#include <algorithm>
#include <cmath>

#include "effect/Effect.h"
#include "imap/ImapRtMoba.h"
#include "imap/ImapRtMove.h"
#include "imap/ImapRtPan.h"
#include "imap/ImapRtState.h"
#include "imap/ImapRtTap.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapScript.h"
#include "imap/ImapUtils.h"
#include "imgd/Imgd.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_IMAP;
// The single-precision 0.00001 the comparisons have always used.
constexpr double kSamePoint = static_cast<double>(0.00001f);

using Lock = std::lock_guard<XplRecursiveMutex>;

// The registered image of that name, or null.
const ImgdTrackedImageInfo* registeredImage(const std::string& name) {
    // Looked up with find, not operator[], so that asking for an unknown name does not leave a
    // null entry in the map. No lock is taken here: the caller holds the input-map lock.
    auto it = g_imap->registeredImages.find(name);
    return it == g_imap->registeredImages.end() ? nullptr : it->second;
}

// Where detection last found the image (its lock, not ours, guards it); the origin without one.
ImapPoint imagePoint(const ImgdTrackedImageInfo* image) {
    if (image == nullptr) return {};
    // Reached from imapSetTags with the input-map lock held, so the order is that lock first, then
    // the detection's own. Taking them the other way round could deadlock.
    const ImgdPosition p = imgdImagePosition(*image);
    return {p.x, p.y};
}

// Parses, evaluates and frees one condition.
bool condition(const std::string& text, const ImapTagMap& tags) {
    // A text that yields no tree still goes through evaluation as a null tree;
    // imapWarnBrokenConditions reports such texts when they are not blank.
    ImapExprNode* tree = ImapExprTree::createExprTree(text);
    const bool result = ImapExprTree::evalCondition(tree, tags);
    ImapExprTree::freeExprTree(tree);
    return result;
}

// A condition that is not blank but yields no tree: it counts as true.
bool doesNotParse(const std::string& text) {
    // Blank text is a condition left out, not a broken one, so it is never reported.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    ImapExprNode* tree = ImapExprTree::createExprTree(text);
    const bool parsed = tree != nullptr;
    ImapExprTree::freeExprTree(tree);
    return !parsed;
}

// x and y are references into the control's model: imapEvalPosition overwrites them when an image
// is found. The runtime's own x and y receive the result with the term's offset and, for X, the
// horizontal inset.
template <typename Rt>
void placeAsTap(Rt* rt, double& x, double& y) {
    rt->x = imapEvalPosition(x, rt->xTerms, "X");
    rt->y = imapEvalPosition(y, rt->yTerms, "Y");
}

// Positions and combination partners of one runtime, by its type.
void updatePositions(ImapRt* rt) {
    // The first cast that succeeds decides, so a type derived from one tested earlier would take
    // the earlier branch.
    if (auto* tap = dynamic_cast<ImapRtTap*>(rt)) {
        placeAsTap(tap, tap->control->x, tap->control->y);
    } else if (auto* rep = dynamic_cast<ImapRtTapRepeat*>(rt)) {
        placeAsTap(rep, rep->control->x, rep->control->y);
    } else if (auto* swipe = dynamic_cast<ImapRtSwipe*>(rt)) {
        // The end point keeps its distance from the start point.
        const double x1 = imapEvalPosition(swipe->control->x1, swipe->xTerms, "X");
        const double y1 = imapEvalPosition(swipe->control->y1, swipe->yTerms, "Y");
        // The shift uses the old start point, so it has to come before x1 and y1 are replaced.
        // With x1 20, x2 50 and a new start of 30, x2 becomes 60. Evaluating again with the same
        // result shifts by 0, so the end point does not drift.
        swipe->x2 += x1 - swipe->x1;
        swipe->y2 += y1 - swipe->y1;
        swipe->x1 = x1;
        swipe->y1 = y1;
    } else if (auto* pan = dynamic_cast<ImapRtPan*>(rt)) {
        ImapControlPan& c = *pan->control;
        placeAsTap(pan, c.x, c.y);
        pan->lButtonX = imapEvalPosition(c.lButtonX, pan->lButtonXTerms, "X");
        pan->lButtonY = imapEvalPosition(c.lButtonY, pan->lButtonYTerms, "Y");
        pan->lookAroundX = imapEvalPosition(c.lookAroundX, pan->lookAroundXTerms, "X");
        pan->lookAroundY = imapEvalPosition(c.lookAroundY, pan->lookAroundYTerms, "Y");
        // An empty expression keeps the flag the file holds rather than turning it on.
        const ImapTagMap& tags = g_imap->activeTags;
        if (!c.lookAroundShowOnOverlayExpr.empty())
            c.isLookAroundEnabled = condition(c.lookAroundShowOnOverlayExpr, tags);
        if (!c.lButtonShowOnOverlayExpr.empty()) c.isShootOnClickEnabled = condition(c.lButtonShowOnOverlayExpr, tags);
        if (!c.crosshairShowOnOverlayExpr.empty()) c.crosshairShown = condition(c.crosshairShowOnOverlayExpr, tags);
    } else if (auto* dpad = dynamic_cast<ImapRtDpad*>(rt)) {
        dpad->originX = imapEvalPosition(dpad->control->x, dpad->xTerms, "X");
        dpad->originY = imapEvalPosition(dpad->control->y, dpad->yTerms, "Y");
    } else if (auto* look = dynamic_cast<ImapRtFreeLook*>(rt)) {
        look->originX = imapEvalPosition(look->control->x, look->xTerms, "X");
        look->originY = imapEvalPosition(look->control->y, look->yTerms, "Y");
    } else if (auto* rotate = dynamic_cast<ImapRtRotate*>(rt)) {
        rotate->centreX = imapEvalPosition(rotate->control->x, rotate->xTerms, "X");
        rotate->centreY = imapEvalPosition(rotate->control->y, rotate->yTerms, "Y");
    } else if (auto* cb = dynamic_cast<ImapRtCallback*>(rt)) {
        placeAsTap(cb, cb->control->x, cb->control->y);
    } else {
        // Types not listed above are left to the MOBA code, which receives the runtime unchanged.
        imapMobaUpdatePositions(rt);
    }
}

// The two-key combinations of the runtime's bindings, so that a binding of one
// of their keys alone does not fire with them.
void addComboPartners(ImapRt* rt) {
    if (auto* tap = dynamic_cast<ImapRtTap*>(rt)) {
        imapAddComboPartners(tap->control->key);
    } else if (auto* rep = dynamic_cast<ImapRtTapRepeat*>(rt)) {
        imapAddComboPartners(rep->control->key);
    } else if (auto* swipe = dynamic_cast<ImapRtSwipe*>(rt)) {
        imapAddComboPartners(swipe->control->key);
    } else if (auto* script = dynamic_cast<ImapRtScript*>(rt)) {
        imapAddComboPartners(script->control->key);
    } else if (auto* dpad = dynamic_cast<ImapRtMOBADpad*>(rt)) {
        imapAddComboPartners(dpad->control->keyCancel);
    } else if (auto* skill = dynamic_cast<ImapRtMOBASkill*>(rt)) {
        // The list holds pointers because a braced list of the bindings themselves would copy each
        // one.
        for (const ImapKeyBinding* b :
             {&skill->control->keyActivate, &skill->control->keyCancel, &skill->control->keyAutocastToggle})
            imapAddComboPartners(*b);
    }
}

}  // namespace

// --- Tags

void ImapUtils::activateTag(const std::string& tag) {
    if (tag.empty()) {
        XLOGFE(kLogModule, "No tag passed in {}", "ImapUtils::activateTag");
        return;
    }
    ImapTagMap& active = g_imap->activeTags;
    // A tag already active keeps the point it was recorded with. To refresh a point the tag must
    // be deactivated first, as imapSetTags does with its image tags.
    if (active.count(tag)) {
        XLOGFI(kLogModule, "Tag {} already exists", tag);
        return;
    }
    // A tag without a registered image, such as one that stands for a state, is recorded at the
    // origin.
    active[tag] = imagePoint(registeredImage(tag));
}

void ImapUtils::deactivateTag(const std::string& tag) {
    if (tag.empty()) {
        XLOGFE(kLogModule, "No tag passed in {}", "ImapUtils::deactivateTag");
        return;
    }
    if (g_imap->activeTags.erase(tag) == 0) XLOGFI(kLogModule, "Tag {} doesn't exists in current tag set", tag);
}

// Compares with all active tags, not just the image tags. Equal sizes plus every found tag being
// active means equal sets. With {a} found and {a, s} active the sizes 1 and 2 differ, so the
// result is false even if the image has not moved. The caller holds the lock.
bool imapTagsUnchanged(const std::unordered_set<std::string>& tags) {
    const ImapTagMap& active = g_imap->activeTags;
    if (tags.size() != active.size()) return false;
    for (const std::string& tag : tags) {
        auto it = active.find(tag);
        const ImgdTrackedImageInfo* image = registeredImage(tag);
        if (it == active.end() || image == nullptr) return false;
        const ImapPoint now = imagePoint(image);
        // A move of 0.00001 or more on either axis counts as a change, because position
        // expressions then have to be evaluated again.
        if (std::fabs(it->second.x - now.x) >= kSamePoint || std::fabs(it->second.y - now.y) >= kSamePoint)
            return false;
    }
    return true;
}

void imapRegisterImageId(const ImgdTrackedImageInfo& image) {
    Lock lock(g_imap->imapMutex);
    // emplace leaves an existing entry alone. Only the address is stored, so the image must
    // outlive its entry.
    g_imap->registeredImages.emplace(image.imageId, &image);
}

bool imapIsPositionName(const std::string& name) {
    Lock lock(g_imap->imapMutex);
    return g_imap->positionNames.count(name) > 0;
}

bool imapIsPositionExprTag(const std::string& name) { return imapIsPositionName(name); }

// The order matters: the image tags are rebuilt first, then start conditions read them, then
// enable conditions and positions follow, and the effects get the final set. The lock is
// recursive, which lets imapEvaluateConditions take it again from here.
int imapSetTags(const std::unordered_set<std::string>& tags) {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    if (!g.inputEnabled) return 0;
    if (imapTagsUnchanged(tags)) {
        XLOGD(kLogModule, "Same tags and there are active images...exiting");
        return 0;
    }
    // Only tags that came from images are withdrawn. With {a, s} active, a from an image, and b
    // newly found, this leaves {s} and the next loop makes it {s, b}. The count check skips tags
    // that were already deactivated by other means.
    for (const auto& [tag, point] : g.imageTags)
        if (g.activeTags.count(tag)) ImapUtils::deactivateTag(tag);
    g.imageTags.clear();
    for (const std::string& tag : tags) {
        const ImgdTrackedImageInfo* image = registeredImage(tag);
        // Names without a registered image are dropped here, yet they make imapTagsUnchanged
        // return false, so a result containing one is processed in full every time.
        if (image == nullptr) continue;
        g.imageTags[tag] = imagePoint(image);
        XLOGD(kLogModule, "images: %s", tag.c_str());
        ImapUtils::activateTag(tag);
    }
    for (size_t i = 0; i < g.runtimes.size(); ++i) {
        ImapRt* rt = g.runtimes[i].get();
        ImapControl* c = rt->getControl();
        if (c == nullptr || c->startCondition.empty() || !rt->startCallback) continue;
        // Start conditions see image tags only, while enable conditions see all active tags: a
        // state tag can enable a control but cannot start it.
        rt->started = condition(c->startCondition, g.imageTags);
        if (rt->started) c->enabled = condition(c->enableCondition, g.activeTags);
        // Called whether the condition held or not, so the runtime also learns that it is not
        // started. The enabled flag is set beforehand for the callback to read.
        rt->startCallback(rt);
    }
    imapEvaluateConditions();
    std::unordered_map<std::string, EffectTagPoint> forEffects;
    // Effects receive every active tag, including those without an image, at the point recorded on
    // activation.
    for (const auto& [tag, point] : g.activeTags) forEffects[tag] = {point.x, point.y};
    effectUpdateDetectedInfo(forEffects);
    return 0;
}

void imapSetTags(const std::unordered_set<std::string>& found, const std::string&) { imapSetTags(found); }

// --- Conditions and positions

void imapEvaluateConditions() {
    ImapGlobal& g = *g_imap;
    Lock lock(g.imapMutex);
    if (!g.imageDetectionDisabled) {
        for (size_t i = 0; i < g.runtimes.size(); ++i) {
            ImapRt* rt = g.runtimes[i].get();
            ImapControl* c = rt->getControl();
            if (c == nullptr) continue;
            const bool was = c->enabled;
            // An empty condition means enabled. Such a control gets no enable callback below, even
            // if its flag was off before.
            const bool now = c->enableCondition.empty() || condition(c->enableCondition, g.activeTags);
            // The flag first: a callback that looks for enabled controls (native mouse) must find this one.
            c->enabled = now;
            if (now != was && !c->enableCondition.empty() && rt->enableCallback) rt->enableCallback(rt, now);
            // Disabled controls are moved too, so they are already in place when a later
            // evaluation enables them.
            updatePositions(rt);
        }
    }
    // Without detection nothing moves or switches, but combinations still
    // keep their single keys from firing.
    for (size_t i = 0; i < g.runtimes.size(); ++i) addComboPartners(g.runtimes[i].get());
    imapPostOverlayUpdate();
}

void imapWarnBrokenConditions(const std::vector<ImapControl*>& controls) {
    for (size_t i = 0; i < controls.size(); ++i) {
        const ImapControl* c = controls[i];
        if (c == nullptr) continue;
        std::string broken;
        // Both conditions are collected into one message per control, identified by its index in
        // the list passed in.
        for (const auto& [key, text] : {std::pair<const char*, const std::string&>{"StartCondition", c->startCondition},
                                        {"EnableCondition", c->enableCondition}}) {
            if (!doesNotParse(text)) continue;
            if (!broken.empty()) broken += ", ";
            broken += xstrFmt("{} \"{}\"", key, text);
        }
        if (!broken.empty())
            XLOGFW(kLogModule, "Control {}: {} does not parse and counts as true: the control is always on", i, broken);
    }
}

// The first term whose image is currently found and has a usable coordinate wins. With base 10,
// offset 5 and the image at 40, base becomes 40 and the result 45. If no term applies, base is
// used as it stands. Any axis other than "X" is read as Y.
double imapEvalPosition(double& base, const std::vector<ImapExprTerm>& terms, const std::string& axis) {
    const bool isX = axis == "X";
    double result = base;
    for (const ImapExprTerm& t : terms) {
        const ImgdTrackedImageInfo* image = g_imap->imageTags.count(t.name) ? registeredImage(t.name) : nullptr;
        if (image == nullptr) continue;
        const ImgdPosition p = imgdImagePosition(*image);
        const double v = isX ? p.x : p.y;
        // A coordinate of practically zero counts as no position, so the next term gets its turn.
        if (std::fabs(v) > kSamePoint) {
            base = v;
            result = v + t.offset;
            break;
        }
    }
    // Squeezes 0..100 into inset..100: with an inset of 10, 45 becomes 90 * 45 / 100 + 10 = 50.5.
    // Only the result is scaled; scaling base as well would compound the inset on each evaluation.
    if (isX) {
        const double inset = g_imap->horizontalInsetPercent;
        result = (100 - inset) * result / 100 + inset;
    }
    return result;
}

void imapAddComboPartners(const ImapKeyBinding& bindings) {
    auto add = [](int key, int partner) {
        std::vector<int>& list = g_imap->comboPartners[key];
        // The conditions are evaluated again and again over the same bindings, so without this
        // check the lists would keep growing with duplicates.
        if (std::find(list.begin(), list.end(), partner) == list.end()) list.push_back(partner);
    };
    for (const ImapKeyCombo& combo : bindings) {
        // Single keys have no partner, and combinations of three or more keys are not recorded.
        if (combo.size() != 2) continue;
        // Recorded in both directions, since either key may be the one bound alone: for keys 17
        // and 81, the list of 17 gets 81 and the list of 81 gets 17.
        add(combo[0], combo[1]);
        add(combo[1], combo[0]);
    }
}
