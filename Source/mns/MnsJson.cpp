/*
 * Reads typed members out of JSON objects and turns JSON numbers into integers that always fit
 * their type. The typed readers go through one shared lookup that logs a missing or mistyped
 * member, and they write the output only on success, so a caller's default outlives a false
 * return. The numeric helpers round or truncate first and then pass through one saturating cast.
 * No state is kept between calls.
 */
#include "mns/MnsJson.h"

#include <cmath>
#include <limits>
#include <utility>

#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_MNS;

const char* expectedWord(QJsonValue::Type type) {
    switch (type) {
        case QJsonValue::String: return "String";
        case QJsonValue::Double: return "Double";
        case QJsonValue::Bool: return "Bool";
        case QJsonValue::Array: return "Array";
        default: return "Object";
    }
}

// Casting a double that T cannot hold is undefined behaviour, so the range is settled before the
// cast. With int, 3e9 gives 2147483647 and -3e9 gives -2147483648.
template <typename T>
T saturated(double value) {
    // NaN compares false with both bounds and would reach the cast, so it is caught first.
    if (std::isnan(value)) return 0;
    // The float bounds: 2^31 and 2^63 are exact, so a value at or past them does not fit.
    constexpr double top = -static_cast<double>(std::numeric_limits<T>::min());
    if (value >= top) return std::numeric_limits<T>::max();
    if (value < -top) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}
}  // namespace

void mnsJsonLogNotDefined(const char* function, int line, const char* key) {
    XLOGE(kLogModule, "%s: %d: json value %s: Not defined", function, line, key);
}

void mnsJsonLogInvalidType(const char* function, int line, const char* key, const QJsonValue& value,
                           const char* expected) {
    XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function, line, key,
          static_cast<int>(value.type()), expected);
}

bool mnsJsonMember(const QJsonObject& object, const char* key, QJsonValue::Type type, const char* function, int line,
                   QJsonValue* out) {
    QJsonValue value = object.value(QLatin1String(key));
    // An absent key yields Undefined and a JSON null yields Null; both count as missing.
    if (value.isUndefined() || value.isNull()) {
        mnsJsonLogNotDefined(function, line, key);
        return false;
    }
    if (value.type() != type) {
        mnsJsonLogInvalidType(function, line, key, value, expectedWord(type));
        return false;
    }
    *out = std::move(value);
    return true;
}

bool mnsJsonString(const QJsonObject& object, const char* key, const char* function, int line, QString* out) {
    QJsonValue v;
    if (!mnsJsonMember(object, key, QJsonValue::String, function, line, &v)) return false;
    *out = v.toString();
    return true;
}

bool mnsJsonDouble(const QJsonObject& object, const char* key, const char* function, int line, double* out) {
    QJsonValue v;
    if (!mnsJsonMember(object, key, QJsonValue::Double, function, line, &v)) return false;
    *out = v.toDouble();
    return true;
}

bool mnsJsonBool(const QJsonObject& object, const char* key, const char* function, int line, bool* out) {
    QJsonValue v;
    if (!mnsJsonMember(object, key, QJsonValue::Bool, function, line, &v)) return false;
    *out = v.toBool();
    return true;
}

bool mnsJsonArray(const QJsonObject& object, const char* key, const char* function, int line, QJsonArray* out) {
    QJsonValue v;
    if (!mnsJsonMember(object, key, QJsonValue::Array, function, line, &v)) return false;
    *out = v.toArray();
    return true;
}

bool mnsJsonRounded(const QJsonObject& object, const char* key, const char* function, int line, int* out) {
    double d = 0;
    if (!mnsJsonDouble(object, key, function, line, &d)) return false;
    *out = mnsRoundToInt(d);
    return true;
}

int mnsRoundToInt(double value) { return saturated<int>(std::round(value)); }

int64_t mnsRoundToInt64(const QJsonValue& number) {
    // Integers past 2^53 are kept as such by the parser; a double would lose them.
    constexpr qint64 kNotIntegral = std::numeric_limits<qint64>::min();
    // A fraction or a non-number returns the sentinel and takes the double path: 2.5 becomes 3, a
    // string becomes 0. A stored -2^63 equals the sentinel too, but a double holds it exactly, so
    // the result is the same.
    const qint64 whole = number.toInteger(kNotIntegral);
    if (whole != kNotIntegral) return whole;
    return saturated<int64_t>(std::round(number.toDouble()));
}

int64_t mnsTruncToInt64(double value) { return saturated<int64_t>(std::trunc(value)); }

double mnsUsableAcceleration(double value, const char* function, const char* key) {
    // Zero would divide by zero and a negative factor would turn times negative; isfinite also
    // refuses NaN and infinity.
    if (std::isfinite(value) && value > 0) return value;
    XLOGW(kLogModule, "%s: %s %g is no speed factor: 1.0 is used", function, key, value);
    return 1.0;
}
