#pragma once

#include "engine/prelude.h"

namespace DIYCar {

/// What one level template says: its two cars, what the two phases count, and how the camera and the paint look.
class levelDetailsDIY : public Component {
public:
    enum class TypeModification { WASH = 0, DENT = 1, Modify = 2 };

    void Bind(Binder& settings) override {
        settings.Link("fakeCar", fakeCar);
        settings.Link("realCar", realCar);
        settings.OptionalLink("counterCarObj", counterCarObj);
        settings.OptionalLink("counterCarObj2", counterCarObj2);
        settings.Value("orginaltex", orginaltex);
        settings.Value("orginaltexMat", orginaltexMat);
        settings.Value("ratioBooster1", ratioBooster1);
        settings.Value("ratioBooster2", ratioBooster2);
        settings.OptionalLink("newCamPos", newCamPos);
        settings.Value("sprayColor", sprayColor);
        settings.OptionalLink("starParticle", starParticle);
        settings.Choice(
            "type", type,
            {{"WASH", TypeModification::WASH}, {"DENT", TypeModification::DENT}, {"Modify", TypeModification::Modify}});
    }

    Ref<Object> fakeCar;         ///< The clean car of the finishing turn.
    Ref<Object> realCar;         ///< The car being restored.
    Ref<Object> counterCarObj;   ///< Carries the first phase's change counter.
    Ref<Object> counterCarObj2;  ///< Carries the paintable and the second phase's change counter.
    std::string orginaltex;      ///< The look of the clean car, which the second phase's tool paints back.
    std::string orginaltexMat;   ///< A material for that look; the look alone is painted back.
    float ratioBooster1 = 1;
    float ratioBooster2 = 1;
    Ref<Object> newCamPos;  ///< A dent level's camera pose, with a camera for its field of view.
    Color sprayColor = kWhite;
    Ref<Object> starParticle;
    TypeModification type = TypeModification::WASH;
};

}  // namespace DIYCar
