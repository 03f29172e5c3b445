/*
 * Checks the small helper families for vectors, physics queries, collections, strings and types
 * against worked values. Vector, collection and string tests call the helpers with plain data. The
 * physics tests instead build boxes in the one shared World, so their fixture empties it before
 * and after a test. Random helpers are judged twice: by a bound on single points and by the share
 * of points that fall in a region of known size. Helpers that warn are heard through a temporary
 * log sink, which has to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/ext/CollectionExtension.h"
#include "game/framework/ext/MathExtension.h"
#include "game/framework/ext/StringExtension.h"
#include "game/framework/ext/TypeExtension.h"

namespace {

using zn::Vec2;
using zn::Vec3;

// Warnings the helpers write, collected.
class WarningLog {
 public:
  // SetSink hands back the sink it replaces, which is kept so the destructor can restore it. The
  // lambda captures this, so the object has to stay at one address for as long as the sink is
  // installed.
  WarningLog() {
    old_ = zn::Debug::SetSink([this](zn::LogLevel, const std::string& m) { text += m + "\n"; });
  }
  ~WarningLog() { zn::Debug::SetSink(old_); }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
  // Messages are joined with newlines and the level is dropped, so Has can look for a fragment
  // without knowing which helper wrote it or when.
  std::string text;

 private:
  zn::Debug::Sink old_;
};

// ---- vectors ----

TEST(VectorExtensionTest, AnglesAreDirectionsCounterClockwiseFromX) {
  struct Case {
    Vec2 v;
    float angle;
  };
  // The row with y = -0.0f matters: a bare atan2 would give -180 there, while 180 is expected. The
  // zero vector has no direction and is expected to give 0.
  const Case cases[] = {{{1, 0}, 0},   {{0, 1}, 90},      {{-1, 0}, 180},     {{-1, -0.0f}, 180}, {{0, -1}, -90},
                        {{1, 1}, 45},  {{-1, -1}, -135},  {{0, 0}, 0},        {{3, -3}, -45}};
  for (const Case& c : cases) EXPECT_NEAR(Vector2Extension::Angle(c.v), c.angle, 1e-4) << c.v.x << "," << c.v.y;
  // The angle is that of target minus origin: (1,3) - (1,1) = (0,2), which points up, so 90.
  // Swapping the points flips the sign.
  EXPECT_NEAR(Vector2Extension::AngleTo({1, 1}, {1, 3}), 90, 1e-4);
  EXPECT_NEAR(Vector2Extension::AngleTo({1, 3}, {1, 1}), -90, 1e-4);
  EXPECT_NEAR(Vector3Extension::Angle({0, 2, 7}), 90, 1e-4) << "in the x-y plane";
  EXPECT_NEAR(Vector3Extension::AngleOnXZ({0, 7, 2}), 90, 1e-4) << "in the x-z plane";
  // The offset is (-1, 0, 5). Its z is left out, so what remains points along negative x.
  EXPECT_NEAR(Vector3Extension::AngleTo({1, 1, 0}, {0, 1, 5}), 180, 1e-4);
  // An angle and the point on the arc at it agree.
  Vec2 p = Vector2Extension::PositionOnArc({1, 1}, 2, 135);
  // At 135 degrees and radius 2 the point is about (-0.414, 2.414). Going there and back through
  // floats costs precision, hence the wider tolerance.
  EXPECT_NEAR(Vector2Extension::AngleTo({1, 1}, p), 135, 1e-3);
  EXPECT_NEAR(Vector2Extension::Angle(Vector2Extension::RotateBy({1, 0}, 30)), 30, 1e-4);
  // The rectangle spans x 0 to 2 and y 0 to 3, so 5 is pulled down to 2 and -5 up to 0.
  EXPECT_EQ(Vector2Extension::Clamp({5, -5}, zn::Rect{0, 0, 2, 3}), (Vec2{2, 0}));
  EXPECT_EQ(Vector3Extension::Clamp({5, -5, 1}, {0, 0, 0}, {2, 3, 4}), (Vec3{2, 0, 1}));
  EXPECT_EQ(Vector3Extension::PositionOnArc({0, 0, 4}, 1, 90), (Vec3{0, 1, 4}));
}

TEST(VectorExtensionTest, RandomPositionsStayInTheirShapeAndSpreadEvenly) {
  // A fixed seed repeats the same samples on each run, so the statistical checks below cannot fail
  // now and then by chance.
  zn::Random::Seed(7);
  // With 4000 samples a share of 0.5 has a standard deviation of about 0.008, so the 0.04 allowed
  // below is about five of them. Lowering n means widening the tolerances.
  const int n = 4000;
  int innerHalf = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 arc = Vector2Extension::RandomPositionOnArc({10, 0}, 3, 30, 60);
    EXPECT_NEAR(Vec2::Distance(arc, {10, 0}), 3, 1e-4);
    float a = Vector2Extension::AngleTo({10, 0}, arc);
    EXPECT_TRUE(a >= 30 - 1e-3 && a <= 60 + 1e-3) << a;

    // Directions from -90 to 90 degrees cover the half plane where x is not negative. The slack on
    // x allows for rounding of the cosine at the two ends.
    Vec2 in = Vector2Extension::RandomPositionInSector({0, 0}, 2, -90, 90);
    float r = in.Length();
    EXPECT_LE(r, 2 + 1e-4);
    EXPECT_GE(in.x, -1e-4) << "in the right half";
    innerHalf += r < 2 / std::sqrt(2.0f);  // the inner disc of half the area
  }
  // Picking the radius uniformly would put about 0.71 of the points inside 1.414, so this check
  // tells an even spread over the area from a crowded centre.
  EXPECT_NEAR(innerHalf / double(n), 0.5, 0.04) << "even over the area, not crowded at the centre";
  for (int i = 0; i < 500; ++i) {
    // The last argument is an inner radius, so the full turn becomes a ring between 1 and 2.
    float r = Vector2Extension::RandomPositionInSector({0, 0}, 2, 0, 360, 1).Length();
    EXPECT_TRUE(r >= 1 - 1e-4 && r <= 2 + 1e-4) << r;
  }

  int upper = 0, band = 0, innerEighth = 0;
  for (int i = 0; i < n; ++i) {
    Vec3 on = Vector3Extension::RandomPositionOnSphere({1, 2, 3}, 2);
    EXPECT_NEAR(Vec3::Distance(on, {1, 2, 3}), 2, 1e-4);
    // Subtracting the centre's z and dividing by the radius brings the height to the range -1 to
    // 1, whatever sphere was asked for.
    float z = (on.z - 3) / 2;
    upper += z > 0;
    // A sphere's area between two heights grows with their difference, so -0.5 to 0.5 out of -1 to
    // 1 is half. Choosing the latitude uniformly would give only about a third.
    band += std::fabs(z) < 0.5f;  // half of a sphere's surface lies in this band
    Vec3 in = Vector3Extension::RandomPositionInSphere({0, 0, 0}, 2);
    EXPECT_LE(in.Length(), 2 + 1e-4);
    // Half the radius holds (1/2)^3 = 0.125 of the volume. A uniformly chosen radius would put
    // half of the points here.
    innerEighth += in.Length() < 1;  // the inner ball of an eighth of the volume
  }
  EXPECT_NEAR(upper / double(n), 0.5, 0.04);
  EXPECT_NEAR(band / double(n), 0.5, 0.04) << "not crowded at the poles";
  EXPECT_NEAR(innerEighth / double(n), 0.125, 0.025) << "even through the volume";
}

// ---- physics queries ----

class PhysicsQueryTest : public ::testing::Test {
 protected:
  // Colliders left by an earlier test would be found by the queries, so the shared World starts
  // empty.
  void SetUp() override { zn::World::Get().Reset(); }
  void TearDown() override { zn::World::Get().Reset(); }
  // A 1 x 1 box at a world position.
  zn::GameObject* Box(const char* name, Vec3 pos, int layer = 0) {
    zn::GameObject* g = zn::GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->SetLayer(layer);
    g->AddComponent<zn::BoxCollider2D>()->SetSize({1, 1});
    return g;
  }
};

// Carries no data. Its presence on an object is what the typed ray casts look for.
class Marker : public zn::Component {
  ZN_COMPONENT(Marker, zn::Component)
};
ZN_REGISTER(Marker)

TEST_F(PhysicsQueryTest, NearestColliderWithinTheRadiusOnTheMask) {
  // Seen from the origin, the near edges lie at 1.5 for Near, 3.5 for Far and 0.5 for Hidden, so
  // Hidden wins whenever the mask lets it take part.
  zn::GameObject* near = Box("Near", {2, 0, 0});
  zn::GameObject* far = Box("Far", {0, 4, 0});
  zn::GameObject* hidden = Box("Hidden", {1, 0, 0}, 2);  // the ignore-ray-casts layer
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 10), near->transform());
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 10, zn::LayerMask::AllLayers), hidden->transform());
  // From (0,3) Far's centre is 1 away and Near's about 3.6, so moving the origin changes the
  // answer.
  EXPECT_EQ(Vector2Extension::GetNearest({0, 3}, 10), far->transform());
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 1.6f), near->transform()) << "its edge (1.5) is inside the radius";
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 1.4f), nullptr);
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 10, 1 << 5), nullptr) << "nothing on that layer";
  EXPECT_EQ(Vector2Extension::GetNearest({-5, -5}, 1), nullptr);
  // The buffer is the caller's: filled, kept, reused.
  std::vector<zn::Collider2D*> buffer;
  EXPECT_EQ(Vector2Extension::GetNearestNonAlloc({0, 0}, 10, buffer), near->transform());
  // Hidden is left out by the default mask, so only Near and Far are in the buffer.
  EXPECT_EQ(buffer.size(), 2u);
  // Remembering the address shows whether the next query reallocates. That query also finds two
  // colliders, so the present capacity is enough.
  const zn::Collider2D* const* storage = buffer.data();
  EXPECT_EQ(Vector2Extension::GetNearestNonAlloc({0, 3}, 10, buffer), far->transform());
  EXPECT_EQ(buffer.data(), storage) << "no new storage for a query that fits";
  // In 3-D the objects' z counts.
  far->transform()->SetPosition({0, 2.5f, 0});
  // With z counted, Near is sqrt(4 + 9), about 3.6, from the origin and Far is 2.5. Without z,
  // Near is 2 away and wins again.
  near->transform()->SetPosition({2, 0, 3});
  EXPECT_EQ(Vector3Extension::GetNearest({0, 0, 0}, 10), far->transform());
  EXPECT_EQ(Vector2Extension::GetNearest({0, 0}, 10), near->transform()) << "in the plane z does not";
}

TEST_F(PhysicsQueryTest, RayCastsGiveTheFirstHit) {
  zn::GameObject* first = Box("First", {3, 0, 0});
  zn::GameObject* second = Box("Second", {6, 0, 0});
  second->AddComponent<Marker>();
  // First covers x from 2.5 to 3.5 and Second from 5.5 to 6.5. The ray meets First's face after
  // 2.5, which is why a length of 2 finds nothing.
  EXPECT_EQ(Vector2Extension::RayCast2D({0, 0}, {1, 0}), first->transform());
  EXPECT_EQ(Vector2Extension::RayCast2D({0, 0}, {1, 0}, 2), nullptr) << "too short";
  EXPECT_EQ(Vector2Extension::RayCast2D({0, 0}, {-1, 0}), nullptr);
  // Starting at x = 4 is already past First's right face at 3.5, so Second is the first thing in
  // the way.
  EXPECT_EQ(Vector2Extension::RayCast2D({4, 0}, {1, 0}), second->transform());
  EXPECT_EQ(Vector2Extension::RayCast2D({3, 0}, {1, 0}), first->transform()) << "the one it starts inside";
  // The ray stops at First and does not go on to look for a later object that has the component.
  EXPECT_EQ(Vector2Extension::RayCast2D<Marker>({0, 0}, {1, 0}), nullptr) << "the first hit has no Marker";
  EXPECT_EQ(Vector2Extension::RayCast2D<Marker>({4, 0}, {1, 0}), second->GetComponent<Marker>());
  EXPECT_EQ(Vector2Extension::RayCast2D({0, 0}, {0, 0}), nullptr);
  // 3-D: the distance is along the slanted ray; the first box's face is 2.5 away in the plane.
  Vec3 slant{1, 0, 1};
  // The face is 2.5 away in x, and the slanted ray covers 2.5 * sqrt(2), about 3.54, to get there.
  // A length of 3.4 falls short and 3.6 reaches it.
  EXPECT_EQ(Vector3Extension::RayCast3D({0, 0, -5}, slant, 3.4f), nullptr);
  EXPECT_EQ(Vector3Extension::RayCast3D({0, 0, -5}, slant, 3.6f), first->transform());
  EXPECT_EQ(Vector3Extension::RayCast3D<Marker>({4, 0, 0}, {2, 0, 0}), second->GetComponent<Marker>());
  // Straight along z it hits what covers its origin.
  EXPECT_EQ(Vector3Extension::RayCast3D({6.2f, 0.3f, -10}, {0, 0, 1}), second->transform());
  // x = 5 lies in the gap between First's right face at 3.5 and Second's left face at 5.5.
  EXPECT_EQ(Vector3Extension::RayCast3D({5, 0, -10}, {0, 0, 1}), nullptr);
}

// ---- collections ----

TEST(CollectionFamiliesTest, ForEachVisitsInOrderAndWarnsForAbsentCollections) {
  std::vector<std::string> list{"a", "b", "c"};
  std::string seen;
  // A callback with two parameters gets the index and the item, one with a single parameter gets
  // the item alone.
  ListExtension::ForEach(list, [&](int i, const std::string& s) { seen += std::to_string(i) + s; });
  ListExtension::ForEach(list, [&](std::string& s) { s += "!"; });
  EXPECT_EQ(seen, "0a1b2c");
  EXPECT_EQ(list, (std::vector<std::string>{"a!", "b!", "c!"})) << "items can be changed in place";
  seen.clear();
  // Only the order of visits is reversed. An item keeps its own index, so the walk reports 2, 1,
  // 0.
  ListExtension::ForEachReverse(list, [&](int i, const std::string& s) { seen += std::to_string(i) + s; });
  EXPECT_EQ(seen, "2c!1b!0a!");

  std::set<int> set{3, 1, 2};
  int sum = 0;
  // Shifting by ten before adding makes the result depend on the order: 1, then 12, then 123. A
  // std::set iterates in sorted order, not in the order of insertion.
  IEnumerableExtension::ForEach(set, [&](int x) { sum = sum * 10 + x; });
  EXPECT_EQ(sum, 123);

  std::array<int, 3> arr{5, 6, 7};
  seen.clear();
  ArrayExtension::ForEach(arr, [&](int i, int x) { seen += std::to_string(i) + ":" + std::to_string(x) + " "; });
  EXPECT_EQ(seen, "0:5 1:6 2:7 ");
  // The empty middle row gives no visit, yet it still uses up row number 1, so the last item is
  // reported as row 2, column 0.
  std::vector<std::vector<char>> grid{{'a', 'b'}, {}, {'c'}};
  seen.clear();
  ArrayExtension::ForEach(grid, [&](int r, int c, char x) { seen += std::to_string(r) + std::to_string(c) + x; });
  EXPECT_EQ(seen, "00a01b20c") << "row by row, column by column";
  seen.clear();
  ArrayExtension::ForEach(grid, [&](char x) { seen += x; });
  EXPECT_EQ(seen, "abc");

  std::map<std::string, int> dict{{"x", 1}, {"y", 2}};
  seen.clear();
  // v is a reference into the map: the old value is appended, then the raised one stays stored, so
  // y shows 2 here and holds 3 afterwards.
  DictionaryExtension::ForEach(dict, [&](const std::string& k, int& v) { seen += k + std::to_string(v++); });
  EXPECT_EQ(seen, "x1y2");
  EXPECT_EQ(dict["y"], 3);
  // A single entry, because the visiting order of an unordered_map is not specified.
  std::unordered_map<int, int> hashed{{4, 5}};
  DictionaryExtension::ForEach(hashed, [&](int k, int v) { sum = k * 10 + v; });
  EXPECT_EQ(sum, 45);

  WarningLog log;
  int visits = 0;
  // Takes whatever number of arguments a family passes, so one counter serves items, index with
  // item, and key with value.
  auto count = [&](auto&&...) { ++visits; };
  // The cast gives the null pointer a container type, which the templates need because a bare
  // nullptr carries none.
  ListExtension::ForEach(static_cast<std::vector<int>*>(nullptr), count);
  ListExtension::ForEachReverse(static_cast<std::vector<int>*>(nullptr), count);
  IEnumerableExtension::ForEach(static_cast<std::set<int>*>(nullptr), count);
  ArrayExtension::ForEach(static_cast<std::array<int, 2>*>(nullptr), count);
  DictionaryExtension::ForEach(static_cast<std::map<int, int>*>(nullptr), count);
  EXPECT_EQ(visits, 0);
  EXPECT_EQ(ListExtension::RemoveFirst(static_cast<std::vector<int>*>(nullptr)), std::nullopt);
  std::vector<int> two{1, 2};
  // The removed item is returned and the list itself is shortened through the pointer.
  EXPECT_EQ(ListExtension::RemoveLast(&two), 2);
  EXPECT_EQ(two, (std::vector<int>{1}));
  for (const char* w : {"List is null", "IEnumerable is null!", "Array is null!", "Dictionary is null"})
    EXPECT_TRUE(log.Has(w)) << w << " in:\n" << log.text;
  // Present ones, through a pointer, are visited.
  ListExtension::ForEach(&list, count);
  EXPECT_EQ(visits, 3);
}

TEST(CollectionFamiliesTest, CopiesAreNewCollectionsWithTheSameItems) {
  std::vector<int> list{1, 2, 3};
  std::vector<int> copy = ListExtension::Copy(list);
  copy.push_back(4);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  // The copy is a vector in the source's iteration order, so the set {3, 1} comes out as 1, 3.
  EXPECT_EQ(IEnumerableExtension::Copy(std::set<int>{3, 1}), (std::vector<int>{1, 3}));
  EXPECT_EQ(IEnumerableExtension::Copy(std::string("ab")), (std::vector<char>{'a', 'b'}));
  std::array<int, 2> arr{7, 8};
  auto arrCopy = ArrayExtension::Copy(arr);
  arrCopy[0] = 0;
  EXPECT_EQ(arr[0], 7);
}

TEST(CollectionFamiliesTest, AnyAndEmptinessAcrossKinds) {
  std::vector<int> none, some{1};
  std::map<int, int> emptyMap, fullMap{{1, 1}};
  // The item of oneItem sits in the second row, so a test that looked only at the first row would
  // miss it.
  std::vector<std::vector<int>> emptyRows{{}, {}}, oneItem{{}, {5}};
  std::vector<int>* absent = nullptr;
  std::string text = "x", blank;
  EXPECT_FALSE(ListExtension::Any(none));
  EXPECT_TRUE(ListExtension::Any(some));
  EXPECT_TRUE(ListExtension::Any(&some));
  EXPECT_FALSE(ListExtension::Any(absent));
  EXPECT_TRUE(ListExtension::IsNullOrEmpty(absent));
  EXPECT_TRUE(ListExtension::IsEmptyOrNull(none));
  // However the name reads, this is true for a collection that is present and has items.
  // IsNotEmptyAndNull below is expected to behave the same way.
  EXPECT_TRUE(ListExtension::IsNotNullAndEmpty(some));
  EXPECT_TRUE(ListExtension::IsNotEmptyAndNull(&some));
  EXPECT_FALSE(DictionaryExtension::Any(emptyMap));
  EXPECT_TRUE(DictionaryExtension::IsNotNullAndEmpty(fullMap));
  EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(static_cast<std::map<int, int>*>(nullptr)));
  EXPECT_FALSE(ArrayExtension::Any(emptyRows)) << "a 2-D array with only empty rows has no items";
  EXPECT_TRUE(ArrayExtension::Any(oneItem));
  EXPECT_TRUE(ArrayExtension::IsNullOrEmpty(&emptyRows));
  EXPECT_TRUE(ArrayExtension::IsNotEmptyAndNull(&oneItem));
  // Items are counted, not judged by value: an array holding a single 0 still has one.
  EXPECT_TRUE(ArrayExtension::Any(std::array<int, 1>{0}));
  EXPECT_TRUE(ListExtension::Any(emptyRows)) << "as a list, two rows are two items";
  EXPECT_TRUE(StringExtension::Any(text));
  EXPECT_FALSE(StringExtension::Any(blank));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_TRUE(StringExtension::IsEmptyOrNull(""));
  EXPECT_TRUE(StringExtension::IsNotEmptyAndNull(&text));
}

// ---- strings and types ----

struct Tag {
  int n;
  // Gives Tag its text form, so AddPrefix and AddSuffix can turn a Tag with n = 5 into "#5".
  friend std::ostream& operator<<(std::ostream& o, const Tag& t) { return o << "#" << t.n; }
};

TEST(StringBuildingTest, AppendAndObjectAffixes) {
  EXPECT_EQ(StringExtension::Append("level", " 12"), "level 12");
  EXPECT_EQ(StringExtension::AppendFormat("tips: ", "{0} of {1:D2}", 3, 7), "tips: 3 of 07");
  EXPECT_EQ(StringExtension::AppendFormat("a", "b"), "ab");
  // Building on: each step keeps what came before.
  EXPECT_EQ(StringExtension::Append(StringExtension::AppendFormat("", "{0}", 1), "+"), "1+");
  Tag t{5};
  const Tag* none = nullptr;
  EXPECT_EQ(StringExtension::AddPrefix("x", &t), "#5x");
  EXPECT_EQ(StringExtension::AddSuffix("x", &t), "x#5");
  // A null pointer adds nothing, so the text comes back as it was.
  EXPECT_EQ(StringExtension::AddPrefix("x", none), "x");
  EXPECT_EQ(StringExtension::AddSuffix("x", none), "x");
  EXPECT_EQ(StringExtension::AddPrefix("x", "pre-"), "pre-x");
}

enum class Fruit { Apple, Pear, Plum };
// The virtual destructor makes the family polymorphic, which finding an object's real class
// through an Animal pointer depends on.
struct Animal {
  virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Lion : Cat {};

}  // namespace

// The names follow the order of the enumerators. Keep both lists in step when a value is added.
ZN_ENUM_NAMES(Fruit, "Apple, Pear, Plum")

namespace {

TEST(TypeHelpersTest, SimpleTypesCastsAbsenceAndEnums) {
  // These are settled at compile time, so a wrong answer breaks the build instead of failing the
  // test.
  static_assert(TypeExtension::IsSimple<int>() && TypeExtension::IsSimple<double>() && TypeExtension::IsSimple<bool>());
  static_assert(TypeExtension::IsSimple<Fruit>() && TypeExtension::IsSimple<std::string>());
  static_assert(TypeExtension::IsSimple<std::optional<float>>() && TypeExtension::IsSimple<std::ostringstream>());
  static_assert(!TypeExtension::IsSimple<std::vector<int>>() && !TypeExtension::IsSimple<Tag>());
  // An optional is as simple as what it holds: it passes with a float and fails with a Tag.
  static_assert(!TypeExtension::IsSimple<std::optional<Tag>>());

  Lion lion;
  Animal* a = &lion;
  Animal* none = nullptr;
  EXPECT_TRUE(EqualsType<Lion>(a));
  EXPECT_FALSE(EqualsType<Cat>(a)) << "only the object's own class";
  EXPECT_FALSE(EqualsType<Lion>(none));
  EXPECT_EQ(As<Cat>(a), &lion);
  Cat cat;
  // The object is a Cat and no Lion, so the downcast gives null instead of a pointer of the wrong
  // type.
  EXPECT_EQ(As<Lion>(static_cast<Animal*>(&cat)), nullptr);
  const Animal* ca = &cat;
  EXPECT_EQ(As<Cat>(ca), &cat);
  EXPECT_TRUE(ClassExtension::IsNull(none));
  EXPECT_TRUE(ClassExtension::IsNotNull(a));
  EXPECT_TRUE(ClassExtension::IsNull(std::optional<int>{}));

  // This test has no fixture, so it empties the shared World itself before creating an object.
  zn::World::Get().Reset();
  zn::Ref<zn::GameObject> ref = zn::GameObject::Create("Gone");
  EXPECT_TRUE(ClassExtension::IsNotNull(ref));
  zn::World::Get().Reset();
  EXPECT_TRUE(ClassExtension::IsNull(ref)) << "a destroyed object reads as absent";

  EXPECT_EQ(EnumExtension::ToEnum<Fruit>("Pear"), Fruit::Pear);
  // Digits are taken as the enumerator's value: 2 is Plum, and 3 is past the last one.
  EXPECT_EQ(EnumExtension::ToEnum<Fruit>("2"), Fruit::Plum);
  EXPECT_EQ(EnumExtension::ToEnum<Fruit>("pear"), std::nullopt) << "names as declared";
  EXPECT_EQ(EnumExtension::ToEnum<Fruit>("3"), std::nullopt) << "no such value";
  // The whole text has to be a number. Reading just the leading 1 would have given Pear.
  EXPECT_EQ(EnumExtension::ToEnum<Fruit>("1x"), std::nullopt);
  EXPECT_EQ(EnumExtension::ToEnum<Fruit>(""), std::nullopt);
}

}  // namespace
