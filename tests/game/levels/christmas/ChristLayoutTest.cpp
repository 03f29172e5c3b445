// The Christmas mini-games keep their pictures' distances on every screen shape, so on 3:4 they must
// shrink to stay clear of the question: nothing of the game reaches up into the question's place.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/levels/christmas/ChristmasScene.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphic.h"
#include "game/play/LevelBasePage.h"

namespace zn::test {
namespace {

float Bottom(GameObject* g) {
  Vec3 c[4];
  g->rectTransform()->GetWorldCorners(c);
  return std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
}
float Top(GameObject* g) {
  Vec3 c[4];
  g->rectTransform()->GetWorldCorners(c);
  return std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
}

// The highest drawn point of anything visible under g (containers themselves draw nothing). The
// claw's cable runs up off the screen on purpose, behind the question.
float DrawnTop(GameObject* g) {
  float top = -1e9f;
  if (!g->activeInHierarchy() || g->name() == "Cable") return top;
  Graphic* pic = g->GetComponent<Graphic>();
  if (pic && pic->enabled() && pic->color().a > 0) top = Top(g);
  for (int i = 0; i < g->childCount(); ++i) top = std::max(top, DrawnTop(g->GetChild(i)));
  return top;
}

TEST(ChristLayout, NoGameReachesIntoTheQuestionOnAnyScreenShape) {
  for (int height : {1000, 1334, 1624}) {
    for (int n = 1; n <= 10; ++n) {
      SCOPED_TRACE("Christmas level " + std::to_string(n) + " on 750x" + std::to_string(height));
      LevelHost host;
      host.Open("ja", 750, height);
      std::string error;
      ASSERT_TRUE(host.ShowLevel(n, true, error)) << error;
      host.StepFrame();
      GameObject* question = host.root->Find("ContentName");
      ASSERT_NE(question, nullptr);
      const float questionBottom = Bottom(question);  // the label's whole box, not only its lines
      for (int i = 0; i < host.root->childCount(); ++i) {
        GameObject* child = host.root->GetChild(i);
        const std::string& name = child->name();
        if (!child->activeSelf() || name == "ContentBG" || name == "ContentName" || name == "PreventClick") continue;
        EXPECT_LE(DrawnTop(child), questionBottom + 1e-3f) << name;
      }
      host.Close();
    }
  }
}

}  // namespace
}  // namespace zn::test
