// A parsed 21-node numeric expression (the size of a script's touch
// expression with a few terms; binary trees have an odd node count) evaluated
// over the pointer variables, beside the same arithmetic written in C++.
#include <cmath>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "imap/ImapExpr.h"

namespace {

constexpr const char* kExpr = "x*2+y*3-x/4+y^2-1+x*y";

void BM_ExprEval21Nodes(benchmark::State& state) {
    ImapExprNode* tree = ImapExprTree::createExprTree(kExpr);
    std::map<std::string, double> vars = {{"x", 12.5}, {"y", 40.25}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(vars);
        double r = ImapExprTree::evalNumExprTree(tree, vars);
        benchmark::DoNotOptimize(r);
    }
    ImapExprTree::freeExprTree(tree);
}

void BM_ExprSameArithmeticInCpp(benchmark::State& state) {
    double x = 12.5, y = 40.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        double r = x * 2 + y * 3 - x / 4 + std::pow(y, 2) - 1 + x * y;
        benchmark::DoNotOptimize(r);
    }
}

// Both in alternating blocks of 1,000 evaluations.
void BM_ExprEval21NodesPaired(benchmark::State& state) {
    ImapExprNode* tree = ImapExprTree::createExprTree(kExpr);
    std::map<std::string, double> vars = {{"x", 12.5}, {"y", 40.25}};
    double x = 12.5, y = 40.25;
    tvxbench::runPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(vars);
            benchmark::DoNotOptimize(ImapExprTree::evalNumExprTree(tree, vars));
        },
        [&] {
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(x * 2 + y * 3 - x / 4 + std::pow(y, 2) - 1 + x * y);
        },
        1000);
    ImapExprTree::freeExprTree(tree);
}

BENCHMARK(BM_ExprEval21Nodes);
BENCHMARK(BM_ExprSameArithmeticInCpp);
BENCHMARK(BM_ExprEval21NodesPaired)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    imapExprInitOperators();
    tvxbench::RatioReporter& reporter = env.run();
    // About 85 ns on a quiet machine. Beside a busy process on every CPU the wall time per evaluation
    // is the CPU's share as well (the machine floor's wall time about 2x its CPU time) and goes past
    // 200 ns; the paired row's short samples, mostly unpreempted, stay near 110 ns.
    reporter.printTime("BM_ExprEval21Nodes", 200, "BM_ExprSameArithmeticInCpp");
    reporter.printRatio("BM_ExprEval21Nodes", "BM_ExprSameArithmeticInCpp", 0);
    reporter.printPairedRatio("BM_ExprEval21NodesPaired/iterations:2000", 0);
    return 0;
}
