#pragma once

#include <cstdint>

// Binding of the maker's driver library. The program does not link against it: the library is
// loaded by file name on first need, so the program also starts where no driver is installed.

inline constexpr char DriverLibraryFileName[] = "KORDRV.dll";

// The library's entry points. Only GetNumCards is called by this program; the others are bound
// so that a library missing any of them is not taken for the maker's.
using TGetNumCards = int32_t (*)();
using TQueryCardInfo = int32_t (*)(int32_t card, void* info, uint32_t infoSize);
using TQueryBARBase = uint32_t (*)(int32_t card, int32_t bar);
using TWaitForIRQ = int32_t (*)(int32_t card, uint32_t timeoutMs);
using TCOSWaitForIRQ = int32_t (*)(int32_t card, uint32_t timeoutMs);
using TWDGHandleIRQ = int32_t (*)(int32_t card);
using TAbortRequest = void (*)(int32_t card);
using TCloseCard = void (*)(int32_t card);
using TWDGInit = int32_t (*)(int32_t card);
using TWDGSetTimeout = int32_t (*)(int32_t card, uint32_t seconds);
using TWDGSetResetDuration = int32_t (*)(int32_t card, uint32_t milliseconds);
using TWDGPet = int32_t (*)(int32_t card);
using TWDGReadTemp = int32_t (*)(int32_t card);
using TWDGReadStatus = int32_t (*)(int32_t card);
using TWDGStart = int32_t (*)(int32_t card);
using TWDGStop = int32_t (*)(int32_t card);
using TEmergencyReboot = void (*)();
using TInPortB = uint8_t (*)(uint32_t port);
using TOutPortB = void (*)(uint32_t port, uint8_t value);
using TInPort = uint16_t (*)(uint32_t port);
using TOutPort = void (*)(uint32_t port, uint16_t value);
using TInPortL = uint32_t (*)(uint32_t port);
using TOutPortL = void (*)(uint32_t port, uint32_t value);
using TInPortDWord = uint32_t (*)(uint32_t port);
using TOutPortDWord = void (*)(uint32_t port, uint32_t value);
// Relative to the card's I/O base.
using TRelInPortB = uint8_t (*)(int32_t card, uint32_t offset);
using TRelOutPortB = void (*)(int32_t card, uint32_t offset, uint8_t value);
using TRelInPort = uint16_t (*)(int32_t card, uint32_t offset);
using TRelOutPort = void (*)(int32_t card, uint32_t offset, uint16_t value);
using TRelInPortL = uint32_t (*)(int32_t card, uint32_t offset);
using TRelOutPortL = void (*)(int32_t card, uint32_t offset, uint32_t value);
using TRelInPortDWord = uint32_t (*)(int32_t card, uint32_t offset);
using TRelOutPortDWord = void (*)(int32_t card, uint32_t offset, uint32_t value);

// Each empty until looked up; empty where the library lacks the name.
extern TGetNumCards GetNumCards;
extern TQueryCardInfo QueryCardInfo;
extern TQueryBARBase QueryBARBase;
extern TWaitForIRQ WaitForIRQ;
extern TCOSWaitForIRQ COSWaitForIRQ;
extern TWDGHandleIRQ WDGHandleIRQ;
extern TAbortRequest AbortRequest;
extern TCloseCard CloseCard;
extern TWDGInit WDGInit;
extern TWDGSetTimeout WDGSetTimeout;
extern TWDGSetResetDuration WDGSetResetDuration;
extern TWDGPet WDGPet;
extern TWDGReadTemp WDGReadTemp;
extern TWDGReadStatus WDGReadStatus;
extern TWDGStart WDGStart;
extern TWDGStop WDGStop;
extern TEmergencyReboot EmergencyReboot;
extern TInPortB InPortB;
extern TOutPortB OutPortB;
extern TInPort InPort;
extern TOutPort OutPort;
extern TInPortL InPortL;
extern TOutPortL OutPortL;
extern TInPortDWord InPortDWord;
extern TOutPortDWord OutPortDWord;
extern TRelInPortB RelInPortB;
extern TRelOutPortB RelOutPortB;
extern TRelInPort RelInPort;
extern TRelOutPort RelOutPort;
extern TRelInPortL RelInPortL;
extern TRelOutPortL RelOutPortL;
extern TRelInPortDWord RelInPortDWord;
extern TRelOutPortDWord RelOutPortDWord;

// True once the library is loaded and every entry point above was found.
extern bool DriverBound;

// Loads the library and looks up all entry points, unless already bound. Binding is all or
// nothing; after a failure the next call tries again. The library is never released.
void BindDriverLibrary();

// What GetNumCards answers, or 0 while the library is not bound (never calls an empty
// reference). Does not bind by itself.
int32_t DriverCardCount();

// For tests: forgets the binding (the library itself stays loaded).
void ResetDriverBinding();
