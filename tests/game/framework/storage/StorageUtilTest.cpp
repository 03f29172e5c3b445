/*
 * Covers the storage helpers: encryption, Base64, file names and listings, CSV and TSV parsing,
 * lenient JSON reading and mail links. Most tests are tables of inputs with exact expected
 * results, including malformed input, which is answered with an empty value, false or a default
 * rather than an exception. A few helpers hold static state, such as the default key, the log sink
 * and the mail opener, and the tests that replace it put it back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "game/framework/log/Log.h"
#include "game/framework/storage/CsvUtil.h"
#include "game/framework/storage/EmailUtil.h"
#include "game/framework/storage/FileUtil.h"
#include "game/framework/storage/JsonExtension.h"
#include "game/framework/storage/RijndaelCryptUtil.h"

namespace {

// Reads two digits per byte, so "00ff" becomes 0 and 255. std::stoi throws on a pair that does not
// start with a hex digit.
std::vector<uint8_t> Hex(const std::string& h) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < h.size(); i += 2) out.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
  return out;
}

// Collects log lines of a severity while alive.
struct LogCapture {
  std::vector<std::string> lines;
  zn::Debug::Sink previous;
  zn::LogLevel level;
  explicit LogCapture(zn::LogLevel l) : level(l) {
    // The sink holds this object's address, so a capture must stay where it was built. While it
    // lives, the previous sink receives nothing.
    previous = zn::Debug::SetSink([this](zn::LogLevel lv, const std::string& m) { if (lv == level) lines.push_back(m); });
  }
  ~LogCapture() { zn::Debug::SetSink(previous); }
};

TEST(RijndaelCryptUtil, MatchesStandardBlockVectors) {
  // One block of the standard's example plaintext; the second block is the PKCS7 pad of 16 × 0x10.
  auto plain = Hex("00112233445566778899aabbccddeeff");
  struct Case { const char* key; const char* firstBlock; };
  const Case cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The three keys are 16, 24 and 32 bytes long, the key lengths AES allows.
    auto enc = RijndaelCryptUtil::Encrypt(plain, Hex(c.key));
    ASSERT_EQ(enc.size(), 32u);
    EXPECT_EQ(std::vector<uint8_t>(enc.begin(), enc.begin() + 16), Hex(c.firstBlock));
    EXPECT_EQ(RijndaelCryptUtil::Decrypt(enc, Hex(c.key)), plain);
  }
}

TEST(RijndaelCryptUtil, TextRoundTripIsDeterministicAndUsesTheDefaultKey) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  // The lengths cover the padding cases: nothing, a partial block, exactly 16 bytes, and text
  // whose characters take several bytes each.
  for (std::string text : {std::string(), std::string("a"), std::string("exactly sixteen!"), std::string("Grüße, 你好 🎄")}) {
    SCOPED_TRACE(text);
    std::string a = RijndaelCryptUtil::Encrypt(text, key);
    EXPECT_EQ(a, RijndaelCryptUtil::Encrypt(text, key));
    EXPECT_EQ(RijndaelCryptUtil::Decrypt(a, key), text);
  }
  // An empty key argument falls back to this one. It is cleared again below because the failure
  // test expects no default to be set.
  RijndaelCryptUtil::M_KEY = key;
  EXPECT_EQ(RijndaelCryptUtil::Encrypt("hello", ""), RijndaelCryptUtil::Encrypt("hello", key));
  EXPECT_NE(RijndaelCryptUtil::Encrypt("hello", "fedcba9876543210fedcba9876543210"), RijndaelCryptUtil::Encrypt("hello", key));
  RijndaelCryptUtil::M_KEY.clear();
}

TEST(RijndaelCryptUtil, FailuresLogAndGiveEmpty) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  std::string good = RijndaelCryptUtil::Encrypt("some secret text", key);
  auto level = Log::logLevel;
  Log::logLevel = Log::LogLevel::Verbose;
  LogCapture errors(zn::LogLevel::Error);
  EXPECT_EQ(RijndaelCryptUtil::Encrypt("x", ""), "");  // no default key configured
  EXPECT_EQ(RijndaelCryptUtil::Encrypt("x", "short"), "");
  EXPECT_EQ(RijndaelCryptUtil::Decrypt("not base64!", key), "");
  EXPECT_EQ(RijndaelCryptUtil::Decrypt(good, "fedcba9876543210fedcba9876543210"), "");
  // The 16-byte text encrypts to 32 bytes, or 44 Base64 characters. Cutting 4 leaves 30 bytes,
  // which is not a whole number of blocks.
  EXPECT_EQ(RijndaelCryptUtil::Decrypt(good.substr(0, good.size() - 4), key), "");
  // One line for each of the five failures above; the good encryption ran before the capture
  // began.
  EXPECT_EQ(errors.lines.size(), 5u);
  Log::logLevel = level;
}

TEST(Base64, EncodesAndRejectsMalformedText) {
  struct Case { const char* plain; const char* encoded; };
  for (auto c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foobar", "Zm9vYmFy"}}) {
    std::string p = c.plain;
    EXPECT_EQ(Base64::Encode({p.begin(), p.end()}), c.encoded);
    std::vector<uint8_t> out;
    ASSERT_TRUE(Base64::Decode(c.encoded, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), p);
  }
  std::vector<uint8_t> out;
  // In order: a length that is not a multiple of four, too much padding, a character outside the
  // alphabet, and padding before the end.
  for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg=="}) EXPECT_FALSE(Base64::Decode(bad, out)) << bad;
}

TEST(FileUtil, NamesAndSuffixes) {
  EXPECT_EQ(FileUtil::GetShortName("a/b/c.txt"), "c.txt");
  // A slash in first position does not split the name, and in the same way a leading dot below
  // does not start a suffix.
  EXPECT_EQ(FileUtil::GetShortName("/root"), "/root");
  EXPECT_EQ(FileUtil::GetShortName("plain"), "plain");
  EXPECT_EQ(FileUtil::GetShortNameNoSuffix("a/b/c.tar.gz"), "c.tar");
  EXPECT_EQ(FileUtil::GetShortNameNoSuffix("a/.hidden"), ".hidden");
  EXPECT_EQ(FileUtil::GetSuffix(""), "");
  // With no dot to split at, the whole name comes back as the suffix, so a caller cannot take a
  // non-empty result as proof of one.
  EXPECT_EQ(FileUtil::GetSuffix("name"), "name");
  EXPECT_EQ(FileUtil::GetSuffix(".rc"), ".rc");
  EXPECT_EQ(FileUtil::GetSuffix("x/y.png"), "png");
}

TEST(FileUtil, ListsFilesWithAndWithoutSubdirectories) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("zn-fileutil-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "sub" / "deep");
  for (auto p : {root / "a.txt", root / "sub" / "b.txt", root / "sub" / "deep" / "c.txt"}) std::ofstream(p) << "x";
  auto flat = FileUtil::GetFiles(root.string(), nullptr, false);
  EXPECT_EQ(flat->size(), 1u);
  // The map goes from full path to short name, so files of the same name in different directories
  // do not collide.
  EXPECT_EQ((*flat)[(root / "a.txt").string()], "a.txt");
  auto all = FileUtil::GetFiles(root.string(), flat, true);
  EXPECT_EQ(all, flat);  // the given map is filled
  // a.txt was already in the map and is found again under the same key, so the total is 3 and not
  // 4.
  EXPECT_EQ(all->size(), 3u);
  EXPECT_EQ((*all)[(root / "sub" / "deep" / "c.txt").string()], "c.txt");
  EXPECT_TRUE(FileUtil::GetFiles((root / "missing").string(), nullptr, true)->empty());
  fs::remove_all(root);
}

TEST(CsvUtil, SplitsFieldsLikeItsPattern) {
  struct Case { const char* line; std::vector<std::string> fields; };
  // Spaces before a field are dropped, and those after a closing quote too, but a plain field
  // keeps its trailing ones. Quotes are removed only when the closing one ends the field;
  // otherwise they stay and commas split as usual. Doubled quotes inside remain doubled, and a
  // trailing comma adds an empty field.
  const Case cases[] = {
      {"a,b", {"a", "b"}},
      {"\"a,b\"", {"a,b"}},
      {"x, \"a,b\" ,y", {"x", "a,b", "y"}},
      {"a,,b,", {"a", "", "b", ""}},
      {"\"say \"\"hi\"\"\",2", {"say \"\"hi\"\"", "2"}},
      {"  lead,trail  ", {"lead", "trail  "}},
      {"\"unclosed,x", {"\"unclosed", "x"}},
      {"\"q\"tail,x", {"\"q\"tail", "x"}},
  };
  for (auto& c : cases) EXPECT_EQ(CsvUtil::SplitLine(c.line), c.fields) << c.line;
}

TEST(CsvUtil, DropsEmptyLinesOfEitherEnding) {
  // Mixes both line endings with an empty line, and ends in a lone carriage return that must not
  // become part of "C".
  TableRows rows = CsvUtil::LoadCsv("id,name\r\n1,\"A, B\"\r\n\n2,C\r");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "A, B"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "C"}));
  EXPECT_TRUE(CsvUtil::LoadCsv("\r\n\n").empty());
  TableRows tsv = TsvUtil::LoadTsv("a\t\tb\n\nc\t");
  ASSERT_EQ(tsv.size(), 2u);
  EXPECT_EQ(tsv[0], (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(tsv[1], (std::vector<std::string>{"c", ""}));
}

TEST(JsonExtension, TolerantGetters) {
  auto j = nlohmann::json::parse(R"({"s":"txt","n":"2.5","f":3.75,"i":"7","big":"9007199254740993","b":true,
    "bs":"False","o":{"k":1},"a":[1,"x"],"bad":"abc"})");
  const nlohmann::json* o = &j;
  EXPECT_EQ(JsonExtension::GetString(o, "s"), "txt");
  EXPECT_EQ(JsonExtension::GetString(o, "f"), "3.75");
  EXPECT_EQ(JsonExtension::GetString(o, "zz", "def"), "def");
  EXPECT_EQ(JsonExtension::GetString(nullptr, "s", "def"), "def");
  EXPECT_FLOAT_EQ(JsonExtension::GetFloat(o, "n"), 2.5f);
  EXPECT_FLOAT_EQ(JsonExtension::GetFloat(o, "f"), 3.75f);
  EXPECT_FLOAT_EQ(JsonExtension::GetFloat(o, "bad", -1), -1);
  // The fraction is cut off, not rounded: 3.75 gives 3.
  EXPECT_EQ(JsonExtension::GetInt(o, "f"), 3);
  EXPECT_EQ(JsonExtension::GetInt(o, "i"), 7);
  // 2^53 + 1 again, so the text has to be read as an integer and not by way of a double.
  EXPECT_EQ(JsonExtension::GetLong(o, "big"), 9007199254740993LL);
  EXPECT_EQ(JsonExtension::GetLong(o, "bad", 5), 5);
  EXPECT_TRUE(JsonExtension::GetBool(o, "b"));
  // The text "False" counts as a real value despite its capital and wins over the default of true.
  EXPECT_FALSE(JsonExtension::GetBool(o, "bs", true));
  EXPECT_TRUE(JsonExtension::GetBool(o, "zz", true));
  ASSERT_NE(JsonExtension::GetJObject(o, "o"), nullptr);
  // A value of the wrong kind gives null instead of being converted.
  EXPECT_EQ(JsonExtension::GetJObject(o, "a"), nullptr);
  ASSERT_NE(JsonExtension::GetJArray(o, "a"), nullptr);
  EXPECT_EQ(JsonExtension::GetJArray(o, "o"), nullptr);
  EXPECT_EQ(JsonExtension::GetArrayString(o, "a"), "[1,\"x\"]");
  EXPECT_EQ(JsonExtension::GetArrayString(o, "o", "none"), "none");
}

TEST(EmailUtil, OpensAnEscapedMailtoAddress) {
  std::string opened;
  // Stands in for the call that would open the mail program, and keeps the address for the check
  // below.
  EmailUtil::opener = [&](const std::string& url) { opened = url; };
  EmailUtil::Send("help@zephyrnook.app", "Level 3 & more?", "Hi there,\nline two #1 = 100%");
  EmailUtil::opener = nullptr;
  // Spaces become %20 and the line break %0A, while the comma is left as it is. The percent sign
  // is escaped too, so "100%" ends as 100%25.
  EXPECT_EQ(opened, "mailto:help@zephyrnook.app?subject=Level%203%20%26%20more%3F&body=Hi%20there,%0Aline%20two%20%231%20%3D%20100%25");
}

}  // namespace
