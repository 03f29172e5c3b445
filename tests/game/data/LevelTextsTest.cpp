// Level texts that a localiser's read-through of levels 1-30 found wrong: each line is a phrase that
// gave an answer away, broke a trick or read badly, and must not come back.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "game/data/QuestionModel.h"

namespace {

// Finds a record by its id, not by its place in the list. Each language's file is parsed on first
// use and kept for the rest of the process, and the returned reference stays good because std::map
// does not move its entries when others are added. A file that can't be opened yields empty text,
// which QuestionModelList refuses with an exception.
const QuestionModel& Record(const std::string& lang, int id) {
  static std::map<std::string, QuestionModelList> lists;
  auto it = lists.find(lang);
  if (it == lists.end()) {
    std::ifstream in(ZN_SOURCE_DIR "/resources/Config/" + lang + "/QuestionConfig.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    it = lists.emplace(lang, QuestionModelList(s.str())).first;
  }
  for (int i = 0; i < it->second.Count(); ++i)
    if (it->second.GetModel(i).id == id) return it->second.GetModel(i);
  // Static, so that the reference outlives the call. Its texts are empty, so a caller's search
  // finds nothing in it and the failure reported here is what fails the test.
  static const QuestionModel none;
  ADD_FAILURE() << "no record " << id << " in " << lang;
  return none;
}

// Any letter other than q or t selects the completion text.
std::string Field(const QuestionModel& q, char field) {
  return field == 'q' ? q.question : field == 't' ? q.tip : q.completeTip;
}

// Looks for each phrase in the one field of the one record where it once stood; the same words
// elsewhere are allowed. The search compares bytes, so case counts: "Blow" does not match "blow".
TEST(LevelTexts, ReviewedSlipsStayFixed) {
  struct Slip {
    const char* lang;
    int id;
    char field;  // q question, t tip, c completion text
    const char* phrase;
    const char* why;
  };
  // A phrase may be cut short on purpose to match several spellings: "Cocoric" is found whatever
  // ending follows it.
  const Slip slips[] = {
      {"ja", 24, 'q', "28日がある月", "a month that has a 28th day is every month: the answer in plain sight"},
      {"ja", 26, 'q', "のこして", "\"leaving 3\" states how many remain"},
      {"de", 28, 'q', "am größten", "größten also means biggest: the elephant"},
      {"en", 21, 't', "Blow", "no level listens to a microphone"},
      {"cn", 21, 't', "吹", "no level listens to a microphone"},
      {"pt", 21, 't', "Sopre", "no level listens to a microphone"},
      {"es", 21, 't', "Sopla", "no level listens to a microphone"},
      {"de", 21, 't', "Puste", "no level listens to a microphone"},
      {"ja", 21, 't', "吹いて", "no level listens to a microphone"},
      {"en", 7, 't', "drop one onto another", "the tip gave the whole solution"},
      {"de", 7, 't', "verschmelzen", "the tip gave the whole solution"},
      {"pt", 13, 't', "falha", "a falha is a fault, not a gap"},
      {"pt", 15, 'q', "o rato", "a rato is a rat in Brazil"},
      {"es", 29, 'c', "águila", "the idiom in Spain is vista de lince"},
      {"es", 18, 'c', "listo", "praise for a male player only"},
      {"pt", 18, 'c', "esperto", "praise for a male player only"},
      {"en", 20, 't', "if you leave it there", "a hand is warm whatever you do with it"},
      {"cn", 20, 't', "只要放得够久", "a hand is warm whatever you do with it"},
      {"de", 20, 't', "wenn man sie", "a hand is warm whatever you do with it"},
      {"ja", 20, 't', "していればね", "a hand is warm whatever you do with it"},
      {"pt", 1, 'c', "Cocoric", "a rooster's crow for a hen"},
      {"es", 1, 'c', "Cocoroc", "a rooster's crow for a hen"},
      {"ja", 1, 'c', "コケコッコー", "a rooster's crow for a hen"},
      {"en", 1, 'c', "Well done", "the finish popup's title already says it"},
      {"en", 4, 'c', "Unlocked", "the key is found, nothing is unlocked"},
      {"de", 27, 'q', "Zähl den Countdown", "one starts a countdown"},
  };
  for (const Slip& s : slips) {
    // Names the row in a failure, for example "en 7: the tip gave the whole solution".
    SCOPED_TRACE(std::string(s.lang) + " " + std::to_string(s.id) + ": " + s.why);
    EXPECT_EQ(Field(Record(s.lang, s.id), s.field).find(s.phrase), std::string::npos);
  }
}

// The finish popup's title already says "Well done!": a level's completion text says something of
// its own.
TEST(LevelTexts, CompletionTextsOfTheFirstThirtyDoNotRepeatTheFinishTitle) {
  // The titles are written out here and not read from the text table, so a reworded popup title
  // has to be changed here too.
  const std::pair<const char*, const char*> titles[] = {{"en", "Well done"}, {"cn", "太棒了"}, {"pt", "Muito bem"},
                                                        {"es", "Muy bien"},  {"de", "Gut gemacht"}, {"ja", "よくできました"}};
  // Six languages times thirty levels makes 180 lookups, which Record serves from six parsed
  // files.
  for (auto [lang, title] : titles)
    for (int id = 1; id <= 30; ++id) {
      SCOPED_TRACE(std::string(lang) + " " + std::to_string(id));
      // The title is refused anywhere in the text, not only at its start.
      EXPECT_EQ(Record(lang, id).completeTip.find(title), std::string::npos);
    }
}

}  // namespace
