#pragma once
// Synthetic magnetometer data and an independent double-precision reference
// fit (Eigen) for the calibration tests.
#include "zukvmagcali.h"
#include "zumatrix.h"

#include <Eigen/Dense>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace magfix {

using Vec3 = Eigen::Vector3d;
using Mat3 = Eigen::Matrix3d;

// Raw samples p = offset + radius * A^-1 * u for unit u, so |A (p - offset)| = radius.
struct Ellipsoid {
    Vec3 offset;
    Mat3 distortion;
    double radius;
};

inline Mat3 rows3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    Mat3 m;
    m << a, b, c, d, e, f, g, h, i;
    return m;
}

inline Mat3 rotation(double ax, double ay, double az)
{
    return (Eigen::AngleAxisd(az, Vec3::UnitZ()) * Eigen::AngleAxisd(ay, Vec3::UnitY())
        * Eigen::AngleAxisd(ax, Vec3::UnitX()))
        .toRotationMatrix();
}

// Lower-triangular L with positive diagonal and L^T L proportional to B, scaled to L(0,0) = 1.
inline Mat3 lowerFactor(const Mat3& b)
{
    Mat3 p = Mat3::Zero();
    p(0, 2) = p(1, 1) = p(2, 0) = 1.0;
    const Mat3 r = Eigen::LLT<Mat3>(p * b * p).matrixL().transpose();
    Mat3 l = p * r * p;
    return l / l(0, 0);
}

// The correction matrix a perfect calibration of e returns.
inline Mat3 expectedMatrix(const Ellipsoid& e)
{
    return lowerFactor(e.distortion.transpose() * e.distortion);
}

// Smallest semi-axis of the ellipsoid in raw units.
inline double minSemiAxis(const Ellipsoid& e)
{
    Eigen::JacobiSVD<Mat3> svd(e.distortion);
    return e.radius / svd.singularValues()(0);
}

// Evenly spread unit directions (Fibonacci lattice), in the order of a spiral.
inline std::vector<Vec3> directions(int n)
{
    std::vector<Vec3> out;
    const double golden = M_PI * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < n; ++i) {
        const double z = 1.0 - (2.0 * i + 1.0) / n;
        const double r = std::sqrt(1.0 - z * z);
        out.emplace_back(r * std::cos(golden * i), r * std::sin(golden * i), z);
    }
    return out;
}

// Points on e; noise is Gaussian per axis with sigma, its length bounded by 3 sigma.
inline std::vector<Vec3> surface(const Ellipsoid& e, int n, double sigma = 0.0, unsigned seed = 1)
{
    std::mt19937 rng(seed);
    auto uniform = [&rng] { return (rng() + 0.5) / 4294967296.0; };
    auto gauss = [&] { return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * M_PI * uniform()); };
    const Mat3 inv = e.distortion.inverse();
    std::vector<Vec3> out;
    for (const Vec3& u : directions(n)) {
        Vec3 p = e.offset + e.radius * inv * u;
        if (sigma > 0.0) {
            Vec3 noise(gauss(), gauss(), gauss());
            noise *= sigma;
            if (noise.norm() > 3.0 * sigma) noise *= 3.0 * sigma / noise.norm();
            p += noise;
        }
        out.push_back(p);
    }
    return out;
}

inline std::vector<int32_t> rounded(const std::vector<Vec3>& pts)
{
    std::vector<int32_t> v;
    for (const Vec3& p : pts)
        for (int k = 0; k < 3; ++k)
            v.push_back(static_cast<int32_t>(std::lround(p[k])));
    return v;
}

inline std::vector<Vec3> toPoints(const std::vector<int32_t>& values)
{
    std::vector<Vec3> pts;
    for (size_t i = 0; i + 2 < values.size(); i += 3)
        pts.emplace_back(values[i], values[i + 1], values[i + 2]);
    return pts;
}

inline std::vector<Vec3> rowsOf(const FloatMatrix& m)
{
    std::vector<Vec3> pts;
    for (int i = 0; i < m.rows; ++i)
        pts.emplace_back(m.rowPtrs[i][0], m.rowPtrs[i][1], m.rowPtrs[i][2]);
    return pts;
}

struct Calibration {
    Mat3 matrix;
    Vec3 offset;
};

inline Calibration fromResult(const float* r)
{
    Calibration c;
    c.matrix = rows3(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    c.offset = Vec3(r[9], r[10], r[11]);
    return c;
}

// Least squares of c0 x^2 + c1 y^2 + z^2 + c2 xy + c3 xz + c4 yz + c5 x + c6 y + c7 z + c8 = 0
// in double by column-pivoting QR. The points are shifted by their mean first,
// which changes only the linear terms, to keep the raw powers well scaled.
inline Calibration referenceFit(const std::vector<Vec3>& pts)
{
    Vec3 mean = Vec3::Zero();
    for (const Vec3& p : pts)
        mean += p;
    mean /= static_cast<double>(pts.size());
    Eigen::MatrixXd design(pts.size(), 9);
    Eigen::VectorXd rhs(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec3 q = pts[i] - mean;
        design.row(i) << q.x() * q.x(), q.y() * q.y(), q.x() * q.y(), q.x() * q.z(), q.y() * q.z(), q.x(), q.y(), q.z(),
            1.0;
        rhs(i) = -q.z() * q.z();
    }
    const Eigen::VectorXd c = design.colPivHouseholderQr().solve(rhs);
    const Mat3 quad = rows3(c(0), c(2) / 2, c(3) / 2, c(2) / 2, c(1), c(4) / 2, c(3) / 2, c(4) / 2, 1.0);
    Calibration out;
    out.matrix = lowerFactor(quad);
    out.offset = mean + (2.0 * quad).lu().solve(-Vec3(c(5), c(6), c(7)));
    return out;
}

// Largest relative deviation of the corrected lengths |M (p - offset)| from their mean.
inline double lengthSpread(const Calibration& cal, const std::vector<Vec3>& pts)
{
    std::vector<double> len;
    double mean = 0.0;
    for (const Vec3& p : pts) {
        len.push_back((cal.matrix * (p - cal.offset)).norm());
        mean += len.back();
    }
    mean /= static_cast<double>(len.size());
    double worst = 0.0;
    for (double l : len)
        worst = std::max(worst, std::fabs(l / mean - 1.0));
    return worst;
}

inline double maxAbs(const Mat3& m)
{
    return m.cwiseAbs().maxCoeff();
}

// The calibration worker's test of a result before it is sent to the controller.
inline bool plausible(const float* m)
{
    return std::fabs(m[0] - 1.0f) < 0.3f && std::fabs(m[4] - 1.0f) < 0.3f && std::fabs(m[8] - 1.0f) < 0.3f
        && std::fabs(m[3]) < 0.15f && std::fabs(m[6]) < 0.15f && std::fabs(m[7]) < 0.15f && m[1] == 0.0f && m[2] == 0.0f
        && m[5] == 0.0f;
}

// Loads float points straight into the context's fit input.
inline bool setPoints(MagCaliContext* ctx, const std::vector<Vec3>& pts)
{
    if (Matrix_Resize(&ctx->points, static_cast<int>(pts.size()), 3) != 0) return false;
    for (size_t i = 0; i < pts.size(); ++i)
        for (int k = 0; k < 3; ++k)
            ctx->points.rowPtrs[i][k] = static_cast<float>(pts[i][k]);
    return true;
}

} // namespace magfix
