/*
 * Keeps one table of the behaviour classes that scene data can name, each entry holding functions
 * that make an instance, list its fields, recognise a live one and add its operations. Callers
 * look an entry up by name while building, or by a live component when they need its fields. The
 * table, and the operations gathered from it, are each built on first use and then stay unchanged,
 * so pointers into them hold for as long as the program runs. A new behaviour needs a line in the
 * table before scene data can use it.
 */
#include "scene/Catalog.h"

#include "aids/ClueHighlight.h"
#include "aids/FindInfo.h"
#include "aids/FindPopup.h"
#include "aids/FoundImagePopup.h"
#include "core/GAME.h"
#include "core/ImageSetup.h"
#include "core/MagnifyControl.h"
#include "core/OutOfAttemptsCheck.h"
#include "core/PencilControl.h"
#include "core/SetEdges.h"
#include "core/TapSolution.h"
#include "core/XAdjust.h"
#include "progress/CheckRewards.h"
#include "progress/CoinTotup.h"
#include "progress/CoinTotupGenerator.h"
#include "progress/CoinsTotal.h"
#include "progress/CopyCost.h"
#include "progress/HintsTotal.h"
#include "progress/SectionRewardControl.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"
#include "services/AdsController.h"
#include "tutorial/BullDogTutorial.h"
#include "tutorial/CatTutorial.h"
#include "tutorial/FingerShowScroll.h"
#include "tutorial/FingerTap.h"
#include "tutorial/MoonOrDogCheck.h"
#include "tutorial/TrophyTutorial.h"
#include "tutorial/TutorialControl.h"
#include "tutorial/TutorialPinchZoom.h"
#include "tutorial/UnicornTutorial.h"
#include "ui/CrossFadeOut.h"
#include "ui/FadeControl.h"
#include "ui/PurchaseEffectControl.h"
#include "ui/removeTimerControl.h"
#include "ui/PulseIcon.h"
#include "ui/QYBannerOn.h"
#include "ui/RateUs.h"
#include "ui/RayRotate.h"
#include "ui/SlideOnControl.h"
#include "ui/SparkleControl.h"
#include "ui/StarRotate.h"
#include "ui/TabBudge.h"
#include "ui/TouchButton.h"

namespace scene {

namespace {

// Hides the class T behind plain functions, so that callers handle just the base types. T must be
// default-constructible and derive from platform::Behaviour, or this does not compile.
template <class T>
BehaviourType entry(const std::string& name) {
    // The values are matched to the members of BehaviourType by position, so their order must
    // follow that struct.
    return {name, [] { return std::make_unique<T>(); },
            [](platform::Component& c, Fields& f) {
                // The cast is unchecked, so the component passed in must really be a T; typeOf
                // picks an entry that fits. For a class without a describe this becomes an empty
                // function, and no fields are listed.
                if constexpr (requires(T& t) { t.describe(f); }) static_cast<T&>(c).describe(f);
            },
            [](const platform::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [](Operations& ops) {
                // Called on the class, without an instance, and left out at compile time for a
                // class that has no such function.
                if constexpr (requires { T::registerOperations(ops); }) T::registerOperations(ops);
            }};
}

}  // namespace

const std::vector<BehaviourType>& behaviourTypes() {
    static const std::vector<BehaviourType> types = {
        entry<GAME>("GAME"),
        entry<ImageSetup>("ImageSetup"),
        entry<SetEdges>("SetEdges"),
        entry<XAdjust>("XAdjust"),
        entry<TapSolution>("TapSolution"),
        entry<PencilControl>("PencilControl"),
        entry<MagnifyControl>("MagnifyControl"),
        entry<OutOfAttemptsCheck>("OutOfAttemptsCheck"),
        entry<ClueHighlight>("ClueHighlight"),
        entry<FindInfo>("FindInfo"),
        entry<FindPopup>("FindPopup"),
        entry<FoundImagePopup>("FoundImagePopup"),
        entry<SectionRewardControl>("SectionRewardControl"),
        entry<CheckRewards>("CheckRewards"),
        entry<CoinTotupGenerator>("CoinTotupGenerator"),
        entry<CoinTotup>("CoinTotup"),
        entry<CoinsTotal>("CoinsTotal"),
        entry<HintsTotal>("HintsTotal"),
        entry<CopyCost>("CopyCost"),
        entry<PurchaseEffectControl>("PurchaseEffectControl"),
        entry<removeTimerControl>("removeTimerControl"),
        entry<TutorialPinchZoom>("TutorialPinchZoom"),
        entry<FingerShowScroll>("FingerShowScroll"),
        entry<TutorialControl>("TutorialControl"),
        entry<UnicornTutorial>("UnicornTutorial"),
        entry<TrophyTutorial>("TrophyTutorial"),
        entry<CatTutorial>("CatTutorial"),
        entry<BullDogTutorial>("BullDogTutorial"),
        entry<FingerTap>("FingerTap"),
        entry<MoonOrDogCheck>("MoonOrDogCheck"),
        entry<AdsController>("AdsController"),
        entry<FadeControl>("FadeControl"),
        entry<CrossFadeOut>("CrossFadeOut"),
        entry<RateUs>("RateUs"),
        entry<PulseIcon>("PulseIcon"),
        entry<SparkleControl>("SparkleControl"),
        entry<RayRotate>("RayRotate"),
        entry<StarRotate>("StarRotate"),
        entry<SlideOnControl>("SlideOnControl"),
        entry<TabBudge>("TabBudge"),
        entry<QYBannerOn>("QYBannerOn"),
        entry<TouchButton>("TouchButton"),
    };
    return types;
}

const BehaviourType* findBehaviourType(const std::string& name) {
    // The match is exact, including case: "removeTimerControl" is found, "RemoveTimerControl"
    // gives nullptr.
    for (const auto& t : behaviourTypes())
        if (t.name == name) return &t;
    return nullptr;
}

const BehaviourType* typeOf(const platform::Component& component) {
    // The test also accepts subclasses and the first match wins, so if one listed class derived
    // from another, the derived one would have to stand earlier in the table.
    for (const auto& t : behaviourTypes())
        if (t.isInstance(component)) return &t;
    return nullptr;
}

const Operations& operations() {
    // The lambda runs once, on the first call, and walks the whole table, so an operation can be
    // looked up before any instance of its class exists.
    static const Operations ops = [] {
        Operations o;
        for (const auto& t : behaviourTypes()) t.registerOperations(o);
        return o;
    }();
    return ops;
}

}  // namespace scene
