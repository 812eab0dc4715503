// The member tables of the key-map file's own records: one row per member,
// read in table order with the throwing getters of Xjson and written in the
// same order, so reading and writing cannot drift apart. Lists and nested
// records stay with their record's code.
#pragma once

#include <QByteArray>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "xpl/Xjson.h"

template <class C>
struct KmmMember {
    using Field = std::variant<QString C::*, std::string C::*, bool C::*, int C::*, double C::*,
                               std::map<std::string, std::string> C::*>;
    const char* key;
    Field field;
    bool required = false;
    const char* text = "";  // default of a text
    double number = 0;      // default of a flag or a number
};

// Present, or the read throws.
template <class C, class T>
KmmMember<C> kmmRequired(const char* key, T C::*field) {
    return {key, field, true};
}
template <class C, class T>
KmmMember<C> kmmMember(const char* key, T C::*field, double defaultValue) {
    return {key, field, false, "", defaultValue};
}
template <class C, class T>
KmmMember<C> kmmMember(const char* key, T C::*field, const char* defaultValue) {
    return {key, field, false, defaultValue};
}
// A map of texts, empty when absent.
template <class C>
KmmMember<C> kmmMember(const char* key, std::map<std::string, std::string> C::*field) {
    return {key, field};
}

template <class C>
void kmmReadMembers(C& record, const boost::json::value& object, std::span<const KmmMember<C>> members) {
    for (const KmmMember<C>& m : members) {
        if (auto q = std::get_if<QString C::*>(&m.field)) {
            std::string text = m.required ? xjsonGetString(object, m.key) : xjsonGetString(object, m.key, m.text);
            record.*(*q) = QString::fromStdString(text);
        } else if (auto s = std::get_if<std::string C::*>(&m.field)) {
            record.*(*s) = m.required ? xjsonGetString(object, m.key) : xjsonGetString(object, m.key, m.text);
        } else if (auto b = std::get_if<bool C::*>(&m.field)) {
            record.*(*b) = m.required ? xjsonGetBool(object, m.key) : xjsonGetBool(object, m.key, m.number != 0);
        } else if (auto i = std::get_if<int C::*>(&m.field)) {
            int64_t v = m.required ? xjsonGetInt64(object, m.key)
                                   : xjsonGetInt64(object, m.key, static_cast<int64_t>(m.number));
            record.*(*i) = static_cast<int>(v);
        } else if (auto d = std::get_if<double C::*>(&m.field)) {
            double v = m.required ? xjsonGetDouble(object, m.key) : xjsonGetDouble(object, m.key, m.number);
            // The writer could not write an infinity back.
            if (!std::isfinite(v)) throw std::invalid_argument(std::string("not a finite number: ") + m.key);
            record.*(*d) = v;
        } else {
            auto map = std::get<std::map<std::string, std::string> C::*>(m.field);
            record.*map = xjsonGetStringMap(object, m.key, {});
        }
    }
}

// Sets `key`: added in place when new (the rows' usual case), else replaced.
template <class T>
void kmmPut(boost::json::object& out, std::string_view key, T&& value) {
    auto [at, added] = out.emplace(key, std::forward<T>(value));
    if (!added) at->value() = boost::json::value(std::forward<T>(value), out.storage());
}

// Every row in table order; a map's members in ascending key order.
template <class C>
void kmmWriteMembers(boost::json::object& out, const C& record, std::span<const KmmMember<C>> members) {
    for (const KmmMember<C>& m : members) {
        if (auto q = std::get_if<QString C::*>(&m.field)) {
            const QByteArray text = (record.*(*q)).toUtf8();
            kmmPut(out, m.key, boost::json::string_view(text.constData(), static_cast<size_t>(text.size())));
        } else if (auto s = std::get_if<std::string C::*>(&m.field)) {
            kmmPut(out, m.key, boost::json::string_view(record.*(*s)));
        } else if (auto b = std::get_if<bool C::*>(&m.field)) {
            kmmPut(out, m.key, record.*(*b));
        } else if (auto i = std::get_if<int C::*>(&m.field)) {
            kmmPut(out, m.key, record.*(*i));
        } else if (auto d = std::get_if<double C::*>(&m.field)) {
            kmmPut(out, m.key, record.*(*d));
        } else {
            const std::map<std::string, std::string>& texts =
                record.*std::get<std::map<std::string, std::string> C::*>(m.field);
            boost::json::object map(out.storage());
            map.reserve(texts.size());
            for (const auto& [key, text] : texts) map.emplace(key, text);  // distinct keys
            kmmPut(out, m.key, std::move(map));
        }
    }
}
