/*
 * Checks vector arithmetic, matrix transforms and inversion, and the planar shadow matrix against
 * values worked out by hand. Matrices are stored by column, so element (row, column) is m[column *
 * 4 + row] and the translation sits in elements 12 to 14. Inversion works in place and reports
 * failure by its result, so its tests also check that a singular matrix keeps its values.
 */
#include <gtest/gtest.h>

#include "core/OGLMatrix.h"

namespace {

void ExpectVector(const COGLVector& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST(VectorTest, NormaliseRefusesZeroAndScalesOthers) {
  COGLVector zero(0, 0, 0);
  EXPECT_FALSE(zero.Normalise());
  ExpectVector(zero, 0, 0, 0);
  COGLVector v(3, 0, 4);
  EXPECT_TRUE(v.Normalise());
  // The length of (3, 0, 4) is 5, which gives 3 / 5 and 4 / 5.
  ExpectVector(v, 0.6f, 0, 0.8f);
}

TEST(VectorTest, SnapToAxisGivesTiesToTheLaterAxis) {
  struct Case {
    COGLVector in, out;
  };
  // The largest magnitude wins and keeps its sign; on a tie z beats y and y beats x. The zero
  // vector is a three-way tie, so it goes to z, and 0 counts as negative there.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, -1}},  {{1, 1, 0}, {0, 1, 0}},   {{-2, 2, 2}, {0, 0, 1}},
      {{-5, 1, 2}, {-1, 0, 0}}, {{0, -3, 1}, {0, -1, 0}}, {{2, 0, 2}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    COGLVector v = c.in;
    v.SnapToAxis();
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectVector(v, c.out.x, c.out.y, c.out.z);
  }
}

TEST(VectorTest, CrossProductAndInPlaceArithmetic) {
  ExpectVector(CrossProduct({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
  ExpectVector(CrossProduct({0, 1, 0}, {1, 0, 0}), 0, 0, -1);
  COGLVector v(5, 7, 9);
  v -= COGLVector(1, 2, 3);
  v *= 0.5f;
  ExpectVector(v, 2, 2.5f, 3);
}

TEST(MatrixTest, TransformPointUsesTranslationDirectionDoesNot) {
  COGLMatrix m;
  m.m[12] = 10;
  m.m[13] = 20;
  m.m[14] = 30;
  COGLVector d;
  m.TransformPoint(d, {1, 2, 3});
  ExpectVector(d, 11, 22, 33);
  m.TransformDirection(d, {1, 2, 3});
  ExpectVector(d, 1, 2, 3);
}

TEST(MatrixTest, InvertIdentityAndSingular) {
  COGLMatrix identity;
  EXPECT_TRUE(identity.Invert());
  // In a flat 4 by 4 array the diagonal is at 0, 5, 10 and 15.
  for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(identity.m[i], i % 5 == 0 ? 1.0 : 0.0);

  COGLMatrix zero(false);
  for (double& e : zero.m) e = 0.0;
  EXPECT_FALSE(zero.Invert());
  for (double e : zero.m) EXPECT_EQ(e, 0.0);

  // Singular only after elimination: rows 0 and 1 are equal.
  COGLMatrix rank3;
  rank3.m[0] = 1;
  rank3.m[1] = 2;
  rank3.m[4] = 1;
  rank3.m[5] = 2;
  // The first pivot is usable and the zero pivot appears only after one row is subtracted from the
  // other. Work has been done by then, so the copy proves that none of it reached the caller's
  // matrix.
  const COGLMatrix before = rank3;
  EXPECT_FALSE(rank3.Invert());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rank3.m[i], before.m[i]);
}

TEST(MatrixTest, InvertPermutationNeedsTheRowSwap) {
  // A cyclic permutation with a zero first diagonal element.
  COGLMatrix p(false);
  for (double& e : p.m) e = 0.0;
  p.m[1] = 1;   // a[0][1]
  p.m[6] = 1;   // a[1][2]
  p.m[11] = 1;  // a[2][3]
  p.m[12] = 1;  // a[3][0]
  COGLMatrix inverse = p;
  ASSERT_TRUE(inverse.Invert());
  // p * inverse = identity
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      // Multiplies row r of p by column c of the inverse.
      for (int k = 0; k < 4; ++k) sum += p.m[k * 4 + r] * inverse.m[c * 4 + k];
      EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-12) << r << "," << c;
    }
}

TEST(MatrixTest, InvertGeneralAffineMatrix) {
  COGLMatrix m;
  m.m[0] = 2;
  m.m[5] = 4;
  m.m[10] = 0.5;
  m.m[4] = 1;
  m.m[12] = 3;
  m.m[13] = -1;
  m.m[14] = 7;
  COGLMatrix inverse = m;
  ASSERT_TRUE(inverse.Invert());
  COGLVector p, back;
  // The point goes to x = 2 * 1.5 - 2 + 3 = 4, y = 4 * -2 - 1 = -9 and z = 0.5 * 4 + 7 = 9, and
  // the inverse has to bring it back.
  m.TransformPoint(p, {1.5f, -2, 4});
  inverse.TransformPoint(back, p);
  EXPECT_NEAR(back.x, 1.5f, 1e-5);
  EXPECT_NEAR(back.y, -2, 1e-5);
  EXPECT_NEAR(back.z, 4, 1e-5);
}

TEST(ShadowMatrixTest, ProjectsOntoThePlaneFromTheLight) {
  const float light[4] = {0, 10, 0, 1};
  const float plane[4] = {0, 1, 0, 0};
  COGLShadowMatrix s(light, plane);
  const float p[4] = {1, 5, 1, 1};
  float out[4];
  for (int r = 0; r < 4; ++r) {
    out[r] = 0;
    for (int c = 0; c < 4; ++c) out[r] += s.mf[c * 4 + r] * p[c];
  }
  // The result is homogeneous: dividing by w = 5 gives (2, 0, 2). That is where the line from the
  // light at height 10 through (1, 5, 1) meets the plane y = 0.
  EXPECT_FLOAT_EQ(out[0], 10);
  EXPECT_FLOAT_EQ(out[1], 0);
  EXPECT_FLOAT_EQ(out[2], 10);
  EXPECT_FLOAT_EQ(out[3], 5);
}

}  // namespace
