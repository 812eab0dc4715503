// Loading a large key map (200 controls of every built kind, with images,
// texts and skill data) beside its floor, Boost.JSON's parse of the same file.
// The editor's key-binding texts of that key map both ways beside the bare
// name lookups; copying and writing a key map of 10 schemes x 300 controls
// against a share of one 16 ms frame. A 1 MB key map copied deeply and merged
// from the cloud into the user's copy, and a foreground switch that falls back
// from a broken user copy to a 1 MB engine copy and applies it. The overlay's
// rebuild of 30 labels beside making 30 items from their component (tag bursts
// rebuild it within a frame), and its re-placing beside 30 bare moves. The
// editor's loading of a 200-control scheme beside making the same 200 items
// from their components, and its start's copy and sort of 10 schemes x 300
// controls beside the copy alone.
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <boost/json/parse.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/KmmEditor.h"
#include "ui/Ui.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xpl.h"

namespace {

namespace json = boost::json;

constexpr const char* kPkg = "com.example.bench";
std::string g_path;

std::string base() {
    return R"("Tweaks":0,"Exclusive":false,"ExclusiveDelay":200,"XExpr":"hero.x","YExpr":"","XOverlayOffset":"1.5",)"
           R"("YOverlayOffset":"","StartCondition":"","EnableCondition":"!menu","ShowOnOverlay":true,)";
}

std::string control(int i) {
    std::string n = std::to_string(i % 97) + "." + std::to_string(i % 7);
    std::string guidance = R"(,"GuidanceCategory":"Move","Guidance":{"en":"Walk","fr":"Marcher"}})";
    switch (i % 6) {
        case 0:
            return R"({"$type":"Tap, Tarvix","Type":"Tap",)" + base() + R"("X":)" + n +
                   R"(,"Y":50.0,)"
                   R"("Key":"Ctrl + A","Key_alt1":"GamepadA")" +
                   guidance;
        case 1:
            return R"({"$type":"TapRepeat, Tarvix","Type":"TapRepeat",)" + base() + R"("X":)" + n +
                   R"(,"Y":10.25,"Count":3,"Delay":40,"RepeatUntilKeyUp":false,"Key":"Space","Key_alt1":"")" + guidance;
        case 2:
            return R"({"$type":"Swipe, Tarvix","Type":"Swipe",)" + base() + R"("X1":)" + n +
                   R"(,"Y1":20.0,"X2":30.0,"Y2":40.0,"Speed":250.5,"Hold":true,"KeyUpStop":false,)"
                   R"("Key":"MouseWheelUp","Key_alt1":"GamepadRStickUp.1")" +
                   guidance;
        case 3:
            return R"({"$type":"GenericSwipe, Tarvix","Type":"GenericSwipe",)" + base() + R"("X":)" + n +
                   R"(,"Y":70.0,"Activate":"G","Deactivate":"H","Left":"Left","Right":"Right","Up":"Up",)"
                   R"("Down":"Down","Diff1":"1","Diff2":"2","Diff3":"3")" +
                   guidance;
        case 4:
            return R"({"$type":"SmartScroll, Tarvix","Type":"SmartScroll",)" + base() + R"("X":)" + n +
                   R"(,"Y":55.0,"Speed":200.0,"Swipes":[{"X1":1.0,"Y1":2.0,"X2":3.0,"Y2":4.0,"Speed":100.0,)"
                   R"("Name":"Page","EnableCondition":"shop","Key":"PgDn"},{"X1":4.0,"Y1":3.0,"X2":2.0,"Y2":1.0,)"
                   R"("Speed":100.0,"Name":"Back","EnableCondition":"","Key":"PgUp"}])" +
                   guidance;
        default:
            return R"({"$type":"Dpad, Tarvix","Type":"Dpad",)" + base() + R"("X":)" + n +
                   R"(,"Y":70.0,"KeyUp":"W","KeyUp_alt1":"","KeyDown":"S","KeyLeft":"A","KeyRight":"D",)"
                   R"("GamepadStick":"LeftStick")" +
                   guidance;
    }
}

std::string document() {
    std::string images;
    for (int i = 0; i < 20; ++i)
        images += std::string(i ? "," : "") + R"({"ImageId":"img)" + std::to_string(i) +
                  R"(","ImageType":"Button","DetectColor":false,"MatchColor":"0x00FF00","TextureCRC":"0xDEADBEEF",)"
                  R"("TextureIndex":1,"VertexIndex":0,"TextureCoord":[0.5,0.25],"VertexRect":[10.0,20.0,30.5,40.0]})";
    std::string schemes;
    for (int s = 0; s < 2; ++s) {
        std::string controls;
        for (int i = 0; i < 100; ++i) controls += std::string(i ? "," : "") + control(s * 100 + i);
        schemes += std::string(s ? "," : "") + R"({"Name":"Scheme)" + std::to_string(s) + R"(","BuiltIn":)" +
                   (s ? "false" : "true") + R"(,"Selected":)" + (s ? "true" : "false") +
                   R"(,"IsBookMarked":false,"IsCategoryVisible":true,"KeyboardLayout":"","GameControls":[)" + controls +
                   R"(],"Images":[)" + images + "]}";
    }
    std::string text = R"({"MetaData":{"ParserVersion":"17","UpdateVersion":"3","UpdateArticleKey":"",)"
                       R"("CloudUpdateTimeUTC":"2024-05-06 07:08:09"},"ControlSchemes":[)" +
                       schemes + R"(],"Strings":{"en":{"a":"Attack","m":"Move"}},"SkillData":{"s":[1.0,2.5]}})";
    // The file as the program writes it.
    return kmmCfgToText(KmmCfg(kPkg, json::parse(text)));
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_BoostParseFileFloor(benchmark::State& state) {
    for (auto _ : state) {
        json::value v = json::parse(readText(g_path));
        benchmark::DoNotOptimize(v);
    }
}

void BM_LoadKeyMap(benchmark::State& state) {
    size_t controls = 0;
    for (auto _ : state) {
        KmmCfg cfg = kmmCfgLoadForPackage(kPkg);
        controls =
            cfg.schemes.size() == 2 ? cfg.schemes[0].gameControls.size() + cfg.schemes[1].gameControls.size() : 0;
        benchmark::DoNotOptimize(cfg);
    }
    state.counters["controls"] = static_cast<double>(controls);
}

// The key-binding properties of every control, as the editor's panes hold them.
struct BindingProperty {
    QObject* control;
    QMetaProperty property;
};

std::vector<BindingProperty> bindingProperties(const KmmCfg& cfg) {
    std::vector<BindingProperty> out;
    for (const KmmScheme& s : cfg.schemes)
        for (KmmControl* c : s.gameControls) {
            const QMetaObject* mo = c->metaObject();
            for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
                if (mo->property(i).metaType() == QMetaType::fromType<std::vector<QString>>())
                    out.push_back({c, mo->property(i)});
        }
    return out;
}

// Each binding's codes named through a ready hash of the texts: what a read
// cannot do with less.
void BM_KeyBindingTextsFloor(benchmark::State& state) {
    KmmCfg cfg = kmmCfgLoadForPackage(kPkg);
    std::unordered_map<int, QString> names;
    for (int code = 0; code < UI_KEY_COUNT; ++code)
        names.emplace(code, QString::fromStdString(uiKeyNameFromCode(code)));
    std::vector<ImapKeyBinding> bindings;  // the codes of every binding property
    for (BindingProperty& p : bindingProperties(cfg))
        bindings.push_back(kmmKeyBindingFromTexts(p.property.read(p.control).value<std::vector<QString>>()));
    for (auto _ : state) {
        for (const ImapKeyBinding& b : bindings) {
            std::vector<QString> texts;
            for (const ImapKeyCombo& combo : b) {
                QString text;
                for (UiKeyCode code : combo) text += names.at(code);
                texts.push_back(std::move(text));
            }
            benchmark::DoNotOptimize(texts);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bindings.size()));
}

void BM_KeyBindingRead(benchmark::State& state) {
    KmmCfg cfg = kmmCfgLoadForPackage(kPkg);
    std::vector<BindingProperty> props = bindingProperties(cfg);
    for (auto _ : state)
        for (BindingProperty& p : props) {
            QVariant v = p.property.read(p.control);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(props.size()));
    state.counters["bindings"] = static_cast<double>(props.size());
}

// Writing the texts back: splitting, trimming and one hash lookup per name.
void BM_KeyBindingWrite(benchmark::State& state) {
    KmmCfg cfg = kmmCfgLoadForPackage(kPkg);
    std::vector<BindingProperty> props = bindingProperties(cfg);
    std::vector<QVariant> values;
    for (BindingProperty& p : props) values.push_back(p.property.read(p.control));
    for (auto _ : state)
        for (size_t i = 0; i < props.size(); ++i) props[i].property.write(props[i].control, values[i]);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(props.size()));
}

// 10 schemes of 300 controls: the editor's copy of the active key map, and its
// document as saving writes it.
KmmCfg largeCfg() {
    KmmCfg one = kmmCfgLoadForPackage(kPkg);
    KmmCfg cfg = one;
    cfg.schemes.clear();
    for (int s = 0; s < 10; ++s) {
        KmmScheme scheme = one.schemes[1];
        scheme.name = QString("Scheme%1").arg(s);
        scheme.selected = s == 0;
        for (int i = 0; i < 200; ++i) scheme.gameControls.push_back(one.schemes[i % 2].gameControls[i / 2]->clone());
        cfg.schemes.push_back(std::move(scheme));
    }
    cfg.selectedIndex = 0;
    return cfg;
}

void BM_CopyActiveCfg(benchmark::State& state) {
    {
        XplLock hold(g_kmm->lock);
        g_kmm->activeCfg = largeCfg();
    }
    for (auto _ : state) {
        KmmCfg copy = kmmCopyActiveCfg();
        benchmark::DoNotOptimize(copy);
    }
    XplLock hold(g_kmm->lock);
    state.counters["controls"] = static_cast<double>(g_kmm->activeCfg.schemes.size() * 300);
    g_kmm->activeCfg = KmmCfg();
}

void BM_LargeCfgToJson(benchmark::State& state) {
    KmmCfg cfg = largeCfg();
    for (auto _ : state) {
        KmmDoc o = cfg.toJson();
        benchmark::DoNotOptimize(o);
    }
}

// The control models' own writers over the same key map: what the document
// writer adds the entry order, the schemes and the images to.
void modelWriters(const KmmCfg& cfg) {
    for (const KmmScheme& s : cfg.schemes)
        for (KmmControl* c : s.gameControls) {
            json::object o = c->imapControl()->toJson();
            benchmark::DoNotOptimize(o);
        }
}

void BM_ModelWritersFloor(benchmark::State& state) {
    KmmCfg cfg = largeCfg();
    for (auto _ : state) modelWriters(cfg);
}

// The time row beside its floor in alternating samples.
void BM_LargeCfgToJsonPaired(benchmark::State& state) {
    KmmCfg cfg = largeCfg();
    tvxbench::runPaired(
        state, [&] { benchmark::DoNotOptimize(cfg.toJson()); }, [&] { modelWriters(cfg); });
}

// About 1 MB of file text: schemes of the large key map, built-in and the
// user's by turns, each with its images.
KmmCfg oneMegabyteCfg(bool allBuiltIn, const std::string& prefix) {
    KmmCfg one = kmmCfgLoadForPackage(kPkg);
    KmmCfg cfg = one;
    cfg.schemes.clear();
    for (int s = 0; kmmCfgToText(cfg).size() < (1u << 20); ++s) {
        KmmScheme scheme = one.schemes[static_cast<size_t>(s % 2)];
        scheme.name = QString::fromStdString(prefix) + QString::number(s);
        scheme.builtIn = allBuiltIn || s % 2 == 0;
        scheme.selected = s == 0;
        cfg.schemes.push_back(std::move(scheme));
    }
    cfg.selectedIndex = 0;
    return cfg;
}

size_t g_oneMegabyte = 0;  // the text size of the key map copied and merged

void BM_CopyKeyMap1MB(benchmark::State& state) {
    KmmCfg cfg = oneMegabyteCfg(false, "S");
    g_oneMegabyte = kmmCfgToText(cfg).size();
    for (auto _ : state) {
        KmmCfg copy = cfg;
        benchmark::DoNotOptimize(copy);
    }
    state.counters["bytes"] = static_cast<double>(g_oneMegabyte);
}

// The document of the same key map copied as a JSON value: the records' copy
// against the tree it was read from.
void BM_CopyJsonValueFloor(benchmark::State& state) {
    // In the default memory, as the records' copy is.
    const json::value doc(oneMegabyteCfg(false, "S").toJson().root(), json::storage_ptr());
    for (auto _ : state) {
        json::value copy = doc;
        benchmark::DoNotOptimize(copy);
    }
}

constexpr const char* kMergePkg = "com.example.merge";

// The download replaces the built-in half of the user's copy: the merge in
// memory from a copy of the key map in force, as a cloud reply's merge starts.
void BM_MergeKeyMap1MB(benchmark::State& state) {
    const KmmCfg user = oneMegabyteCfg(false, "U");
    const KmmCfg download = oneMegabyteCfg(true, "B");
    size_t schemes = 0;
    for (auto _ : state) {
        KmmCfg base = user;
        kmmMergeCfg(base, download, false);
        schemes = base.schemes.size();
        benchmark::DoNotOptimize(base);
    }
    state.counters["schemes"] = static_cast<double>(schemes);
}

// The whole merge: both copies written (with their fsyncs) and the result applied.
void BM_MergeSaveAndApply1MB(benchmark::State& state) {
    KmmCfg user = oneMegabyteCfg(false, "U");
    user.package = kMergePkg;
    kmmCfgSaveToFile(user, kmmUserCfgPath(kMergePkg), true);
    KmmCfg download = oneMegabyteCfg(true, "B");
    download.package = kMergePkg;
    kmmOnActivityDisplayed(kMergePkg);
    int rc = 0;
    for (auto _ : state) rc |= kmmMergeAndSetActiveCfg(download, kMergePkg, false);
    if (rc != 0) state.SkipWithError("the merge failed");
}

// What the whole merge cannot do without: writing the two files.
void BM_MergeWritesFloor(benchmark::State& state) {
    KmmCfg user = oneMegabyteCfg(false, "U");
    KmmCfg download = oneMegabyteCfg(true, "B");
    for (auto _ : state) {
        kmmCfgSaveToFile(download, kmmEngineCfgPath(kMergePkg), false);
        kmmCfgSaveToFile(user, kmmUserCfgPath(kMergePkg), true);
    }
}

// Two packages by turns, each with a user copy that does not parse and a 1 MB
// engine copy: each switch reads both, falls back and applies the selected scheme.
constexpr const char* kSwitchPkgs[] = {"com.example.switch1", "com.example.switch2"};

void BM_ForegroundSwitchFallback(benchmark::State& state) {
    KmmCfg engine = oneMegabyteCfg(false, "E");
    for (const char* p : kSwitchPkgs) {
        kmmCfgSaveToFile(engine, kmmEngineCfgPath(p), false);
        std::ofstream(kmmUserCfgPath(p), std::ios::binary)
            << R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[)";
    }
    int i = 0;
    for (auto _ : state) kmmOnActivityDisplayed(kSwitchPkgs[i++ % 2]);
    state.counters["controls"] = static_cast<double>(kmmCopyActiveCfg().selectedScheme().gameControls.size());
}

// The same switch's one load that succeeds.
void BM_LoadEngineCopyFloor(benchmark::State& state) {
    for (auto _ : state) {
        KmmCfg cfg = KmmCfg(kSwitchPkgs[0], xjsonReadFromFile(kmmEngineCfgPath(kSwitchPkgs[0])));
        benchmark::DoNotOptimize(cfg);
    }
}

BENCHMARK(BM_BoostParseFileFloor);
BENCHMARK(BM_LoadKeyMap);
BENCHMARK(BM_KeyBindingTextsFloor);
BENCHMARK(BM_KeyBindingRead);
BENCHMARK(BM_KeyBindingWrite);
BENCHMARK(BM_CopyActiveCfg);
BENCHMARK(BM_LargeCfgToJson);
BENCHMARK(BM_LargeCfgToJsonPaired)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelWritersFloor);
BENCHMARK(BM_CopyKeyMap1MB);
BENCHMARK(BM_CopyJsonValueFloor);
BENCHMARK(BM_MergeKeyMap1MB);
BENCHMARK(BM_MergeSaveAndApply1MB);
BENCHMARK(BM_MergeWritesFloor);
BENCHMARK(BM_ForegroundSwitchFallback);
BENCHMARK(BM_LoadEngineCopyFloor);

// --- The key-controls overlay

KmmCfg overlayCfg() {
    std::string controls;
    for (int i = 0; i < 30; ++i)
        controls += std::string(i ? "," : "") + R"({"Type":"Tap","X":)" + std::to_string(3 + i * 3) +
                    R"(,"Y":50,"Key":"Ctrl + )" + static_cast<char>('A' + i % 26) + R"(","ShowOnOverlay":true})";
    return KmmCfg(kPkg, json::parse(R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[{"Name":"S",)"
                                    R"("BuiltIn":false,"Selected":true,"GameControls":[)" +
                                    controls + R"(],"Images":[]}],"Strings":{}})"));
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// 30 labels made from the compiled component, texts set, parented and placed;
// the previous 30 go as a rebuild lets them go.
void overlayItems(std::vector<QQuickItem*>& items) {
    for (QQuickItem* item : items) item->deleteLater();
    items.clear();
    for (int i = 0; i < 30; ++i) {
        auto* item = qobject_cast<QQuickItem*>(g_kmmOverlay->itemComponent->create());
        item->setProperty("pKeyText", QStringLiteral("Ctrl + A"));
        item->setParentItem(kmmOverlayGetWindow()->contentItem());
        item->setPosition(QPointF(i * 30.0, 250.0));
        items.push_back(item);
    }
    flushDeletes();
}

void BM_OverlayItemsFloor(benchmark::State& state) {
    std::vector<QQuickItem*> items;
    for (auto _ : state) overlayItems(items);
    for (QQuickItem* item : items) delete item;
}

void BM_OverlayRebuild(benchmark::State& state) {
    KmmCfg cfg = overlayCfg();
    for (auto _ : state) {
        kmmOverlayRebuild(cfg);
        flushDeletes();
    }
    state.counters["items"] = static_cast<double>(g_kmmOverlay->placements.size());
}

void BM_OverlayRebuildPaired(benchmark::State& state) {
    KmmCfg cfg = overlayCfg();
    std::vector<QQuickItem*> items;
    tvxbench::runPaired(
        state,
        [&] {
            kmmOverlayRebuild(cfg);
            flushDeletes();
        },
        [&] { overlayItems(items); });
    for (QQuickItem* item : items) delete item;
}

void BM_OverlaySetPositionFloor(benchmark::State& state) {
    KmmCfg cfg = overlayCfg();
    kmmOverlayRebuild(cfg);
    flushDeletes();
    std::vector<QQuickItem*> items(g_kmmOverlay->placements.keyBegin(), g_kmmOverlay->placements.keyEnd());
    double shift = 0;
    for (auto _ : state) {
        shift = shift == 0 ? 1 : 0;
        for (QQuickItem* item : items) item->setPosition(QPointF(item->x() + (shift ? 1 : -1), item->y()));
    }
}

void BM_OverlaySetGeometry(benchmark::State& state) {
    KmmCfg cfg = overlayCfg();
    kmmOverlayRebuild(cfg);
    flushDeletes();
    // A layout that moves the picture: the window moves and every item is placed again.
    int x = 0;
    for (auto _ : state) {
        x = x == 0 ? 1 : 0;
        kmmOverlaySetGeometry(x, 0, 1000, 500);
    }
}

BENCHMARK(BM_OverlayItemsFloor);
BENCHMARK(BM_OverlayRebuild);
BENCHMARK(BM_OverlayRebuildPaired)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlaySetPositionFloor);
BENCHMARK(BM_OverlaySetGeometry);

// --- The key-map editor

void setActiveCfg(KmmCfg cfg) {
    XplLock hold(g_kmm->lock);
    g_kmm->activeCfg = std::move(cfg);
}

// A scheme of 200 controls of the editor's common kinds, each at a point of its
// own, so that every control gets one item (each swipe is a group of one).
constexpr int kEditorControls = 200;

std::string editorControl(int i, KmmEditorItem* kind) {
    const std::string x = std::to_string(1 + i * 0.49), y = std::to_string(30 + (i % 7) * 5);
    const std::string at = R"("X":)" + x + R"(,"Y":)" + y;
    const std::string key = std::string(1, static_cast<char>('A' + i % 26));
    switch (i % 10) {
        case 0: *kind = KmmEditorItem::Tap; return R"({"Type":"Tap",)" + at + R"(,"Key":"Ctrl + )" + key + R"("})";
        case 1:
            *kind = KmmEditorItem::TapRepeat;
            return R"({"Type":"TapRepeat",)" + at + R"(,"Key":")" + key + R"(","Key_alt1":"GamepadA"})";
        case 2:
            *kind = KmmEditorItem::Dpad;
            return R"({"Type":"Dpad",)" + at + R"(,"KeyUp":"W","KeyDown":"S","KeyLeft":"A","KeyRight":"D"})";
        case 3:
            *kind = KmmEditorItem::Swipe;
            return R"({"Type":"Swipe","X1":)" + x + R"(,"Y1":)" + y + R"(,"X2":)" + x + R"(,"Y2":10,"Key":")" + key +
                   R"("})";
        case 4:
            *kind = KmmEditorItem::Zoom;
            return R"({"Type":"Zoom","X1":)" + x + R"(,"Y1":)" + y +
                   R"(,"X2":60,"Y2":50,"KeyIn":"OemPlus","KeyOut":"OemMinus"})";
        case 5: *kind = KmmEditorItem::Scroll; return R"({"Type":"Scroll",)" + at + "}";
        case 6:
            *kind = KmmEditorItem::Rotate;
            return R"({"Type":"Rotate",)" + at + R"(,"KeyClock":"X","KeyAntiClock":"Z"})";
        case 7:
            *kind = KmmEditorItem::Tilt;
            return R"({"Type":"Tilt",)" + at + R"(,"KeyUp":"Up","KeyDown":"Down","KeyLeft":"Left","KeyRight":"Right"})";
        case 8:
            *kind = KmmEditorItem::FreeLook;
            return R"({"Type":"FreeLook",)" + at + R"(,"Key":"V","KeyUp":"Up","KeyDown":"Down"})";
        default:
            *kind = KmmEditorItem::Script;
            return R"({"Type":"Script",)" + at + R"(,"Key":"F)" + std::to_string(1 + i % 12) +
                   R"(","Commands":["tap 50 50","wait 100"]})";
    }
}

KmmCfg editorCfg(std::vector<KmmEditorItem>* kinds) {
    std::string controls;
    for (int i = 0; i < kEditorControls; ++i) {
        KmmEditorItem kind;
        controls += std::string(i ? "," : "") + editorControl(i, &kind);
        if (kinds != nullptr) kinds->push_back(kind);
    }
    return KmmCfg(kPkg, json::parse(R"({"MetaData":{"ParserVersion":"17"},"ControlSchemes":[{"Name":"S",)"
                                    R"("BuiltIn":false,"Selected":true,"GameControls":[)" +
                                    controls + R"(],"Images":[]}],"Strings":{}})"));
}

QQuickWindow* g_player = nullptr;

// The editor open as the side bar opens it: its real window over the player
// window, then the start, which loads the scheme once. Closed and gone at the end.
class OpenEditor {
public:
    OpenEditor() {
        setActiveCfg(editorCfg(nullptr));
        QQmlComponent component(uiGetQmlEngine(), QUrl(QStringLiteral("qrc:/KmmEditorWindow.qml")));
        window_ = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{QStringLiteral("pPlayer"), QVariant::fromValue<QObject*>(g_player)}}));
        if (window_ == nullptr) {
            std::fprintf(stderr, "no editor window: %s\n", component.errorString().toUtf8().constData());
            return;
        }
        window_->setParent(g_player);
        window_->setTransientParent(g_player);
        kmmEditorStart(false);
        QMetaObject::invokeMethod(window_, "fRelayoutWindow");
        window_->show();
        flushDeletes();
    }
    ~OpenEditor() {
        kmmEditorClose();
        delete window_;
        flushDeletes();
        g_kmmEditor->cfg = KmmCfg();
        setActiveCfg(KmmCfg());
    }
    OpenEditor(const OpenEditor&) = delete;
    OpenEditor& operator=(const OpenEditor&) = delete;

    QQuickWindow* window() const { return window_; }

private:
    QQuickWindow* window_ = nullptr;
};

size_t editorItemCount() {
    QSet<QQuickItem*> items;
    for (const QPointer<QQuickItem>& item : std::as_const(g_kmmEditor->visualItems))
        if (item != nullptr) items.insert(item);
    return static_cast<size_t>(items.size());
}

// The same 200 items made from the editor's own components, put on its window
// and let go as a reload lets them go, with no control behind them.
class EditorItems {
public:
    explicit EditorItems(QQuickWindow* window) : window_(window) {
        std::vector<KmmEditorItem> kinds;
        editorCfg(&kinds);
        for (KmmEditorItem kind : kinds) components_.push_back(g_kmmEditor->components[static_cast<size_t>(kind)]);
    }
    ~EditorItems() {
        for (QQuickItem* item : items_) delete item;
    }
    EditorItems(const EditorItems&) = delete;
    EditorItems& operator=(const EditorItems&) = delete;
    void remake() {
        for (QQuickItem* item : items_) {
            item->setVisible(false);
            item->deleteLater();
        }
        items_.clear();
        for (QQmlComponent* component : components_) {
            auto* item = qobject_cast<QQuickItem*>(component->create());
            item->setParentItem(window_->contentItem());
            item->setParent(window_);
            item->setVisible(true);
            items_.push_back(item);
        }
        flushDeletes();
    }
    size_t size() const { return items_.size(); }

private:
    QQuickWindow* window_;
    std::vector<QQmlComponent*> components_;
    std::vector<QQuickItem*> items_;
};

void BM_EditorItemsFloor(benchmark::State& state) {
    OpenEditor editor;
    if (editor.window() == nullptr || editorItemCount() != kEditorControls) {
        state.SkipWithError("the editor did not open with one item per control");
        return;
    }
    kmmEditorClearVisualItems();
    flushDeletes();
    EditorItems items(editor.window());
    for (auto _ : state) items.remake();
    state.counters["items"] = static_cast<double>(items.size());
}

void BM_EditorLoadScheme(benchmark::State& state) {
    OpenEditor editor;
    if (editor.window() == nullptr) {
        state.SkipWithError("no editor window");
        return;
    }
    for (auto _ : state) {
        kmmEditorLoadScheme();
        flushDeletes();
    }
    state.counters["items"] = static_cast<double>(editorItemCount());
    if (editorItemCount() != kEditorControls) state.SkipWithError("not one item per control");
}

// A load is some 100 ms, so a round of the plain rows holds one or two: the load and its floor in
// alternating samples, where the heap the previous one left and the machine's load reach both alike.
void BM_EditorLoadSchemePaired(benchmark::State& state) {
    OpenEditor editor;
    if (editor.window() == nullptr) {
        state.SkipWithError("no editor window");
        return;
    }
    EditorItems items(editor.window());
    tvxbench::runPaired(
        state,
        [] {
            kmmEditorLoadScheme();
            flushDeletes();
        },
        [&] { items.remake(); });
    if (editorItemCount() != kEditorControls) state.SkipWithError("not one item per control");
}

// The large key map as the editor finds it: built-in and user schemes by
// turns, named against their order, so that the start's sort moves them.
KmmCfg editorStartCfg() {
    KmmCfg cfg = largeCfg();
    for (size_t s = 0; s < cfg.schemes.size(); ++s) {
        cfg.schemes[s].name = QString("Scheme%1").arg(cfg.schemes.size() - 1 - s);
        cfg.schemes[s].builtIn = s % 2 == 1;
    }
    return cfg;
}

void BM_EditorStartCopyFloor(benchmark::State& state) {
    setActiveCfg(editorStartCfg());
    for (auto _ : state) {
        KmmCfg copy = kmmCopyActiveCfg();
        benchmark::DoNotOptimize(copy);
    }
    setActiveCfg(KmmCfg());
}

// With no editor window the start does its copy, sort and marks and makes no items.
void BM_EditorStart(benchmark::State& state) {
    setActiveCfg(editorStartCfg());
    for (auto _ : state) kmmEditorStart(false);
    state.counters["controls"] = static_cast<double>(g_kmmEditor->cfg.schemes.size() * 300);
    if (g_kmmEditor->editorWindow != nullptr || g_kmmEditor->cfg.schemes.size() != 10 ||
        !g_kmmEditor->cfg.schemes.front().builtIn)
        state.SkipWithError("the start did not copy and sort the key map");
    g_kmmEditor->cfg = KmmCfg();
    setActiveCfg(KmmCfg());
}

BENCHMARK(BM_EditorStartCopyFloor);
BENCHMARK(BM_EditorStart);
BENCHMARK(BM_EditorItemsFloor);
BENCHMARK(BM_EditorLoadScheme);
BENCHMARK(BM_EditorLoadSchemePaired)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", env.dir());
    g_path = kmmUserCfgPath(kPkg).string();
    std::filesystem::create_directories(kmmUserCfgPath(kPkg).parent_path());
    std::ofstream(g_path, std::ios::binary) << document();
    if (kmmCfgLoadForPackage(kPkg).schemes.size() != 2) {
        std::fprintf(stderr, "the key map does not load\n");
        return 1;
    }
    std::printf("key map: %zu bytes\n", std::filesystem::file_size(g_path));
    const std::string conf = env.dir() + "/bench.conf";
    std::ofstream(conf) << "";
    confInit(conf, false, false);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    uiSetQtRenderer("Auto");
    uiInit();
    QQuickWindow player;
    player.setGeometry(0, 0, 1000, 500);
    player.show();
    kmmOverlayInit(&player, {});
    if (kmmOverlayGetWindow() == nullptr) {
        std::fprintf(stderr, "no overlay window\n");
        return 1;
    }
    kmmOverlaySetGeometry(0, 0, 1000, 500);
    kmmRegisterControlTypes();
    kmmRegisterBackend();
    g_player = &player;
    kmmEditorInit(&player);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_LoadKeyMap", "BM_BoostParseFileFloor", 2.0);
    reporter.printRatio("BM_KeyBindingRead", "BM_KeyBindingTextsFloor", 4.0);
    // The copy is 3,000 controls, each an object with its own model, key bindings (a vector per
    // combination) and texts: profiled, some 70 % of its samples are in malloc and free, over a third
    // in the one consolidation, at its first large allocation, of the small chunks the previous copy
    // freed; so its time follows the heap the rows before it left: about 2.8 ms run alone, 5 to 6 ms
    // after the others on a quiet machine.
    reporter.printTime("BM_CopyActiveCfg", 4e6);
    // Its floor, the models' own writers into the same objects, is about 4.2 ms alone on a quiet
    // machine: some 40 % of both is the JSON library's keyed insert (its hash and duplicate search per
    // key), which offers no unchecked insert. The paired ratio below is what the document adds: about
    // 1.2, most of it each control's guidance texts (some 13 % of the document's samples).
    reporter.printTime("BM_LargeCfgToJson", 4e6, "BM_ModelWritersFloor");
    reporter.printRatio("BM_LargeCfgToJson", "BM_ModelWritersFloor", 0);
    reporter.printPairedRatio("BM_LargeCfgToJsonPaired/iterations:200", 0);
    std::printf("1 MB key map: %zu bytes\n", g_oneMegabyte);
    // The 1 MB copy and merge are the same allocation-bound copying as BM_CopyActiveCfg (0.6 and 1.7 ms
    // run alone, 1.4 and 3.4 ms after the other rows): beside a busy process on every CPU their wall
    // time also holds the CPU's share and the heap's state, and the copy stays under its JSON floor.
    reporter.printTime("BM_CopyKeyMap1MB", 3e6, "BM_CopyJsonValueFloor");
    reporter.printRatio("BM_CopyKeyMap1MB", "BM_CopyJsonValueFloor", 0);
    reporter.printTime("BM_MergeKeyMap1MB", 10e6);
    reporter.printRatio("BM_MergeSaveAndApply1MB", "BM_MergeWritesFloor", 0);
    reporter.printTime("BM_ForegroundSwitchFallback", 40e6, "BM_LoadEngineCopyFloor");
    reporter.printRatio("BM_ForegroundSwitchFallback", "BM_LoadEngineCopyFloor", 0);
    reporter.printRatio("BM_OverlayRebuild", "BM_OverlayItemsFloor", 1.5);
    reporter.printTime("BM_OverlayRebuild", 4e6, "BM_OverlayItemsFloor");
    reporter.printPairedRatio("BM_OverlayRebuildPaired/iterations:300", 1.5);
    reporter.printRatio("BM_OverlaySetGeometry", "BM_OverlaySetPositionFloor", 2.0);
    reporter.printTime("BM_OverlaySetGeometry", 0.5e6, "BM_OverlaySetPositionFloor");
    reporter.printRatio("BM_EditorLoadScheme", "BM_EditorItemsFloor", 0);
    reporter.printPairedRatio("BM_EditorLoadSchemePaired/iterations:30", 1.5);
    reporter.printRatio("BM_EditorStart", "BM_EditorStartCopyFloor", 1.5);
    reporter.printTime("BM_EditorStart", 16e6, "BM_EditorStartCopyFloor");
    return 0;
}
