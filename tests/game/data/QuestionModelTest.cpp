/*
 * Tests the question list built from JSON: records are sorted by id, places past the end wrap
 * round, and malformed text is refused with an exception.
 */
#include <gtest/gtest.h>

#include "game/data/QuestionModel.h"

namespace {

TEST(QuestionModelListTest, SortsByIdAndWraps) {
  QuestionModelList list(R"([
    {"id": 3, "name": "003", "question": "Q3", "tip": "T3", "completeTip": "C3"},
    {"id": 1, "name": "001", "question": "Q1", "tip": "T1", "completeTip": "C1"},
    {"id": 2, "name": "002", "question": "Q2"}
  ])");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetModel(0).name, "001");
  // Record 2 has no "tip" key; a missing text reads as empty.
  EXPECT_EQ(list.GetModel(1).tip, "");
  EXPECT_EQ(list.GetModel(2).completeTip, "C3");
  EXPECT_EQ(list.GetModel(3).id, 1) << "index = count wraps to the first record";
  // Three records, so place 7 wraps to 7 % 3 = 1, the second record.
  EXPECT_EQ(list.GetModel(7).id, 2);
  EXPECT_THROW(list.GetModel(-1), std::out_of_range);
}

TEST(QuestionModelListTest, EmptyListAndBadText) {
  QuestionModelList empty("[]");
  EXPECT_EQ(empty.Count(), 0);
  // Wrapping needs at least one record, so even place 0 is out of range.
  EXPECT_THROW(empty.GetModel(0), std::out_of_range);
  for (const char* bad : {"", "{}", "[1]", "not json", R"([{"id":"one"}])", R"([{"id":1,"name":5}])"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(QuestionModelList{bad}, QuestionConfigError);
  }
}

TEST(QuestionModelListTest, NullRecordSortsFirst) {
  QuestionModelList list(R"([{"id": -5, "name": "a"}, null])");
  ASSERT_EQ(list.Count(), 2);
  // A null entry is kept and counted, and it sorts before a negative id.
  EXPECT_EQ(list.GetModelShared(0), nullptr);
  EXPECT_EQ(list.GetModel(1).id, -5);
  QuestionModel m{4};
  EXPECT_GT(m.CompareTo(nullptr), 0);
}

}  // namespace
