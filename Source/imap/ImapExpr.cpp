// Tokenizer, shunting-yard conversion, tree builder and the evaluators of the
// expression language.
#include "imap/ImapExpr.h"

#include <locale.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "imap/ImapRuntime.h"
#include "xpl/Xpl.h"

namespace {

// Turns an expression string into a tree and evaluates that tree in several ways. tokenize feeds
// getRPN, whose output createExprTree folds into a binary tree on the heap, and the caller must
// release it with freeExprTree. evalExprTree reads such a tree as a condition over tags,
// evalNumExprTree as arithmetic over variables, and collectExprTerms as names with offsets.
// Parsing reports failure with an empty list or a null root, while numeric evaluation throws. The
// operator table and the C locale are built on first use; only the position functions touch
// g_imap, whose lock the caller must hold.
constexpr int kLogModule = XLOG_MODULE_IMAP;
// Each of these characters ends an operand, so a sign is never part of a number token: "a-5"
// splits into "a", "-" and "5".
constexpr const char* kDelimiters = "&!|()+-*/^";

// Created once and kept for the life of the process. Passing it to the _l functions keeps "." as
// the decimal point without changing the process or thread locale.
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// strtod in the C locale: 0 reads, 1 no numeric prefix, 2 out of range.
int8_t readNumber(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on failure but does not clear it on success, so a stale ERANGE would make
    // a good number look out of range.
    errno = 0;
    out = strtod_l(begin, &end, cLocale());
    // Only a missing prefix counts as unreadable; trailing text is ignored, so "12px" reads as 12.
    if (end == begin) return 1;
    if (errno == ERANGE) return 2;
    return 0;
}

ImapExprToken makeToken(const std::string& text, int32_t kind) {
    ImapExprToken t;
    t.text = text;
    t.kind = kind;
    // Only operators and ")" are looked up; at() throws for text that is not in the table. "("
    // keeps rank 0, which getRPN uses to find it on its stack.
    if (kind == IMAP_EXPR_OPERATOR || kind == IMAP_EXPR_CLOSE) t.rank = imapExprOperators().at(text);
    return t;
}

ImapExprNode* makeNode(const std::string& token, int32_t kind) {
    auto* n = new ImapExprNode;
    n->token = token;
    n->kind = kind;
    // Operators keep numberState -1; each operand leaf gets its number now, so repeated evaluation
    // does not parse text again.
    if (kind == IMAP_EXPR_OPERAND) n->numberState = readNumber(token, n->number);
    return n;
}

// How a leaf's text reads as a number; nodes made elsewhere are read here.
int8_t leafNumber(const ImapExprNode* n, double& value) {
    // A stored state of 1 or 2 is returned as well, so a leaf already known not to be a number is
    // not parsed again.
    if (n->numberState >= 0) {
        value = n->number;
        return n->numberState;
    }
    return readNumber(n->token, value);
}

// Falls back to the first character of the token for nodes whose op was never filled in.
char opOf(const ImapExprNode* n) { return n->op != 0 ? n->op : (n->token.empty() ? '\0' : n->token[0]); }

// The entries must be roots of separate subtrees, as they are in createExprTree, so that each node
// is deleted exactly once.
void freeAll(std::vector<ImapExprNode*>& stack) {
    for (ImapExprNode* n : stack) ImapExprTree::freeExprTree(n);
    stack.clear();
}

}  // namespace

// Ranks settle grouping in getRPN: "!" (7) binds tighter than "&&" (8), so "!a&&b" means (!a)&&b.
// "/" and "*" have ranks of their own, so a*b/c groups as a*(b/c).
const std::map<std::string, int32_t>& imapExprOperators() {
    static const std::map<std::string, int32_t> table = {
        {"(", 0}, {")", 1}, {"^", 2}, {"/", 3}, {"*", 4}, {"-", 5}, {"+", 6}, {"!", 7}, {"&&", 8}, {"||", 9},
    };
    return table;
}

// Touching both function-local statics builds them here instead of during the first parse.
void imapExprInitOperators() {
    imapExprOperators();
    cLocale();
}

double imapStod(const std::string& text) {
    double v = 0;
    switch (readNumber(text, v)) {
        case 1: throw std::invalid_argument("invalid stod argument");
        case 2: throw std::out_of_range("stod argument out of range");
        default: return v;
    }
}

int imapStoi(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = strtol_l(begin, &end, 10, cLocale());
    if (end == begin) throw std::invalid_argument("invalid stoi argument");
    // Where long has 64 bits, 2147483648 converts without ERANGE, so the int limits need their own
    // test before the cast.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) throw std::out_of_range("stoi argument out of range");
    return static_cast<int>(v);
}

std::string imapFormatFixed(double value) {
    // The longest finite result has a sign, 309 integer digits, a point and six decimals, 317
    // characters in all, so it fits.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    if (r.ec != std::errc()) return "nan";
    // to_chars writes no terminating null, so the length comes from r.ptr.
    return std::string(buf, r.ptr);
}

// --- Parsing

std::vector<ImapExprToken> ImapExprTree::tokenize(const std::string& text) {
    std::vector<ImapExprToken> out;
    size_t pos = 0;
    for (;;) {
        const size_t d = text.find_first_of(kDelimiters, pos);
        if (d == std::string::npos) {
            // Text after the last delimiter. An empty expression also ends here and yields one
            // empty operand, which evalExprTree treats as true; an empty list therefore always
            // signals an error.
            out.push_back(makeToken(text.substr(pos), IMAP_EXPR_OPERAND));
            break;
        }
        const std::string pending = text.substr(pos, d - pos);
        const char c = text[d];
        size_t next = d + 1;
        switch (c) {
            case '!':
                // "!" is a prefix operator only, so "a!b" is rejected.
                if (!pending.empty()) {
                    XLOGE(kLogModule, "Unexpected operand for '!' -> %s \n", pending.c_str());
                    return {};
                }
                out.push_back(makeToken("!", IMAP_EXPR_OPERATOR));
                break;
            case '&':
            case '|': {
                if (!pending.empty()) out.push_back(makeToken(pending, IMAP_EXPR_OPERAND));
                // At the end of the text the null character stands in, so a lone trailing "&" or
                // "|" fails the comparison below.
                const char second = next < text.size() ? text[next] : '\0';
                if (second != c) {
                    if (c == '&')
                        XLOGE(kLogModule, "Expected token &, got %c\n", second);
                    else
                        XLOGE(kLogModule, "Expected token |, got %c\n", second);
                    return {};
                }
                out.push_back(makeToken(std::string(2, c), IMAP_EXPR_OPERATOR));
                ++next;
                break;
            }
            case '(':
                // A name before "(" (a call such as f(a)) is dropped.
                out.push_back(makeToken("(", IMAP_EXPR_OPEN));
                break;
            case ')':
                if (!pending.empty()) out.push_back(makeToken(pending, IMAP_EXPR_OPERAND));
                out.push_back(makeToken(")", IMAP_EXPR_CLOSE));
                break;
            default:
                if (!pending.empty()) out.push_back(makeToken(pending, IMAP_EXPR_OPERAND));
                out.push_back(makeToken(std::string(1, c), IMAP_EXPR_OPERATOR));
                break;
        }
        // Stops a very long text early instead of tokenizing it to the end.
        if (out.size() > IMAP_EXPR_MAX_TOKENS) break;
        pos = next;
        // Leaving here keeps a text that ends in a delimiter, such as "(a)", from gaining an empty
        // operand.
        if (pos >= text.size()) break;
    }
    // Tested again because the final operand is added by a path that leaves the loop before the
    // check above.
    if (out.size() > IMAP_EXPR_MAX_TOKENS) {
        XLOGE(kLogModule, "Expression has more than %zu tokens\n", IMAP_EXPR_MAX_TOKENS);
        return {};
    }
    return out;
}

std::vector<ImapExprToken> ImapExprTree::getRPN(const std::string& expression) {
    // Only the space character is removed, also inside names, so "a b" becomes "ab".
    std::string text;
    text.reserve(expression.size());
    for (char c : expression)
        if (c != ' ') text += c;
    std::vector<ImapExprToken> tokens = tokenize(text);
    if (tokens.empty()) {
        XLOGE(kLogModule, "Could not tokenize the string: Returning\n");
        return {};
    }
    std::vector<ImapExprToken> out;
    std::vector<ImapExprToken> stack;
    for (ImapExprToken& t : tokens) {
        switch (t.kind) {
            case IMAP_EXPR_OPERAND: out.push_back(std::move(t)); break;
            case IMAP_EXPR_OPEN: stack.push_back(std::move(t)); break;
            case IMAP_EXPR_CLOSE:
                // "(" is the only entry with rank 0 here, so this moves out the operators written
                // since the matching parenthesis.
                while (!stack.empty() && stack.back().rank != 0) {
                    out.push_back(std::move(stack.back()));
                    stack.pop_back();
                }
                if (stack.empty()) {
                    // Nothing to close: the expression cannot mean anything.
                    XLOGE(kLogModule, "Unmatched ')' in %s\n", expression.c_str());
                    return {};
                }
                stack.pop_back();
                break;
            default:
                // The kind test stops at "(", whose rank 0 would otherwise pass the comparison.
                // Equal ranks are moved out too, which groups from the left: 8-3-2 gives (8-3)-2 =
                // 3.
                while (!stack.empty() && stack.back().kind == IMAP_EXPR_OPERATOR && stack.back().rank <= t.rank) {
                    out.push_back(std::move(stack.back()));
                    stack.pop_back();
                }
                stack.push_back(std::move(t));
                break;
        }
    }
    while (!stack.empty()) {
        XLOGD(kLogModule, "stack top %s", stack.back().text.c_str());
        out.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    return out;
}

ImapExprNode* ImapExprTree::createExprTree(const std::string& expression) {
    static constexpr const char* kName = "ImapExprTree::createExprTree";
    const std::vector<ImapExprToken> rpn = getRPN(std::string(expression));
    if (xlogIsEnabled(kLogModule, XLOG_LEVEL_D)) {
        XLOGD(kLogModule, "Reverse polish notation for string %s\n", expression.c_str());
        for (const ImapExprToken& t : rpn) XLOGD(kLogModule, "%s\t", t.text.c_str());
    }
    // Holds the roots of finished subtrees. An operator takes its right operand first, because
    // that was pushed last, and the joined subtree goes back on top.
    std::vector<ImapExprNode*> stack;
    std::vector<int> depth;  // beside stack: the height of each subtree
    for (const ImapExprToken& t : rpn) {
        // An unclosed "(" is drained into the output by getRPN and passed over here, so "(a&&b"
        // builds the same tree as "a&&b".
        if (t.kind == IMAP_EXPR_OPEN || t.kind == IMAP_EXPR_CLOSE) continue;
        if (t.kind == IMAP_EXPR_OPERAND) {
            stack.push_back(makeNode(t.text, t.kind));
            depth.push_back(1);
            continue;
        }
        if (stack.empty()) {
            freeAll(stack);
            return nullptr;
        }
        ImapExprNode* n = makeNode(t.text, t.kind);
        n->rank = t.rank;
        n->op = t.text[0];
        n->right = stack.back();
        int d = depth.back();
        stack.pop_back();
        depth.pop_back();
        if (t.text != "!") {
            if (stack.empty()) {
                // With nothing to its left the operator gets a literal 0, so "-5" is evaluated as
                // 0 - 5 = -5.
                n->left = makeNode("0", IMAP_EXPR_OPERAND);
            } else {
                n->left = stack.back();
                d = std::max(d, depth.back());
                stack.pop_back();
                depth.pop_back();
            }
        }
        stack.push_back(n);
        depth.push_back(d + 1);
        // A leaf has height 1 and an operator over two leaves height 2. The check follows the push
        // so that freeAll also releases the new node. The limit bounds the recursion of the
        // functions that walk the tree.
        if (d + 1 > IMAP_EXPR_MAX_DEPTH) {
            XLOGE(kLogModule, "%s: Expression nests deeper than %d\n", kName, IMAP_EXPR_MAX_DEPTH);
            freeAll(stack);
            return nullptr;
        }
    }
    XLOGD(kLogModule, "\n");
    if (stack.empty()) {
        XLOGD(kLogModule, "unexpected stack state empty... returning null\n");
        return nullptr;
    }
    // Operands with no operator joining them, as in "(a)(b)", leave more than one root.
    if (stack.size() > 1) {
        XLOGE(kLogModule, "%s: Elements still left in the stack!\n", kName);
        freeAll(stack);
        return nullptr;
    }
    return stack.back();
}

// Children go before their parent, since the parent holds the only links to them.
void ImapExprTree::freeExprTree(ImapExprNode* root) {
    if (root == nullptr) return;
    freeExprTree(root->left);
    freeExprTree(root->right);
    delete root;
}

// --- Evaluation

bool ImapExprTree::evalExprTree(const ImapExprNode* node, const ImapTagMap& tags) {
    if (node == nullptr || node->token.empty()) return true;
    // Rank -1 marks an operand; its text is looked up as a tag even when it looks like a number.
    if (node->rank == -1) return tags.count(node->token) > 0;
    // Both sides are evaluated without short-circuiting, which is harmless as evaluation only
    // reads. Arithmetic operators have no truth value and give false.
    if (node->left != nullptr) {
        const bool l = evalExprTree(node->left, tags);
        const bool r = evalExprTree(node->right, tags);
        if (node->token == "&&") return l && r;
        if (node->token == "||") return l || r;
        return false;
    }
    if (node->token == "!") return !evalExprTree(node->right, tags);
    XLOGE(kLogModule, "unexpected operator %s\n", node->token.c_str());
    return false;
}

bool ImapExprTree::evalCondition(const ImapExprNode* node, const ImapTagMap& tags) {
    printExprTree(node);
    return evalExprTree(node, tags);
}

void ImapExprTree::printExprTree(const ImapExprNode* node) {
    // With debug logging off the walk ends at the root, so evalCondition pays only for the level
    // test.
    if (node == nullptr || !xlogIsEnabled(kLogModule, XLOG_LEVEL_D)) return;
    printExprTree(node->left);
    XLOGD(kLogModule, "%s \t", node->token.c_str());
    printExprTree(node->right);
}

namespace {

// Up to this many variables are scanned in turn, more are found through the map; both ways give
// the same value.
constexpr size_t kScannedVariables = 8;

// Two texts of one length; names are a few letters, shorter than a library compare's call.
bool sameChars(const std::string& a, const std::string& b) {
    // The lengths must already be equal, because b is indexed up to the size of a.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

double ImapExprTree::evalNumExprTree(const ImapExprNode* node, const std::map<std::string, double>& variables) {
    if (node == nullptr) return 0;
    if (node->left == nullptr && node->right == nullptr) {
        // Variables come before numbers, so a variable named "5" hides the literal 5.
        if (variables.size() <= kScannedVariables) {
            // A few names (a script's or a position's): scanned, the length turning most away.
            const std::string& t = node->token;
            for (const auto& [name, value] : variables)
                if (name.size() == t.size() && sameChars(name, t)) return value;
        } else if (auto it = variables.find(node->token); it != variables.end()) {
            return it->second;
        }
        double v = 0;
        const int8_t state = leafNumber(node, v);
        if (state == 1) throw std::invalid_argument("invalid stod argument");
        if (state == 2) throw std::out_of_range("stod argument out of range");
        return v;
    }
    const double l = node->left != nullptr ? evalNumExprTree(node->left, variables) : 0;
    const double r = evalNumExprTree(node->right, variables);
    switch (opOf(node)) {
        case '+': return l + r;
        case '-': return l - r;
        case '*': return l * r;
        case '/': return l / r;
        // A square, the common power, as one product, correctly rounded: a general pow costs more
        // than the rest of a tree of twenty nodes.
        default: return r == 2 ? l * l : std::pow(l, r);
    }
}

namespace {

// Accepts a node that is an operator, a known name or a readable number, and requires the same of
// its whole subtree. With names {x}, "x*2" passes and "y*2" does not.
bool validNode(const ImapExprNode* node, const std::set<std::string>& names) {
    if (node == nullptr) return true;
    double v = 0;
    const bool known =
        imapExprOperators().count(node->token) > 0 || names.count(node->token) > 0 || leafNumber(node, v) == 0;
    return known && validNode(node->left, names) && validNode(node->right, names);
}

}  // namespace

bool ImapExprTree::isValidNumExpr(const ImapExprNode* node, const std::set<std::string>& names) {
    // A failed parse is a syntax error, never the number 0.
    return node != nullptr && validNode(node, names);
}

void ImapExprTree::collectExprTerms(const ImapExprNode* node, std::vector<ImapExprTerm>& terms,
                                    const ImapExprNode* parent) {
    if (node == nullptr || node->token.empty()) return;
    if (node->left == nullptr && node->right == nullptr) {
        double v = 0;
        // The numeric prefix decides, so a leaf such as "2a" counts as the number 2 and not as a
        // name.
        if (leafNumber(node, v) == 0) {
            // A number sets the offset of the latest term when its direct parent is "+" or "-":
            // "a-5" gives {a, -5}. With no term yet, as for the 5 in "5+a", it is dropped.
            if (!terms.empty() && parent != nullptr) {
                if (parent->token == "+")
                    terms.back().offset = v;
                else if (parent->token == "-")
                    terms.back().offset = -v;
            }
            return;
        }
        terms.push_back({node->token, 0});
        return;
    }
    // Left must come before right, so that a name is already in the list when the number after it
    // is reached.
    collectExprTerms(node->left, terms, node);
    collectExprTerms(node->right, terms, node);
}

void imapRegisterPositionNames(const std::vector<ImapExprTerm>& terms) {
    for (const ImapExprTerm& t : terms) g_imap->positionNames.insert(t.name);
}

void imapParsePositionExpr(const std::string& expression, std::vector<ImapExprTerm>& terms) {
    ImapExprNode* tree = ImapExprTree::createExprTree(expression);
    if (tree == nullptr) return;
    ImapExprTree::collectExprTerms(tree, terms, nullptr);
    // Registers the whole list, including terms the caller had in it before this call.
    imapRegisterPositionNames(terms);
    // The terms hold their own copies of the names, so the tree can go.
    ImapExprTree::freeExprTree(tree);
}

// The caller owns the returned tree and releases it through imapFreeExprTree.
ImapExprNode* imapCreateExprTree(const std::string& expression) { return ImapExprTree::createExprTree(expression); }

bool imapEvalCondition(const ImapExprNode* tree, const ImapTagMap& tags) {
    return ImapExprTree::evalCondition(tree, tags);
}

void imapFreeExprTree(ImapExprNode* tree) { ImapExprTree::freeExprTree(tree); }
