// Member reads of the promotions' JSON (Qt's objects). An absent or null member is
// "missing"; the readers log the platform layer's two texts at error level with the
// reader's function name and line: "Not defined" for a required member that is
// missing, "Invalid type" (the type found, the word expected) for another type.
#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <string>

namespace plrpromo {

enum class Need { Required, Optional };

struct JsonWhere {
    const char* function;
    int line;
};

void logNotDefined(JsonWhere where, const char* key);
void logInvalidType(JsonWhere where, const char* key, const QJsonValue& value, const char* expected);

// True with the member (or, for an optional missing one, `out` left as it is); false after
// the log line.
bool readString(const QJsonObject& object, const char* key, Need need, JsonWhere where, std::string* out);
bool readObject(const QJsonObject& object, const char* key, Need need, JsonWhere where, QJsonObject* out);

}  // namespace plrpromo

#define PLR_PROMO_WHERE(function) (plrpromo::JsonWhere{function, __LINE__})
