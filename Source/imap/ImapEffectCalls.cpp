// The effect module sits below the runtime: it reaches the condition language
// through the calls installed here.
#include "effect/Effect.h"
#include "imap/ImapExpr.h"

namespace {

void* create(const std::string& expression) { return imapCreateExprTree(expression); }

bool evaluate(const void* condition, const EffectTags& tags) {
    ImapTagMap map;
    map.reserve(tags.size());
    for (const auto& [tag, point] : tags) map.emplace(tag, ImapPoint{point.x, point.y});
    return imapEvalCondition(static_cast<const ImapExprNode*>(condition), map);
}

void destroy(void* condition) { imapFreeExprTree(static_cast<ImapExprNode*>(condition)); }

}  // namespace

void imapInstallEffectCalls() {
    EffectConditionCalls calls;
    calls.create = create;
    calls.evaluate = evaluate;
    calls.destroy = destroy;
    effectSetConditionCalls(calls);
}
