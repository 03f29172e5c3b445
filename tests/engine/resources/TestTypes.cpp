/*
 * Makes the test types known to the engine and controls the resource environment they load from.
 * Templates create the registered components by name, fill TestKitchen through Fields and bind
 * calls through the names in Methods. TestResources swaps the global root and loaders and restores
 * them on destruction, so nested instances must end in reverse order.
 */
#include "tests/engine/resources/TestTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FieldAccess.h"

using namespace zn;

ZN_REGISTER(TestButton)
ZN_REGISTER(TestPicture)
ZN_REGISTER(TestBoard)
ZN_REGISTER(TestReceiver)
ZN_REGISTER(TestKitchen)
ZN_REGISTER(TestAwakeProbe)
ZN_DATA_ASSET(TestQuestionConfig)

void TestReceiver::Methods(MethodRegistrar<TestReceiver>& r) {
  r.Add("Hit", &TestReceiver::Hit)
      .Add("Count", &TestReceiver::Count)
      .Add("Flag", &TestReceiver::Flag)
      .Add("Scale", &TestReceiver::Scale)
      .Add("Say", &TestReceiver::Say)
      .Add("Pick", &TestReceiver::Pick);
}

void TestReceiver::Scale(float f) { calls.push_back("Scale " + FormatFloat(f)); }

void TestKitchen::Fields(FieldVisitor& v) {
  v("flag", flag);
  v("count", count);
  v("speed", speed);
  v("label", label);
  v("mood", mood);
  v("v2", v2);
  v("v3", v3);
  v("rot", rot);
  v("tint", tint);
  v("area", area);
  v("numbers", numbers);
  v("items", items);
  v("other", other);
  v("receiver", receiver);
  v("sprite", sprite);
  v("clip", clip);
  v("text", text);
  v("prefab", prefab);
  v("pair", pair);
  v("pairs", pairs);
  v("onFire", onFire);
}

// Takes a snapshot, so a test can tell what was already set when this ran.
void TestAwakeProbe::Awake() {
  seenCount = count;
  seenOther = other ? other->name() : "null";
  seenPosition = transform()->position();
}

TestResources::TestResources(const std::string& root) : oldRoot_(Resources::root()) {
  Resources::SetRoot(root);
  oldSprites_ = Resources::SetSpriteLoader([](const std::string& id) -> std::shared_ptr<Sprite> {
    // rfind with position 0 is a prefix test. Other ids need a .png under the current root.
    bool ok = id.rfind("emoji:", 0) == 0 || id.rfind("shape:", 0) == 0 || !Resources::FindFile(id, {".png"}).empty();
    if (!ok) return nullptr;
    return std::make_shared<Sprite>(id, 8, 8, 1.0f, Vec4{}, nullptr);
  });
  oldAudio_ = Resources::SetAudioLoader([](const std::string& path) -> std::shared_ptr<AudioClip> {
    // Paths outside "sfx/" count as missing, which lets tests provoke a load error.
    if (path.rfind("sfx/", 0) != 0) return nullptr;
    return AudioClip::FromSamples(path, std::vector<int16_t>(64, 0), 22050);
  });
}

TestResources::~TestResources() {
  Resources::SetSpriteLoader(std::move(oldSprites_));
  Resources::SetAudioLoader(std::move(oldAudio_));
  Resources::SetRoot(oldRoot_);
}
