/*
 * Pins the exact results of small list, dictionary, rectangle, colour and curve helpers, including
 * the edges where they behave unlike common library versions. Where chance is involved, the tests
 * either seed the generator or check only what holds for any outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/framework/ext/CollectionExtension.h"
#include "game/framework/ext/MathExtension.h"

namespace {

TEST(ListExtendTest, RandomListDistribution) {
  // No seed is needed: the first item ends last, so two items have only one possible result.
  EXPECT_EQ(ListExtend::RandomList(std::vector<char>{'a', 'b'}), (std::vector<char>{'b', 'a'}));
  EXPECT_EQ(ListExtend::RandomList(std::vector<char>{'a'}), (std::vector<char>{'a'}));
  std::set<std::string> seen;
  for (int seed = 1; seed <= 40; ++seed) {
    zn::Random::Seed(uint64_t(seed));
    auto r = ListExtend::RandomList(std::vector<char>{'a', 'b', 'c'});
    seen.insert(std::string(r.begin(), r.end()));
  }
  // With a fixed at the end, only b and c can change places, which leaves two of the six orders.
  EXPECT_EQ(seen, (std::set<std::string>{"cba", "bca"}));
  // The first item always ends last.
  for (int seed = 1; seed <= 20; ++seed) {
    zn::Random::Seed(uint64_t(seed));
    auto r = ListExtend::RandomList(std::vector<int>{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(r.back(), 1);
  }
}

TEST(ListExtensionTest, ShuffleAndPicks) {
  std::vector<int> empty;
  ListExtension::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> v{1, 2, 3, 4, 5};
  ListExtension::Shuffle(v);
  // The order is random, so a sorted copy shows that no item was lost or doubled.
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(ListExtension::GetRandomItem(empty));
  auto even = ListExtension::GetRandomItem<int>(v, [](const int& x) { return x % 2 == 0; });
  ASSERT_TRUE(even);
  EXPECT_EQ(*even % 2, 0);
  // Ten are asked for but only 3, 4 and 5 match, so the result stops at three.
  auto idx = ListExtension::GetRandomItemIndex<int>(v, 10, [](const int& x) { return x > 2; });
  EXPECT_EQ(idx.size(), 3u);
}

TEST(ExtensionTest, ArrayDictionaryAndComparer) {
  std::vector<int> a{1, 2, 3, 4};
  // Start plus length must stay below the size: 1 + 2 = 3 passes for four items, while 1 + 3 = 4
  // returns the whole array.
  EXPECT_EQ(ArrayExtension::SubArray(a, 1, 2), (std::vector<int>{2, 3}));
  EXPECT_EQ(ArrayExtension::SubArray(a, 1, 3), a) << "a range ending at the array's end is refused";
  EXPECT_EQ(DictionaryExtension::ToCustomString(std::map<std::string, int>{}), "{}");
  EXPECT_EQ(DictionaryExtension::ToCustomString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "{[a, 1],[b, 2]}");
  std::map<int, int> target{{1, 1}}, source{{1, 9}, {2, 2}};
  // Without the third argument an existing key keeps its value; with true, 9 replaces 1.
  DictionaryExtension::AddRange(&target, &source);
  EXPECT_EQ(target, (std::map<int, int>{{1, 1}, {2, 2}}));
  DictionaryExtension::AddRange(&target, &source, true);
  EXPECT_EQ(target[1], 9);
  StringLengthComparer cmp;
  std::string x = "bb", y = "a", z = "ba";
  EXPECT_EQ(cmp.Compare(nullptr, nullptr), -1);
  EXPECT_EQ(cmp.Compare(&x, &y), 1);
  // Equal lengths fall back to comparing the text, and ba sorts before bb.
  EXPECT_EQ(cmp.Compare(&z, &x), -1);
}

TEST(MathExtensionTest, OverlapColourAndLines) {
  using V = zn::Vec2;
  // Rectangles 100 wide and 100 apart only touch, which is no overlap; at 99 they share a strip.
  EXPECT_FALSE(RectTransformExtensions::IsRectTransformOverlap(V{0, 0}, V{100, 100}, V{100, 0}, V{100, 100}));
  EXPECT_TRUE(RectTransformExtensions::IsRectTransformOverlap(V{0, 0}, V{100, 100}, V{99, 0}, V{100, 100}));
  EXPECT_FALSE(RectTransformExtensions::IsRectTransformOverlap(V{0, 0}, V{100, 100}, V{0, -100}, V{100, 100}));
  EXPECT_EQ(ColorExtension::ToColor("0xFF0000"), zn::Color::Red());
  // The 0x prefix is optional, and a fourth pair of digits is alpha: 80 in hex is 128.
  EXPECT_EQ(ColorExtension::ToColor("00ff0080"), zn::Color::FromRGBA8(0, 255, 0, 128));
  EXPECT_EQ(ColorExtension::ToColor("nope", zn::Color::Black()), zn::Color::Black());
  std::vector<zn::Vec3> pts{{0, 0}, {1, 1}, {2, 0}};
  auto smooth = LineUtil::GetSmoothPoints(pts, 10);
  // Three points times ten make 30 samples, the last exactly on the final point.
  ASSERT_EQ(smooth.size(), 30u);
  EXPECT_EQ(smooth.back(), pts.back());
  auto bez = LineUtil::GetBeizerList({0, 0}, {1, 2}, {2, 0}, 4);
  ASSERT_EQ(bez.size(), 4u);
  // Sample i lies at t = (i + 1) / 4, so the start point is left out. At t = 0.5 the weights 0.25,
  // 0.5 and 0.25 give x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
  EXPECT_EQ(bez[1], (zn::Vec3{1, 1}));
  EXPECT_TRUE(FloatExtension::Eq(0.5f, 0.5f));
  // The two floats differ by about 1.2e-7, so Eq must be stricter than that.
  EXPECT_FALSE(FloatExtension::Eq(0.5f, 0.5000001f));
  EXPECT_TRUE(FloatExtension::Le(1, 1));
}

}  // namespace
