// The browser build's floating-point text conversions, held to the desktop standard library's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/core/CharConv.h"

namespace zn {
namespace {

template <class T>
std::string Ours(T v) {
  char buf[512];
  // No terminating zero is expected; r.ptr marks the end of the text.
  auto r = detail::ShortestFloat(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

template <class T>
std::string Standard(T v) {
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

TEST(CharConv, ShortestTextMatchesTheStandardLibrary) {
  // The values include both zeros, the largest float, the smallest subnormal, and sizes around the
  // change between plain and exponent notation.
  const float floats[] = {0.0f, -0.0f, 1.0f, 0.5f, 0.1f, 1.0f / 3, 100.0f, 1e5f, 123456.0f, 1e6f, 1234567.0f,
                          0.0001f, 0.00012f, 1e-7f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, -2.5f, 16777216.0f};
  for (float f : floats) EXPECT_EQ(Ours(f), Standard(f)) << f;
  const double doubles[] = {0.1, 1.0 / 3, 1e21, 1e-300, 123456789.125, 2.0, -1e100};
  for (double d : doubles) EXPECT_EQ(Ours(d), Standard(d)) << d;
  // The fixed seed repeats the same bit patterns on each run. Random bits reach all exponents, and
  // infinities and NaNs are skipped.
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f)) continue;
    ASSERT_EQ(Ours(f), Standard(f)) << "bits " << bits;
  }
  // "1234.5" needs six characters and only three are there.
  char small[3];
  EXPECT_EQ(detail::ShortestFloat(small, small + sizeof small, 1234.5f).ec, std::errc::value_too_large);
}

TEST(CharConv, ParsingMatchesTheStandardLibrary) {
  const char* texts[] = {"1.5", "-2", "0.1x", "1e5", "1e", "  1", "+1", "", "-", ".5", "5.", "0x1p3", "-0x10",
                         "inf", "-infinity", "nan", "1e50", "1e-50", "abc", "3.4028235e38"};
  for (const char* t : texts) {
    const char* end = t + std::strlen(t);
    float a = 7, b = 7;
    auto ra = detail::ParseFloat(t, end, a);
    auto rb = std::from_chars(t, end, b);
    EXPECT_EQ(ra.ec, rb.ec) << '"' << t << '"';
    // The end positions must agree too: "0.1x" stops after 3 characters, "1e" after 1, and "0x1p3"
    // after the leading zero.
    EXPECT_EQ(ra.ptr - t, rb.ptr - t) << '"' << t << '"';
    // NaN never equals itself, so only the error code and the position are compared for it.
    if (rb.ec == std::errc() && !std::isnan(b)) {
      EXPECT_EQ(a, b) << '"' << t << '"';
    }
  }
}

}  // namespace
}  // namespace zn
