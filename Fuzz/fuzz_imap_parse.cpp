// The expression and script parsers on arbitrary text. A tree that validates
// must evaluate without throwing; the validator and the loader must agree on
// which lines load, and nothing may leak or crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "imap/ImapScript.h"
#include "xpl/Xpl.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

// Takes any text, valid or not: the condition evaluator runs on every tree, while the numeric one
// runs only on a tree the validator accepted.
void expression(const std::string& text) {
    ImapExprNode* tree = ImapExprTree::createExprTree(text);
    ImapTagMap tags = {{"a", {}}, {"x", {}}};
    ImapExprTree::evalCondition(tree, tags);
    // The names allowed here are the ones given values below, so an accepted tree cannot throw for
    // want of a variable.
    if (ImapExprTree::isValidNumExpr(tree, {"x", "y"})) {
        try {
            ImapExprTree::evalNumExprTree(tree, {{"x", 1.5}, {"y", -2}});
        } catch (const std::exception& e) {
            fail(e.what(), text);
        }
    }
    std::vector<ImapExprTerm> terms;
    ImapExprTree::collectExprTerms(tree, terms);
    ImapExprTree::freeExprTree(tree);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    imapExprInitOperators();
    imapScriptInitKeywords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    expression(text);
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs one step past the end so that the last line is closed without a newline: "a\nb" gives
    // "a" and "b", "a\n" gives "a" and "", and empty input gives one empty line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // Starts out of range, so a validator that rejects without naming a line is caught below.
    int failed = -1;
    const int valid = imapAreCommandsValid(lines, failed);
    if (valid != 0 && (valid != IMAP_SCRIPT_INVALID || failed < 0 || failed >= static_cast<int>(lines.size())))
        fail("the validator's result is out of range", text);
    ImapControlScript model;
    model.key.clear();
    model.commands = lines;
    ImapRtScript loaded(model);
    size_t nonEmpty = 0;
    // Lines without tokens load no command, so they are left out of the count.
    for (const std::string& l : lines) nonEmpty += !tokenizeScriptLine(l).empty();
    // A rejected script is loaded too, but its command count is not compared.
    if (valid == 0 && loaded.cmds.size() != nonEmpty) fail("a valid script did not load whole", text);
    return 0;
}
