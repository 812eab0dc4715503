// The runtime's per-tick and per-move work of scripts and skills: a tick of 20
// running scripts of 10 commands that do not wait (beside a tick of the same
// runtimes at rest), the 2-d tree's nearest of 400 skill entries (beside a
// scan of all 400) and a curve-grid lookup (beside one curve's value).
#include <cmath>
#include <mutex>
#include <numeric>
#include <string>

#include "BenchSupport.h"
#include "imap/ImapRtMoba.h"
#include "imap/ImapRuntime.h"
#include "imap/ImapScript.h"
#include "ui/UiKeyNames.h"

namespace {

constexpr int kScripts = 20;
constexpr int kSide = 20;  // a 20 x 20 grid: 400 entries

// main fills the entries, the tree and the curve grid before env.run(), and the benchmarks only
// read them. The tree is built from positions in g_entries and searched together with that vector,
// so the vector must not be reordered or resized afterwards.
std::vector<ImapSkillEntry> g_entries;
std::unique_ptr<ImapKdTree> g_tree;
ImapBicubic g_bicubic;

// Owns the controls. imapSetControls gets raw pointers to them, so a control must not be destroyed
// while it is still in the list that was set last.
std::vector<std::unique_ptr<ImapControlScript>> g_scripts;

// Sets all 20 scripts as the current controls and, if asked, starts each with a press of its own
// key; no release is sent. The benchmark library may call a benchmark function several times, so
// each call sets its starting state here.
void apply(bool running) {
    std::vector<ImapControl*> list;
    for (auto& s : g_scripts) list.push_back(s.get());
    imapSetControls(list, "");
    if (!running) return;
    for (int i = 0; i < kScripts; ++i) imapHandleEventKey(UI_KEY_EVENT_PRESS, UI_KEY_A + i, 0);
}

void BM_TickOf20Scripts(benchmark::State& state) {
    apply(true);
    for (auto _ : state) imapTick();
    // A script that had ended would make the ticks cheaper and the row too good, so each one is
    // checked once the timing is over. The runtime list is walked under its mutex.
    std::lock_guard lock(g_imap->imapMutex);
    for (auto& rt : g_imap->runtimes)
        if (auto* s = dynamic_cast<ImapRtScript*>(rt.get()); s && !s->running) state.SkipWithError("a script stopped");
}

void BM_TickOf20IdleScripts(benchmark::State& state) {
    apply(false);
    for (auto _ : state) imapTick();
}

// Queries spread over the grid, off its points.
double query(int i, int axis) { return -95 + ((i * (axis ? 37 : 53)) % 190) + 0.3; }

void BM_KdNearest400(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        // The query coordinates stay between -94.7 and 94.3, inside the grid. For i = 4 they are
        // -72.7 and 53.3, whose nearest point is (-75, 55): column 2 of row 15, entry 302.
        int e = imapKdNearest(g_tree.get(), g_entries, query(i, 0), query(i, 1));
        benchmark::DoNotOptimize(e);
        ++i;
    }
}

void BM_ScanNearest400(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        const double px = query(i, 0), py = query(i, 1);
        int best = -1;
        double bestDist = 0;
        for (size_t k = 0; k < g_entries.size(); ++k) {
            const double d = std::hypot(g_entries[k].pointerDx - px, g_entries[k].pointerDy - py);
            if (best < 0 || d < bestDist) best = static_cast<int>(k), bestDist = d;
        }
        benchmark::DoNotOptimize(best);
        ++i;
    }
}

void BM_BicubicLookup(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto r = g_bicubic(query(i, 0), query(i, 1));
        benchmark::DoNotOptimize(r);
        ++i;
    }
}

void BM_CurveValue(benchmark::State& state) {
    // One row's curve stands for the grid's curves. main has checked that there are 20 rows, so
    // begin() is valid.
    const ImapSpline& curve = g_bicubic.rows.begin()->second;
    int i = 0;
    for (auto _ : state) {
        double v = imapSplineValue(curve, query(i, 0));
        benchmark::DoNotOptimize(v);
        ++i;
    }
}

BENCHMARK(BM_TickOf20Scripts);
BENCHMARK(BM_TickOf20IdleScripts);
BENCHMARK(BM_KdNearest400);
BENCHMARK(BM_ScanNearest400);
BENCHMARK(BM_BicubicLookup);
BENCHMARK(BM_CurveValue);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    imapInitState(1280, 720, true, true);
    imapSetGlWindowParams(0, 0, 1280, 720);
    // Nine finger moves and the loop's end each tick: ten commands, none waiting.
    std::vector<std::string> lines = {"loop"};
    for (int k = 0; k < 9; ++k) lines.push_back("touch " + std::to_string(10 + k) + " 50");
    lines.push_back("loopend");
    for (int i = 0; i < kScripts; ++i) {
        auto c = std::make_unique<ImapControlScript>();
        c->commands = lines;
        c->key = {{static_cast<UiKeyCode>(UI_KEY_A + i)}};
        g_scripts.push_back(std::move(c));
    }
    // The grid: pointer offsets -95..95 in steps of 10, touch offsets a third of them.
    std::vector<double> data = {kSide, kSide};
    // The two side lengths come first, then four numbers per entry, row by row: touch x and y,
    // pointer x and y. Row 1, column 2 is entry 22 at data[90] to data[93]: touch -25 and -28.3,
    // pointer -75 and -85.
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            const double px = -95 + 10.0 * c, py = -95 + 10.0 * r;
            data.insert(data.end(), {px / 3, py / 3, px, py});
        }
    }
    g_entries.resize(kSide * kSide);
    for (size_t i = 0; i < g_entries.size(); ++i)
        g_entries[i] = {data[4 * i + 2], data[4 * i + 3], data[4 * i + 4], data[4 * i + 5]};
    std::vector<int> indexes(g_entries.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    g_tree = ImapUtils::buildKdTree(g_entries, indexes.data(), static_cast<int>(indexes.size()), 0);
    ImapControlMOBASkill skill;
    skill.tweaks = 2;
    skill.extraData = data;
    {
        ImapRtMOBASkill rt(skill);
        // A grid that was not taken up as 20 rows would leave the lookup rows measuring something
        // else, so the run ends here. The curves are copied out because rt goes at the end of this
        // block.
        if (rt.bicubic.rows.size() != kSide) return 1;
        g_bicubic = rt.bicubic;
    }

    tvxbench::RatioReporter& reporter = env.run();
    // Limits are in nanoseconds: 50,000 for 20 scripts of 10 commands leaves 250 ns a command.
    reporter.printTime("BM_TickOf20Scripts", 50'000, "BM_TickOf20IdleScripts");
    reporter.printRatio("BM_TickOf20Scripts", "BM_TickOf20IdleScripts", 0);
    reporter.printTime("BM_KdNearest400", 1'000, "BM_ScanNearest400");
    reporter.printRatio("BM_KdNearest400", "BM_ScanNearest400", 0);
    reporter.printTime("BM_BicubicLookup", 300, "BM_CurveValue");
    reporter.printRatio("BM_BicubicLookup", "BM_CurveValue", 0);
    imapSetControls({}, "");
    imapWaitOffLock();
    return 0;
}
