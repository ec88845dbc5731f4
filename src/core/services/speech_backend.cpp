/*
 * Holds the process-wide speech backend: the installed one, or a silent TNoSpeechBackend made on
 * first use when none is installed.
 */
#include "core/services/speech_backend.h"

#include "core/services/service_slot.h"

namespace qv {

namespace {

TServiceSlot<TSpeechBackend, TNoSpeechBackend>& Slot()
{
    static TServiceSlot<TSpeechBackend, TNoSpeechBackend> slot;
    return slot;
}

} // namespace

TSpeechBackend& SpeechBackend()
{
    return Slot().Get();
}

void SetSpeechBackend(TSpeechBackend* backend)
{
    Slot().Set(backend);
}

TSpeechBackend* InstalledSpeechBackend()
{
    return Slot().Installed();
}

} // namespace qv
