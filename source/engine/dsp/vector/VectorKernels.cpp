/*
 * Picks the wide or the baseline kernels once at start-up and hands them out through one pointer
 * for the whole process. ScopedVectorKernels swaps that pointer and puts the earlier one back.
 */
#include "engine/dsp/vector/VectorKernels.h"

#include <utility>

#ifdef _MSC_VER
#include <intrin.h>
#endif

// The processor is asked directly, since the system too must have agreed to save the wide registers.
bool canRunWideKernels() noexcept
{
#ifdef _MSC_VER
    constexpr int fmaAndSavedRegisters = 1 << 12 | 1 << 27 | 1 << 28, avx2 = 1 << 5;
    constexpr unsigned wideRegisterState = 0b110;

    int features[4], extendedFeatures[4];
    __cpuid (features, 1);
    __cpuidex (extendedFeatures, 7, 0);

    // The flags are tested first because _xgetbv faults on a system that hasn't enabled it, and &&
    // stops before reaching it.
    return (features[2] & fmaAndSavedRegisters) == fmaAndSavedRegisters && (extendedFeatures[1] & avx2) != 0
           && (_xgetbv (0) & wideRegisterState) == wideRegisterState;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma");
#endif
}

namespace
{
const VectorKernels* chosenKernels = canRunWideKernels() ? &wideKernels : &baselineKernels;
}

const VectorKernels& getVectorKernels() noexcept
{
    return *chosenKernels;
}

// Each scope restores the set it found, so nested scopes must end in reverse order.
ScopedVectorKernels::ScopedVectorKernels (const VectorKernels& kernels) noexcept
    : previous (std::exchange (chosenKernels, &kernels))
{
}

ScopedVectorKernels::~ScopedVectorKernels()
{
    chosenKernels = previous;
}
