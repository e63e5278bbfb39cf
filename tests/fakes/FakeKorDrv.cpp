// A stand-in for the maker's driver library. GetNumCards answers KORDRV_FAKE_CARDS (3 when unset).
// The byte ports are a loopback: RelInPortB reads what RelOutPortB wrote, taking KORDRV_FAKE_READ_MS
// milliseconds, and appends a line to the file KORDRV_FAKE_READ_LOG when set, so that a test can
// count the reads of a slow card. The other entry points do nothing. Built with FAKE_KORDRV_PARTIAL
// it lacks RelOutPortDWord. With KORDRV_FAKE_COUNT_THROWS set, GetNumCards throws, as a broken
// driver may.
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

EXPORT int32_t QueryCardInfo(int32_t, void*, uint32_t) { return 0; }
EXPORT uint32_t QueryBARBase(int32_t, int32_t) { return 0; }
EXPORT int32_t WaitForIRQ(int32_t, uint32_t) { return 0; }
EXPORT int32_t COSWaitForIRQ(int32_t, uint32_t) { return 0; }
EXPORT int32_t WDGHandleIRQ(int32_t) { return 0; }
EXPORT void AbortRequest(int32_t) {}
EXPORT void CloseCard(int32_t) {}
EXPORT int32_t WDGInit(int32_t) { return 0; }
EXPORT int32_t WDGSetTimeout(int32_t, uint32_t) { return 0; }
EXPORT int32_t WDGSetResetDuration(int32_t, uint32_t) { return 0; }
EXPORT int32_t WDGPet(int32_t) { return 0; }
EXPORT int32_t WDGReadTemp(int32_t) { return 0; }
EXPORT int32_t WDGReadStatus(int32_t) { return 0; }
EXPORT int32_t WDGStart(int32_t) { return 0; }
EXPORT int32_t WDGStop(int32_t) { return 0; }
EXPORT void EmergencyReboot() {}
EXPORT uint8_t InPortB(uint32_t) { return 0; }
EXPORT void OutPortB(uint32_t, uint8_t) {}
EXPORT uint16_t InPort(uint32_t) { return 0; }
EXPORT void OutPort(uint32_t, uint16_t) {}
EXPORT uint32_t InPortL(uint32_t) { return 0; }
EXPORT void OutPortL(uint32_t, uint32_t) {}
EXPORT uint32_t InPortDWord(uint32_t) { return 0; }
EXPORT void OutPortDWord(uint32_t, uint32_t) {}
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
EXPORT uint16_t RelInPort(int32_t, uint32_t) { return 0; }
EXPORT void RelOutPort(int32_t, uint32_t, uint16_t) {}
EXPORT uint32_t RelInPortL(int32_t, uint32_t) { return 0; }
EXPORT void RelOutPortL(int32_t, uint32_t, uint32_t) {}
EXPORT uint32_t RelInPortDWord(int32_t, uint32_t) { return 0; }
#ifndef FAKE_KORDRV_PARTIAL
EXPORT void RelOutPortDWord(int32_t, uint32_t, uint32_t) {}
#endif
