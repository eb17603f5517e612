/*
 * Replaces the program's global `operator new` with one that counts calls per thread, which a
 * guard compares at its start and end.
 */
#include "allocation_guard.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace lw {

AllocationGuard::AllocationGuard(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationGuard::~AllocationGuard() {
    if (allocations != before_) state_.SkipWithError("allocates");
}

}  // namespace lw
