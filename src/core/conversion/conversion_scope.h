#pragma once

// One conversion call. While the outermost scope of a thread is open, the dictionary and the
// pattern tables do not change (a conversion runs to its end before anything else is done with
// them), so what the engine derives from them is checked once, when that scope opens, and answers
// found during the call may be reused within it.

#include <cstdint>

namespace qv {

class TConversionScope {
public:
    TConversionScope();
    ~TConversionScope();
    TConversionScope(const TConversionScope&) = delete;
    TConversionScope& operator=(const TConversionScope&) = delete;

    // The number of the outermost open scope (each one gets a new number), 0 when none is open.
    [[nodiscard]] static std::uint64_t Current();
};

} // namespace qv
