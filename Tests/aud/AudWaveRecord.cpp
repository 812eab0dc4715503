/*
 * Plays the part of the sound device: opens are given a handle, written or added buffers wait in
 * one queue per direction, and they return to their owner through the stream's callback.
 * completeOut, fillIn and the resets take buffers off the queues, while the knobs make calls fail
 * or complete at once. One mutex guards all state and is released before a callback runs, because
 * the callback may write or add the next buffer from inside and the mutex is not recursive.
 */
#include "AudWaveRecord.h"

#include <algorithm>
#include <cstring>

namespace {

// The id is printed as signed, so 0xFFFFFFFF appears as -1 in the call text.
std::string formatText(const char* call, uint32_t id, const AudWaveFormat& f) {
    return std::string(call) + " " + std::to_string(static_cast<int32_t>(id)) + " " + std::to_string(f.rate) + " " +
           std::to_string(f.bits) + " " + std::to_string(f.channels);
}

}  // namespace

void AudWaveRecorder::setKnobs(const Knobs& knobs) {
    std::lock_guard lock(mutex_);
    // Replaces the whole set, including the failure counts, which outWrite and inAddBuffer count
    // down in place.
    knobs_ = knobs;
}

std::vector<std::string> AudWaveRecorder::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::vector<uint8_t>> AudWaveRecorder::played() const {
    std::lock_guard lock(mutex_);
    return played_;
}

uint64_t AudWaveRecorder::playedCount() const {
    std::lock_guard lock(mutex_);
    return playedCount_;
}

size_t AudWaveRecorder::outHeld() const {
    std::lock_guard lock(mutex_);
    return out_.size();
}

size_t AudWaveRecorder::inHeld() const {
    std::lock_guard lock(mutex_);
    return in_.size();
}

// The caller must hold mutex_. A handle is the address of its Stream, which stays valid because
// adding at the end of a deque does not move the elements. Comparing addresses rather than casting
// back lets an unknown handle give null.
AudWaveRecorder::Stream* AudWaveRecorder::find(AudWaveHandle handle) {
    for (Stream& s : streams_)
        if (reinterpret_cast<AudWaveHandle>(&s) == handle) return &s;
    return nullptr;
}

// Buffers go back one at a time, so with two held and n = 3 both are returned before the result is
// false. A buffer that the callback writes again joins the end of the queue and can be completed
// by the same call.
bool AudWaveRecorder::completeOut(size_t n) {
    for (size_t i = 0; i < n; ++i) {
        Held h;
        Stream s;
        {
            std::lock_guard lock(mutex_);
            if (out_.empty()) return false;
            h = out_.front();
            out_.pop_front();
            // The result of find needs no check: outWrite queues only known handles and streams
            // are never erased.
            s = *find(h.handle);
        }
        s.callback(h.handle, AUD_WOM_DONE, s.instance, h.header, 0);
    }
    return true;
}

bool AudWaveRecorder::fillIn(std::span<const uint8_t> data) {
    Held h;
    Stream s;
    {
        std::lock_guard lock(mutex_);
        if (in_.empty()) return false;
        h = in_.front();
        in_.pop_front();
        s = *find(h.handle);
    }
    // Data longer than the buffer is cut off, not carried over to the next one.
    size_t n = std::min<size_t>(data.size(), h.header->bufferLength);
    if (n != 0) std::memcpy(h.header->data, data.data(), n);  // an empty span may have no data pointer
    std::memset(h.header->data + n, 0, h.header->bufferLength - n);
    // The buffer counts as full even when data is short: 100 bytes for a buffer of 320 give 220
    // zeros and bytesRecorded 320.
    h.header->bytesRecorded = h.header->bufferLength;
    s.callback(h.handle, AUD_WIM_DATA, s.instance, h.header, 0);
    return true;
}

std::vector<const uint8_t*> AudWaveRecorder::inTargets() const {
    std::lock_guard lock(mutex_);
    std::vector<const uint8_t*> out;
    // These point into the buffers' own memory, so they hold only as long as the owner keeps it.
    for (const Held& h : in_) out.push_back(h.header->data);
    return out;
}

// Called without the lock, which it takes itself. The handle's buffers are all taken off the queue
// before the first callback, so one that is queued again during the callbacks stays held. Other
// streams' buffers keep their places.
void AudWaveRecorder::giveBack(std::deque<Held>& from, AudWaveHandle handle, uint32_t message) {
    std::vector<Held> back;
    Stream s;
    {
        std::lock_guard lock(mutex_);
        Stream* found = find(handle);
        if (found == nullptr) return;
        s = *found;
        for (auto it = from.begin(); it != from.end();) {
            if (it->handle == handle) {
                back.push_back(*it);
                it = from.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const Held& h : back) s.callback(h.handle, message, s.instance, h.header, 0);
}

uint32_t AudWaveRecorder::outDeviceCount() {
    std::lock_guard lock(mutex_);
    return knobs_.outDevices;
}

uint32_t AudWaveRecorder::openStream(bool output, AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format,
                                     AudWaveCallback callback, uintptr_t instance) {
    std::lock_guard lock(mutex_);
    // Noted before the result is decided, so a failed open also shows up in calls(). It adds no
    // stream and leaves *handle untouched.
    calls_.push_back(formatText(output ? "outOpen" : "inOpen", deviceId, format));
    const uint32_t result = output ? knobs_.outOpenResult : knobs_.inOpenResult;
    if (result != 0) return result;
    streams_.push_back(Stream{callback, instance, output});
    *handle = reinterpret_cast<AudWaveHandle>(&streams_.back());
    return AUD_MM_NOERROR;
}

uint32_t AudWaveRecorder::outOpen(AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format,
                                  AudWaveCallback callback, uintptr_t instance) {
    return openStream(true, handle, deviceId, format, callback, instance);
}

uint32_t AudWaveRecorder::outWrite(AudWaveHandle handle, AudWaveHeader* header) {
    Stream s;
    {
        std::lock_guard lock(mutex_);
        Stream* found = find(handle);
        if (found == nullptr) return AUD_MM_INVALHANDLE;
        // A refused write is neither counted nor kept, and its buffer gets no callback. With
        // outWriteFailures at 2, the third write goes through.
        if (knobs_.outWriteFailures > 0) {
            --knobs_.outWriteFailures;
            return knobs_.outWriteResult;
        }
        ++playedCount_;
        // The bytes are copied now, since the owner may refill the buffer once it comes back.
        if (knobs_.keepBytes) played_.emplace_back(header->data, header->data + header->bufferLength);
        s = *found;
        if (!knobs_.autoComplete) {
            out_.push_back(Held{handle, header});
            return AUD_MM_NOERROR;
        }
    }
    // With autoComplete the callback runs inside the write, so a callback that writes again nests
    // one call deeper each time.
    s.callback(handle, AUD_WOM_DONE, s.instance, header, 0);
    return AUD_MM_NOERROR;
}

uint32_t AudWaveRecorder::outReset(AudWaveHandle handle) {
    {
        // This scope ends before giveBack, which locks the same mutex.
        std::lock_guard lock(mutex_);
        calls_.push_back("outReset");
    }
    giveBack(out_, handle, AUD_WOM_DONE);
    return AUD_MM_NOERROR;
}

// Closing is only noted: the stream stays known and buffers still held are not returned, which is
// left to outReset.
uint32_t AudWaveRecorder::outClose(AudWaveHandle) {
    std::lock_guard lock(mutex_);
    calls_.push_back("outClose");
    return AUD_MM_NOERROR;
}

uint32_t AudWaveRecorder::inDeviceCount() {
    std::lock_guard lock(mutex_);
    return knobs_.inDevices;
}

uint32_t AudWaveRecorder::inOpen(AudWaveHandle* handle, uint32_t deviceId, const AudWaveFormat& format,
                                 AudWaveCallback callback, uintptr_t instance) {
    return openStream(false, handle, deviceId, format, callback, instance);
}

uint32_t AudWaveRecorder::inAddBuffer(AudWaveHandle handle, AudWaveHeader* header) {
    std::lock_guard lock(mutex_);
    if (find(handle) == nullptr) return AUD_MM_INVALHANDLE;
    if (knobs_.inAddFailures > 0) {
        --knobs_.inAddFailures;
        return knobs_.inAddResult;
    }
    // Buffers are accepted before inStart too, and fillIn does not check whether the stream was
    // started.
    in_.push_back(Held{handle, header});
    return AUD_MM_NOERROR;
}

uint32_t AudWaveRecorder::inStart(AudWaveHandle) {
    std::lock_guard lock(mutex_);
    calls_.push_back("inStart");
    return knobs_.inStartResult;
}

uint32_t AudWaveRecorder::inReset(AudWaveHandle handle) {
    {
        std::lock_guard lock(mutex_);
        calls_.push_back("inReset");
    }
    // Buffers returned by a reset go back as they are: bytesRecorded is not set here, unlike in
    // fillIn.
    giveBack(in_, handle, AUD_WIM_DATA);
    return AUD_MM_NOERROR;
}

uint32_t AudWaveRecorder::inClose(AudWaveHandle) {
    std::lock_guard lock(mutex_);
    calls_.push_back("inClose");
    return AUD_MM_NOERROR;
}
