// Member reads of the macro files' readers. An absent or null member logs
// "Not defined", a member of another type "Invalid type" with the type found
// (1 boolean, 2 number, 3 string, 4 array, 5 object) and the word expected;
// both at error level, with the reader's name and line, and the read gives
// false so that the reader gives up.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>

void mnsJsonLogNotDefined(const char* function, int line, const char* key);
void mnsJsonLogInvalidType(const char* function, int line, const char* key, const QJsonValue& value,
                           const char* expected);

// The member when it is there and of `type`.
bool mnsJsonMember(const QJsonObject& object, const char* key, QJsonValue::Type type, const char* function, int line,
                   QJsonValue* out);
bool mnsJsonString(const QJsonObject& object, const char* key, const char* function, int line, QString* out);
bool mnsJsonDouble(const QJsonObject& object, const char* key, const char* function, int line, double* out);
bool mnsJsonBool(const QJsonObject& object, const char* key, const char* function, int line, bool* out);
bool mnsJsonArray(const QJsonObject& object, const char* key, const char* function, int line, QJsonArray* out);
// A number rounded to the nearest int, halves away from zero (2.5 is 3, -2.5
// is -3), held to the 32-bit range.
bool mnsJsonRounded(const QJsonObject& object, const char* key, const char* function, int line, int* out);

int mnsRoundToInt(double value);
// The same in 64 bits, exact for every integer a number member holds.
int64_t mnsRoundToInt64(const QJsonValue& number);
// Toward zero, held to the 64-bit range; NaN is 0.
int64_t mnsTruncToInt64(double value);
// A speed factor that divides times: one that is not finite or not above 0
// is 1.0, with a warning naming the reader and the key.
double mnsUsableAcceleration(double value, const char* function, const char* key);
