// The one file that is compiled for AVX2 and FMA.

#include "engine/dsp/vector/KernelBodies.h"

#include <immintrin.h>

namespace
{
/** Four doubles, in AVX2. */
struct Avx2
{
    static constexpr size_t size = 4;

    Avx2() = default;
    Avx2 (__m256d lanes) : v (lanes) {}
    Avx2 (double x) : v (_mm256_set1_pd (x)) {}

    static Avx2 load (const double* p) { return _mm256_loadu_pd (p); }
    // The lanes become p[0], p[1], p[0], p[1], so only two doubles are read.
    static Avx2 repeatPair (const double* p) { return _mm256_broadcast_pd (reinterpret_cast<const __m128d*> (p)); }
    void store (double* p) const { _mm256_storeu_pd (p, v); }

    friend void storeInterleaved (double* p, Avx2 even, Avx2 odd)
    {
        // Unpacking works inside each 128-bit half: low holds e0 o0 e2 o2 and high holds e1 o1 e3
        // o3. The permutes then join the two lower halves for the first store and the two upper
        // halves for the second, which gives e0 o0 e1 o1, then e2 o2 e3 o3.
        const auto low = _mm256_unpacklo_pd (even.v, odd.v), high = _mm256_unpackhi_pd (even.v, odd.v);
        _mm256_storeu_pd (p, _mm256_permute2f128_pd (low, high, 0x20));
        _mm256_storeu_pd (p + size, _mm256_permute2f128_pd (low, high, 0x31));
    }

    // The horizontal add yields a0+a1, b0+b1, a2+a3, b2+b3. Swapping the middle two lanes puts
    // both sums of a ahead of those of b.
    friend Avx2 sumPairs (Avx2 a, Avx2 b) { return _mm256_permute4x64_pd (_mm256_hadd_pd (a.v, b.v), 0b11'01'10'00); }
    friend Avx2 operator+ (Avx2 a, Avx2 b) { return _mm256_add_pd (a.v, b.v); }
    friend Avx2 operator- (Avx2 a, Avx2 b) { return _mm256_sub_pd (a.v, b.v); }
    friend Avx2 operator* (Avx2 a, Avx2 b) { return _mm256_mul_pd (a.v, b.v); }
    friend Avx2 operator/ (Avx2 a, Avx2 b) { return _mm256_div_pd (a.v, b.v); }
    friend Avx2 operator& (Avx2 a, Avx2 b) { return _mm256_and_pd (a.v, b.v); }
    friend Avx2 operator| (Avx2 a, Avx2 b) { return _mm256_or_pd (a.v, b.v); }
    // A lane becomes all ones where true and all zeros where false, and a NaN on either side gives
    // false.
    friend Avx2 operator> (Avx2 a, Avx2 b) { return _mm256_cmp_pd (a.v, b.v, _CMP_GT_OQ); }
    // Both shifts move the raw 64-bit pattern of a lane, not its numeric value, and fill with
    // zeros.
    friend Avx2 operator<< (Avx2 a, int n) { return _mm256_castsi256_pd (_mm256_slli_epi64 (a.bits(), n)); }
    friend Avx2 operator>> (Avx2 a, int n) { return _mm256_castsi256_pd (_mm256_srli_epi64 (a.bits(), n)); }
    // Rounds once, so the last bit can differ from a separate * and +.
    friend Avx2 mulAdd (Avx2 a, Avx2 b, Avx2 c) { return _mm256_fmadd_pd (a.v, b.v, c.v); }
    friend Avx2 min (Avx2 a, Avx2 b) { return _mm256_min_pd (a.v, b.v); }
    friend Avx2 max (Avx2 a, Avx2 b) { return _mm256_max_pd (a.v, b.v); }
    // -0.0 has only the sign bit set, so this clears the sign and keeps the rest.
    friend Avx2 abs (Avx2 a) { return _mm256_andnot_pd (_mm256_set1_pd (-0.0), a.v); }
    // Looks at the sign bit of each lane, which is enough for a mask from operator>.
    friend bool any (Avx2 mask) { return _mm256_movemask_pd (mask.v) != 0; }

    __m256i bits() const { return _mm256_castpd_si256 (v); }

    __m256d v;
};
} // namespace

// Constant initialisation means that no code has to run at start-up to fill the table.
constinit const VectorKernels wideKernels = KernelBodies<Avx2>::table;
