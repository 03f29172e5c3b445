// One level's configuration record and the sorted lists of them, read from JSON text resources.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct QuestionModel {
  int id = 0;
  std::string name;
  std::string question;
  std::string tip;
  std::string completeTip;

  // Compares by id; a missing other record counts as smaller.
  int CompareTo(const QuestionModel* other) const {
    if (!other) return 1;
    return id < other->id ? -1 : (id > other->id ? 1 : 0);
  }
};

class QuestionConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QuestionModelList {
 public:
  QuestionModelList() = default;
  // Parses a JSON array of question records and sorts them by id. Throws QuestionConfigError.
  explicit QuestionModelList(const std::string& text);

  int Count() const { return int(_models.size()); }
  // The record at index modulo the count; an empty list or a negative index is out of range.
  const QuestionModel& GetModel(int index) const;
  std::shared_ptr<const QuestionModel> GetModelShared(int index) const;

 private:
  std::vector<std::shared_ptr<const QuestionModel>> _models;
};

struct ActivityQuestionModel {
  QuestionModelList christ;
};
