// The rule engine's model, operands, parsers and comparisons, and its module state.
#pragma once

#include <QCborMap>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "grm/Grm.h"

enum GrmOperator : int {
    GRM_OP_LESS_THAN = 0,
    GRM_OP_GREATER_THAN = 1,
    GRM_OP_EQUAL = 2,
    GRM_OP_NOT_EQUAL = 3,
    GRM_OP_LESS_THAN_EQUAL = 4,
    GRM_OP_GREATER_THAN_EQUAL = 5,
    GRM_OP_STARTS_WITH = 6,
    GRM_OP_CONTAINS = 7,
    GRM_OP_DOES_NOT_CONTAIN = 8,
    GRM_OP_LIKE_REGEX = 9,
    GRM_OP_IN = 10,
    GRM_OP_NOT_IN = 11,
    GRM_OP_NONE = 12,  // no comparison holds
};
GrmOperator grmGetOperator(const std::string& text);
// Whether `text` is `name` without regard to case (the C library's tolower),
// the lengths compared first. xstrCaseCmp reads a string up to its first NUL:
// callers pass std::string_view(s.c_str()) for the same answer.
bool grmNameIs(std::string_view text, std::string_view name);

// --- Operands: a value kind each, the live values as leaves under them.

class GrmOperand {
public:
    virtual bool compare(const GrmOperand& right, const std::string& context, GrmOperator op) const = 0;
    virtual ~GrmOperand() = default;
};

class GrmOperandBool : public GrmOperand {
public:
    explicit GrmOperandBool(bool value = false) : value_(value) {}
    bool compare(const GrmOperand& right, const std::string& context, GrmOperator op) const override;
    virtual bool get() const { return value_; }

private:
    bool value_;
};

class GrmOperandInt : public GrmOperand {
public:
    explicit GrmOperandInt(int value = 0) : value_(value) {}
    bool compare(const GrmOperand& right, const std::string& context, GrmOperator op) const override;
    virtual int get() const { return value_; }

private:
    int value_;
};

class GrmOperandString : public GrmOperand {
public:
    explicit GrmOperandString(std::string value = {}) : value_(std::move(value)) {}
    bool compare(const GrmOperand& right, const std::string& context, GrmOperator op) const override;
    virtual std::string get() const { return value_; }
    // The stored text (a right operand's constant).
    const std::string& text() const { return value_; }
    // The text as a pattern, compiled once for the LikeRegex comparisons it is the right side of.
    void compileRegex();
    // The compiled pattern; null when not compiled or not a valid pattern (then `regexInvalid`).
    const std::regex* regex() const { return regex_ ? &*regex_ : nullptr; }
    bool regexInvalid() const { return regexInvalid_; }

protected:
    // The value in lower case, as every comparison reads it; held in `scratch` or in the operand's own cache.
    virtual const std::string& lowered(std::string& scratch) const;

private:
    std::string value_;
    std::optional<std::regex> regex_;
    bool regexInvalid_ = false;
};

class GrmOperandMultiString : public GrmOperand {
public:
    explicit GrmOperandMultiString(std::vector<std::string> value = {}) : value_(std::move(value)) {}
    bool compare(const GrmOperand& right, const std::string& context, GrmOperator op) const override;
    virtual std::vector<std::string> get() const { return value_; }

private:
    std::vector<std::string> value_;
};

// The full configuration key a configuration leaf reads.
class GrmOperandConf {
public:
    explicit GrmOperandConf(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

class GrmOperandAppVersionCode : public GrmOperandInt {
public:
    explicit GrmOperandAppVersionCode(std::string package) : package_(std::move(package)) {}
    int get() const override;

private:
    std::string package_;
};

class GrmOperandFps : public GrmOperandInt {
public:
    int get() const override;
};

class GrmOperandConfI32 : public GrmOperandInt, public GrmOperandConf {
public:
    using GrmOperandConf::GrmOperandConf;
    int get() const override;
};

class GrmOperandConfI64 : public GrmOperandInt, public GrmOperandConf {
public:
    using GrmOperandConf::GrmOperandConf;
    int get() const override;  // the low 32 bits
};

class GrmOperandAppRunningCountAcrossInstances : public GrmOperandBool {
public:
    GrmOperandAppRunningCountAcrossInstances(std::string package, int count)
        : package_(std::move(package)), count_(count) {}
    bool get() const override;  // whether a count of the launch semaphore is free
    int count() const { return count_; }

private:
    std::string package_;
    int count_;
};

class GrmOperandCustomKeyMappingExists : public GrmOperandBool {
public:
    explicit GrmOperandCustomKeyMappingExists(std::string package) : package_(std::move(package)) {}
    bool get() const override;

private:
    std::string package_;
};

class GrmOperandConfBool : public GrmOperandBool, public GrmOperandConf {
public:
    using GrmOperandConf::GrmOperandConf;
    bool get() const override;
};

class GrmOperandDeviceProfile : public GrmOperandString {
public:
    std::string get() const override;
};

class GrmOperandGpu : public GrmOperandString {
public:
    std::string get() const override;

protected:
    const std::string& lowered(std::string& scratch) const override;
};

class GrmOperandConfString : public GrmOperandString, public GrmOperandConf {
public:
    using GrmOperandConf::GrmOperandConf;
    std::string get() const override;
};

class GrmOperandConfMultiString : public GrmOperandMultiString, public GrmOperandConf {
public:
    using GrmOperandConf::GrmOperandConf;
    std::vector<std::string> get() const override;
};

// --- The model of one loaded rule collection.

struct GrmExpression {
    std::unique_ptr<GrmOperand> leftOperand;
    std::unique_ptr<GrmOperand> rightOperand;
    GrmOperator op = GRM_OP_NONE;
    std::string contextJson;
};

struct GrmRule {
    std::vector<GrmExpression> expressions;  // live ones only
    bool hasInstanceCountExpression = false;
};

struct GrmRuleSet {
    std::vector<GrmRule> rules;
    std::string description;
    std::string ruleId;
    int grmEvaluation = 0;  // the trigger it answers: 0, 1, or 2 for both
    // Built once and never written again: an evaluation hands out the window
    // itself. `countedWindow`, the same with instanceCountRuleMatched, exists
    // when a rule of the set counts instances.
    std::shared_ptr<const GrmMessageWindow> messageWindow;
    std::shared_ptr<const GrmMessageWindow> countedWindow;
    bool alwaysMatches = false;
};

struct GrmRuleData {
    std::map<std::string, std::vector<GrmRuleSet>> ruleSetsByPackage;
    std::map<std::string, std::map<std::string, std::string>> translations;
};

// --- Parsers. They log what they reject (module GRM) and never throw.

enum class GrmJsonKind { String, Array, Object, Bool, Double };
// A required member: false, after the common "Not defined" / "Invalid type"
// line naming `function` and `line`, when it is missing, null or of another kind.
bool grmRequireJson(const QJsonObject& object, const char* key, GrmJsonKind kind, QJsonValue* out, const char* function,
                    int line);

int grmParseRequirements(GrmRuleData* data, const QJsonDocument* document);
// `ignoredRules`: the instance's "grm_ignored_rules" as read for the whole document; null reads it now.
std::optional<GrmRuleSet> grmParseRuleSet(const std::string& package, const QCborMap& object, bool* anyLiveRule,
                                          const std::vector<std::string>* ignoredRules = nullptr);
int grmParseRule(const std::string& package, const QCborMap& object, GrmRuleSet& ruleSet, bool* hasLiveExpression);
int grmParseExpression(const std::string& package, const QCborMap& object, GrmRule& rule, bool* hasLiveExpression);
std::optional<GrmMessageWindow> grmParseMessageWindow(const QCborMap& object, const std::string& ruleId);
std::optional<GrmButton> grmParseButton(const QCborMap& object);
int grmParseTranslations(GrmRuleData* data, const QJsonDocument* document);
// Whether "requirements.json" / "translations.json" of the rule folder exists,
// is JSON and parses; the document read becomes the module's document slot,
// and what parsed is kept beside it for `grmInstallCheckedFiles`.
bool grmIsRequirementsFileValid();
bool grmIsTranslationsFileValid();
// Installs what the last two checks parsed, as grmUpdate would from the same
// documents, without reading or parsing them again; false (nothing changed)
// unless both checks passed since the last install.
bool grmInstallCheckedFiles();
// Frees what the checks parsed (a fetch that downloads does not use it).
void grmDropCheckedFiles();

// --- Evaluation.

// The leading decimal int of `text` (blanks and one sign first); false when
// there is none or it does not fit an int.
bool grmParseLeadingInt(const std::string& text, int* out);
bool grmCompareInt(int value, const std::string& right, GrmOperator op);
bool grmCompareString(const std::string& value, const std::string& right, GrmOperator op);
bool grmCompareMultiString(const std::vector<std::string>& value, const std::string& right, GrmOperator op);
bool grmCompareVersion(const std::string& version, const std::string& right, GrmOperator op);
// A context value, read now: the rule parser's test of a name that no live operand has.
bool grmEvaluateContextExpression(const std::string& name, const std::string& right, const std::string& op,
                                  const std::string& context);
// The product editions installed beside this one, from the registry.
std::vector<std::string> grmInstalledOems();
// Whether a rule of the set holds (and, through `instanceCount`, whether that
// rule counts instances; an always-matching set leaves it as it is).
bool grmRuleSetMatches(const GrmRuleSet& ruleSet, bool* instanceCount = nullptr);

// --- Module state.

struct GrmGlobal {
    std::recursive_mutex mutex;
    // The installed rules, null until the first update; replaced through grmSwapRuleData only.
    std::shared_ptr<GrmRuleData> ruleData;
    // Moves at each replacement: an evaluating thread keeps its own reference until then.
    std::atomic<uint64_t> ruleDataGeneration{0};
    // What evaluating threads let go of, freed by the next replacement after the lock.
    std::vector<std::shared_ptr<const GrmRuleData>> retiredRuleData;
    std::string instanceName;            // written once, before any reader
    std::filesystem::path ruleFolder;    // <data>/Engine
    std::filesystem::path metadataPath;  // grm_metadata.json in it
    int downloadCounter = 0;
    bool downloadFailed = false;
    std::unique_ptr<QJsonDocument> translationsDocument;
    std::unique_ptr<QJsonDocument> requirementsDocument;
    // What the two file checks parsed (translations only, rule sets only).
    std::unique_ptr<GrmRuleData> checkedTranslations;
    std::unique_ptr<GrmRuleData> checkedRequirements;
    std::unordered_set<std::string> semaphorePackages;
    // Fetches that have run to their end (rules installed, stored or fallen back).
    std::atomic<int> fetchesDone{0};
};
// Made on first use and never freed.
GrmGlobal& grmGlobal();
// Installs `data` (null: none) under the module lock and returns what it replaces
// and what evaluating threads let go of, for the caller to free after the lock.
std::vector<std::shared_ptr<const GrmRuleData>> grmSwapRuleData(std::shared_ptr<GrmRuleData> data);
// A file of the rule folder (<data>/Engine), the folder filled in on first use.
std::filesystem::path grmRuleFile(const char* name);

// --- Files and the start-up fetch.

// The stored URLs of the two documents, under the metadata lock; both stay
// empty when there is no usable metadata file (an unusable one is deleted).
void grmReadFromMetadata(std::string& translationsUrl, std::string& requirementsUrl);
void grmSaveMetadata(const std::string& translationsUrl, const std::string& requirementsUrl);
// Writes "translations.json", then "requirements.json"; true when both were committed.
bool grmSaveDataToFile(const QJsonDocument* translations, const QJsonDocument* requirements);
enum class GrmSaveResult { Saved, OpenFailed, WriteFailed, CommitFailed };
// Replaces the file through a save file (its folder made, then synced); the
// error text of a failure in `error`.
GrmSaveResult grmSaveFile(const std::filesystem::path& path, const QByteArray& bytes, QString* error);
// Loads both stored documents: 0, -1, or grmUpdate's nonzero result.
int grmLoadFromFile();
void grmGetFromCloudAsync();
// The reply of "/grm/files" (network error, body), as the fetch handles it.
void grmHandleFilesReply(int error, const QByteArray& body, const std::string& storedTranslations,
                         const std::string& storedRequirements);
// How long a metadata read or save waits for another process's hold (ms).
inline constexpr int kGrmMetadataLockWaitMs = 2000;

// --- Actions.

// Whether the file carries a valid signature of the product's publisher. No
// signature scheme exists here: the default says no; tests install their own.
bool grmVerifyPublisher(const std::filesystem::path& path);
void grmSetPublisherVerifier(std::function<bool(const std::filesystem::path&)> verifier);
// The folder DownloadFileAndExecute saves into (<data>/GrmDownloads, beside the rule folder).
std::filesystem::path grmDownloadFolder();
// How long GlMode waits for the graphics check program (ms); a check still
// running then is ended and the action fails. Tests shorten it (0 restores).
inline constexpr int kGrmGlCheckWaitMs = 60000;
void grmSetGlCheckWait(int ms);
