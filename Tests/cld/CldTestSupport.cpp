/*
 * Runs the cloud client against a local HTTPS server process and lets tests script its answers and
 * read back what it received. A global gtest environment makes the certificates, starts the
 * server, writes the configuration and then starts the client; each step needs the results of the
 * ones before. Test and server process share two files: rules.json carries the scripted answers
 * out, requests.log brings the requests back, one JSON object per line. Rule setters change maps
 * under a mutex and rewrite the whole file, while request readers parse the log anew on each call.
 */
#include "CldTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "QtTestSupport.h"
#include "ScriptServer.h"
#include "TestSupport.h"
#include "cld/CldInt.h"
#include "conf/Conf.h"

extern char** environ;

namespace cldtest {

namespace {

// State behind the free functions. A path is in rules or in sequences, not in both: each setter
// erases it from the other map.
struct Server {
    tvxtest::TempDir dir;
    tvxtest::ScriptServer process;
    int port = 0;
    std::map<std::string, Rule> rules;
    // Per path: the rules in turn, and how often the path's sequence was set (so a new one counts anew).
    std::map<std::string, std::pair<std::vector<Rule>, int>> sequences;
    // Held by the callers of writeRules, so it guards both maps and also the temporary file name
    // that two writers would otherwise share.
    std::mutex mutex;
};

// Null until SetUp has run, so base(), setRule() and the rest work from a running test but not
// from a static initializer.
Server* g_server = nullptr;

// Goes through the shell, which splits at spaces, so the directory path must not contain one. A
// failure ends the process, since nothing later works without these files.
void run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::abort();
    }
}

// A CA and a server certificate for 127.0.0.1, 127.0.0.2 and localhost, signed by it.
void makeCertificates(const std::string& d) {
    const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    run("openssl req -x509 " + ec + " -keyout " + d + "/ca.key -out " + d + "/ca.pem -days 2 -subj /CN=tvx-test-ca");
    run("openssl req " + ec + " -keyout " + d + "/server.key -out " + d + "/server.csr -subj /CN=127.0.0.1");
    // TLS clients match the host against these names. One certificate thus serves base(),
    // foreignBase() and cdnBase().
    tvxtest::writeFile(d + "/ext.cnf",
                       "subjectAltName=IP:127.0.0.1,IP:127.0.0.2,DNS:localhost\nextendedKeyUsage=serverAuth\n"
                       "basicConstraints=CA:FALSE\n");
    // The extensions come from ext.cnf because x509 -req does not take them from the request by
    // default; without -extfile the certificate would lack the three names.
    run("openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
        "/ca.key -CAcreateserial -out " + d + "/server.pem -days 2 -extfile " + d + "/ext.cnf");
}

// No port is passed in: the server reports its own in its first line, so the port is known only
// after the start.
void startServer(Server& s) {
    const std::string d = s.dir.path();
    makeCertificates(d);
    const std::string log = d + "/requests.log", rules = d + "/rules.json";
    tvxtest::writeFile(rules, "{}");
    tvxtest::writeFile(log, "");
    s.process = tvxtest::startScriptServer({TVX_CLD_SERVER, d + "/server.pem", d + "/server.key", log, rules});
    if (s.process.pid <= 0) std::abort();
    const std::string& line = s.process.firstLine;
    // With position 0 rfind is a prefix test. Any other first line, an empty one too, ends the
    // process and is printed as the reason.
    if (line.rfind("PORT ", 0) != 0) {
        std::fprintf(stderr, "server did not start: %s\n", line.c_str());
        std::abort();
    }
    // Skips the five characters of the prefix: "PORT 40123" gives 40123.
    s.port = std::stoi(line.substr(5));
}

// The headers become a JSON object, so a name listed twice in a rule keeps only its last value.
boost::json::object ruleJson(const Rule& r) {
    boost::json::object o;
    o["status"] = r.status;
    // Base64 carries binary bodies, such as the output of gzip() or brotli(), through JSON
    // strings.
    o["body"] = r.body.toBase64().toStdString();
    boost::json::object h;
    for (const auto& [n, v] : r.headers) h[n] = v;
    o["headers"] = std::move(h);
    o["delay_ms"] = r.delayMs;
    o["mode"] = r.mode;
    return o;
}

// Writes the full set each time, so a path dropped from the maps also disappears from the file.
// The caller holds the mutex.
void writeRules(Server& s) {
    boost::json::object all;
    for (const auto& [path, r] : s.rules) all[path] = ruleJson(r);
    for (const auto& [path, sequence] : s.sequences) {
        boost::json::array steps;
        for (const Rule& r : sequence.first) steps.push_back(ruleJson(r));
        // Braced pairs that each start with a string become a JSON object here, not an array.
        all[path] = {{"sequence", std::move(steps)}, {"generation", sequence.second}};
    }
    // Written beside the target and renamed over it: rename replaces the file in one step, so a
    // reader gets the old rules or the new ones, not half of them.
    const std::string tmp = s.dir.file("rules.json.tmp");
    tvxtest::writeFile(tmp, boost::json::serialize(all));
    std::rename(tmp.c_str(), s.dir.file("rules.json").c_str());
}

class Environment : public testing::Environment {
public:
    void SetUp() override {
        tvxtest::qtApp();
        g_server = new Server;
        startServer(*g_server);
        // In place before cldInit, so the client finds it whenever it asks. It maps the endpoint
        // to "cdn1" and "cdn1" to the localhost form of this server.
        setRule("/get_cdn_cached_apis",
                {200, QByteArray::fromStdString(R"({"status":"success","data":{"cdn1":")" + cdnBase() +
                                                R"(","endpoints":{"/loft_player/cdn_cached":"cdn1"}}})")});
        // The instance has to be in the file before confInit, because confSetCurrentInstance fails
        // for a name the configuration does not know.
        const std::string conf = g_server->dir.file("tarvix.conf");
        tvxtest::writeFile(conf,
                           "tvx.instance.Pie64_2.android_id=\"andr-1\"\n"
                           "tvx.instance.Pie64_2.android_google_ad_id=\"aid-1\"\n"
                           "tvx.instance.Pie64_2.status.session_id=\"42\"\n"
                           "tvx.instance.Pie64_2.lumio_email=\"lu@x.test\"\n"
                           "tvx.instance.Pie64_2.lumio_userId=\"lu-1\"\n");
        if (confInit(conf, false, false) != 0 || confSetCurrentInstance("Pie64_2") != 0) std::abort();
        // Apart from the two URLs each key has its own value, so an item filled from the wrong key
        // shows up. The item functions below repeat these literals: change both together.
        const std::pair<const char*, std::string> values[] = {
            {"tvx.tarvix_cloud_url", base()},
            {"tvx.tarvix_cdn_url", base()},
            {"tvx.cloud_ca_file", g_server->dir.file("ca.pem")},
            {"tvx.guid", "g-1"},
            {"tvx.tarvix_account_id", "me@x.test"},
            {"tvx.machine_id", "m-1"},
            {"tvx.version_machine_id", "vm-1"},
            {"tvx.campaign_hash", "ch-1"},
            {"tvx.campaign_name", "cn-1"},
            {"tvx.exit_utm_campaign", "eu-1"},
            {"tvx.country", "US"},
            {"tvx.status.hypervisor", "hv-1"},
            {"tvx.install_id", "ins-1"},
            {"tvx.locale", "en-US"},
            {"tvx.launcher_guid", "lg-1"},
            {"tvx.launcher_version", "lv-1"},
        };
        for (const auto& [k, v] : values) confSetString(k, v);
        confSetList("tvx.cloud_cdn_hosts", {"localhost"});
        // Comes last, so the client starts with the URLs, the CA file and the CDN hosts already
        // set.
        if (cldInit("Pie64_2", false) != 0) std::abort();
    }
    void TearDown() override {
        // The client stops first, while the server it talks to is still running.
        cldDeinit();
        // The server ends with its input.
        tvxtest::stopScriptServer(g_server->process);
    }
};

// Registered during static initialization, so linking this file into a test program is enough.
// gtest takes ownership and deletes the environment.
const auto* const g_env = testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

std::optional<std::string> Recorded::header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
    // An absent header thus differs from one sent with an empty value, which gives an empty
    // string.
    return std::nullopt;
}

int port() { return g_server->port; }
std::string base() { return "https://127.0.0.1:" + std::to_string(port()); }
std::string cdnBase() { return "https://localhost:" + std::to_string(port()); }
// The certificate covers this address too, so a request that stays away was not stopped by a host
// name mismatch.
std::string foreignBase() { return "https://127.0.0.2:" + std::to_string(port()); }
std::string caFile() { return g_server->dir.file("ca.pem"); }

int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the kernel for a free one; getsockname then tells which it
    // picked.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);  // bound, never listened: connections are refused
    return ntohs(a.sin_port);
}

void setRule(const std::string& path, const Rule& rule) {
    std::lock_guard lock(g_server->mutex);
    // writeRules adds sequences after plain rules, so a sequence left here would replace the new
    // rule in the file.
    g_server->sequences.erase(path);
    g_server->rules[path] = rule;
    writeRules(*g_server);
}

void setRuleSequence(const std::string& path, const std::vector<Rule>& rules) {
    std::lock_guard lock(g_server->mutex);
    g_server->rules.erase(path);
    // A new path starts at an empty list and 0, so its first call writes generation 1 and the next
    // one 2, even when the rules are equal.
    auto& sequence = g_server->sequences[path];
    sequence.first = rules;
    ++sequence.second;
    writeRules(*g_server);
}

// Also drops the /get_cdn_cached_apis rule from SetUp; a test that needs it afterwards must set it
// again.
void clearRules() {
    std::lock_guard lock(g_server->mutex);
    g_server->rules.clear();
    g_server->sequences.clear();
    writeRules(*g_server);
}

// Nothing here empties the log, so requests of earlier tests stay in the result. A test notes the
// count before it acts and passes that on as `count` or `from`.
std::vector<Recorded> requests() {
    std::vector<Recorded> out;
    std::string text = tvxtest::readFile(g_server->dir.file("requests.log"));
    // The server may be writing its newest line: only whole lines count.
    const size_t end = text.rfind('\n');
    // "A\nB" has its last line feed at 1, so resize(2) keeps "A\n" and the unfinished B is left
    // for a later call. Without any line feed the result is empty.
    text.resize(end == std::string::npos ? 0 : end + 1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Throws on text that is not JSON. waitRequests catches this and tries again; a direct
        // caller of requests() gets the exception.
        const boost::json::value v = boost::json::parse(line);
        Recorded r;
        r.method = v.at("method").as_string().c_str();
        r.target = v.at("target").as_string().c_str();
        // Headers arrive as [name, value] arrays rather than an object, so their order and
        // repeated names survive.
        for (const auto& h : v.at("headers").as_array())
            r.headers.emplace_back(h.as_array().at(0).as_string().c_str(), h.as_array().at(1).as_string().c_str());
        r.body = QByteArray::fromBase64(QByteArray(v.at("body").as_string().c_str()));
        out.push_back(std::move(r));
    }
    return out;
}

// A plain text prefix without the query: "/a" counts "/a?x=1" and also "/ab".
size_t requestsUnder(const std::string& prefix) {
    const std::vector<Recorded> all = requests();
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [&](const Recorded& r) { return r.path().starts_with(prefix); }));
}

// Polls the file every 5 ms. `count` is what the caller already knows of: with 3 it returns at the
// fourth request. A timeout is no failure here, so the caller must check the size.
std::vector<Recorded> waitRequests(size_t count, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::vector<Recorded> all;
        try {
            all = requests();
        } catch (const std::exception&) {
            // A line being written.
        }
        if (all.size() > count || std::chrono::steady_clock::now() > until) return all;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Recorded waitRequestTo(size_t from, const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (size_t seen = from;;) {
        // Short slices let the 20 second limit be checked even when no further request comes.
        std::vector<Recorded> all = waitRequests(seen, std::chrono::milliseconds(200));
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].path() == path) return all[i];
        // Raised to what has been examined, so the next wait sleeps until something new arrives
        // instead of returning at once with the same list.
        seen = all.size();
        if (std::chrono::steady_clock::now() > until) {
            // Records the failure without leaving the test, which goes on with an empty Recorded.
            ADD_FAILURE() << "no request to " << path;
            return {};
        }
    }
}

std::vector<std::pair<std::string, std::string>> formItems(const QByteArray& text) {
    std::vector<std::pair<std::string, std::string>> out;
    // split() turns empty text into one empty item, which would come back as a pair of empty
    // strings.
    if (text.isEmpty()) return out;
    for (const QByteArray& item : text.split('&')) {
        // Only the first "=" separates: "a=b=c" gives a and "b=c". Decoding follows the splitting,
        // so %26 or %3D inside a value does not cut it. A "+" stays a plus.
        const qsizetype eq = item.indexOf('=');
        out.emplace_back(QByteArray::fromPercentEncoding(item.left(eq)).toStdString(),
                         eq < 0 ? std::string() : QByteArray::fromPercentEncoding(item.mid(eq + 1)).toStdString());
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> commonSetItems() {
    return {{"android_id", "andr-1"},
            {"android_image", "Pie64"},
            {"tarvix_account_id", "me@x.test"},
            {"campaign_hash", "ch-1"},
            {"country", "US"},
            {"guid", "g-1"},
            {"hypervisor", "hv-1"},
            {"install_id", "ins-1"},
            {"instance", "Pie64_2"},
            {"locale", "en-US"},
            {"machine_id", "m-1"},
            {"oem", "vrd"},
            {"player_version", TVX_PRODUCT_VERSION},
            {"session_id", "42"},
            {"version_machine_id", "vm-1"},
            {"lumio_email", "lu@x.test"},
            {"lumio_user_id", "lu-1"}};
}

// Values come back under several names: the product version under eight, g-1 as engine_guid and
// guid. launcher_version is expected empty although SetUp sets lv-1, which only launcherSetItems()
// expects.
std::vector<std::pair<std::string, std::string>> legacySetItems(bool withInstance) {
    const std::string v = TVX_PRODUCT_VERSION;
    std::vector<std::pair<std::string, std::string>> items = {{"campaign_name", "cn-1"},
                                                              {"utm_campaign", "cn-1"},
                                                              {"exit_utm_campaign", "eu-1"},
                                                              {"campaign_md5", "ch-1"},
                                                              {"campaign_hash", "ch-1"},
                                                              {"email", "me@x.test"},
                                                              {"engine_guid", "g-1"},
                                                              {"guid", "g-1"},
                                                              {"image_name", "Pie64"},
                                                              {"install_id", "ins-1"},
                                                              {"lang", "en-US"},
                                                              {"locale", "en-US"},
                                                              {"oem", "vrd"},
                                                              {"client_ver", v},
                                                              {"client_version", v},
                                                              {"eng_ver", v},
                                                              {"engine_ver", v},
                                                              {"engine_version", v},
                                                              {"prod_ver", v},
                                                              {"product_version", v},
                                                              {"version", v},
                                                              {"installation_type", "FullEdition"},
                                                              {"launcher_version", ""},
                                                              {"token", ""},
                                                              {"version_machine_id", "vm-1"}};
    // SetUp stores these two under the instance, so they are expected only with one, and at the
    // end.
    if (withInstance) {
        items.emplace_back("lumio_email", "lu@x.test");
        items.emplace_back("lumio_user_id", "lu-1");
    }
    return items;
}

std::vector<std::pair<std::string, std::string>> launcherSetItems() {
    return {{"tarvix_account_id", "me@x.test"},
            {"campaign_hash", "ch-1"},
            {"country", "US"},
            {"guid", "g-1"},
            {"hypervisor", "hv-1"},
            {"install_id", "ins-1"},
            {"locale", "en-US"},
            {"launcher_guid", "lg-1"},
            {"launcher_version", "lv-1"},
            {"machine_id", "m-1"},
            {"oem", "vrd"},
            {"player_version", TVX_PRODUCT_VERSION},
            {"version_machine_id", "vm-1"}};
}

namespace {
// windowBits also picks the container: 15 gives the zlib wrapper, and 16 more a gzip header and
// trailer.
QByteArray deflateWith(const QByteArray& data, int windowBits) {
    z_stream zs{};
    deflateInit2(&zs, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Asked after deflateInit2, so the bound includes the wrapper. With that much room a single
    // Z_FINISH call completes, and no loop is needed.
    QByteArray out(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(data.size()))) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);
    return out;
}
}  // namespace

QByteArray gzip(const QByteArray& data) { return deflateWith(data, 15 + 16); }
QByteArray zlibWrap(const QByteArray& data) { return deflateWith(data, 15); }

QByteArray brotli(const QByteArray& data) {
    // Goes in as the room in the buffer and comes back as the compressed length, which the resize
    // below uses.
    size_t size = BrotliEncoderMaxCompressedSize(static_cast<size_t>(data.size())) + 64;
    QByteArray out(static_cast<qsizetype>(size), '\0');
    BrotliEncoderCompress(1, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, static_cast<size_t>(data.size()),
                          reinterpret_cast<const uint8_t*>(data.constData()), &size,
                          reinterpret_cast<uint8_t*>(out.data()));
    out.resize(static_cast<qsizetype>(size));
    return out;
}

struct Reply::State {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    // error and status keep these start values until a callback has run.
    int error = -12345;
    int status = -1;
    QByteArray body;
};

Reply::Reply() : state_(std::make_shared<State>()) {}

CldResponseCallback Reply::callback() {
    // Captures the shared state, not `this`: a callback that comes after wait() gave up and the
    // Reply is gone still writes to live memory.
    return [s = state_](int error, const QByteArray& body) {
        std::lock_guard lock(s->mutex);
        // A further call overwrites the result but is counted, so calls() can show that the
        // callback ran exactly once.
        ++s->calls;
        s->error = error;
        s->body = body;
        s->status = cldGetLastHttpStatusCode();
        s->cv.notify_all();
    };
}

bool Reply::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(state_->mutex);
    // The predicate is tested before sleeping, so a callback that ran earlier gives true at once,
    // and a spurious wakeup does not end the wait.
    return state_->cv.wait_for(lock, timeout, [this] { return state_->calls > 0; });
}

// Call wait() first, or this may still be the start value. The lock is needed because the callback
// may run on another thread.
int Reply::error() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
}
QByteArray Reply::body() const {
    std::lock_guard lock(state_->mutex);
    return state_->body;
}
int Reply::status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}
int Reply::calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

}  // namespace cldtest
