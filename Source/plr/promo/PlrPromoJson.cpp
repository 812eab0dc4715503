/*
 * Reads typed members out of a Qt JSON object. readString and readObject name the type they want
 * and hand the lookup to one shared check, which logs a failure and tells the caller whether to go
 * on. Both read into a local value first, so the caller's output changes only once a member of the
 * right type has been found.
 */
#include "PlrPromoJson.h"

#include "xpl/Xpl.h"

namespace plrpromo {
namespace {
constexpr int kLogModule = XLOG_MODULE_PLR;

bool missing(const QJsonValue& value) { return value.isUndefined() || value.isNull(); }

// False after the log line; true with `out` the member, or undefined for an optional one missing.
bool member(const QJsonObject& object, const char* key, QJsonValue::Type type, const char* expected, Need need,
            JsonWhere where, QJsonValue* out) {
    *out = object.value(QLatin1String(key));
    if (missing(*out)) {
        if (need == Need::Required) logNotDefined(where, key);
        return need == Need::Optional;
    }
    if (out->type() != type) {
        logInvalidType(where, key, *out, expected);
        return false;
    }
    return true;
}
}  // namespace

void logNotDefined(JsonWhere where, const char* key) {
    XLOGE(kLogModule, "%s: %d: json value %s: Not defined", where.function, where.line, key);
}

void logInvalidType(JsonWhere where, const char* key, const QJsonValue& value, const char* expected) {
    XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", where.function, where.line, key,
          int(value.type()), expected);
}

bool readString(const QJsonObject& object, const char* key, Need need, JsonWhere where, std::string* out) {
    QJsonValue value;
    if (!member(object, key, QJsonValue::String, "String", need, where, &value)) return false;
    // An optional member that is missing also gets here, with an undefined or null value; the type
    // test then keeps the caller's default instead of overwriting it with an empty string.
    if (value.isString()) *out = value.toString().toStdString();
    return true;
}

bool readObject(const QJsonObject& object, const char* key, Need need, JsonWhere where, QJsonObject* out) {
    QJsonValue value;
    if (!member(object, key, QJsonValue::Object, "Object", need, where, &value)) return false;
    if (value.isObject()) *out = value.toObject();
    return true;
}

}  // namespace plrpromo
