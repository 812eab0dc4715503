// A banner page's size report, gmAdAndWindowSize, through a web-channel
// transport to the view's handler and its frame properties, against an empty
// slot of the same arguments over the same kind of transport (target <= 2x).
#include <QtWebChannel/qqmlwebchannel.h>
#include <QtWebChannel/qwebchannel.h>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QWebChannelAbstractTransport>

#include <boost/json.hpp>

#include "BenchSupport.h"
#include "plr/PlrBannerAdUi.h"
#include "xpl/Xlog.h"

// The camera's host interface, which the player's guest-call handlers bring.
int plrGetOrientation() { return 0; }

namespace {

class MemoryTransport : public QWebChannelAbstractTransport {
public:
    void sendMessage(const QJsonObject&) override {}
    void deliver(const QJsonObject& message) { emit messageReceived(message, this); }
};

// The floor's object: the bridge's slot shape, doing nothing.
class EmptyBridge : public QObject {
    Q_OBJECT
public slots:
    void gmAdAndWindowSize(const QString&, const QString&, int, int, int, int) {}
};

QJsonObject sizeCall(int method) {
    return {{"type", 6},
            {"object", "ZiDoz"},
            {"method", method},
            {"args", QJsonArray{"left", "display", 160, 600, 160, 600}},
            {"id", 1}};
}

int methodOf(QObject* o) {
    return o->metaObject()->indexOfMethod("gmAdAndWindowSize(QString,QString,int,int,int,int)");
}

void BM_EmptySlotFloor(benchmark::State& state) {
    EmptyBridge bridge;
    QWebChannel channel;
    channel.registerObject(QStringLiteral("ZiDoz"), &bridge);
    MemoryTransport transport;
    channel.connectTo(&transport);
    const QJsonObject call = sizeCall(methodOf(&bridge));
    for (auto _ : state) transport.deliver(call);
}

void BM_AdAndWindowSize(benchmark::State& state) {
    PlrBannerAdUi view;
    view.loadPage("https://ads.test/p", "UA", "adx", "display", boost::json::object{{"a", "1"}}, [] {});
    MemoryTransport transport;
    view.webChannel()->connectTo(&transport);
    const QJsonObject call = sizeCall(methodOf(view.zidoz()));
    // The first report readies the page; the measured ones re-show it.
    transport.deliver(call);
    for (auto _ : state) transport.deliver(call);
    benchmark::DoNotOptimize(view.property("pAdRatio"));
}

// The same with the player's info lines filtered out: the handler's own work, without the line
// each report writes (one write() into the log, about as long as the whole floor call).
void BM_AdAndWindowSizeUnlogged(benchmark::State& state) {
    xlogSetLevels("PLR:W");
    BM_AdAndWindowSize(state);
    xlogSetLevels("PLR:I");
}

BENCHMARK(BM_EmptySlotFloor);
BENCHMARK(BM_AdAndWindowSize);
BENCHMARK(BM_AdAndWindowSizeUnlogged);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_AdAndWindowSize", "BM_EmptySlotFloor", 2.0);
    reporter.printRatio("BM_AdAndWindowSizeUnlogged", "BM_EmptySlotFloor", 2.0);
    return 0;
}

#include "bench_banner.moc"
