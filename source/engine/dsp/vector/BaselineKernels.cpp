/*
 * Gives KernelBodies a vector of two doubles made of SSE2 intrinsics, and exports the table built
 * from it. The operators stand in for the arithmetic, masks and bit shifts that the kernels are
 * written in, so their lane order and bit patterns matter as much as their values.
 */
#include "engine/dsp/vector/KernelBodies.h"

#include <emmintrin.h>

namespace
{
/** Two doubles, in SSE2. */
struct Sse2
{
    static constexpr size_t size = 2;

    Sse2() = default;
    Sse2 (__m128d lanes) : v (lanes) {}
    Sse2 (double x) : v (_mm_set1_pd (x)) {}

    static Sse2 load (const double* p) { return _mm_loadu_pd (p); }
    // A vector holds just one pair here, so there is nothing to repeat.
    static Sse2 repeatPair (const double* p) { return load (p); }
    void store (double* p) const { _mm_storeu_pd (p, v); }

    friend void storeInterleaved (double* p, Sse2 even, Sse2 odd)
    {
        // Even lanes e0, e1 and odd lanes o0, o1 are stored as e0, o0, e1, o1.
        _mm_storeu_pd (p, _mm_unpacklo_pd (even.v, odd.v));
        _mm_storeu_pd (p + size, _mm_unpackhi_pd (even.v, odd.v));
    }

    friend Sse2 sumPairs (Sse2 a, Sse2 b)
    {
        // The result is a0 + a1, b0 + b1.
        return _mm_add_pd (_mm_unpacklo_pd (a.v, b.v), _mm_unpackhi_pd (a.v, b.v));
    }
    friend Sse2 operator+ (Sse2 a, Sse2 b) { return _mm_add_pd (a.v, b.v); }
    friend Sse2 operator- (Sse2 a, Sse2 b) { return _mm_sub_pd (a.v, b.v); }
    friend Sse2 operator* (Sse2 a, Sse2 b) { return _mm_mul_pd (a.v, b.v); }
    friend Sse2 operator/ (Sse2 a, Sse2 b) { return _mm_div_pd (a.v, b.v); }
    friend Sse2 operator& (Sse2 a, Sse2 b) { return _mm_and_pd (a.v, b.v); }
    friend Sse2 operator| (Sse2 a, Sse2 b) { return _mm_or_pd (a.v, b.v); }
    friend Sse2 operator> (Sse2 a, Sse2 b) { return _mm_cmpgt_pd (a.v, b.v); }
    // The shifts move the raw bits of each 64-bit lane, not its numeric value, and fill with
    // zeros.
    friend Sse2 operator<< (Sse2 a, int n) { return _mm_castsi128_pd (_mm_slli_epi64 (_mm_castpd_si128 (a.v), n)); }
    friend Sse2 operator>> (Sse2 a, int n) { return _mm_castsi128_pd (_mm_srli_epi64 (_mm_castpd_si128 (a.v), n)); }
    // SSE2 has no fused multiply-add, so the product is rounded before the sum.
    friend Sse2 mulAdd (Sse2 a, Sse2 b, Sse2 c) { return a * b + c; }
    friend Sse2 min (Sse2 a, Sse2 b) { return _mm_min_pd (a.v, b.v); }
    friend Sse2 max (Sse2 a, Sse2 b) { return _mm_max_pd (a.v, b.v); }
    // -0.0 has only the sign bit set, and that is the bit cleared here.
    friend Sse2 abs (Sse2 a) { return _mm_andnot_pd (_mm_set1_pd (-0.0), a.v); }
    friend bool any (Sse2 mask) { return _mm_movemask_pd (mask.v) != 0; }

    __m128d v;
};
} // namespace

constinit const VectorKernels baselineKernels = KernelBodies<Sse2>::table;
