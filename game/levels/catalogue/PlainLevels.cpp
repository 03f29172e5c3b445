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
  // Written out as a class, not as a ZN_PLAIN_LEVEL line, because it has a field to declare. It
  // adds no rule of its own to LevelBasePage: Fields is its only override.
  ZN_COMPONENT(Level055, LevelBasePage)
 public:
  // May stay null, since no code in the class dereferences it. It is here so that Fields has a
  // member to offer to the visitor.
  zn::Ref<zn::Text> okText;
  void Fields(zn::FieldVisitor& v) override {
    // The override replaces the inherited Fields, so without this call the visitor would no longer
    // be offered the fields of the base.
    Base::Fields(v);
    // The string, not the member's identifier, is what the visitor receives as the name. Renaming
    // the member alone leaves that name as it was.
    v("okText", okText);
  }
};
// A level written by hand needs its own register line; the ZN_PLAIN_LEVEL entries around it have
// none.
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
  // Takes its tap handling from OrderClickLevel and changes only the contents of canRepeatNumber.
  // It declares no field, so it has no Fields override.
  ZN_COMPONENT(Level117, OrderClickLevel)
 public:
  void Start() override {
    // The inherited setup would be lost without this call, because the override replaces it. It
    // runs first, so the list is extended after the base has done its own work.
    OrderClickLevel::Start();
    // Appends to the list instead of assigning it, so values already present keep their effect.
    // The entry is the number 2 itself, not a position in the order or a count of repeats.
    canRepeatNumber.push_back(2);
  }
};
// As with Level055, the register line is separate because the class body is spelled out above.
ZN_REGISTER(Level117)


// 121–150
ZN_PLAIN_LEVEL(Level137, LevelBasePage)


// 151–180
ZN_PLAIN_LEVEL(Level153, LevelBasePage)
ZN_PLAIN_LEVEL(Level157, LevelBasePage)


// 181–210
ZN_PLAIN_LEVEL(Level191, LevelBasePage)


// 211–240
ZN_PLAIN_LEVEL(Level213, DragNearLevel)
ZN_PLAIN_LEVEL(Level223, LevelBasePage)


// 241–270
ZN_PLAIN_LEVEL(Level252, LevelBasePage)
ZN_PLAIN_LEVEL(Level255, LevelBasePage)
ZN_PLAIN_LEVEL(Level259, LevelBasePage)
ZN_PLAIN_LEVEL(Level261, LevelBasePage)
ZN_PLAIN_LEVEL(Level263, LevelBasePage)
ZN_PLAIN_LEVEL(Level265, LevelBasePage)
ZN_PLAIN_LEVEL(Level266, LevelBasePage)
ZN_PLAIN_LEVEL(Level267, LevelBasePage)
ZN_PLAIN_LEVEL(Level269, LevelBasePage)


// 271–300
ZN_PLAIN_LEVEL(Level271, LevelBasePage)
ZN_PLAIN_LEVEL(Level273, LevelBasePage)
ZN_PLAIN_LEVEL(Level275, LevelBasePage)
ZN_PLAIN_LEVEL(Level277, LevelBasePage)
ZN_PLAIN_LEVEL(Level279, LevelBasePage)
ZN_PLAIN_LEVEL(Level281, LevelBasePage)
ZN_PLAIN_LEVEL(Level283, LevelBasePage)
ZN_PLAIN_LEVEL(Level284, LevelBasePage)
ZN_PLAIN_LEVEL(Level285, LevelBasePage)
ZN_PLAIN_LEVEL(Level287, LevelBasePage)
ZN_PLAIN_LEVEL(Level289, LevelBasePage)
ZN_PLAIN_LEVEL(Level291, LevelBasePage)
ZN_PLAIN_LEVEL(Level293, LevelBasePage)
ZN_PLAIN_LEVEL(Level295, LevelBasePage)
ZN_PLAIN_LEVEL(Level297, LevelBasePage)
ZN_PLAIN_LEVEL(Level299, LevelBasePage)


// 301–349
ZN_PLAIN_LEVEL(Level301, LevelBasePage)
ZN_PLAIN_LEVEL(Level303, LevelBasePage)
ZN_PLAIN_LEVEL(Level305, LevelBasePage)
ZN_PLAIN_LEVEL(Level307, LevelBasePage)
ZN_PLAIN_LEVEL(Level309, LevelBasePage)
ZN_PLAIN_LEVEL(Level311, LevelBasePage)
ZN_PLAIN_LEVEL(Level313, LevelBasePage)
ZN_PLAIN_LEVEL(Level315, LevelBasePage)
ZN_PLAIN_LEVEL(Level317, LevelBasePage)
ZN_PLAIN_LEVEL(Level318, LevelBasePage)
ZN_PLAIN_LEVEL(Level319, LevelBasePage)
ZN_PLAIN_LEVEL(Level320, LevelBasePage)
ZN_PLAIN_LEVEL(Level321, LevelBasePage)
ZN_PLAIN_LEVEL(Level322, LevelBasePage)
ZN_PLAIN_LEVEL(Level323, LevelBasePage)
ZN_PLAIN_LEVEL(Level324, LevelBasePage)
ZN_PLAIN_LEVEL(Level325, LevelBasePage)
ZN_PLAIN_LEVEL(Level326, LevelBasePage)
ZN_PLAIN_LEVEL(Level327, LevelBasePage)
ZN_PLAIN_LEVEL(Level328, LevelBasePage)
ZN_PLAIN_LEVEL(Level329, LevelBasePage)
ZN_PLAIN_LEVEL(Level330, LevelBasePage)
ZN_PLAIN_LEVEL(Level331, LevelBasePage)
ZN_PLAIN_LEVEL(Level332, LevelBasePage)
ZN_PLAIN_LEVEL(Level333, LevelBasePage)
ZN_PLAIN_LEVEL(Level334, LevelBasePage)
ZN_PLAIN_LEVEL(Level335, LevelBasePage)
ZN_PLAIN_LEVEL(Level336, LevelBasePage)
ZN_PLAIN_LEVEL(Level337, LevelBasePage)
ZN_PLAIN_LEVEL(Level338, LevelBasePage)
ZN_PLAIN_LEVEL(Level339, LevelBasePage)
ZN_PLAIN_LEVEL(Level340, LevelBasePage)
ZN_PLAIN_LEVEL(Level341, LevelBasePage)
ZN_PLAIN_LEVEL(Level342, LevelBasePage)
ZN_PLAIN_LEVEL(Level343, LevelBasePage)
ZN_PLAIN_LEVEL(Level344, LevelBasePage)
ZN_PLAIN_LEVEL(Level345, LevelBasePage)
ZN_PLAIN_LEVEL(Level346, LevelBasePage)
ZN_PLAIN_LEVEL(Level347, LevelBasePage)
ZN_PLAIN_LEVEL(Level348, LevelBasePage)
ZN_PLAIN_LEVEL(Level349, LevelBasePage)

