#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

#include "engine/base/pinned.hpp"

namespace lw {

/// Fails the benchmark if its thread calls `operator new` while the guard lives.
class AllocationGuard : Pinned {
public:
    explicit AllocationGuard(benchmark::State& state);
    ~AllocationGuard();

private:
    benchmark::State& state_;
    std::size_t before_;
};

}  // namespace lw
