#pragma once
// Sample thinning and the ellipsoid fit (internal).
#include "zukvmagcali.h"

// Centred: each fit works on the points minus their mean, divided by their RMS
// radius (both in double), and maps the centre back. Uncentred: the raw points
// go into the single-precision normal equations as they are.
enum class MagFitMode { Centred, Uncentred };

// Points kept by the outlier step: n * (100 - rejectPercent) / 100 - 1.
int MagFit_KeepCount(int n, int rejectPercent);

// Ascending sort; NaN values stay where they are and split the array into
// runs that are sorted on their own, as a neighbour-exchange sort leaves them.
void MagFit_SortAscending(float* values, int n);

// Greedy thinning of m samples into ctx->points. 0 done, 1 out of memory.
int32_t MagFit_Thin(MagCaliContext* ctx, const int32_t* samples, int m, float minDist);

// Fit, drop the worst rejectPercent, refit. Writes ctx->result only on
// success; null when refused (too few points, bad percent, singular system,
// non-finite result, out of memory).
MagCaliContext* MagFit_Calibrate(MagCaliContext* ctx, int rejectPercent, MagFitMode mode);
