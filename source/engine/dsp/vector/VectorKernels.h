#pragma once

#include <cstddef>

struct SoftKnee;

/** The loops that the time goes into. They are written once, in KernelBodies.h, and compiled for each instruction set.
 */
struct VectorKernels
{
    /** The kernels that work on 8x signals alone take only whole runs of this many samples. */
    static constexpr size_t runLength = 8;

    /** Doubles the rate. The input starts with numTaps / 2 - 1 earlier samples; numTaps is even. */
    void (*interpolate) (const double* input, size_t numIn, const double* reversedTaps, size_t numTaps, double* output);

    /** Halves the rate. The input starts with numTaps - 2 earlier samples; numTaps is even. */
    void (*decimate) (const double* input, size_t numOut, const double* reversedTaps, size_t numTaps, double* output);

    /** The largest magnitude. */
    double (*findPeak) (const double* samples, size_t count);

    /** Raises each peak to its sample's magnitude. */
    void (*raisePeaks) (const double* samples, size_t count, double* peaks);

    /** Smooths with the attack's decay on the way up and the slower release's on the way down. Returns the last value.
     */
    double (*follow) (const double* input, size_t count, double attack, double release, double start, double* output);

    // In whole runs:

    void (*computeCuts) (const double* peaks, size_t count, const SoftKnee&, double* cutsDb);
    void (*turnCutsIntoGains) (double* cutsDb, size_t count);
    void (*multiply) (double* samples, size_t count, const double* gains);
    void (*clip) (double* samples, size_t count, const SoftKnee&);
};

/** These run on any x86-64 processor. */
extern const VectorKernels baselineKernels;

/** These need AVX2 and FMA. */
extern const VectorKernels wideKernels;

bool canRunWideKernels() noexcept;

/** The fastest that this processor can run, unless others have been chosen. */
const VectorKernels& getVectorKernels() noexcept;

/** Chooses the kernels of the whole process while it lives, so that each set can be tested and measured. */
class ScopedVectorKernels
{
public:
    explicit ScopedVectorKernels (const VectorKernels&) noexcept;
    ~ScopedVectorKernels();

    ScopedVectorKernels (const ScopedVectorKernels&) = delete;
    ScopedVectorKernels& operator= (const ScopedVectorKernels&) = delete;

private:
    const VectorKernels* const previous;
};
