// The expression language of the key maps: boolean conditions over tags,
// numeric expressions over named variables and position expressions that name
// a detected image and an offset from it. One parser and evaluator serves all
// three; it keeps no state but the operator table.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct ImapPoint {
    double x = 0;
    double y = 0;
};

// Tag to point; conditions read only the keys.
using ImapTagMap = std::unordered_map<std::string, ImapPoint>;

struct ImapExprTerm {
    std::string name;
    double offset = 0;
};

// Token and node kinds.
inline constexpr int32_t IMAP_EXPR_OPERATOR = 0;
inline constexpr int32_t IMAP_EXPR_OPERAND = 1;
inline constexpr int32_t IMAP_EXPR_OPEN = 2;
inline constexpr int32_t IMAP_EXPR_CLOSE = 3;

// Parse bounds: longer or deeper expressions fail to parse, so no walk of a
// tree can exhaust the stack.
inline constexpr size_t IMAP_EXPR_MAX_TOKENS = 1024;
inline constexpr int IMAP_EXPR_MAX_DEPTH = 128;

struct ImapExprToken {
    std::string text;
    int32_t rank = 0;  // operators: table rank; operands and "(": 0
    int32_t kind = IMAP_EXPR_OPERAND;
};

struct ImapExprNode {
    std::string token;
    int32_t rank = -1;  // -1 for an operand leaf
    int32_t kind = IMAP_EXPR_OPERAND;
    ImapExprNode* left = nullptr;
    ImapExprNode* right = nullptr;
    // Read once when the node is made, so evaluation does no text work:
    // the operator's character ('&' for "&&", '|' for "||") and, for a leaf,
    // how its text reads as a number.
    char op = 0;
    int8_t numberState = -1;  // 0 reads, 1 no numeric prefix, 2 out of range, -1 not read
    double number = 0;
};

class ImapExprTree {
public:
    ImapExprTree() = delete;

    // The text must hold no spaces; empty after a syntax error.
    static std::vector<ImapExprToken> tokenize(const std::string& text);
    // Spaces removed, tokenized, reordered into reverse polish notation; empty on failure.
    static std::vector<ImapExprToken> getRPN(const std::string& expression);
    // The root of the parsed tree, or null; free it with freeExprTree.
    static ImapExprNode* createExprTree(const std::string& expression);
    static void freeExprTree(ImapExprNode* root);
    // A name is true when it is a key of the tag table; null and empty trees are true.
    static bool evalExprTree(const ImapExprNode* node, const ImapTagMap& tags);
    // printExprTree, then evalExprTree.
    static bool evalCondition(const ImapExprNode* node, const ImapTagMap& tags);
    static void printExprTree(const ImapExprNode* node);
    // Variables first, then the leaf's text as a C-locale number. A leaf that
    // is neither throws std::invalid_argument or std::out_of_range: validate first.
    static double evalNumExprTree(const ImapExprNode* node, const std::map<std::string, double>& variables);
    // Whether evalNumExprTree can evaluate the tree with variables of these
    // names. A null tree (a failed parse) is not valid.
    static bool isValidNumExpr(const ImapExprNode* node, const std::set<std::string>& names);
    static void collectExprTerms(const ImapExprNode* node, std::vector<ImapExprTerm>& terms,
                                 const ImapExprNode* parent = nullptr);
};

// The operator table: text to rank, a lower rank binding tighter.
const std::map<std::string, int32_t>& imapExprOperators();
// Fills the operator table; once, before the runtime thread starts.
void imapExprInitOperators();
// Appends the terms of a position expression and records their names as
// position names; a failed parse leaves the list as it was. Lock held.
void imapParsePositionExpr(const std::string& expression, std::vector<ImapExprTerm>& terms);
// Adds each term's name to the position names. Lock held.
void imapRegisterPositionNames(const std::vector<ImapExprTerm>& terms);

// For the graphics effects; no lock.
ImapExprNode* imapCreateExprTree(const std::string& expression);
bool imapEvalCondition(const ImapExprNode* tree, const ImapTagMap& tags);
void imapFreeExprTree(ImapExprNode* tree);
// Hands the three calls above to the effect module.
void imapInstallEffectCalls();

// Numbers of key-map texts, read in the C locale whatever the process locale
// is (std::stod and std::stoi rules otherwise: leading blanks, longest numeric
// prefix). No numeric prefix throws std::invalid_argument ("invalid stod
// argument"), a value out of range std::out_of_range ("stod argument out of
// range"); likewise "stoi" for the integer form.
double imapStod(const std::string& text);
int imapStoi(const std::string& text);
// Fixed notation with six decimals, as printf's %f in the C locale.
std::string imapFormatFixed(double value);
