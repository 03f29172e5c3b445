/*
 * Tests the player's record as JSON text: writing in a fixed key order, and reading that accepts
 * any key order, turns missing or unusable values into zero or false, and returns no record for
 * damaged text.
 */
#include <gtest/gtest.h>

#include "game/data/UserModel.h"

namespace {

TEST(UserModelJsonTest, FixedKeyOrderRoundTrip) {
  UserModel m;
  m.levelId = 12;
  m.keyCount = 3;
  m.levelMaxId = 12;
  m.vibration = false;
  const std::string text = m.ToJson();
  EXPECT_EQ(text,
            R"({"levelId":12,"keyCount":3,"levelMaxId":12,"christmasMaxId":0,"bgSound":true,"sound":true,"vibration":false})");
  auto back = UserModel::FromJson(text);
  ASSERT_TRUE(back);
  // Writing the copy out again compares all its stored fields in one step.
  EXPECT_EQ(back->ToJson(), text);
}

TEST(UserModelJsonTest, KeysInAnyOrderAndMissingKeysReadAsZero) {
  auto m = UserModel::FromJson(R"({"vibration":true,"levelId":4,"bgSound":true})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->levelId, 4);
  EXPECT_EQ(m->keyCount, 0);
  EXPECT_TRUE(m->bgSound);
  EXPECT_FALSE(m->sound) << "a missing switch reads false, unlike a brand-new record";
  EXPECT_TRUE(m->vibration);
}

TEST(UserModelJsonTest, NumbersOutOfRangeReadAsZero) {
  auto m = UserModel::FromJson(
      R"({"levelId":4294967297,"keyCount":-5,"levelMaxId":1e300,"christmasMaxId":2147483647,"sound":true})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->levelId, 0);
  EXPECT_EQ(m->keyCount, 0);
  EXPECT_EQ(m->levelMaxId, 0);
  EXPECT_EQ(m->christmasMaxId, 2147483647);
  EXPECT_TRUE(m->sound);
}

TEST(UserModelJsonTest, DamagedTextReadsAsNoRecord) {
  // "[1,2]" and "null" are valid JSON but not objects, so they count as damaged too.
  for (const char* bad : {"", "{\"levelId\":", "[1,2]", "null", "garbage"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(UserModel::FromJson(bad));
  }
  UserModel fresh;
  EXPECT_TRUE(fresh.bgSound && fresh.sound && fresh.vibration);
  EXPECT_EQ(fresh.levelId, 0);
}

}  // namespace
