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

BENCHMARK(BM_ExprEval21Nodes);
BENCHMARK(BM_ExprSameArithmeticInCpp);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    imapExprInitOperators();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printTime("BM_ExprEval21Nodes", 200);
    reporter.printRatio("BM_ExprEval21Nodes", "BM_ExprSameArithmeticInCpp", 0);
    return 0;
}
