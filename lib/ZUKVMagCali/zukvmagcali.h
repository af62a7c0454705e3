#ifndef ZUKVMAGCALI_H
#define ZUKVMAGCALI_H
/*
 * Magnetometer calibration: octant coverage, sample thinning and the ellipsoid
 * fit that yields the hard-iron offset and the soft-iron correction matrix.
 * Plain C interface; the caller owns a zero-filled MagCaliContext per compass.
 * Sample arrays are flat int32 x, y, z triples and every count counts int32
 * values, not samples. Int results: 0 success, 1 refused or out of memory.
 */
#include <stdint.h>

#if defined(_WIN32)
#if defined(ZUKVMAGCALI_LIBRARY)
#define MAGCALI_EXPORT __declspec(dllexport)
#else
#define MAGCALI_EXPORT __declspec(dllimport)
#endif
#else
#define MAGCALI_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Row-major single-precision matrix; owned set when rowPtrs and data are its own heap blocks. */
typedef struct FloatMatrix {
    uint16_t rows;
    uint16_t cols;
    float** rowPtrs;
    float* data;
    uint8_t owned;
    uint8_t diagonalOnly;
} FloatMatrix;

/* Vector; data is null when nothing is allocated. */
typedef struct FloatVector {
    uint16_t length;
    float* data;
} FloatVector;

/* Ring buffer of one octant, holding whole points (three values each). */
typedef struct OctantRing {
    int32_t* data;
    int32_t capacity;
    int32_t count;
    int32_t writeIndex;
    int32_t readIndex;
} OctantRing;

typedef struct MagCaliContext {
    float result[12]; /* 0..8 lower-triangular correction matrix (row-major), 9..11 offsets x, y, z */
    FloatMatrix filterInput;
    FloatMatrix filterKept;
    FloatMatrix points;
    FloatMatrix refitPoints;
    FloatVector residuals;
    FloatVector terms;
    FloatVector sortedResiduals;
    FloatMatrix centreSystem;
    FloatMatrix centreSystemInverse;
    FloatMatrix design;
    FloatMatrix designT;
    FloatMatrix normalMatrix;
    FloatMatrix normalInverse;
    FloatVector rhs;
    FloatVector centre;
    FloatVector linear;
    FloatVector coeffs;
    FloatVector designTRhs;
    OctantRing rings[8];
    int32_t* buf1;
    int32_t buf1Capacity;
    int32_t buf1Count;
    int32_t buf1Threshold;
    int32_t buf1Centre[3];
    int32_t ringThreshold;
    int32_t ringCentre[3];
} MagCaliContext;

typedef struct MagCaliVersion {
    int32_t majorVersion;
    int32_t minorVersion;
    int32_t patchVersion;
} MagCaliVersion;

MAGCALI_EXPORT int32_t MagCali_ClearBuffer(MagCaliContext* ctx);
MAGCALI_EXPORT int32_t MagCali_ClearBuffer2(MagCaliContext* ctx);
MAGCALI_EXPORT int32_t MagCali_ConfigBuffer2(MagCaliContext* ctx, int32_t capacity, int32_t threshold);
/* ctx when fitted (result valid); null when refused, result then unchanged. */
MAGCALI_EXPORT MagCaliContext* MagCali_DoCali(MagCaliContext* ctx, int32_t rejectPercent);
MAGCALI_EXPORT int32_t MagCali_EvaluateData(MagCaliContext* ctx, const int32_t* samples, int32_t count);
/* Coverage mask: bit i set when octant i + 1 holds at least the threshold. */
MAGCALI_EXPORT int32_t MagCali_EvaluateData2(MagCaliContext* ctx, const int32_t* samples, int32_t count);
MAGCALI_EXPORT int32_t MagCali_FilterData(MagCaliContext* ctx, const int32_t* samples, int32_t count, float minDist);
MAGCALI_EXPORT int32_t MagCali_FreeAll(MagCaliContext* ctx);
MAGCALI_EXPORT int32_t MagCali_FreeBuffer(MagCaliContext* ctx);
MAGCALI_EXPORT MagCaliVersion MagCali_GetVersion(void);
MAGCALI_EXPORT int32_t MagCali_InitBuffer(MagCaliContext* ctx, int32_t capacity, int32_t threshold);

#ifdef __cplusplus
}
#endif

#endif
