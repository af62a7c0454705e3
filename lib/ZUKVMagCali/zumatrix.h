#pragma once
// Small single-precision matrix and vector layer of the calibration library.
// Internal (hidden) routines. Unless noted they return 1 on success and 0 for
// a refused shape; operands come as record copies, results by address. Sums
// of products and norms are accumulated in double.
#include "zukvmagcali.h"

FloatMatrix Matrix_Create(int rows, int cols);
// 0 when m holds a rows x cols block (same shape keeps the contents, another
// shape gives zeros); 1 when m is null, the shape exceeds 65535 or the heap is
// exhausted (m then holds nothing).
int32_t Matrix_Resize(FloatMatrix* m, int rows, int cols);
int32_t Matrix_Free(FloatMatrix* m);
void Matrix_FreeIfOwned(FloatMatrix* m);
int32_t Matrix_CopyFrom(FloatMatrix* m, int rows, int cols, const float* const* srcRows);
int32_t Matrix_SetBlock(FloatMatrix* m, int r, int c, FloatMatrix s);
void Matrix_View(FloatMatrix* m, int rows, int cols, FloatMatrix s, int r, int c);
int32_t Matrix_Fill(FloatMatrix* m, float x);
int32_t Matrix_FillRows(FloatMatrix* m, int n, const float* values);
int32_t Matrix_SetIdentity(FloatMatrix* m, float x);
void Matrix_ZeroOffDiagonal(FloatMatrix* m);
void Matrix_MirrorUpper(FloatMatrix* m);
int32_t Matrix_IsProper(FloatMatrix m);
int32_t Matrix_Transpose(FloatMatrix* out, FloatMatrix a);
int32_t Matrix_Add(FloatMatrix* out, FloatMatrix a, FloatMatrix b);
int32_t Matrix_Subtract(FloatMatrix* out, FloatMatrix a, FloatMatrix b);
void Matrix_Scale(FloatMatrix* out, FloatMatrix a, float x);
void Matrix_ScaleInPlace(FloatMatrix* m, float x);
int32_t Matrix_Multiply(FloatMatrix* out, FloatMatrix a, FloatMatrix b);
int32_t Matrix_MulVector(FloatVector* out, FloatMatrix a, FloatVector v);
void Array_MatrixMulVector(float* out, FloatMatrix a, const float* v);
int32_t Vector_MulMatrix(FloatVector* out, FloatVector v, FloatMatrix b);
// Gauss-Jordan with partial pivoting; 0 at an exactly zero pivot (out then
// holds the partly reduced matrix).
int32_t Matrix_Inverse(FloatMatrix* out, FloatMatrix a);
// The same with the working copy in scratch; the caller releases scratch.
int32_t Matrix_InverseScratch(FloatMatrix* out, FloatMatrix a, FloatMatrix* scratch);
float Matrix_Sum(FloatMatrix a);
int Matrix_Print(FloatMatrix a);

FloatVector Vector_Create(int n);
// 0 when v holds n elements; 1 when v is null or the heap is exhausted.
int32_t Vector_Resize(FloatVector* v, int n);
int32_t Vector_Free(FloatVector* v);
void Vector_Wrap(FloatVector* v, float* data, int n);
int32_t Vector_Fill(FloatVector* v, float x);
int32_t Vector_CopyFrom(FloatVector* v, const float* src);
void Vector_Set(FloatVector* v, int n, const float* src);
void Vector_CopyRange(FloatVector* dst, int i, FloatVector src, int j, int n);
void Vector_Add(FloatVector* out, FloatVector a, FloatVector b);
void Vector_Subtract(FloatVector* out, FloatVector a, FloatVector b);
void Vector_Scale(FloatVector* out, FloatVector a, float x);
void Vector_ScaleInPlace(FloatVector* v, float x);
float Vector_Sum(FloatVector v);
int32_t Vector_Normalize(FloatVector* v);
int32_t Array_Normalize(float* values, int n);
void Array_Norm(float* out, int n, const float* values);
void Vector_Cross(FloatVector* out, FloatVector a, FloatVector b);
int Vector_Print(int n, const float* values);
float Array_Sum(int n, const float* values);
void Array_Subtract(float* out, const float* a, const float* b, int n);
