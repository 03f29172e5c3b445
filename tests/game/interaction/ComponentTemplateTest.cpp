/*
 * Loads an interface template from a JSON file and checks that its interaction components arrive
 * configured and connected without any setup in code. The test plays presses, taps and drags on
 * the named objects and looks at what they did to the scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/PressTriggers.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {
namespace {

class ComponentTemplateTest : public InteractionScene {
 public:
  // Each parse problem is recorded as a test failure without stopping the run. If no template
  // comes out, the result is null, so the caller has to check it first.
  GameObject* Load() {
    std::ifstream in(std::string(ZN_TEST_DATA) + "/interaction/Components.json");
    std::stringstream s;
    s << in.rdbuf();
    std::vector<ResourceError> problems;
    auto t = Resources::ParseTemplate(s.str(), "Test/Components", problems);
    for (auto& p : problems) ADD_FAILURE() << p.ToString();
    GameObject* root = t ? Instantiate(t, canvas) : nullptr;
    Frame();
    return root;
  }
};

TEST_F(ComponentTemplateTest, ComponentsAreConfiguredAndWiredByTheTemplateAlone) {
  GameObject* root = Load();
  ASSERT_NE(root, nullptr);
  GameObject* star = root->Find("Star");
  auto* hold = root->Find("Hold")->GetComponent<LongPressClickEventTrigger>();
  EXPECT_FLOAT_EQ(hold->pressTriggerTime, 1);
  EXPECT_EQ(hold->_needClickCount, 2);

  Press({-200, 250}, 61);  // a wired long press shows the star
  EXPECT_TRUE(star->activeSelf());
  Tap({-200, 250});
  Tap({-200, 250});  // a wired double tap hides it
  EXPECT_FALSE(star->activeSelf());

  Tap({200, -150});
  Tap({200, -150});
  EXPECT_FALSE(star->activeSelf());
  Tap({200, -150});  // the third quick press exceeds needPointCount 2
  EXPECT_TRUE(star->activeSelf());

  auto* slider = root->Find("Slider")->GetComponent<LimitDragMoveEventTrigger>();
  Drag({200, 250}, {280, 320}, 4);
  EXPECT_FLOAT_EQ(slider->transform()->localPosition().y, 250) << "y frozen";
  // Starts from where the slider really is, since the first drag has moved it.
  Drag(slider->transform()->localPosition().xy(), {400, 250}, 2);
  // A step that would cross the barrier is refused, which can leave the slider short of 300; hence
  // an upper bound and not an exact value.
  EXPECT_LE(slider->transform()->localPosition().x, 300) << "barrier at 300";

  Transform* car = root->Find("Car")->transform();
  // Read just before the ten frames because the car has been moving during the earlier ones: 10 *
  // 0.5 = 5.
  float x = car->localPosition().x;
  Frame(10);
  EXPECT_NEAR(car->localPosition().x - x, 5, 0.01f) << "0.5 units per frame";
}

}  // namespace
}  // namespace zn::test
