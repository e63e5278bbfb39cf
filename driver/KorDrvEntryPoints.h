#pragma once

#include <cstdint>

// The maker's driver library's 33 entry points, in the order the binding looks them up: one row
// X(name, result, parameters) each. Every list of them (the binding's references, the stand-in
// library of the tests, the tests' expectations) is an expansion of this table.
#define KORDRV_ENTRY_POINTS(X)                                                          \
    X(GetNumCards, int32_t, ())                                                         \
    X(QueryCardInfo, int32_t, (int32_t card, void* info, uint32_t infoSize))            \
    X(QueryBARBase, uint32_t, (int32_t card, int32_t bar))                              \
    X(WaitForIRQ, int32_t, (int32_t card, uint32_t timeoutMs))                          \
    X(COSWaitForIRQ, int32_t, (int32_t card, uint32_t timeoutMs))                       \
    X(WDGHandleIRQ, int32_t, (int32_t card))                                            \
    X(AbortRequest, void, (int32_t card))                                               \
    X(CloseCard, void, (int32_t card))                                                  \
    X(WDGInit, int32_t, (int32_t card))                                                 \
    X(WDGSetTimeout, int32_t, (int32_t card, uint32_t seconds))                         \
    X(WDGSetResetDuration, int32_t, (int32_t card, uint32_t milliseconds))              \
    X(WDGPet, int32_t, (int32_t card))                                                  \
    X(WDGReadTemp, int32_t, (int32_t card))                                             \
    X(WDGReadStatus, int32_t, (int32_t card))                                           \
    X(WDGStart, int32_t, (int32_t card))                                                \
    X(WDGStop, int32_t, (int32_t card))                                                 \
    X(EmergencyReboot, void, ())                                                        \
    X(InPortB, uint8_t, (uint32_t port))                                                \
    X(OutPortB, void, (uint32_t port, uint8_t value))                                   \
    X(InPort, uint16_t, (uint32_t port))                                                \
    X(OutPort, void, (uint32_t port, uint16_t value))                                   \
    X(InPortL, uint32_t, (uint32_t port))                                               \
    X(OutPortL, void, (uint32_t port, uint32_t value))                                  \
    X(InPortDWord, uint32_t, (uint32_t port))                                           \
    X(OutPortDWord, void, (uint32_t port, uint32_t value))                              \
    /* Relative to the card's I/O base. */                                              \
    X(RelInPortB, uint8_t, (int32_t card, uint32_t offset))                             \
    X(RelOutPortB, void, (int32_t card, uint32_t offset, uint8_t value))                \
    X(RelInPort, uint16_t, (int32_t card, uint32_t offset))                             \
    X(RelOutPort, void, (int32_t card, uint32_t offset, uint16_t value))                \
    X(RelInPortL, uint32_t, (int32_t card, uint32_t offset))                            \
    X(RelOutPortL, void, (int32_t card, uint32_t offset, uint32_t value))               \
    X(RelInPortDWord, uint32_t, (int32_t card, uint32_t offset))                        \
    X(RelOutPortDWord, void, (int32_t card, uint32_t offset, uint32_t value))
