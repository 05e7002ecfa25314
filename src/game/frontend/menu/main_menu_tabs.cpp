/*
 * Switches the customizer's pages and shows single placed items on the preview model. Every tab
 * ends in SwitchTab, which works on the member that holds the bar's current page: the region tabs
 * share `currentContent`, while each sub-tab bar brings a member of its own. The item selectors
 * meet in SelectPlaced, which toggles the children of an attach point and keeps the index in
 * SkinManager. Closing and wearing a whole model are handed on to other managers.
 */
#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/common/tags.h"
#include "game/frontend/cosmetics/purchase_confirmation.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/menu/main_menu.h"
#include "game/frontend/menu/persistent_menu_manager.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/player/skin_references.h"

namespace railhead {
namespace {

constexpr float kDimmed = 0.5f;

// Changes only the alpha, so the colours of icon and label survive. A tab may lack either.
void Light(ui::Button& tab, float brightness) {
    if (tab.icon) tab.icon->tint.a = brightness;
    if (tab.label) tab.label->style.colour.a = brightness;
}

/// Dims the tabs. Whatever else is in the bar, such as the purse, stays bright.
void UpdateCustomizerButtons(const Object& bar) {
    for (const Object* child : bar.Children()) {
        // Tested before the button lookup, so that an object with this tag stays bright even if it
        // carries a button.
        if (child->tag == tags::kCoinsUI) continue;
        if (const Ref<ui::Button> tab = child->Get<ui::Button>()) Light(*tab, kDimmed);
    }
}

void SwitchTab(const Object& bar, Ref<Object>& current, const Ref<Object>& page, const Ref<ui::Button>& tab) {
    // Dims the whole bar first, so that the one tab lit below is the only bright one.
    UpdateCustomizerButtons(bar);
    // Hiding comes before showing, because `page` may be the current page already. In the other
    // order, pressing an open tab again would leave its page hidden.
    Show(current, false);
    current = page;
    Show(current, true);
    if (tab) Light(*tab, 1);
    if (UIAudioManager::instance) UIAudioManager::instance->PlayClick1();
}

}  // namespace

void MainMenu::OpenRegion(const Ref<Object>& bar, const Ref<Object>& page, const Ref<ui::Button>& tab) {
    SwitchTab(*bar, currentContent, page, tab);
}

void MainMenu::OpenSubTab(const Ref<Object>& bar, Ref<Object>& current, const Ref<Object>& page) {
    const Ref<Object> pressed = Use<ui::Interface>().Selected();
    // If nothing is selected, or the selected object has no button, the page still changes but the
    // bar's tabs all stay dimmed.
    SwitchTab(*bar, current, page, pressed ? pressed->Get<ui::Button>() : nullptr);
}

void MainMenu::CustomizerOpenContent(Ref<Object> content) {
    // The page must carry a CustomizerContent, which tells which tab to light.
    OpenRegion(CustomizerBar, content, content->Get<CustomizerContent>()->contentButton);
    SkinManager::instance->RevertToSavedSkin();
    // The offer goes away together with the preview it was made for.
    SkinManager::instance->confirmation->GetObject().SetActive(false);
    if (VibrationsManager::instance) VibrationsManager::instance->Selection();
}

void MainMenu::CloseSkinCustomizer() {
    // Closing the panel reverts the preview, hides the offer and stores the saved look, whichever way it
    // closes.
    PersistentMenuManager::instance->OpenSkinCustomizerPanel(false);
}

void MainMenu::UpdateSkin(std::string Name) {
    if (SkinManager::instance) SkinManager::instance->SelectMainSkin(Name, true);
}

void MainMenu::SelectHair(int index) {
    // The manager's own index is passed by reference, so SelectPlaced can find the item shown now
    // and record the new one.
    if (SkinManager::instance) SelectPlaced(skin_slots::kHair, SkinManager::instance->currentHair, index);
}

void MainMenu::SelectBack(int index) {
    if (SkinManager::instance) SelectPlaced(skin_slots::kBack, SkinManager::instance->currentBack, index);
}

void MainMenu::SelectFacialHair(int index) {
    if (SkinManager::instance)
        SelectPlaced(skin_slots::kFacialHair, SkinManager::instance->currentFacialHair, index);
}

void MainMenu::SelectPlaced(std::string_view key, int& current, int index) {
    const SkinManager& skins = *SkinManager::instance;
    if (!skins.skinPreview || !skins.skinModel) return;
    const Ref<SkinReferences> references = skins.skinModel->Get<SkinReferences>();
    // Without references there is no list to search, and the empty iterator merely fills the other
    // branch. The test below checks `references` first and so never compares it.
    const auto point = references ? std::ranges::find(references->parentList, key, &SkinParent::key)
                                  : std::vector<SkinParent>::iterator();
    if (!references || point == references->parentList.end() || !point->parent) return;
    const std::span<Object* const> placed = point->parent->Children();
    // An index outside the children gives null, which serves as "no item". With three children,
    // going from 0 to -1 hides the first, shows none and stores -1, and the next call then has
    // nothing to hide.
    const auto at = [&](int i) { return i >= 0 && i < std::ssize(placed) ? placed[i] : nullptr; };
    // Hidden first, so that choosing the current item again leaves it visible.
    if (Object* shown = at(current)) shown->SetActive(false);
    if (Object* chosen = at(index)) chosen->SetActive(true);
    current = index;
}

}  // namespace railhead
