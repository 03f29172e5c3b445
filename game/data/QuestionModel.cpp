/*
 * Parses a JSON array into question records, checks the field types, sorts the records by id and
 * serves them by a wrapping index. Any badly typed field rejects the whole list.
 */
#include "game/data/QuestionModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
std::string StringField(const nlohmann::json& o, const char* key, size_t index) {
  auto it = o.find(key);
  // An absent or null field reads as empty; index serves only the error message.
  if (it == o.end() || it->is_null()) return {};
  if (!it->is_string())
    throw QuestionConfigError("question record " + std::to_string(index) + ": \"" + key + "\" is not a string");
  return it->get<std::string>();
}
}  // namespace

QuestionModelList::QuestionModelList(const std::string& text) {
  // The false argument turns parse exceptions off, so bad syntax comes back as a discarded value
  // and is reported below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) throw QuestionConfigError("question file is not a JSON array");
  _models.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& o = j[i];
    if (o.is_null()) {
      _models.push_back(nullptr);
      continue;
    }
    if (!o.is_object()) throw QuestionConfigError("question record " + std::to_string(i) + " is not an object");
    auto m = std::make_shared<QuestionModel>();
    if (auto it = o.find("id"); it != o.end()) {
      if (!it->is_number_integer())
        throw QuestionConfigError("question record " + std::to_string(i) + ": \"id\" is not a whole number");
      m->id = it->get<int>();
    }
    m->name = StringField(o, "name", i);
    m->question = StringField(o, "question", i);
    m->tip = StringField(o, "tip", i);
    m->completeTip = StringField(o, "completeTip", i);
    _models.push_back(std::move(m));
  }
  // A null record sorts first.
  std::stable_sort(_models.begin(), _models.end(), [](const auto& a, const auto& b) {
    // Two nulls compare as equal, which the sort needs for a consistent order. Records with the
    // same id keep their file order.
    if (!a || !b) return !a && b;
    return a->CompareTo(b.get()) < 0;
  });
}

std::shared_ptr<const QuestionModel> QuestionModelList::GetModelShared(int index) const {
  // With 10 records, index 12 gives record 2. An empty list skips the division by zero and fails
  // the range check.
  if (!_models.empty()) index %= Count();
  if (index < 0 || index >= Count())
    throw std::out_of_range("question index " + std::to_string(index) + " out of range (" +
                            std::to_string(Count()) + " records)");
  return _models[size_t(index)];
}

const QuestionModel& QuestionModelList::GetModel(int index) const {
  // Stands in for a null record; static, so the returned reference stays valid.
  static const QuestionModel empty{};
  auto m = GetModelShared(index);
  return m ? *m : empty;
}
