// Every catalogue level whose rule lives wholly in its template, grouped by hundreds of levels.
#include "game/levels/archetypes/AnswerEntryLevels.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"
#include "game/levels/archetypes/DragGoalLevels.h"
#include "game/levels/common/PlainLevel.h"
#include "engine/render/Text.h"
#include "game/play/LevelBasePage.h"

// 001–030
ZN_PLAIN_LEVEL(Level006, LevelBasePage)
ZN_PLAIN_LEVEL(Level011, DragNearLevel)
ZN_PLAIN_LEVEL(Level012, OrderClickLevel)
ZN_PLAIN_LEVEL(Level018, LevelBasePage)
ZN_PLAIN_LEVEL(Level020, LevelBasePage)
ZN_PLAIN_LEVEL(Level024, LevelBasePage)

// 031–060
ZN_PLAIN_LEVEL(Level033, LevelBasePage)
// Its template may name a label; the level never reads it.
class Level055 : public LevelBasePage {
  ZN_COMPONENT(Level055, LevelBasePage)
 public:
  zn::Ref<zn::Text> okText;
  void Fields(zn::FieldVisitor& v) override {
    Base::Fields(v);
    v("okText", okText);
  }
};
ZN_REGISTER(Level055)


// 061–090
// A plain component, not a level: the template carries the level component beside it.
ZN_PLAIN_LEVEL(Level061, zn::Component)
ZN_PLAIN_LEVEL(Level076, OrderClickLevel)
ZN_PLAIN_LEVEL(Level089, LevelBasePage)


// 091–120
ZN_PLAIN_LEVEL(Level097, LevelBasePage)
// Ordered taps where two things may share the value 2.
class Level117 : public OrderClickLevel {
  ZN_COMPONENT(Level117, OrderClickLevel)
 public:
  void Start() override {
    OrderClickLevel::Start();
    canRepeatNumber.push_back(2);
  }
};
ZN_REGISTER(Level117)


// 121–150


// 151–180


// 181–210


// 211–240


// 241–270


// 271–300


// 301–349

