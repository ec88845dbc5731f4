#pragma once

namespace qv {

// One replaceable service: the implementation the composition root installed, or a built-in
// default that works without a GUI. Installed implementations are not owned; the installer
// keeps them alive until it installs another one or restores the default with nullptr.
// Services are reached and replaced on the GUI thread only.
template <class TService, class TDefault> class TServiceSlot {
public:
    TService& Get()
    {
        if (fCurrent)
            return *fCurrent;
        static TDefault fallback;
        return fallback;
    }
    void Set(TService* service) { fCurrent = service; }
    TService* Installed() const { return fCurrent; }

private:
    TService* fCurrent = nullptr;
};

// Installs a service for the lifetime of a scope and puts back what was there before; for
// tests and for composition roots that own their implementations on the stack.
template <class TService> class TScopedService {
public:
    using TSetter = void (*)(TService*);
    using TGetter = TService* (*)();
    TScopedService(TService& service, TGetter installed, TSetter set) : fSet(set), fPrevious(installed())
    {
        fSet(&service);
    }
    ~TScopedService() { fSet(fPrevious); }
    TScopedService(const TScopedService&) = delete;
    TScopedService& operator=(const TScopedService&) = delete;

private:
    TSetter fSet;
    TService* fPrevious;
};

} // namespace qv
