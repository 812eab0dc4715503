// The rule documents on arbitrary bytes: the input is the translations
// document, a NUL, then the requirements document. Whatever parses is
// installed and evaluated for every package it names, under both triggers,
// with each window's texts looked up; nothing may crash or throw.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <string>

#include "GrmFake.h"
#include "grm/GrmInt.h"

namespace {

void evaluate(const QJsonDocument& requirements) {
    for (const QJsonValue& element : requirements.array()) {
        const std::string package = element.toObject().value(QStringLiteral("pkgName")).toString().toStdString();
        for (const char* trigger : {"0", "1"}) {
            std::shared_ptr<const GrmMessageWindow> window = grmEvaluateRules(package, trigger);
            if (!window) continue;
            std::string text;
            grmGetTranslatedString(window->headerStringKey, text);
            for (const GrmButton& button : window->buttons) grmGetTranslatedString(button.buttonStringKey, text);
        }
        grmNeedsPackageSemaphore(package);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    grmtest::FakeContext& ctx = grmtest::context();
    ctx.types = {{"instance:cpus", 1}, {"locale", 5}, {"big", 2}, {"flag", 4}, {"abis", 3}};
    ctx.subkeys = {"Tarvix_vrd", "Tarvix"};
    ctx.versions = {{"Tarvix_vrd", "1"}};
    ctx.semaphoreCalls.clear();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const QJsonDocument translations = QJsonDocument::fromJson(QByteArray::fromStdString(input.substr(0, split)));
    const QJsonDocument requirements = QJsonDocument::fromJson(
        QByteArray::fromStdString(split == std::string::npos ? std::string() : input.substr(split + 1)));
    if (grmUpdate(&translations, &requirements) == 0) evaluate(requirements);
    GrmRuleData scratch;
    grmParseRequirements(&scratch, &requirements);
    return 0;
}
