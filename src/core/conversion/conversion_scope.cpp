/*
 * Keeps a per-thread nesting depth so only the outermost scope takes a fresh number; closing it
 * resets Current to 0, and nested scopes share the outer number.
 */
#include "core/conversion/conversion_scope.h"

namespace qv {

namespace {

struct TScopeState {
    int Depth = 0;
    std::uint64_t Last = 0;
    std::uint64_t Current = 0;
};

TScopeState& State()
{
    thread_local TScopeState state;
    return state;
}

} // namespace

TConversionScope::TConversionScope()
{
    TScopeState& state = State();
    if (state.Depth++ == 0)
        state.Current = ++state.Last;
}

TConversionScope::~TConversionScope()
{
    TScopeState& state = State();
    if (--state.Depth == 0)
        state.Current = 0;
}

std::uint64_t TConversionScope::Current()
{
    return State().Current;
}

} // namespace qv
