#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Button;
}

/// Marks a page of the customizer, and names the main tab that opens it.
class CustomizerContent : public Behaviour {
public:
    Ref<ui::Button> contentButton;
};

/// Puts the menus into their resting state each time the menu scene starts, and switches the customizer's
/// tabs.
class MainMenu : public Behaviour {
public:
    // The bars, whose children are the tabs. A layout sets those that it has.
    Ref<Object> CustomizerBar;
    Ref<Object> CustomizerArmsBar;
    Ref<Object> CustomizerLegsBar;
    Ref<Object> CustomizerHeadBar;
    Ref<Object> CustomizerColourBar;
    Ref<Object> CustomizerElbowBar;
    Ref<Object> CustomizerShoulderBar;
    Ref<Object> CustomizerForearmBar;
    Ref<Object> CustomizerUpperArmBar;
    Ref<Object> CustomizerLegBar;
    Ref<Object> CustomizerKneeBar;

    Ref<Object> CustomizerContent_Head;
    Ref<Object> CustomizerContent_Hair;
    Ref<Object> CustomizerContent_FacialHair;
    Ref<Object> CustomizerContent_Back;
    Ref<Object> CustomizerContent_LeftShoulder;
    Ref<Object> CustomizerContent_RightShoulder;
    Ref<Object> CustomizerContent_LeftElbow;
    Ref<Object> CustomizerContent_RightElbow;
    Ref<Object> CustomizerContent_LeftKnee;
    Ref<Object> CustomizerContent_RightKnee;
    Ref<Object> CustomizerContent_Torso;
    Ref<Object> CustomizerContent_ArmUpperRight;
    Ref<Object> CustomizerContent_ArmUpperLeft;
    Ref<Object> CustomizerContent_ArmLowerRight;
    Ref<Object> CustomizerContent_ArmLowerLeft;
    Ref<Object> CustomizerContent_Hips;
    Ref<Object> CustomizerContent_LegRight;
    Ref<Object> CustomizerContent_LegLeft;

    // The page that each bar shows now.
    Ref<Object> currentContent;
    Ref<Object> currentArmsContent;
    Ref<Object> currentLegsContent;
    Ref<Object> currentHeadContent;
    Ref<Object> currentColoursContent;
    Ref<Object> currentElbowContent;
    Ref<Object> currentShoulderContent;
    Ref<Object> currentForearmContent;
    Ref<Object> currentUpperArmContent;
    Ref<Object> currentLegContent;
    Ref<Object> currentKneeContent;

    /// A main tab. It drops the preview of an item that is not owned.
    void CustomizerOpenContent(Ref<Object> content);

    // The regions' tabs, which share `currentContent` with the main ones.
    void CustomizerOpenHead(Ref<ui::Button> tab) { OpenRegion(CustomizerBar, CustomizerContent_Head, tab); }
    void CustomizerOpenHair(Ref<ui::Button> tab) {
        OpenRegion(CustomizerHeadBar, CustomizerContent_Hair, tab);
    }
    void CustomizerOpenFacialHair(Ref<ui::Button> tab) {
        OpenRegion(CustomizerHeadBar, CustomizerContent_FacialHair, tab);
    }
    void CustomizerOpenBack(Ref<ui::Button> tab) { OpenRegion(CustomizerBar, CustomizerContent_Back, tab); }
    void CustomizerOpenLeftShoulder(Ref<ui::Button> tab) {
        OpenRegion(CustomizerArmsBar, CustomizerContent_LeftShoulder, tab);
    }
    void CustomizerOpenRightShoulder(Ref<ui::Button> tab) {
        OpenRegion(CustomizerArmsBar, CustomizerContent_RightShoulder, tab);
    }
    void CustomizerOpenLeftElbow(Ref<ui::Button> tab) {
        OpenRegion(CustomizerArmsBar, CustomizerContent_LeftElbow, tab);
    }
    void CustomizerOpenRightElbow(Ref<ui::Button> tab) {
        OpenRegion(CustomizerArmsBar, CustomizerContent_RightElbow, tab);
    }
    void CustomizerOpenLeftKnee(Ref<ui::Button> tab) {
        OpenRegion(CustomizerBar, CustomizerContent_LeftKnee, tab);
    }
    void CustomizerOpenRightKnee(Ref<ui::Button> tab) {
        OpenRegion(CustomizerBar, CustomizerContent_RightKnee, tab);
    }

    // Sub-tabs: the tab is the control that was pressed last.
    void CustomizerOpenArmsSubContent(Ref<Object> page) {
        OpenSubTab(CustomizerArmsBar, currentArmsContent, page);
    }
    void CustomizerOpenLegsSubContent(Ref<Object> page) {
        OpenSubTab(CustomizerLegsBar, currentLegsContent, page);
    }
    void CustomizerOpenHeadSubContent(Ref<Object> page) {
        OpenSubTab(CustomizerHeadBar, currentHeadContent, page);
    }
    void CustomizerOpenColourSubContent(Ref<Object> page) {
        OpenSubTab(CustomizerColourBar, currentColoursContent, page);
    }
    void CustomizerOpenElbowSubContent(Ref<Object> page) {
        OpenSubTab(CustomizerElbowBar, currentElbowContent, page);
    }
    void CustomizerOpenShoulderSubContent(Ref<Object> page) {
        OpenSubTab(CustomizerShoulderBar, currentShoulderContent, page);
    }
    void CustomizerOpenForearmContent(Ref<Object> page) {
        OpenSubTab(CustomizerForearmBar, currentForearmContent, page);
    }
    void CustomizerOpenUpperarmContent(Ref<Object> page) {
        OpenSubTab(CustomizerUpperArmBar, currentUpperArmContent, page);
    }
    void CustomizerOpenLegContent(Ref<Object> page) { OpenSubTab(CustomizerLegBar, currentLegContent, page); }
    void CustomizerOpenKneeContent(Ref<Object> page) {
        OpenSubTab(CustomizerKneeBar, currentKneeContent, page);
    }

    /// Closes the customizer, which puts the preview back into the saved look and stores it.
    void CloseSkinCustomizer();
    /// Wears the model of this name and saves it.
    void UpdateSkin(std::string Name);
    // Show the item at `index` among those placed beforehand at an attach point; nothing is saved.
    void SelectHair(int index);
    void SelectBack(int index);
    void SelectFacialHair(int index);

private:
    void Start() override;
    void ReturnFromMatch();
    void OpenRegion(const Ref<Object>& bar, const Ref<Object>& page, const Ref<ui::Button>& tab);
    void OpenSubTab(const Ref<Object>& bar, Ref<Object>& current, const Ref<Object>& page);
    void SelectPlaced(std::string_view key, int& current, int index);
};

}  // namespace railhead
