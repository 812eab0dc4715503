// The guest-to-host calls: one row each, read by the host's decoder and the
// simulated guest's encoder alike.
#include "gmsg/HcallCalls.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

constexpr HcallRow row(uint32_t id, const char* name, HcallMode mode, std::initializer_list<GmsgKind> kinds) {
    HcallRow r{{id, name, static_cast<uint8_t>(kinds.size()), {}}, mode};
    size_t k = 0;
    for (GmsgKind kind : kinds) r.call.kinds[k++] = kind;
    return r;
}

#define HCALL_UNPAREN(...) __VA_ARGS__
#define HCALL_ROW(id, Name, mode, kinds, ...) row(id, "hcall" #Name, HCALL_MODE_##mode, {HCALL_UNPAREN kinds}),
constexpr HcallRow kRows[HCALL_COUNT] = {HCALL_CALLS(HCALL_ROW)};
#undef HCALL_ROW
#undef HCALL_UNPAREN

// The rows in id order: a call's row is kRows[id - 1].
constexpr bool inIdOrder() {
    for (uint32_t k = 0; k < HCALL_COUNT; ++k)
        if (kRows[k].call.id != k + 1) return false;
    return true;
}
static_assert(inIdOrder(), "HCALL_CALLS lists the calls by id, from 1 without gaps");

// One reader per row, compiled from the row's own kinds.
template <size_t... I>
constexpr std::array<GmsgDecodeFn, HCALL_COUNT> readers(std::index_sequence<I...>) {
    return {&gmsgDecodeShape<gmsgShape(kRows[I].call)>...};
}
constexpr std::array<GmsgDecodeFn, HCALL_COUNT> kReaders = readers(std::make_index_sequence<HCALL_COUNT>{});

}  // namespace

const HcallRow* hcallRow(uint32_t id) { return id >= 1 && id <= HCALL_COUNT ? &kRows[id - 1] : nullptr; }

GmsgDecodeFn hcallReader(uint32_t id) { return id >= 1 && id <= HCALL_COUNT ? kReaders[id - 1] : nullptr; }
