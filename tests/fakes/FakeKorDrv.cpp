// A stand-in for the maker's driver library. GetNumCards answers KORDRV_FAKE_CARDS (3 when unset).
// The byte ports are a loopback: RelInPortB reads what RelOutPortB wrote, taking KORDRV_FAKE_READ_MS
// milliseconds, and appends a line to the file KORDRV_FAKE_READ_LOG when set, so that a test can
// count the reads of a slow card. With KORDRV_FAKE_COUNT_THROWS set, GetNumCards throws, as a broken
// driver may. The other entry points do nothing (FakeKorDrvDefaults.cpp).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int32_t GetNumCards()
{
    if (std::getenv("KORDRV_FAKE_COUNT_THROWS") != nullptr)
        throw std::runtime_error("the card bus does not answer");
    const char* cards = std::getenv("KORDRV_FAKE_CARDS");
    return cards != nullptr ? static_cast<int32_t>(std::strtol(cards, nullptr, 10)) : 3;
}

namespace {
uint8_t gBytePorts[256];
}

EXPORT uint8_t RelInPortB(int32_t, uint32_t offset)
{
    if (const char* ms = std::getenv("KORDRV_FAKE_READ_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::strtol(ms, nullptr, 10)));
    if (const char* log = std::getenv("KORDRV_FAKE_READ_LOG")) {
        if (std::FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "read %u\n", static_cast<unsigned>(offset));
            std::fclose(f);
        }
    }
    return gBytePorts[offset & 0xFF];
}
EXPORT void RelOutPortB(int32_t, uint32_t offset, uint8_t value) { gBytePorts[offset & 0xFF] = value; }
