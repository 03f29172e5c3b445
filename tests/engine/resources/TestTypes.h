// Component and data asset types used by the resource tests and their fixture templates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"

enum class TestMood { Calm, Angry, Sleepy };
ZN_ENUM_NAMES(TestMood, "Calm, Angry, Sleepy")

struct TestPair {
  int a = 0;
  std::string b;
  zn::Ref<zn::GameObject> who;
  void Fields(zn::FieldVisitor& v) {
    v("a", a);
    v("b", b);
    v("who", who);
  }
};

class TestButton : public zn::Component {
  ZN_COMPONENT(TestButton, zn::Component)
 public:
  zn::PersistentEvent<> onClick;
  void Fields(zn::FieldVisitor& v) override { v("onClick", onClick); }
};

class TestPicture : public zn::Component {
  ZN_COMPONENT(TestPicture, zn::Component)
 public:
  std::shared_ptr<zn::Sprite> sprite;
  void Fields(zn::FieldVisitor& v) override { v("sprite", sprite); }
};

class TestBoard : public zn::Component {
  ZN_COMPONENT(TestBoard, zn::Component)
 public:
  std::string title;
  int count = 0;
  zn::Ref<zn::GameObject> target;
  void Fields(zn::FieldVisitor& v) override {
    v("title", title);
    v("count", count);
    v("target", target);
  }
};

// Records the calls that template wiring makes.
class TestReceiver : public zn::Component {
  ZN_COMPONENT(TestReceiver, zn::Component)
 public:
  std::vector<std::string> calls;
  static void Methods(zn::MethodRegistrar<TestReceiver>& r);
  void Hit() { calls.push_back("Hit"); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  void Flag(bool b) { calls.push_back(std::string("Flag ") + (b ? "true" : "false")); }
  void Scale(float f);
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void Pick(zn::GameObject* g) { calls.push_back("Pick " + (g ? g->Path() : std::string("null"))); }
};

// One field of every kind.
class TestKitchen : public zn::Component {
  ZN_COMPONENT(TestKitchen, zn::Component)
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  TestMood mood = TestMood::Calm;
  zn::Vec2 v2;
  zn::Vec3 v3;
  zn::Quat rot;
  zn::Color tint;
  zn::Rect area;
  std::vector<int> numbers;
  std::vector<zn::Ref<zn::GameObject>> items;
  zn::Ref<zn::GameObject> other;
  zn::Ref<TestReceiver> receiver;
  std::shared_ptr<zn::Sprite> sprite;
  std::shared_ptr<zn::AudioClip> clip;
  std::shared_ptr<zn::TextAsset> text;
  std::shared_ptr<zn::Template> prefab;
  TestPair pair;
  std::vector<TestPair> pairs;
  zn::PersistentEvent<> onFire;
  void Fields(zn::FieldVisitor& v) override;
};

// Reads its fields in the creation entry, to show they are set before the object goes live.
class TestAwakeProbe : public zn::Component {
  ZN_COMPONENT(TestAwakeProbe, zn::Component)
 public:
  int count = 0;
  zn::Ref<zn::GameObject> other;
  int seenCount = -1;
  std::string seenOther;
  zn::Vec3 seenPosition;
  void Fields(zn::FieldVisitor& v) override {
    v("count", count);
    v("other", other);
  }
  void Awake() override;
};

class TestQuestionConfig : public zn::DataAsset {
 public:
  std::shared_ptr<zn::TextAsset> christ;
  float scale = 1;
  std::vector<std::string> names;
  void Fields(zn::FieldVisitor& v) override {
    v("christ", christ);
    v("scale", scale);
    v("names", names);
  }
};

// Test loaders (sprites: "emoji:", "shape:" or a PNG under the root; clips: "sfx/..."), for the
// lifetime of the object; the previous root and loaders come back afterwards.
class TestResources {
 public:
  explicit TestResources(const std::string& root);
  ~TestResources();

 private:
  std::string oldRoot_;
  zn::Resources::SpriteLoader oldSprites_;
  zn::Resources::AudioLoader oldAudio_;
};
