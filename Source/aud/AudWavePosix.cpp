// The host's wave-audio backend on Linux. One pump thread serves every stream:
// it hands queued output buffers to a Qt Multimedia sink (PulseAudio or
// PipeWire behind it) and returns each once the sink has played past its end,
// and fills input buffers from a Qt Multimedia source. Without a host device a
// stream runs on the clock instead: output plays into nothing and input records
// silence, each buffer returned after its own duration, so the guest's periods
// keep their pace. The pump is a QThread and runs its own events between passes:
// Qt's sinks and sources keep timers on the thread that made them.
#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "aud/AudInt.h"
#include "xpl/Xpl.h"

struct AudWaveStream {
    bool output = true;
    uint32_t deviceId = AUD_WAVE_MAPPER;
    AudWaveFormat format;
    AudWaveCallback callback = nullptr;
    uintptr_t instance = 0;
    bool started = false;                // input: after inStart
    std::deque<AudWaveHeader*> buffers;  // in order; the front one is being played or filled
    uint64_t written = 0;                // output: bytes handed to the sink (of the front buffers)
    uint64_t handed = 0;                 // bytes of all buffers before the front one, on the stream's clock
    uint64_t filled = 0;                 // input: bytes of the front buffer filled so far
    std::chrono::steady_clock::time_point origin;
    bool clockRunning = false;
    uint64_t clockBytes = 0;  // bytes the clock has let through since origin
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QAudioSource> source;
    QIODevice* io = nullptr;
};

namespace {

constexpr int kLogModule = XLOG_MODULE_AUD;
constexpr auto kTick = std::chrono::milliseconds(5);
constexpr auto kRetiredFor = std::chrono::seconds(2);
constexpr qsizetype kProductNameChars = 31;

QAudioFormat qtFormat(const AudWaveFormat& f) {
    QAudioFormat q;
    q.setSampleRate(static_cast<int>(f.rate));
    q.setChannelCount(f.channels);
    q.setSampleFormat(f.bits == 8 ? QAudioFormat::UInt8 : f.bits == 32 ? QAudioFormat::Int32 : QAudioFormat::Int16);
    return q;
}

class AudWaveHost final : public AudWaveBackend {
public:
    AudWaveHost() {
        pump_ = QThread::create([this] { run(); });
        pump_->setObjectName(QStringLiteral("AudWavePump"));
        pump_->start();
    }

    // At least one: without a host device the stream runs on the clock.
    uint32_t outDeviceCount() override { return std::max<uint32_t>(1, static_cast<uint32_t>(devices(true).size())); }
    uint32_t inDeviceCount() override { return std::max<uint32_t>(1, static_cast<uint32_t>(devices(false).size())); }
    uint32_t outGetDevCaps(uint32_t id, std::string* name) override { return caps(true, id, name); }
    uint32_t inGetDevCaps(uint32_t id, std::string* name) override { return caps(false, id, name); }

    uint32_t outOpen(AudWaveHandle* handle, uint32_t id, const AudWaveFormat& format, AudWaveCallback cb,
                     uintptr_t instance) override {
        return open(handle, true, id, format, cb, instance);
    }
    uint32_t inOpen(AudWaveHandle* handle, uint32_t id, const AudWaveFormat& format, AudWaveCallback cb,
                    uintptr_t instance) override {
        return open(handle, false, id, format, cb, instance);
    }
    uint32_t outWrite(AudWaveHandle h, AudWaveHeader* header) override { return add(h, header); }
    uint32_t inAddBuffer(AudWaveHandle h, AudWaveHeader* header) override { return add(h, header); }
    uint32_t inStart(AudWaveHandle h) override {
        std::lock_guard lock(mutex_);
        if (!known(h)) return AUD_MM_INVALHANDLE;
        h->started = true;
        return AUD_MM_NOERROR;
    }
    uint32_t outReset(AudWaveHandle h) override { return reset(h); }
    uint32_t inReset(AudWaveHandle h) override { return reset(h); }
    uint32_t outClose(AudWaveHandle h) override { return close(h); }
    uint32_t inClose(AudWaveHandle h) override { return close(h); }

private:
    static QList<QAudioDevice> devices(bool output) {
        if (QCoreApplication::instance() == nullptr) return {};
        return output ? QMediaDevices::audioOutputs() : QMediaDevices::audioInputs();
    }

    // Ids follow Qt's device list; the name is cut as the system's device
    // capabilities cut it, so that callers match it as a prefix.
    static uint32_t caps(bool output, uint32_t id, std::string* name) {
        const QList<QAudioDevice> list = devices(output);
        if (id >= static_cast<uint32_t>(list.size())) return AUD_MM_BADDEVICEID;
        *name = list[static_cast<qsizetype>(id)].description().left(kProductNameChars).toStdString();
        return AUD_MM_NOERROR;
    }

    // The device a stream opened with `id` plays on: the listed one, else the
    // default (a device that went away since its id was chosen).
    static QAudioDevice pick(bool output, uint32_t id) {
        if (QCoreApplication::instance() == nullptr) return {};
        if (id != AUD_WAVE_MAPPER) {
            const QList<QAudioDevice> list = devices(output);
            if (id < static_cast<uint32_t>(list.size())) return list[static_cast<qsizetype>(id)];
            XLOGW(kLogModule, "%s: no %s device %u any more; the default device is used", __func__,
                  output ? "output" : "input", id);
        }
        return output ? QMediaDevices::defaultAudioOutput() : QMediaDevices::defaultAudioInput();
    }

    bool known(AudWaveHandle h) const {
        for (const auto& s : streams_)
            if (s.get() == h) return true;
        return false;
    }

    uint32_t open(AudWaveHandle* handle, bool output, uint32_t id, const AudWaveFormat& format, AudWaveCallback cb,
                  uintptr_t instance) {
        if (format.rate == 0 || format.channels == 0 || format.bits < 8 || format.bits % 8 != 0)
            return AUD_MM_BADFORMAT;
        auto s = std::make_unique<AudWaveStream>();
        s->output = output;
        s->deviceId = id;
        s->format = format;
        s->callback = cb;
        s->instance = instance;
        AudWaveStream* raw = s.get();
        {
            std::lock_guard lock(mutex_);
            streams_.push_back(std::move(s));
            pendingOpen_.push_back(raw);
        }
        wake_.notify_one();
        *handle = raw;
        return AUD_MM_NOERROR;
    }

    uint32_t add(AudWaveHandle h, AudWaveHeader* header) {
        {
            std::lock_guard lock(mutex_);
            if (!known(h)) return AUD_MM_INVALHANDLE;
            h->buffers.push_back(header);
        }
        wake_.notify_one();
        return AUD_MM_NOERROR;
    }

    // Hands back every buffer the stream holds, on this thread, before returning.
    uint32_t reset(AudWaveHandle h) {
        std::deque<AudWaveHeader*> back;
        {
            std::lock_guard lock(mutex_);
            if (!known(h)) return AUD_MM_INVALHANDLE;
            back.swap(h->buffers);
            h->started = false;
            h->written = h->filled = 0;
            h->clockRunning = false;
        }
        for (AudWaveHeader* header : back)
            h->callback(h, h->output ? AUD_WOM_DONE : AUD_WIM_DATA, h->instance, header, 0);
        return AUD_MM_NOERROR;
    }

    uint32_t close(AudWaveHandle h) {
        std::unique_lock lock(mutex_);
        if (!known(h)) return AUD_MM_INVALHANDLE;
        if (!h->buffers.empty()) return AUD_MM_STILLPLAYING;
        if (!stopped_) {
            pendingClose_.push_back(h);
            wake_.notify_one();
            // The Qt objects belong to the pump thread; wait until it dropped them.
            closed_.wait(lock, [&] { return !known(h) || stopped_; });
        }
        // With no pump any more (the process is ending) its Qt objects stay where they are.
        streams_.remove_if([h](const auto& p) { return p.get() == h; });
        return AUD_MM_NOERROR;
    }

    // At exit, before Qt Multimedia's own globals go (the handler is registered
    // after they are made): the pump stops every sink and source and ends
    // without deleting them, so that nothing it holds reaches a sound-server
    // connection that is being torn down. Bounded: a pump stuck in the sound
    // server is left behind.
    void stopAtExit() {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        closed_.wait_for(lock, std::chrono::seconds(2), [&] { return stopped_; });
    }
    static void registerExitStop() {
        static std::once_flag once;
        std::call_once(once, [] { std::atexit([] { static_cast<AudWaveHost&>(audWaveHostBackend()).stopAtExit(); }); });
    }

    void logNoDevice(bool output) {
        bool& said = output ? saidNoOutput_ : saidNoInput_;
        if (said) return;
        said = true;
        XLOGW(kLogModule, "%s: no host audio %s device; %s", __func__, output ? "output" : "input",
              output ? "the guest's sound plays into nothing" : "the guest records silence");
    }

    // On the pump thread, without mutex_.
    void attach(AudWaveStream* s) {
        const QAudioDevice device = pick(s->output, s->deviceId);
        if (s->output) {
            if (!device.isNull() && device.isFormatSupported(qtFormat(s->format))) {
                s->sink = std::make_unique<QAudioSink>(device, qtFormat(s->format));
                s->io = s->sink->start();
                if (s->io == nullptr) s->sink.reset();
                registerExitStop();
            }
            if (!s->sink) logNoDevice(true);
        } else {
            if (!device.isNull() && device.isFormatSupported(qtFormat(s->format))) {
                s->source = std::make_unique<QAudioSource>(device, qtFormat(s->format));
                s->io = s->source->start();
                if (s->io == nullptr) s->source.reset();
                registerExitStop();
            }
            if (!s->source) logNoDevice(false);
        }
    }

    // With mutex_ held: bytes the stream's clock lets through now.
    uint64_t clockAllowance(AudWaveStream* s, std::chrono::steady_clock::time_point now) {
        if (!s->clockRunning) {
            s->clockRunning = true;
            s->origin = now;
            s->clockBytes = 0;
        }
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(now - s->origin).count();
        uint64_t total = static_cast<uint64_t>(us) * s->format.avgBytesPerSec / 1000000;
        uint64_t n = total - s->clockBytes;
        s->clockBytes = total;
        return n;
    }

    // With mutex_ held; returns the buffers that are done.
    void serve(AudWaveStream* s, std::chrono::steady_clock::time_point now, std::vector<AudWaveHeader*>& done) {
        if (s->buffers.empty() || (!s->output && !s->started)) {
            s->clockRunning = false;
            return;
        }
        if (s->output) {
            if (s->sink) {
                // Hand over what the sink has room for, then return what it played.
                uint64_t offset = 0;
                for (AudWaveHeader* h : s->buffers) {
                    uint64_t end = offset + h->bufferLength;
                    while (s->written < end) {
                        qint64 room = s->sink->bytesFree();
                        if (room <= 0) break;
                        uint64_t at = s->written - offset;
                        qint64 n = std::min<qint64>(room, static_cast<qint64>(h->bufferLength - at));
                        qint64 w = s->io->write(reinterpret_cast<const char*>(h->data + at), n);
                        if (w <= 0) break;
                        s->written += static_cast<uint64_t>(w);
                    }
                    if (s->written < end) break;
                    offset = end;
                }
                uint64_t played = static_cast<uint64_t>(s->sink->processedUSecs()) * s->format.avgBytesPerSec / 1000000;
                while (!s->buffers.empty() && played >= s->handed + s->buffers.front()->bufferLength &&
                       s->written >= s->buffers.front()->bufferLength) {
                    AudWaveHeader* h = s->buffers.front();
                    s->buffers.pop_front();
                    s->handed += h->bufferLength;
                    s->written -= h->bufferLength;
                    done.push_back(h);
                }
                return;
            }
            uint64_t allowance = clockAllowance(s, now);
            s->written += allowance;
            while (!s->buffers.empty() && s->written >= s->buffers.front()->bufferLength) {
                s->written -= s->buffers.front()->bufferLength;
                done.push_back(s->buffers.front());
                s->buffers.pop_front();
            }
            if (s->buffers.empty()) s->written = 0;
            return;
        }
        uint64_t available = 0;
        if (s->source) {
            available = static_cast<uint64_t>(std::max<qint64>(0, s->source->bytesAvailable()));
        } else {
            available = clockAllowance(s, now);
        }
        while (available > 0 && !s->buffers.empty()) {
            AudWaveHeader* h = s->buffers.front();
            uint64_t n = std::min<uint64_t>(available, h->bufferLength - s->filled);
            if (s->source) {
                qint64 r = s->io->read(reinterpret_cast<char*>(h->data + s->filled), static_cast<qint64>(n));
                if (r <= 0) break;
                n = static_cast<uint64_t>(r);
            } else {
                std::memset(h->data + s->filled, 0, n);
            }
            s->filled += n;
            available -= n;
            if (s->filled == h->bufferLength) {
                h->bytesRecorded = h->bufferLength;
                s->filled = 0;
                s->buffers.pop_front();
                done.push_back(h);
            }
        }
    }

    // On the pump thread: a stopped sink or source is kept a while before it is
    // deleted, because the sound server's thread may still deliver a state
    // change to it (Qt's PulseAudio sink does not wait for those on deletion).
    void retire(AudWaveStream* s) {
        s->io = nullptr;
        Retired r{std::move(s->sink), std::move(s->source), std::chrono::steady_clock::now()};
        if (r.sink) r.sink->stop();
        if (r.source) r.source->stop();
        if (r.sink || r.source) retired_.push_back(std::move(r));
    }
    // On the pump thread, with mutex_ held, at exit: every sink and source
    // stopped and left undeleted.
    void halt() {
        for (auto& st : streams_) {
            st->io = nullptr;
            if (st->sink) st->sink.release()->stop();
            if (st->source) st->source.release()->stop();
        }
        for (Retired& r : retired_) {
            (void)r.sink.release();
            (void)r.source.release();
        }
        retired_.clear();
    }
    void bury(std::chrono::steady_clock::time_point now) {
        while (!retired_.empty() && now - retired_.front().at > kRetiredFor) retired_.pop_front();
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait_for(lock, kTick);
            if (stopping_) {
                halt();
                stopped_ = true;
                closed_.notify_all();
                return;
            }
            lock.unlock();
            if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
                events->processEvents(QEventLoop::AllEvents);
            bury(std::chrono::steady_clock::now());
            lock.lock();
            std::vector<AudWaveStream*> opening;
            opening.swap(pendingOpen_);
            std::vector<AudWaveStream*> closing;
            closing.swap(pendingClose_);
            if (!opening.empty() || !closing.empty()) {
                lock.unlock();
                for (AudWaveStream* s : opening) attach(s);
                for (AudWaveStream* s : closing) retire(s);
                lock.lock();
                for (AudWaveStream* s : closing) streams_.remove_if([s](const auto& p) { return p.get() == s; });
                if (!closing.empty()) closed_.notify_all();
            }
            auto now = std::chrono::steady_clock::now();
            for (auto& s : streams_) {
                done_.clear();
                serve(s.get(), now, done_);
                if (done_.empty()) continue;
                AudWaveStream* raw = s.get();
                lock.unlock();
                for (AudWaveHeader* h : done_)
                    raw->callback(raw, raw->output ? AUD_WOM_DONE : AUD_WIM_DATA, raw->instance, h, 0);
                lock.lock();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable closed_;
    std::list<std::unique_ptr<AudWaveStream>> streams_;
    std::vector<AudWaveStream*> pendingOpen_;
    std::vector<AudWaveStream*> pendingClose_;
    std::vector<AudWaveHeader*> done_;
    bool stopping_ = false;  // the process is ending
    bool stopped_ = false;   // the pump has ended
    bool saidNoOutput_ = false;
    bool saidNoInput_ = false;
    struct Retired {
        std::unique_ptr<QAudioSink> sink;
        std::unique_ptr<QAudioSource> source;
        std::chrono::steady_clock::time_point at;
    };
    std::deque<Retired> retired_;  // pump thread only
    QThread* pump_ = nullptr;      // never stopped or deleted
};

std::atomic<AudWaveBackend*> g_backend{nullptr};

}  // namespace

AudWaveBackend& audWaveHostBackend() {
    // Lives for the process: its pump thread never ends.
    static AudWaveHost* host = new AudWaveHost;
    return *host;
}

void audWaveSetBackend(AudWaveBackend* backend) { g_backend = backend; }

AudWaveBackend& audWave() {
    AudWaveBackend* b = g_backend.load();
    return b != nullptr ? *b : audWaveHostBackend();
}

bool audWaveJoinRealtime(const char*) { return true; }

uint32_t audWaveGetNumDevs(bool playback) { return playback ? audWave().outDeviceCount() : audWave().inDeviceCount(); }

uint32_t audWaveGetDevCaps(bool playback, uint32_t id, std::string* productName) {
    return playback ? audWave().outGetDevCaps(id, productName) : audWave().inGetDevCaps(id, productName);
}
