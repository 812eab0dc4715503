// The pretty JSON layout of a 1 MB document (about twice the bytes once
// indented) beside its floor, Boost.JSON's own serialisation of the same value.
#include <boost/json/serialize.hpp>
#include <boost/json/serializer.hpp>

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

#include "BenchSupport.h"
#include "xpl/Xpl.h"

namespace {

namespace json = boost::json;

// A key map shaped document: records with names, numbers of each kind,
// flags and short point lists, about 1 MB once serialised.
json::value makeDocument() {
    json::array records;
    for (int i = 0; i % 64 != 0 || json::serialize(records).size() < 1000000; ++i) {
        json::object r;
        r["name"] = "control_" + std::to_string(i);
        r["type"] = i % 3 == 0 ? "tap" : "swipe";
        r["id"] = i;
        r["x"] = (i % 1000) / 1000.0 + 0.0005;
        r["y"] = static_cast<double>(i % 7);
        r["enabled"] = i % 2 == 0;
        json::array points;
        for (int p = 0; p < 4; ++p) points.emplace_back(p * 0.125 + i);
        r["points"] = std::move(points);
        r["description"] = "Moves the view \"left\" by the stick's travel";
        records.emplace_back(std::move(r));
    }
    json::object doc;
    doc["version"] = 3;
    doc["records"] = std::move(records);
    return doc;
}

const json::value& document() {
    static const json::value doc = makeDocument();
    return doc;
}

// A stream into one buffer kept across iterations, as a file stream's would be,
// so that the stream's own growth is not what is measured.
class BufferSink : public std::streambuf {
public:
    std::string text;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        text.append(s, static_cast<size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) text += static_cast<char>(c);
        return c;
    }
};

void BM_BoostSerialize(benchmark::State& state) {
    const json::value& doc = document();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json::serialize(doc);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The same serialisation into a buffer kept across iterations, like for like
// with the stream below.
void BM_BoostSerializeKept(benchmark::State& state) {
    const json::value& doc = document();
    std::string text;
    json::serializer sr;
    char buf[65536];
    for (auto _ : state) {
        text.clear();
        sr.reset(&doc);
        while (!sr.done()) {
            json::string_view part = sr.read(buf);
            text.append(part.data(), part.size());
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_WritePretty(benchmark::State& state) {
    const json::value& doc = document();
    BufferSink sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        sink.text.clear();
        xjsonWritePretty(doc, out);
        benchmark::DoNotOptimize(sink.text.data());
    }
    state.counters["bytes"] = static_cast<double>(sink.text.size());
}

BENCHMARK(BM_BoostSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostSerializeKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePretty)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    document();
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_WritePretty", "BM_BoostSerialize", 3.0);
    reporter.printRatio("BM_WritePretty", "BM_BoostSerializeKept", 0);
    return 0;
}
